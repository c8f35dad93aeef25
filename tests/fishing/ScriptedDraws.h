#pragma once

// Draws for bite tests: hands out queued values in order and records each
// range asked for, so a test states both what was drawn and from where. An
// unqueued draw, or one queued as Low(), gives the low end; a queued value
// outside its range fails.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "fishing/BiteModel.h"

class ScriptedDraws final : public bite::Draws {
 public:
  ScriptedDraws& Next(float value) {
    queued_.push_back(value);
    return *this;
  }

  // The low end of whatever range comes next.
  ScriptedDraws& Low() { return Next(NAN); }

  int Int(int min, int max) override {
    asked.push_back("int " + std::to_string(min) + ".." + std::to_string(max));
    const float v = Take(static_cast<float>(min));
    EXPECT_TRUE(v >= static_cast<float>(min) && v <= static_cast<float>(max))
        << v << " outside " << min << ".." << max;
    return static_cast<int>(v);
  }

  float Float(float min, float max) override {
    asked.push_back("float " + std::to_string(min) + ".." + std::to_string(max));
    floatRanges.push_back({min, max});
    const float v = Take(min);
    EXPECT_TRUE(v >= min && v <= max) << v << " outside " << min << ".." << max;
    return v;
  }

  struct Range {
    float min, max;
  };
  std::vector<std::string> asked;
  std::vector<Range> floatRanges;

 private:
  float Take(float fallback) {
    if (queued_.empty()) return fallback;
    const float v = queued_.front();
    queued_.pop_front();
    return std::isnan(v) ? fallback : v;
  }
  std::deque<float> queued_;
};
