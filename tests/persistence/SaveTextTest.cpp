#include "persistence/SaveText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/SaveKeys.h"

namespace persistence {
namespace {

std::string Float(float value) {
  std::string out;
  AppendFloat(out, value);
  return out;
}

std::string Cut(float value, int length) {
  std::string out;
  AppendCutFloat(out, value, length);
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

TEST(SaveFloats, WrittenWithFewestDecimalsInPlainNotationWithAPoint) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {100.0f, "100.0"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {0.7f, "0.7"},  // nine significant digits would give 0.699999988
      {0.5f, "0.5"},
      {37.56789f, "37.56789"},
      {12.345678f, "12.345678"},
      {1e-7f, "0.0000001"},
      {1e10f, "10000000000.0"},
      {-2.25f, "-2.25"},
      {16777216.0f, "16777216.0"},
      // Whole values are written with all their digits, exactly.
      {3.4028235e38f, "340282346638528859811704183484516925440.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Float(c.value), c.text);
  }
}

TEST(SaveFloats, EveryTextReadsBackToTheSameFloat) {
  std::mt19937 random(20261229);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    const float value = std::bit_cast<float>(bits(random));
    if (!std::isfinite(value)) continue;
    const std::string text = Float(value);
    SCOPED_TRACE(text);
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos);
    const size_t point = text.find('.');
    ASSERT_NE(point, std::string::npos);
    ASSERT_LT(point + 1, text.size());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)), std::bit_cast<std::uint32_t>(value));
  }
}

TEST(SaveFloats, NonFiniteValuesBecomeNumbersTheFormatCanHold) {
  EXPECT_EQ(Float(std::numeric_limits<float>::quiet_NaN()), "0.0");
  EXPECT_EQ(Float(std::numeric_limits<float>::infinity()), Float(std::numeric_limits<float>::max()));
  EXPECT_EQ(Float(-std::numeric_limits<float>::infinity()), Float(std::numeric_limits<float>::lowest()));
}

TEST(SaveFloats, CutDropsDigitsBeyondTheLengthWithoutRounding) {
  const struct {
    float value;
    int length;
    const char* text;
  } cases[] = {
      {37.56789f, 3, "37.56"}, {12.345678f, 3, "12.34"}, {0.7f, 3, "0.7"},   {0.7f, 2, "0.7"},
      {0.5f, 2, "0.5"},        {100.0f, 3, "100.0"},     {99.99f, 2, "99.9"}, {-1.999f, 3, "-1.99"},
      {1e-7f, 3, "0.00"},      {1e10f, 2, "10000000000.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Cut(c.value, c.length), c.text);
  }
}

// A float's text as it was first written: the library's shortest plain text
// appended whole, then cut in place.
std::string FirstWriter(float value, int cutLength) {
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  char buffer[128];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  if (text.find('.') == std::string::npos) text += ".0";
  if (cutLength > 0 && text.find('.') + static_cast<size_t>(cutLength) < text.size()) {
    text.resize(text.find('.') + static_cast<size_t>(cutLength));
  }
  return text;
}

// The texts of `value`, plain and cut, are the first writer's; the whole text
// is written behind other text, as in a save.
::testing::AssertionResult WrittenAsFirst(float value) {
  std::string plain = "x";
  AppendFloat(plain, value);
  if (plain != "x" + FirstWriter(value, 0)) {
    return ::testing::AssertionFailure() << std::bit_cast<std::uint32_t>(value) << ": " << plain;
  }
  for (const int cut : {1, 2, 3, 4}) {
    std::string cutText = "x";
    AppendCutFloat(cutText, value, cut);
    if (cutText != "x" + FirstWriter(value, cut)) {
      return ::testing::AssertionFailure() << std::bit_cast<std::uint32_t>(value) << " cut " << cut << ": " << cutText;
    }
  }
  return ::testing::AssertionSuccess();
}

// The float texts against the way they were first written, over random bit
// patterns of every exponent and the special values: the save file keeps its
// bytes.
TEST(SaveFloats, TextsAreThoseOfTheFirstWriterForEveryKindOfValue) {
  std::mt19937 random(11);
  std::vector<float> values{0.0f, -0.0f, 1.0f, 100.0f, 0.7f, 1e-7f, 12345.678f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  for (int i = 0; i < 200000; ++i) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  for (int i = 0; i < 20000; ++i) values.push_back(static_cast<float>(random() % 100000) / 1000.0f);
  for (const float value : values) ASSERT_TRUE(WrittenAsFirst(value));
}

// Everyday values (2^-6 to 2^24) take a shorter way than the library's. Every
// eleventh bit pattern of the binades where that way starts and ends (and those
// just outside it), and a stride through the rest, both signs: the texts the
// writer puts at a cursor, plain and cut, are the library's. (Run once over
// every float when the shorter way was written.)
TEST(SaveFloats, EverydayValuesAreWrittenAsTheLibraryWritesThem) {
  const struct {
    float from;
    float to;
    std::uint32_t step;
  } ranges[] = {
      {0x1p-7f, 0x1p-5f, 11},
      {0x1p23f, 0x1p25f, 11},
      {0x1p-6f, 0x1p24f, 257},
  };
  char library[128];
  char written[kFloatRoom];
  char cutWritten[kFloatRoom];
  for (const auto& range : ranges) {
    for (const float sign : {1.0f, -1.0f}) {
      const std::uint32_t last = std::bit_cast<std::uint32_t>(sign * range.to);
      for (std::uint32_t bits = std::bit_cast<std::uint32_t>(sign * range.from); bits < last; bits += range.step) {
        const float value = std::bit_cast<float>(bits);
        char* end = std::to_chars(library, library + sizeof library - 2, value, std::chars_format::fixed).ptr;
        if (std::find(library, end, '.') == end) end = std::copy_n(".0", 2, end);
        const std::string_view expected(library, static_cast<size_t>(end - library));
        ASSERT_EQ(std::string_view(written, WriteFloat(written, value)), expected) << bits;
        for (const int cut : {2, 3}) {
          ASSERT_EQ(std::string_view(cutWritten, WriteCutFloat(cutWritten, value, cut)),
                    expected.substr(0, expected.find('.') + static_cast<size_t>(cut)))
              << bits;
        }
      }
    }
  }
}

TEST(SaveStrings, StandardEscapesAndRawUtf8) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
      {"Fisher \xF0\x9F\x90\x9F :true", "\"Fisher \xF0\x9F\x90\x9F :true\""},
      {"\xD0\x9E\xD0\xBA\xD1\x83\xD0\xBD\xD1\x8C", "\"\xD0\x9E\xD0\xBA\xD1\x83\xD0\xBD\xD1\x8C\""},
      {"/", "\"/\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonString(c.text), c.json);
    EXPECT_EQ(nlohmann::json::parse(JsonString(c.text)).get<std::string>(), c.text);
  }
}

TEST(SaveStrings, IllFormedUtf8BecomesReplacementCharacters) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},                            // cut short
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},            // overlong
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonString(c.text), c.json);
    EXPECT_TRUE(nlohmann::json::accept(JsonString(c.text))) << c.json;
  }
}

TEST(SaveShortFloats, CutsEveryValueOfTheKey) {
  const struct {
    const char* text;
    const char* key;
    int length;
    const char* result;
  } cases[] = {
      {R"({"I":12.345678,"CS":1.0})", "I", 3, R"({"I":12.34,"CS":1.0})"},
      {R"({"I":0.5,"X":1})", "I", 3, R"({"I":0.5,"X":1})"},
      {R"({"I":100.0,"X":1})", "I", 3, R"({"I":100.0,"X":1})"},
      {R"([{"I":37.56789,"a":1},{"I":1.239,"a":2}])", "I", 3, R"([{"I":37.56,"a":1},{"I":1.23,"a":2}])"},
      {R"({"ML":12.77,"C":3})", "ML", 2, R"({"ML":12.7,"C":3})"},
      {R"({"II":1.2345,"I":2.3456,"x":0})", "I", 3, R"({"II":1.2345,"I":2.34,"x":0})"},
      {R"({"I":-5.678,"x":0})", "I", 3, R"({"I":-5.67,"x":0})"},
      {R"({"I":1234567890123.456,"x":0})", "I", 3, R"({"I":1234567890123.45,"x":0})"},
      // A key at the end of its object is not matched before the next comma.
      {R"({"I":1.23456},{"x":0})", "I", 3, R"({"I":1.23,{"x":0})"},
      // No point in the match: left as it is, where the cut would keep a stump.
      {R"({"I":5,"CS":1})", "I", 3, R"({"I":5,"CS":1})"},
      {"{\"I\":5\n,\"x\":1}", "I", 3, "{\"I\":5\n,\"x\":1}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortFloats(c.text, c.key, c.length), c.result);
  }
}

// The replacement of one match, applied identically to both matchers.
std::string CutMatch(const std::string& match, int length) {
  const size_t point = match.find('.');
  if (point == std::string::npos) return match;
  std::string kept = match.substr(0, point + static_cast<size_t>(length));
  if (kept.find(',') == std::string::npos) kept += ',';
  return kept;
}

std::string ShortFloatsByRegex(const std::string& text, const std::string& key, int length) {
  const std::regex pattern("\"" + key + "\":+?\\d{0,9}.+?\\d{0,2},");
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    out += CutMatch(it->str(), length);
    last = (*it)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

// Texts built from the pattern's own pieces, so that near-misses (extra
// colons, long digit runs, no point, line breaks, keys inside keys) are common.
TEST(SaveShortFloats, HandMatchEqualsTheRegularExpression) {
  const char* pieces[] = {"\"I\":", "\"I\"", "\"II\":", ":", "::", "1", "23", "4567890123", ".", ",", "\n",
                          "a",      "-",    "}",       "\"",  "5.5", "\"I\":12.3456,", "0"};
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> count(1, 40);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    for (int n = count(random); n > 0; --n) text += pieces[pick(random)];
    for (int length : {2, 3}) {
      SCOPED_TRACE(text);
      ASSERT_EQ(ShortFloats(text, "I", length), ShortFloatsByRegex(text, "I", length));
    }
  }
}

TEST(SaveShortFloats, HandMatchEqualsTheRegularExpressionOnSaveLikeTexts) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> value(-1000.0f, 100000.0f);
  std::uniform_int_distribution<int> which(0, static_cast<int>(kFloatCuts.size()) - 1);
  for (int i = 0; i < 500; ++i) {
    std::string text = "{";
    for (int n = 0; n < 30; ++n) {
      text += "\"" + std::string(kFloatCuts[static_cast<size_t>(which(random))].key) + "\":";
      AppendFloat(text, value(random));
      text += n % 7 == 6 ? "}," : ",";
    }
    text += "\"x\":0}";
    for (const auto& cut : kFloatCuts) {
      const std::string key(cut.key);
      ASSERT_EQ(ShortFloats(text, key, cut.length), ShortFloatsByRegex(text, key, cut.length)) << text;
    }
  }
}

TEST(SaveBooleanTokens, RestoredOnlyWhereTheyStandAsValues) {
  const struct {
    const char* text;
    const char* restored;
  } cases[] = {
      {R"({"a":^T,"b":^F})", R"({"a":true,"b":false})"},
      {R"({"n":"x:^T:^F"})", R"({"n":"x:^T:^F"})"},
      {R"({"n":"q\":^T","a":^F})", R"({"n":"q\":^T","a":false})"},
      {R"({"n":"ends\\","a":^T})", R"({"n":"ends\\","a":true})"},
      {R"({"n":":true"})", R"({"n":":true"})"},
      {R"([{"S":^T},{"S":^F}])", R"([{"S":true},{"S":false}])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RestoreBooleanTokens(c.text), c.restored);
  }
}

}  // namespace
}  // namespace persistence
