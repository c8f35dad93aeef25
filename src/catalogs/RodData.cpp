#include "catalogs/RodData.h"

#include <iterator>

namespace {

constexpr int kRodsPerType = 8;

struct RodTypeSpec {
  int Type;
  const char* NamePrefix;
  const char* DescriptionPrefix;
  int PremiumShopId;
};

constexpr RodTypeSpec kTypes[] = {
    {RodData::TypeFeeder,   "ROD_NAME_",      "ROD_DESCRIPTION_",      3},
    {RodData::TypePoplavok, "ROD_POP_NAME_",  "ROD_POP_DESCRIPTION_",  17},
    {RodData::TypeSpinning, "ROD_SPIN_NAME_", "ROD_SPIN_DESCRIPTION_", 18},
};

// Price of the n-th rod of every type; the eighth, premium, is free.
constexpr float kPrices[kRodsPerType] = {4, 12, 24, 40, 70, 100, 200, 0};

static_assert(std::size(kTypes) * kRodsPerType == RodData::Table::Count);

}  // namespace

const std::array<Rod, RodData::Table::Count>& RodData::Table::Rows() {
  static const std::array<Rod, Count> rows = [] {
    std::array<Rod, Count> built;
    for (std::size_t t = 0; t < std::size(kTypes); ++t) {
      for (int n = 1; n <= kRodsPerType; ++n) {
        Rod& rod = built[t * kRodsPerType + static_cast<std::size_t>(n) - 1];
        rod.Id = static_cast<int>(t) * kRodsPerType + n;
        rod.Type = kTypes[t].Type;
        rod.Name = kTypes[t].NamePrefix + std::to_string(n);
        rod.Description = kTypes[t].DescriptionPrefix + std::to_string(n);
        rod.BasePrice = kPrices[n - 1];
        rod.ShopId = n == kRodsPerType ? kTypes[t].PremiumShopId : 0;
      }
    }
    return built;
  }();
  return rows;
}
