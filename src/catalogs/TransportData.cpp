#include "catalogs/TransportData.h"

#include <iterator>
#include <string>

namespace {

struct TransportSpec {
  int Price;
  int ShopId;
};

constexpr TransportSpec kTransports[] = {
    // price shop
    { 60,  0},  // bike
    {650,  0},  // car
    {  0,  8},  // trailer: a minibus with a fridge and a bed
    {  0, 24},  // private jet
};
static_assert(std::size(kTransports) == TransportData::Table::Count);

}  // namespace

const std::array<Transport, TransportData::Table::Count>& TransportData::Table::Rows() {
  static const std::array<Transport, Count> rows = [] {
    std::array<Transport, Count> built;
    for (std::size_t i = 0; i < Count; ++i) {
      const std::string id = std::to_string(i + 1);
      built[i].Id = static_cast<int>(i) + 1;
      built[i].Name = "TRANSPORT_NAME_" + id;
      built[i].Description = "TRANSPORT_DESCRIPTION_" + id;
      built[i].Price = kTransports[i].Price;
      built[i].ShopId = kTransports[i].ShopId;
    }
    return built;
  }();
  return rows;
}
