// Location 7, Danube.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Assembles the seventh location as one self-contained value: identity and prices, a depth grid
// with its KrupnjakDepth, and separate fish tables for the left, center and right sides. Nothing
// is computed or read from outside state, so repeated calls return equal, unconnected objects. The
// tables written here are the source data, while the Loc lists start empty and hold nothing until
// a later loading step. The sides do not offer the same fish: ZHERECH appears only on the left,
// SHCUKA only in the center and on the right, so a lookup by fish can come back empty for a given
// side.
Location Location07() {
  // Row 0 of the grid is -1 in all 19 columns, so it holds no depth, yet it must stay to keep the
  // other rows at indexes 1 to 4. KrupnjakDepth 520 is reached in parts of rows 1 and 2 (row 2
  // only in columns 9 to 13, 570-590), while row 3 peaks at 360. Each grid row sets a bait or a
  // lure and leaves the other 0; bait chances run from 5 to 90, lure chances from 2 to 4.
  // Near-identical entries are not interchangeable: RYBEC has 7 rows on the left, 8 in the center
  // and 9 on the right.
  return Location{
      .Id = LocationsData::LOC_DUNAJ,
      .Num = 7,
      .WorldId = 1,
      .Name = "LOCATION_NAME_7",
      .MinLevel = 20,
      .DayPrice = 50,
      .HousePrice = 15000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1},  // row 0
          {  530,  540,  580,  590,  600,  620,  590,  590,  580,  560,  540,  530,  520,  500,  510,  520,  520,  510,  500},  // row 1
          {  480,  470,  490,  500,  510,  500,  500,  510,  500,  580,  570,  570,  580,  590,  500,  490,  480,  430,  430},  // row 2
          {  340,  350,  340,  330,  330,  320,  350,  340,  330,  350,  360,  350,  360,  340,  350,  340,  330,  320,  330},  // row 3
          {  220,  230,  200,  210,  210,  190,  200,  200,  190,  210,  220,  210,  200,  190,  200,  210,  200,  190,  180},  // row 4
      }},
      .KrupnjakDepth = 520,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 22 entries, 209 rows
      .LeftFishArray = {
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 7, 0}, {ND::BOIL_HONEY_BIG, 0, 7, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 11, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 11, 1}, {ND::GOROH, 0, 31, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 25, 1}}},
          {FD::ZOLOTOY_KARAS, {{ND::CHERVI, 0, 10, 0}, {ND::CHLEB, 0, 10, 0}, {ND::KUKURUZA, 0, 5, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 10, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 5, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 23, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 23, 0}, {ND::BOIL_GARLIC_BIG, 0, 23, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 23, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 23, 1}, {ND::GOROH, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::LESHC, {{ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::SELD, {{ND::KOROED, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::USACH, {{ND::CHERVI, 0, 21, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::IKRA, 0, 20, 1}, {ND::PODENKA, 0, 21, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 20, 1}}},
          {FD::RYBEC, {{ND::CHERVI, 0, 21, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::PODENKA, 0, 21, 0}, {ND::MUHA, 0, 10, 1}, {ND::MOTYL, 0, 10, 1}}},
          {FD::PUZANOK, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 5, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::IKRA, 0, 20, 1}, {ND::PODENKA, 0, 21, 0}}},
          {FD::BELUGA, {{ND::ZHIVEC, 0, 5, 0}, {ND::BOIL_CRAB_BIG, 0, 5, 0}, {ND::MIDIA, 0, 5, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}}},
          {FD::SEVRUGA, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::STERLAD, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::OSETR, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::SOM, {{ND::ZHIVEC, 0, 10, 0}, {ND::LAGUSHKA, 0, 10, 1}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 4, 1}, {0, LD::SILIK_4, 4, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 5, 0}, {ND::LAGUSHKA, 0, 20, 1}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::KRAB, 0, 20, 1}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::ZHERECH, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 15, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 15, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
      },

      // Center side: 21 entries, 203 rows
      .CenterFishArray = {
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 7, 0}, {ND::BOIL_HONEY_BIG, 0, 7, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 11, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 11, 1}, {ND::GOROH, 0, 31, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 25, 1}}},
          {FD::ZOLOTOY_KARAS, {{ND::CHERVI, 0, 10, 0}, {ND::CHLEB, 0, 10, 0}, {ND::KUKURUZA, 0, 5, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 10, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 5, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::LESHC, {{ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::SELD, {{ND::KOROED, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::USACH, {{ND::CHERVI, 0, 21, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::IKRA, 0, 20, 1}, {ND::PODENKA, 0, 21, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 20, 1}}},
          {FD::RYBEC, {{ND::CHERVI, 0, 21, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::PODENKA, 0, 21, 0}, {ND::MUHA, 0, 10, 1}, {ND::MOTYL, 0, 10, 1}}},
          {FD::PUZANOK, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 5, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::IKRA, 0, 10, 1}, {ND::PODENKA, 0, 21, 0}, {ND::MUHA, 0, 10, 1}}},
          {FD::BELUGA, {{ND::ZHIVEC, 0, 5, 0}, {ND::BOIL_CRAB_BIG, 0, 5, 0}, {ND::MIDIA, 0, 5, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}}},
          {FD::SEVRUGA, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::STERLAD, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::OSETR, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::SOM, {{ND::ZHIVEC, 0, 10, 0}, {ND::LAGUSHKA, 0, 10, 1}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 4, 1}, {0, LD::SILIK_4, 4, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 5, 0}, {ND::LAGUSHKA, 0, 20, 1}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::KRAB, 0, 20, 1}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 20, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 10, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
      },

      // Right side: 21 entries, 204 rows
      .RightFishArray = {
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 7, 0}, {ND::BOIL_HONEY_BIG, 0, 7, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 11, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 11, 1}, {ND::GOROH, 0, 31, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 25, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 23, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 23, 0}, {ND::BOIL_GARLIC_BIG, 0, 23, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 23, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 23, 1}, {ND::GOROH, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::LESHC, {{ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::SELD, {{ND::KOROED, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::USACH, {{ND::CHERVI, 0, 21, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::IKRA, 0, 20, 1}, {ND::PODENKA, 0, 21, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 20, 1}}},
          {FD::RYBEC, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 5, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::PODENKA, 0, 21, 0}, {ND::MUHA, 0, 10, 1}, {ND::MOTYL, 0, 10, 1}}},
          {FD::PUZANOK, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 5, 0}, {ND::OPARYSH, 0, 21, 0}, {ND::BOIL_CRAB_SMALL, 0, 17, 0}, {ND::BOIL_CRAB_BIG, 0, 17, 1}, {ND::IKRA, 0, 10, 1}, {ND::PODENKA, 0, 21, 0}}},
          {FD::BELUGA, {{ND::ZHIVEC, 0, 5, 0}, {ND::BOIL_CRAB_BIG, 0, 5, 0}, {ND::MIDIA, 0, 5, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}}},
          {FD::SEVRUGA, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::STERLAD, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::OSETR, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::SOM, {{ND::ZHIVEC, 0, 10, 0}, {ND::LAGUSHKA, 0, 10, 1}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 4, 1}, {0, LD::SILIK_4, 4, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 5, 0}, {ND::LAGUSHKA, 0, 20, 1}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::KRAB, 0, 20, 1}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 20, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 10, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::IKRA, 0, 10, 1}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
      },
  };
}

}  // namespace LocationBuild
