/*
 * Covers the two steps from a number to a plural form: ClampCount brings any numeric type into the
 * int range, and ChoosePluralForm picks One, Few or Many by a language's rule. The rules are first
 * checked directly, count by count, then through FindLanguage, which ties each code to its rule.
 * In two-form languages Few stands for every count other than 1.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string_view>

#include "text/Languages.h"
#include "text/PluralForms.h"

namespace {

using enum PluralForm;

// The expected form of one count under each of the four rules; the fields follow the order of the
// table's columns.
struct RuleCase {
  int count;
  PluralForm oneOther;
  PluralForm oneFewMany;
  PluralForm oneTwoMany;
  PluralForm singleForm;
};

// One row per count, one column per rule.
constexpr RuleCase kRuleCases[] = {
    {0,    Few, Many, Many, One},
    {1,    One, One,  One,  One},
    {2,    Few, Few,  Few,  One},
    {3,    Few, Few,  Many, One},
    {4,    Few, Few,  Many, One},
    {5,    Few, Many, Many, One},
    {11,   Few, Many, Many, One},
    {12,   Few, Many, Many, One},
    {14,   Few, Many, Many, One},
    {19,   Few, Many, Many, One},
    {21,   Few, One,  Many, One},
    {22,   Few, Few,  Many, One},
    {25,   Few, Many, Many, One},
    {101,  Few, One,  Many, One},
    {104,  Few, Few,  Many, One},
    {111,  Few, Many, Many, One},
    {112,  Few, Many, Many, One},
    {1000, Few, Many, Many, One},
    {1021, Few, One,  Many, One},
    {-1,   Few, Many, Many, One},
    {-2,   Few, Many, Many, One},
    {-21,  Few, Many, Many, One},
    {INT_MAX, Few, Many, Many, One},  // ...647: last digit 7
    {INT_MIN, Few, Many, Many, One},
};

TEST(PluralForms, EachRuleAtEachCount) {
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(ChoosePluralForm(PluralRule::OneOther, c.count), c.oneOther);
    // The last digit decides, except that 11 to 14 are Many: 21 gives One and 104 gives Few, but
    // 111 and 112 give Many. Negative counts are Many, so -21 does not follow 21.
    EXPECT_EQ(ChoosePluralForm(PluralRule::OneFewMany, c.count), c.oneFewMany);
    // Only the exact counts 1 and 2 are special here; 21 and 22 are both Many.
    EXPECT_EQ(ChoosePluralForm(PluralRule::OneTwoMany, c.count), c.oneTwoMany);
    EXPECT_EQ(ChoosePluralForm(PluralRule::SingleForm, c.count), c.singleForm);
  }
}

TEST(PluralForms, LanguagesFollowTheirRule) {
  struct LanguageCase {
    std::string_view code;
    int count;
    PluralForm form;
  };
  // XX, SP, "ru" and the empty code have no entry, so they count as English does: 5 is Few.
  const LanguageCase cases[] = {
      {"RU", 1, One},   {"RU", 22, Few},  {"RU", 111, Many}, {"UA", 4, Few},
      {"PL", 12, Many}, {"CS", 21, One},  {"SK", 3, Few},    {"SR", 5, Many},
      {"HR", 104, Few}, {"AR", 2, Few},   {"AR", 3, Many},   {"AR", -2, Many},
      {"AZ", 5, One},   {"ZH", 2, One},   {"HI", 0, One},    {"TH", 11, One},
      {"KR", 22, One},  {"UZ", 5, One},   {"VI", 2, One},    {"EN", 1, One},
      {"EN", 0, Few},   {"EN", 5, Few},   {"DE", 21, Few},   {"IW", 2, Few},
      {"IW", 1, One},   {"XX", 5, Few},   {"SP", 1, One},    {"ru", 5, Few},
      {"", 11, Few},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.count));
    EXPECT_EQ(ChoosePluralForm(FindLanguage(c.code).plural, c.count), c.form);
  }
}

TEST(PluralForms, CountsAreClampedToTheIntRange) {
  EXPECT_EQ(ClampCount(std::int64_t{5'000'000'000}), INT_MAX);
  EXPECT_EQ(ClampCount(std::int64_t{-5'000'000'000}), INT_MIN);
  // A plain conversion to a signed type would turn this value into -1, so the sign of the source
  // type must be respected.
  EXPECT_EQ(ClampCount(std::uint64_t{std::numeric_limits<std::uint64_t>::max()}), INT_MAX);
  EXPECT_EQ(ClampCount(std::uint32_t{3'000'000'000u}), INT_MAX);
  EXPECT_EQ(ClampCount(std::int64_t{-21}), -21);
  // Converting a floating value outside the int range is undefined in C++, so the bounds have to
  // be tested before the conversion.
  EXPECT_EQ(ClampCount(1e300), INT_MAX);
  EXPECT_EQ(ClampCount(-1e300), INT_MIN);
  EXPECT_EQ(ClampCount(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(ClampCount(3e9f), INT_MAX);
  // NaN compares false with both bounds and would slip past them; it counts as 0.
  EXPECT_EQ(ClampCount(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ClampCount(21.0), 21);
  // One below INT_MAX, which a double holds exactly, must pass through unclamped.
  EXPECT_EQ(ClampCount(2147483646.0), 2147483646);
  EXPECT_EQ(ClampCount(-2147483648.0), INT_MIN);
}

}  // namespace
