// Location 12, Bahamas.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Produces the full starting description of a sea location in one return statement, with general
// settings first, then the water map, then one fish table per side. Nothing is computed or looked
// up at run time beyond the named constants, and no state is kept between calls. The caller
// receives its own Location whose fish tables are filled but whose three Loc lists are still
// empty. The side tables are tuned separately, so the same species can carry different chances
// depending on where it is listed.
Location Location12() {
  // Fields are named in the initializer and must follow the declaration order of Location, so a
  // new field has to be inserted at its matching place rather than appended at the end. Num is 5
  // while the text key ends in 12; the two are independent values and must not be derived from
  // each other. The prices are separate settings too: DayPrice is 100 and HousePrice 100000, with
  // no fixed ratio to rely on.
  return Location{
      .Id = LocationsData::LOC_BAGAMY,
      .Num = 5,
      .WorldId = 2,
      .Name = "LOCATION_NAME_12",
      .MinLevel = 25,
      .DayPrice = 100,
      .HousePrice = 100000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1},  // row 0
          {  220,  230,  200,  210,  210,  190,  200,  200,  190,  210,  210,  220,  210,  200,  190,  200,  210,  200,  190},  // row 1
          {  480,  470,  490,  500,  510,  500,  500,  510,  500,  590,  580,  570,  570,  580,  590,  500,  490,  480,  430},  // row 2
          {  740,  850,  840,  830,  830,  820,  750,  740,  730,  740,  750,  860,  850,  860,  940,  950,  840,  830,  720},  // row 3
          {  920, 1130, 1200, 1210, 1210, 1190, 1200, 1200, 1190, 1210, 1210, 1220, 1210, 1200, 1190, 1200, 1210, 1200, 1190},  // row 4
      }},
      .KrupnjakDepth = 780,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 25 entries, 200 rows
      .LeftFishArray = {
          {FD::TARPON, {{ND::ZHIVEC, 0, 35, 1}, {ND::KUS_KALMAR, 0, 35, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::KOLEB_5, 2, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MAKREL_SP, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::BOIL_GARLIC_BIG, 0, 15, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 15, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KRAB, 0, 35, 1}, {0, LD::VERT_2, 2, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 20, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::VERT_5, 2, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::AMPERJACK, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_KALMAR, 0, 35, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::VERT_4, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_3, 2, 1}}},
          {FD::HOGFISH, {{ND::CHERVI, 0, 45, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::TRIGGERFISH_G, {{ND::CHERVI, 0, 45, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 35, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_3, 4, 0}, {0, LD::KOLEB_1, 3, 0}}},
          {FD::LOBSTER_S, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 35, 0}, {ND::KRAB, 0, 40, 0}}},
          {FD::BONEFISH, {{ND::MOTYL, 0, 35, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::KUS_KALMAR, 0, 32, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 1}}},
          {FD::PERMIT, {{ND::KREVETKA, 0, 30, 0}, {ND::MIDIA, 0, 30, 0}, {ND::KRAB, 0, 35, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::SNAPPER_MUTTON, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 34, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::SNAPPER_MANGROVE, {{ND::KUZNECHIK, 0, 15, 0}, {ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::SNAPPER_CUBERA, {{ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 25, 1}, {ND::KRAB, 0, 35, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_NASSAU, {{ND::ZHIVEC, 0, 30, 0}, {ND::KUS_KALMAR, 0, 38, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_YELLOWFIN, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_TIGER, {{ND::ZHIVEC, 0, 30, 0}, {ND::MIDIA, 0, 30, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::WAHOO, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}}},
          {FD::DOLPHIN, {{ND::KUS_KALMAR, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::SAILFISH, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::TUNA_BLACKFIN, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}}},
          {FD::TUNA_SKIPJACK, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::BARRACUDA, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 1, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::MACKEREL_CERO, {{ND::ZHIVEC, 0, 35, 0}, {ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {0, LD::VERT_3, 1, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::COBIA, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::KRAB, 0, 40, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::JACK_CREVALLE, {{ND::KUS_KALMAR, 0, 38, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::JACK_HORSEEYE, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 34, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
      },

      // Center side: 23 entries, 185 rows
      .CenterFishArray = {
          {FD::TARPON, {{ND::ZHIVEC, 0, 35, 1}, {ND::KUS_KALMAR, 0, 35, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::KOLEB_5, 2, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MAKREL_K, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::BOIL_GARLIC_BIG, 0, 15, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 15, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KRAB, 0, 35, 1}, {0, LD::VERT_2, 2, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_1, 2, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 20, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::VERT_5, 2, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::AMPERJACK, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_KALMAR, 0, 35, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::VERT_4, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_3, 2, 1}}},
          {FD::HOGFISH, {{ND::CHERVI, 0, 45, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::TRIGGERFISH_G, {{ND::CHERVI, 0, 45, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 35, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_3, 4, 0}, {0, LD::KOLEB_1, 3, 0}}},
          {FD::LOBSTER_S, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 35, 0}, {ND::KRAB, 0, 40, 0}}},
          {FD::BONEFISH, {{ND::MOTYL, 0, 35, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::KUS_KALMAR, 0, 32, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 1}}},
          {FD::PERMIT, {{ND::KREVETKA, 0, 30, 0}, {ND::MIDIA, 0, 30, 0}, {ND::KRAB, 0, 35, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::SNAPPER_YELLOWTAIL, {{ND::ZHIVEC, 0, 35, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::SNAPPER_CUBERA, {{ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 25, 1}, {ND::KRAB, 0, 35, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_NASSAU, {{ND::ZHIVEC, 0, 30, 0}, {ND::KUS_KALMAR, 0, 38, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_BLACK, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_TIGER, {{ND::ZHIVEC, 0, 30, 0}, {ND::MIDIA, 0, 30, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::WAHOO, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}}},
          {FD::DOLPHIN, {{ND::KUS_KALMAR, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::SAILFISH, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::TUNA_SKIPJACK, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::BARRACUDA, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 1, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::MACKEREL_CERO, {{ND::ZHIVEC, 0, 35, 0}, {ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {0, LD::VERT_3, 1, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::COBIA, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::KRAB, 0, 40, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::JACK_ALMACO, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::JACK_HORSEEYE, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 40, 0}, {ND::KUS_RYBY, 0, 40, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
      },

      // Right side: 25 entries, 206 rows
      .RightFishArray = {
          {FD::TARPON, {{ND::ZHIVEC, 0, 35, 1}, {ND::KUS_KALMAR, 0, 35, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::KOLEB_5, 2, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MAKREL_K, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::BOIL_GARLIC_BIG, 0, 15, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 15, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KRAB, 0, 35, 1}, {0, LD::VERT_2, 2, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_1, 2, 0}}},
          {FD::MAKREL_SP, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 0}, {ND::BOIL_GARLIC_BIG, 0, 15, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 15, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KRAB, 0, 35, 1}, {0, LD::VERT_2, 2, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 20, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::VERT_5, 2, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::AMPERJACK, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_KALMAR, 0, 35, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::VERT_4, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_3, 2, 1}}},
          {FD::HOGFISH, {{ND::CHERVI, 0, 45, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::TRIGGERFISH_G, {{ND::CHERVI, 0, 45, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 35, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_3, 4, 0}, {0, LD::KOLEB_1, 3, 0}}},
          {FD::LOBSTER_S, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 35, 0}, {ND::KRAB, 0, 40, 0}}},
          {FD::BONEFISH, {{ND::MOTYL, 0, 35, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::KUS_KALMAR, 0, 32, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 1}}},
          {FD::PERMIT, {{ND::KREVETKA, 0, 30, 0}, {ND::MIDIA, 0, 30, 0}, {ND::KRAB, 0, 35, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::SNAPPER_YELLOWTAIL, {{ND::ZHIVEC, 0, 35, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::SNAPPER_MUTTON, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::SNAPPER_MANGROVE, {{ND::KUZNECHIK, 0, 40, 0}, {ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 30, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::GROUPER_NASSAU, {{ND::ZHIVEC, 0, 30, 0}, {ND::KUS_KALMAR, 0, 38, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_BLACK, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 1}, {ND::BIGFISH, 0, 35, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GROUPER_YELLOWFIN, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::WAHOO, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}}},
          {FD::DOLPHIN, {{ND::KUS_KALMAR, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::SAILFISH, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::TUNA_BLACKFIN, {{ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}}},
          {FD::BARRACUDA, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 1, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::MACKEREL_CERO, {{ND::ZHIVEC, 0, 35, 0}, {ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {0, LD::VERT_3, 1, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::COBIA, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::KRAB, 0, 40, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::JACK_ALMACO, {{ND::KREVETKA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::JACK_CREVALLE, {{ND::KUS_KALMAR, 0, 38, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
      },
  };
}

}  // namespace LocationBuild
