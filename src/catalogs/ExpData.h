#pragma once

// ExpData: experience levels. ExpList[L] is the total experience at which
// level L begins; there are 502 entries (0 to 501), so level 500 is the last
// whose progress towards the next level can be computed.
//
// The list is computed at compile time. Reading past it is a program fault
// and throws std::out_of_range.

#include <array>
#include <cstddef>
#include <cstdint>

class ExpLevelList {
 public:
  static constexpr std::size_t Count = 502;

  constexpr std::int32_t operator[](std::size_t level) const {
    if (level >= Count) ThrowOutOfRange(level);
    return values_[level];
  }
  static constexpr std::size_t size() { return Count; }
  constexpr auto begin() const { return values_.begin(); }
  constexpr auto end() const { return values_.end(); }
  constexpr std::int32_t back() const { return values_.back(); }

  static constexpr ExpLevelList Build() {
    ExpLevelList list;
    std::size_t level = 1;
    for (; level <= 101; ++level) {
      const auto n = static_cast<std::int32_t>(level) - 1;
      list.values_[level] = 30 * n * n;
    }
    // Above level 101 each entry adds a step; the step grows by 1000 after
    // each run of levels: 6000 for 17, 7000 for 14, 8000 for 8, 9000 to 14000
    // for 10 each, 15000 to 47000 for 9 each, 48000 for the last 4.
    auto add_run = [&](std::int32_t step, int length) {
      for (int i = 0; i < length; ++i, ++level) list.values_[level] = list.values_[level - 1] + step;
    };
    add_run(6000, 17);
    add_run(7000, 14);
    add_run(8000, 8);
    for (std::int32_t step = 9000; step <= 14000; step += 1000) add_run(step, 10);
    for (std::int32_t step = 15000; step <= 47000; step += 1000) add_run(step, 9);
    add_run(48000, 4);
    if (level != Count) ThrowOutOfRange(level);  // the runs must fill the list exactly
    return list;
  }

 private:
  [[noreturn]] static void ThrowOutOfRange(std::size_t level);

  std::array<std::int32_t, Count> values_{};
};

class ExpData {
 public:
  static constexpr ExpLevelList ExpList = ExpLevelList::Build();
};
