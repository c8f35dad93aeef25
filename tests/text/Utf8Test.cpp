/*
 * Feeds byte strings and start offsets to Utf8SequenceLength and expects the sequence's length in
 * bytes, or 0 where the bytes there form no valid sequence.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "text/Utf8.h"

namespace {

struct SequenceCase {
  const char* name;
  std::string_view text;
  // Byte offset of the lead byte: in "ab\xC3\xA9" the offset 2 skips two ASCII bytes and must give
  // 2.
  std::size_t at;
  std::size_t length;
};

TEST(Utf8SequenceLength, WellFormedAndIllFormedSequences) {
  // Literals such as "\xC3" "a" stay split because a hex escape would otherwise swallow the a as
  // another digit.
  const SequenceCase cases[] = {
      {"ascii", "a", 0, 1},
      {"two bytes", "\xD0\x9E", 0, 2},
      {"three bytes", "\xE2\x82\xAC", 0, 3},
      {"four bytes", "\xF0\x9F\x90\x9F", 0, 4},
      {"after ascii", "ab\xC3\xA9", 2, 2},
      {"smallest three-byte", "\xE0\xA0\x80", 0, 3},
      {"last code point", "\xF4\x8F\xBF\xBF", 0, 4},
      {"stray continuation", "\x80", 0, 0},
      {"cut short", "\xC3", 0, 0},
      {"cut short of four", "\xF0\x9F\x90", 0, 0},
      {"continuation missing", "\xC3" "a", 0, 0},
      {"overlong two-byte lead", "\xC0\xAF", 0, 0},
      {"overlong three-byte", "\xE0\x80\xAF", 0, 0},
      {"overlong four-byte", "\xF0\x80\x80\xAF", 0, 0},
      {"surrogate", "\xED\xA0\x80", 0, 0},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"no such lead", "\xF5\x80\x80\x80", 0, 0},
      {"bad third byte", "\xE2\x82" "a", 0, 0},
  };
  for (const SequenceCase& c : cases) {
    EXPECT_EQ(Utf8SequenceLength(c.text, c.at), c.length) << c.name;
  }
}

}  // namespace
