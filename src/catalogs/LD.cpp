#include "catalogs/LD.h"

#include <iterator>

namespace {

struct LureSpec {
  const char* Constant;
  float BasePrice;
};

constexpr LureSpec kLures[] = {
    {"VERT_1",  3.0f},  // spinners
    {"VERT_2",  3.0f},
    {"VERT_3",  3.0f},
    {"VERT_4",  3.0f},
    {"VERT_5",  3.0f},
    {"VERT_6",  3.0f},
    {"KOLEB_1", 1.0f},  // spoons
    {"KOLEB_2", 1.5f},
    {"KOLEB_3", 2.0f},
    {"KOLEB_4", 1.5f},
    {"KOLEB_5", 3.0f},
    {"SILIK_1", 1.0f},  // soft silicone lures
    {"SILIK_2", 1.0f},
    {"SILIK_3", 1.0f},
    {"SILIK_4", 1.0f},
};
static_assert(std::size(kLures) == LD::Table::Count);

}  // namespace

const std::array<Lure, LD::Table::Count>& LD::Table::Rows() {
  static const std::array<Lure, Count> rows = [] {
    std::array<Lure, Count> built;
    for (std::size_t i = 0; i < Count; ++i) {
      built[i].Id = static_cast<int>(i) + 1;
      built[i].Name = kLures[i].Constant;
      built[i].Description = std::string(kLures[i].Constant) + "_DESC";
      built[i].BasePrice = kLures[i].BasePrice;
    }
    return built;
  }();
  return rows;
}
