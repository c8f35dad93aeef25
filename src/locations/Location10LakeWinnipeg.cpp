// Location 10, Lake Winnipeg.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Builds the complete starting record for one fishing spot as a single constant expression:
// identity and prices, a 5 by 19 water map, and a separate fish table for the left, center and
// right side. It takes no input, reads no shared variable and has no branches, so repeated calls
// describe the same location. Data goes one way, from the literals here into the returned
// Location. The three Loc lists leave here empty, so code that needs them must run after the load
// step, while the tables without the Loc prefix are complete on return.
Location Location10() {
  // The returned object is built in place by designated initializers, so the fields must stay in
  // the order in which Location declares them; C++ rejects a swapped pair. A field left out would
  // silently take its default value instead of failing. Num is 3 although the function and the
  // text key carry 10, so neither number can be worked out from the other. Name holds a key
  // string, not the words a player would read.
  return Location{
      .Id = LocationsData::LOC_LAKE_WINNIPEG,
      .Num = 3,
      .WorldId = 2,
      .Name = "LOCATION_NAME_10",
      .MinLevel = 45,
      .DayPrice = 120,
      .HousePrice = 20000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  540,  560,  580,  610,  620,  640,  670,  690,  630,  620,  640,  660,  670,  690,  710,  730,  740,  730,  710},  // row 0
          {  580,  570,  570,  585,  600,  620,  590,  590,  580,  570,  580,  595,  605,  620,  640,  650,  620,  600,  580},  // row 1
          {  380,  370,  360,  370,  395,  400,  390,  410,  400,  390,  380,  370,  370,  380,  390,  400,  390,  380,  350},  // row 2
          {  140,  155,  165,  160,  140,  150,  155,  170,  180,  160,  145,  140,  130,  125,  120,  125,  120,  115,  100},  // row 3
          {   50,   60,   70,   65,   55,   60,   65,   70,   65,   60,   55,   50,   45,   40,   40,   45,   45,   50,   50},  // row 4
      }},
      .KrupnjakDepth = 600,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 19 entries, 214 rows
      .LeftFishArray = {
          {FD::KARP, {{ND::CHERVI, 0, 20, 0}, {ND::CHLEB, 0, 25, 0}, {ND::KUKURUZA, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 0}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::TESTO, 0, 30, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 25, 0}, {ND::LAGUSHKA, 0, 30, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 30, 0}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::STUKA_MAS, {{ND::ZHIVEC, 0, 15, 1}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 4, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 4, 1}}},
          {FD::SUDAK_SV, {{ND::ZHIVEC, 0, 25, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::SUDAK_KA, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN_Z, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OKUN_B, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_4, 3, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_4, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OKUN_KR, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::SIG_S, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 1}, {ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 20, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_3, 3, 0}}},
          {FD::BARABAN, {{ND::CHERVI, 0, 15, 0}, {ND::CHLEB, 0, 35, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::BOIL_HONEY_SMALL, 0, 20, 1}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 1}, {ND::GOROH, 0, 15, 0}, {ND::KOROED, 0, 15, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}}},
          {FD::SOM_KANAL, {{ND::ZHIVEC, 0, 25, 0}, {ND::LAGUSHKA, 0, 10, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 15, 1}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::KRAPPI_CH, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::KUZNECHIK, 0, 10, 0}, {ND::PODENKA, 0, 10, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OSETR_OZ, {{ND::ZHIVEC, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::BIGFISH, 0, 15, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::FOREL_RAD, {{ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 20, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::ZLATO, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 15, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 15, 0}, {ND::PODENKA, 0, 15, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::RAPUSHKA_A, {{ND::CHERVI, 0, 20, 0}, {ND::OPARYSH, 0, 20, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}}},
          {FD::KORUSHKA_AZ, {{ND::CHERVI, 0, 20, 0}, {ND::OPARYSH, 0, 20, 1}, {ND::IKRA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 25, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
      },

      // Center side: 19 entries, 208 rows
      .CenterFishArray = {
          {FD::KARP, {{ND::CHERVI, 0, 20, 0}, {ND::CHLEB, 0, 25, 0}, {ND::KUKURUZA, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 0}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::TESTO, 0, 30, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 25, 0}, {ND::LAGUSHKA, 0, 30, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 30, 0}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::STUKA_MAS, {{ND::ZHIVEC, 0, 15, 1}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 4, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 4, 1}}},
          {FD::SUDAK_SV, {{ND::ZHIVEC, 0, 25, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN_Z, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OKUN_B, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_4, 3, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_4, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OKUN_KR, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::SIG_S, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 1}, {ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 20, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_3, 3, 0}}},
          {FD::CUKACAN, {{ND::CHERVI, 0, 25, 0}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 1}, {ND::IKRA, 0, 45, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_5, 3, 0}}},
          {FD::BARABAN, {{ND::CHERVI, 0, 15, 0}, {ND::CHLEB, 0, 35, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::BOIL_HONEY_SMALL, 0, 20, 1}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 1}, {ND::GOROH, 0, 15, 0}, {ND::KOROED, 0, 15, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}}},
          {FD::SOM_KANAL, {{ND::ZHIVEC, 0, 25, 0}, {ND::LAGUSHKA, 0, 10, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 15, 1}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::KRAPPI_CH, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::KUZNECHIK, 0, 10, 0}, {ND::PODENKA, 0, 10, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OSETR_OZ, {{ND::ZHIVEC, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::BIGFISH, 0, 15, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::FOREL_RAD, {{ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 20, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::ZLATO, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 15, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 15, 0}, {ND::PODENKA, 0, 15, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::RAPUSHKA_A, {{ND::CHERVI, 0, 20, 0}, {ND::OPARYSH, 0, 20, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}}},
          {FD::KORUSHKA_AZ, {{ND::CHERVI, 0, 20, 0}, {ND::OPARYSH, 0, 20, 1}, {ND::IKRA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 25, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
      },

      // Right side: 19 entries, 210 rows
      .RightFishArray = {
          {FD::KARP, {{ND::CHERVI, 0, 20, 0}, {ND::CHLEB, 0, 25, 0}, {ND::KUKURUZA, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 0}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::TESTO, 0, 30, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 25, 0}, {ND::LAGUSHKA, 0, 30, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 30, 0}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::STUKA_MAS, {{ND::ZHIVEC, 0, 15, 1}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 4, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 4, 1}}},
          {FD::SUDAK_SV, {{ND::ZHIVEC, 0, 25, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::SUDAK_KA, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN_Z, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OKUN_B, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_4, 3, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_4, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OKUN_KR, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::CUKACAN, {{ND::CHERVI, 0, 25, 0}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 1}, {ND::IKRA, 0, 45, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_5, 3, 0}}},
          {FD::BARABAN, {{ND::CHERVI, 0, 15, 0}, {ND::CHLEB, 0, 35, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::BOIL_HONEY_SMALL, 0, 20, 1}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 1}, {ND::GOROH, 0, 15, 0}, {ND::KOROED, 0, 15, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}}},
          {FD::SOM_KANAL, {{ND::ZHIVEC, 0, 25, 0}, {ND::LAGUSHKA, 0, 10, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 15, 1}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::KRAPPI_CH, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::KUZNECHIK, 0, 10, 0}, {ND::PODENKA, 0, 10, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::OSETR_OZ, {{ND::ZHIVEC, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::BIGFISH, 0, 15, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::FOREL_RAD, {{ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 20, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::ZLATO, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 15, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 15, 0}, {ND::PODENKA, 0, 15, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::RAPUSHKA_A, {{ND::CHERVI, 0, 20, 0}, {ND::OPARYSH, 0, 20, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}}},
          {FD::KORUSHKA_AZ, {{ND::CHERVI, 0, 20, 0}, {ND::OPARYSH, 0, 20, 1}, {ND::IKRA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 25, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
      },
  };
}

}  // namespace LocationBuild
