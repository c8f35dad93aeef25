#include "catalogs/ND.h"

#include <iterator>

namespace {

struct BaitSpec {
  const char* Constant;
  float BasePrice;  // one piece
};

constexpr BaitSpec kBaits[] = {
    {"CHERVI",                 1},
    {"CHLEB",                  1},
    {"ZHIVEC",                15},
    {"LAGUSHKA",              12},
    {"KUKURUZA",               1},
    {"OPARYSH",                2},
    {"BOIL_CRAB_SMALL",        4},
    {"BOIL_CRAB_BIG",          9},
    {"BOIL_HONEY_SMALL",       4},
    {"BOIL_HONEY_BIG",         9},
    {"BOIL_GARLIC_SMALL",      4},
    {"BOIL_GARLIC_BIG",        9},
    {"BOIL_STRAWBERRY_SMALL",  4},
    {"BOIL_STRAWBERRY_BIG",    9},
    {"KUZNECHIK",              3},
    {"IKRA",                   5},
    {"GOROH",                  1},
    {"KOROED",                 3},
    {"PODENKA",                3},
    {"MUHA",                   2},
    {"MOTYL",                  3},
    {"KREVETKA",               5},
    {"MIDIA",                  8},
    {"KUS_KALMAR",            20},
    {"KUS_RYBY",              12},
    {"TESTO",                  3},
    {"BIGFISH",               25},
    {"KRAB",                  20},
    {"RAK",                   15},
};
static_assert(std::size(kBaits) == ND::Table::Count);

}  // namespace

const std::array<Nazhivka, ND::Table::Count>& ND::Table::Rows() {
  static const std::array<Nazhivka, Count> rows = [] {
    std::array<Nazhivka, Count> built;
    for (std::size_t i = 0; i < Count; ++i) {
      built[i].Id = static_cast<int>(i) + 1;
      built[i].Name = std::string("NAZHIVKA_") + kBaits[i].Constant;
      built[i].BasePrice = kBaits[i].BasePrice;
    }
    return built;
  }();
  return rows;
}
