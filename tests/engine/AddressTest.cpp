#include <gtest/gtest.h>

#include <string>

#include "engine/Address.h"
#include "support/HeadlessEngine.h"

namespace {

struct AddressCase {
  const char* name;
  std::string address;
  bool https;     // IsStrictHttpsAddress
  bool openable;  // IsOpenableAddress
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, OnlyStrictHttpsAndMailAddressesPass) {
  EXPECT_EQ(engine::IsStrictHttpsAddress(GetParam().address), GetParam().https) << GetParam().address;
  EXPECT_EQ(engine::IsOpenableAddress(GetParam().address), GetParam().openable) << GetParam().address;
}

std::vector<AddressCase> Cases() {
  std::vector<AddressCase> cases = {
      {"pathQueryFragment", "https://example.com/wiki?page=1#top", true, true},
      {"upperCaseScheme", "HTTPS://example.com", true, true},
      {"port", "https://example.org:8443/x?y#z", true, true},
      {"userPart", "https://me:pw@example.org/", true, true},
      {"ipLiteral", "https://[2001:db8::1]:443/", true, true},
      {"percentEscapes", "https://example.com/a%20b?q=%C3%A9", true, true},
      {"subDelimiters", "https://example.com/a;b=c&d='e'(f)*+,$!", true, true},
      {"mail", "mailto:dev@example.com?subject=Hi%20there%2C%20v1.2", false, true},
      {"mailUpperCase", "MAILTO:dev@example.com", false, true},
      {"http", "http://example.com", false, false},
      {"relative", "/store/page", false, false},
      {"noScheme", "example.org", false, false},
      {"opaque", "https:example.org", false, false},
      {"noHost", "https:///path", false, false},
      {"nothingAfterScheme", "https://", false, false},
      {"emptyHostWithPort", "https://:443/", false, false},
      {"portNotDigits", "https://example.com:44a/", false, false},
      {"unclosedLiteral", "https://[::1/", false, false},
      {"twoFragments", "https://example.com/#a#b", false, false},
      {"bracketInPath", "https://example.com/[x]", false, false},
      {"lonePercent", "https://example.com/100%", false, false},
      {"badEscape", "https://example.com/%G1", false, false},
      {"nonAscii", "https://example.com/\xC3\xA9", false, false},
      {"mailEmpty", "mailto:", false, false},
      {"mailOnlyQuery", "mailto:?subject=x", false, false},
      {"mailRawBlank", "mailto:dev@example.com?subject=Hi there", false, false},
      {"market", "market://details?id=x", false, false},
      {"file", "file:///etc/passwd", false, false},
      {"javascript", "javascript:alert(1)", false, false},
      {"intent", "intent://x", false, false},
      {"empty", "", false, false},
      {"leadingBlank", " https://example.com", false, false},
  };
  // Every character an address must carry percent-encoded, one at a time,
  // in the path, the query and the host.
  const std::pair<const char*, char> refused[] = {
      {"blank", ' '},     {"doubleQuote", '"'}, {"backTick", '`'},  {"less", '<'},   {"greater", '>'},
      {"backslash", '\\'}, {"caret", '^'},       {"openBrace", '{'}, {"pipe", '|'},   {"closeBrace", '}'},
      {"newline", '\n'},  {"tab", '\t'},        {"delete", '\x7F'}, {"nul", '\0'},
  };
  for (const auto& [name, c] : refused) {
    const std::string one(1, c);
    cases.push_back({name, "https://example.com/a" + one + "b", false, false});
    cases.push_back({name, "https://example.com/?q=" + one, false, false});
    cases.push_back({name, "https://exa" + one + "mple.com/", false, false});
    cases.push_back({name, "mailto:dev@example.com?subject=" + one, false, false});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, Addresses, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.name) + "_" + std::to_string(info.index);
});

TEST(EngineAddress, RefusedAddressNeverReachesThePlatform) {
  qmtest::HeadlessEngine h;
  EXPECT_TRUE(h.Engine().OpenAddress("https://example.com/help"));
  EXPECT_FALSE(h.Engine().OpenAddress("file:///etc/passwd"));
  EXPECT_FALSE(h.Engine().OpenAddress("https://example.com/\"$(touch x)`id`"));
  EXPECT_EQ(h.Backend().OpenedAddresses(), std::vector<std::string>{"https://example.com/help"});
  EXPECT_TRUE(engine::Log::Contains("Refused to open address: file:///etc/passwd"));
}

}  // namespace
