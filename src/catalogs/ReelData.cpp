#include "catalogs/ReelData.h"

#include <iterator>

namespace {

struct ReelSpec {
  float BasePrice;
  float Power;
  int ShopId;
};

constexpr ReelSpec kReels[] = {
    // price power shop
    {  6, 0.1f, 0},
    { 12, 0.2f, 0},
    { 25, 0.3f, 0},
    { 49, 0.4f, 0},
    { 99, 0.5f, 0},
    {  0, 0.7f, 2},  // premium
};
static_assert(std::size(kReels) == ReelData::Table::Count);

}  // namespace

const std::array<Reel, ReelData::Table::Count>& ReelData::Table::Rows() {
  static const std::array<Reel, Count> rows = [] {
    std::array<Reel, Count> built;
    for (std::size_t i = 0; i < Count; ++i) {
      const std::string id = std::to_string(i + 1);
      built[i].Id = static_cast<int>(i) + 1;
      built[i].Name = "REEL_NAME_" + id;
      built[i].Description = "REEL_DESCRIPTION_" + id;
      built[i].BasePrice = kReels[i].BasePrice;
      built[i].Power = kReels[i].Power;
      built[i].ShopId = kReels[i].ShopId;
    }
    return built;
  }();
  return rows;
}
