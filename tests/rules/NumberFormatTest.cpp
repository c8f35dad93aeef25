/*
 * Pins down how numbers become display text: the pattern sets the decimals, the separator comes
 * from the caller or from the device's language. The first part passes the separator explicitly,
 * so it needs no engine. The last test starts a headless engine per language and checks that the
 * two-argument FormatNumber picks up the separator found by CultureDecimalSeparator.
 */
#include "rules/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

struct FloatCase {
  float value;
  const char* pattern;
  const char* expected;
};

class FormatFloat : public testing::TestWithParam<FloatCase> {};

// Rounding works on the shortest decimal text of the float, not on its binary value. 1.005f is
// stored slightly below 1.005, yet with "0.00" it must give 1.01; rounding the stored value would
// give 1.00.
TEST_P(FormatFloat, RoundsHalvesAwayFromZeroAtTheLastShownPlace) {
  const FloatCase& c = GetParam();
  EXPECT_EQ(StaticUtils::FormatNumber(c.value, c.pattern, "."), c.expected) << c.value << " with " << c.pattern;
}

// "1p5_up_to_two_decimals": the value, then what the pattern asks for.
std::string FloatName(const testing::TestParamInfo<FloatCase>& info) {
  // Held as a string_view so that == compares characters; on plain const char* it would compare
  // addresses.
  const std::string_view pattern = info.param.pattern;
  const char* asks = pattern == "0"      ? "whole"
                     : pattern == "0.0"  ? "one_decimal"
                     : pattern == "0.00" ? "two_decimals"
                     : pattern == "0.#"  ? "up_to_one_decimal"
                     : pattern == "0.##" ? "up_to_two_decimals"
                                         : info.param.pattern;
  return qmtest::CaseName(info.param.value, asks);
}

// Besides plain rounding, the cases cover a carry into a new digit (9.96 gives 10.0), a negative
// value that rounds to zero and loses its minus (-0.4 gives 0), and the # places, which drop
// trailing zeros after rounding: 1.995 becomes 2.00 and is shown as 2.
INSTANTIATE_TEST_SUITE_P(Patterns, FormatFloat, testing::Values(
    // "0": whole number
    FloatCase{850.0f, "0", "850"}, FloatCase{999.9f, "0", "1000"}, FloatCase{0.5f, "0", "1"},
    FloatCase{1.5f, "0", "2"}, FloatCase{2.5f, "0", "3"}, FloatCase{-2.5f, "0", "-3"},
    FloatCase{12.34f, "0", "12"}, FloatCase{0.0f, "0", "0"}, FloatCase{-0.4f, "0", "0"},
    FloatCase{16777216.0f, "0", "16777216"},
    // "0.0": exactly one decimal
    FloatCase{5.0f, "0.0", "5.0"}, FloatCase{7.874016f, "0.0", "7.9"}, FloatCase{0.15f, "0.0", "0.2"},
    FloatCase{0.25f, "0.0", "0.3"}, FloatCase{9.96f, "0.0", "10.0"}, FloatCase{99.95f, "0.0", "100.0"},
    FloatCase{-0.04f, "0.0", "0.0"}, FloatCase{-1.25f, "0.0", "-1.3"}, FloatCase{12.34f, "0.0", "12.3"},
    // "0.00": exactly two decimals
    FloatCase{1.0f, "0.00", "1.00"}, FloatCase{1.1482939f, "0.00", "1.15"}, FloatCase{0.125f, "0.00", "0.13"},
    FloatCase{1.005f, "0.00", "1.01"}, FloatCase{0.999f, "0.00", "1.00"},
    // "0.#": at most one decimal
    FloatCase{14.1098f, "0.#", "14.1"}, FloatCase{14.0f, "0.#", "14"}, FloatCase{13.96f, "0.#", "14"},
    FloatCase{0.05f, "0.#", "0.1"}, FloatCase{0.04f, "0.#", "0"},
    // "0.##": at most two decimals
    FloatCase{1.25f, "0.##", "1.25"}, FloatCase{1.0f, "0.##", "1"}, FloatCase{2.2046341f, "0.##", "2.2"},
    FloatCase{1.5f, "0.##", "1.5"}, FloatCase{1.995f, "0.##", "2"}, FloatCase{360.0f, "0.##", "360"},
    FloatCase{0.001f, "0.##", "0"}),
    FloatName);

TEST(FormatNumber, DoubleUsesItsOwnShortestDigits) {
  // 2.675 is just below the half in binary, but reads 2.675.
  EXPECT_EQ(StaticUtils::FormatNumber(2.675, "0.00", "."), "2.68");
  // The sum is 0.30000000000000004 in double; rounding to two places leaves 0.30, and the optional
  // last place drops its zero.
  EXPECT_EQ(StaticUtils::FormatNumber(0.1 + 0.2, "0.##", "."), "0.3");
  // 1e20 is beyond the range of a 64-bit integer, so the digits cannot be produced by way of one.
  EXPECT_EQ(StaticUtils::FormatNumber(1e20, "0", "."), "100000000000000000000");
  EXPECT_EQ(StaticUtils::FormatNumber(-0.0, "0.0", "."), "0.0");
}

TEST(FormatNumber, WritesTheGivenSeparatorOnlyWhenDecimalsAreShown) {
  EXPECT_EQ(StaticUtils::FormatNumber(7.874016f, "0.0", ","), "7,9");
  EXPECT_EQ(StaticUtils::FormatNumber(1.0f, "0.##", ","), "1");
  EXPECT_EQ(StaticUtils::FormatNumber(3.0f, "0", ","), "3");
  // The separator may be longer than one byte. The literal is split before 50 because a hex escape
  // takes in all hex digits that follow it, and 5 and 0 would count as such.
  EXPECT_EQ(StaticUtils::FormatNumber(2.5f, "0.00", "\xD9\xAB"), "2\xD9\xAB" "50");
}

// Neither the pattern nor the separator affects these words, and the sign is kept for negative
// infinity.
TEST(FormatNumber, NonFiniteValuesHaveFixedWords) {
  EXPECT_EQ(StaticUtils::FormatNumber(std::numeric_limits<float>::quiet_NaN(), "0.0", "."), "NaN");
  EXPECT_EQ(StaticUtils::FormatNumber(std::numeric_limits<float>::infinity(), "0", "."), "Infinity");
  EXPECT_EQ(StaticUtils::FormatNumber(-std::numeric_limits<double>::infinity(), "0.##", "."), "-Infinity");
}

// A pattern outside the supported set throws instead of falling back to a near one, even when it
// differs only by a digit, as 0.000 does.
TEST(FormatNumber, UnknownPatternIsAFault) {
  for (const char* pattern : {"", "0.000", "#.#", "0,0", "N2", "0.#0"}) {
    EXPECT_THROW(StaticUtils::FormatNumber(1.0f, pattern, "."), std::invalid_argument) << pattern;
  }
}

// A region after a hyphen or an underscore may follow the language. An empty or unknown tag gives
// the point.
TEST(DecimalSeparatorForLocale, FollowsTheLocale) {
  struct Case {
    const char* tag;
    const char* separator;
  };
  for (const Case& c : {Case{"en", "."}, Case{"en-US", "."}, Case{"de", ","}, Case{"de-DE", ","},
                        Case{"ru", ","}, Case{"fr", ","}, Case{"ja", "."}, Case{"zh-CN", "."},
                        Case{"ar", "."}, Case{"pt-BR", ","}, Case{"ru_RU", ","}, Case{"", "."},
                        Case{"xx", "."}}) {
    EXPECT_EQ(StaticUtils::DecimalSeparatorForLocale(c.tag), c.separator) << c.tag;
  }
}

}  // namespace

namespace {

struct CultureCase {
  engine::SystemLanguage language;
  const char* separator;
};

TEST(CultureDecimalSeparator, FollowsTheDevicesSystemLanguage) {
  EXPECT_EQ(StaticUtils::CultureDecimalSeparator(), ".") << "no engine";
  for (const CultureCase& c : {CultureCase{engine::SystemLanguage::English, "."},
                               CultureCase{engine::SystemLanguage::German, ","},
                               CultureCase{engine::SystemLanguage::Russian, ","},
                               CultureCase{engine::SystemLanguage::Japanese, "."},
                               CultureCase{engine::SystemLanguage::French, ","},
                               CultureCase{engine::SystemLanguage::Unknown, "."}}) {
    // The language has to be set before the engine is built, since the engine receives the device
    // in its constructor. It ends with the loop body, so the next language starts afresh.
    engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
    device.systemLanguage = c.language;
    qmtest::HeadlessEngine run(device);
    EXPECT_EQ(StaticUtils::CultureDecimalSeparator(), c.separator) << engine::SystemLanguageName(c.language);
    EXPECT_EQ(StaticUtils::FormatNumber(7.874016f, "0.0"), std::string("7") + c.separator + "9");
    EXPECT_EQ(StaticUtils::FormatNumber(12.0, "0"), "12");
  }
  EXPECT_EQ(StaticUtils::FormatNumber(2.5f, "0.0"), "2.5") << "back to a point once the engine is gone";
}

}  // namespace
