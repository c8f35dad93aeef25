/*
 * Checks which addresses the engine agrees to open. A table of addresses and verdicts goes through
 * the plain predicate, then a headless engine is asked to open one accepted and one refused
 * address. The second test reads the backend's list and the log, so it covers the effect of a
 * verdict as well as the verdict.
 */
#include <gtest/gtest.h>

#include "engine/Address.h"
#include "support/CaseNames.h"
#include "support/HeadlessEngine.h"

namespace {

struct AddressCase {
  const char* address;
  bool openable;
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, OnlyWebAndMailAddressesAreOpened) {
  EXPECT_EQ(engine::IsOpenableAddress(GetParam().address), GetParam().openable) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Addresses,
    ::testing::Values(AddressCase{"https://example.com/wiki?page=1#top", true},
                      AddressCase{"HTTP://example.com", true}, AddressCase{"http://example.com", true},
                      AddressCase{"mailto:dev@example.com?subject=Hi%20there", true},
                      AddressCase{"https://", false}, AddressCase{"https:///path", false},
                      AddressCase{"mailto:", false}, AddressCase{"market://details?id=x", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"intent://x", false}, AddressCase{"ftp://example.com", false},
                      AddressCase{"https://example.com/a b", false},
                      AddressCase{"https://example.com/\n; rm -rf ~", false},
                      AddressCase{"", false}, AddressCase{" https://example.com", false}),
    [](const auto& info) { return qmtest::CaseName(info.param.address); });

TEST(EngineAddress, RefusedAddressNeverReachesThePlatform) {
  qmtest::HeadlessEngine h;
  EXPECT_TRUE(h.Engine().OpenAddress("https://example.com/help"));
  EXPECT_FALSE(h.Engine().OpenAddress("file:///etc/passwd"));
  // The whole list is compared, so a refused address that slipped through would fail here as a
  // second entry.
  EXPECT_EQ(h.Backend().OpenedAddresses(), std::vector<std::string>{"https://example.com/help"});
  EXPECT_TRUE(engine::Log::Contains("Refused to open address: file:///etc/passwd"));
}

}  // namespace
