/*
 * Builds the five chair rows once, on the first Rows() call, and returns the same array
 * afterwards; a row's place in kChairs fixes its Id and name key.
 */
#include "catalogs/ChairData.h"

#include <iterator>
#include <string>

namespace {

struct ChairSpec {
  float BasePrice;
  int ComfortType;
  int ShopId;
};

constexpr ChairSpec kChairs[] = {
    // price comfort shop
    { 5,  1, 0},
    {13,  3, 0},
    {35,  5, 0},
    {50,  7, 0},
    { 0, 10, 9},  // premium
};
static_assert(std::size(kChairs) == ChairData::Table::Count);

}  // namespace

const std::array<Chair, ChairData::Table::Count>& ChairData::Table::Rows() {
  static const std::array<Chair, Count> rows = [] {
    std::array<Chair, Count> built;
    for (std::size_t i = 0; i < Count; ++i) {
      // Index 0 becomes id 1, which ById turns back into index 0.
      built[i].Id = static_cast<int>(i) + 1;
      built[i].Name = "CHAIR_NAME_" + std::to_string(i + 1);
      built[i].BasePrice = kChairs[i].BasePrice;
      built[i].ComfortType = kChairs[i].ComfortType;
      built[i].ShopId = kChairs[i].ShopId;
    }
    return built;
  }();
  return rows;
}
