#include "catalogs/PrikormData.h"

#include <iterator>

namespace {

struct GroundbaitSpec {
  const char* Constant;
  float BasePrice;  // one portion
};

constexpr GroundbaitSpec kGroundbaits[] = {
    {"UNIVERSAL", 1.0f},
    {"KARAMEL",   1.5f},
    {"ANIS",      1.5f},
    {"CHESNOK",   1.5f},
    {"MOTYL",     2.0f},
};
static_assert(std::size(kGroundbaits) == PrikormData::Table::Count);

}  // namespace

const std::array<Prikorm, PrikormData::Table::Count>& PrikormData::Table::Rows() {
  static const std::array<Prikorm, Count> rows = [] {
    std::array<Prikorm, Count> built;
    for (std::size_t i = 0; i < Count; ++i) {
      const std::string key = std::string("PRIKORM_") + kGroundbaits[i].Constant;
      built[i].Id = static_cast<int>(i) + 1;
      built[i].Name = key;
      built[i].Description = key + "_DESC";
      built[i].BasePrice = kGroundbaits[i].BasePrice;
    }
    return built;
  }();
  return rows;
}
