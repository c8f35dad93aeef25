/*
 * Turns a constexpr table of three baskets into Busket rows on the first call of Rows(), taking Id
 * and Name from each row's position.
 */
#include "catalogs/BusketData.h"

#include <iterator>
#include <string>

namespace {

struct BusketSpec {
  float BasePrice;
  int Lenght;
  int ShopId;
};

constexpr BusketSpec kBuskets[] = {
    // price lenght shop
    { 5, 1, 0},
    {12, 2, 0},
    { 0, 4, 1},  // premium
};
// A row added above without raising Count, or the reverse, stops the build.
static_assert(std::size(kBuskets) == BusketData::Table::Count);

}  // namespace

const std::array<Busket, BusketData::Table::Count>& BusketData::Table::Rows() {
  static const std::array<Busket, Count> rows = [] {
    std::array<Busket, Count> built;
    for (std::size_t i = 0; i < Count; ++i) {
      built[i].Id = static_cast<int>(i) + 1;
      built[i].Name = "BUSKET_NAME_" + std::to_string(i + 1);
      built[i].BasePrice = kBuskets[i].BasePrice;
      built[i].Lenght = kBuskets[i].Lenght;
      built[i].ShopId = kBuskets[i].ShopId;
    }
    return built;
  }();
  return rows;
}
