#pragma once

// ND: the bait catalog, 29 kinds. Location tables name baits by these ids.

#include <array>
#include <cstddef>
#include <string>

#include "catalogs/CatalogArray.h"
#include "model/Gear.h"

class ND {
 public:
  static constexpr int CHERVI = 1;
  static constexpr int CHLEB = 2;
  static constexpr int ZHIVEC = 3;
  static constexpr int LAGUSHKA = 4;
  static constexpr int KUKURUZA = 5;
  static constexpr int OPARYSH = 6;
  static constexpr int BOIL_CRAB_SMALL = 7;
  static constexpr int BOIL_CRAB_BIG = 8;
  static constexpr int BOIL_HONEY_SMALL = 9;
  static constexpr int BOIL_HONEY_BIG = 10;
  static constexpr int BOIL_GARLIC_SMALL = 11;
  static constexpr int BOIL_GARLIC_BIG = 12;
  static constexpr int BOIL_STRAWBERRY_SMALL = 13;
  static constexpr int BOIL_STRAWBERRY_BIG = 14;
  static constexpr int KUZNECHIK = 15;
  static constexpr int IKRA = 16;
  static constexpr int GOROH = 17;
  static constexpr int KOROED = 18;
  static constexpr int PODENKA = 19;
  static constexpr int MUHA = 20;
  static constexpr int MOTYL = 21;
  static constexpr int KREVETKA = 22;
  static constexpr int MIDIA = 23;
  static constexpr int KUS_KALMAR = 24;
  static constexpr int KUS_RYBY = 25;
  static constexpr int TESTO = 26;
  static constexpr int BIGFISH = 27;
  static constexpr int KRAB = 28;
  static constexpr int RAK = 29;

  struct Table {
    using Row = Nazhivka;
    static constexpr std::size_t Count = 29;
    static constexpr const char* Label = "bait";
    static const std::array<Nazhivka, Count>& Rows();
  };
  // Row of id i is element i - 1; its Name is "NAZHIVKA_" + the constant.
  static constexpr CatalogArray<Table> NazhivkaArray{};

  // Text of the row's name key in the current language.
  static std::string GetName(int id);
};
