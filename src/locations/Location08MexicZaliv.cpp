// Location 8, Gulf of Mexico.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Builds the complete record for one fishing location and returns it by value, with no input,
// branches or shared state, so each call gives the caller a fresh object. The record joins scalar
// settings, a water grid of 5 rows by 19 columns, and three fish tables for the left, center and
// right sides. The tables are written out in full per side, so changing a fish on one side leaves
// the other two as they were. The separate Loc lists start empty here, so code that reads them
// depends on the world load having run first.
Location Location08() {
  // The designated initializers must follow the member order of Location, or C++ rejects them.
  // Each grid row names either a bait or a lure and puts 0 in the other slot: {ND::CHERVI, 0, 30,
  // 0} is a bait row with Chance 30, {0, LD::VERT_1, 1, 0} a lure row with Chance 1. The first 24
  // fish match in order on all sides; the last is SNOOK, MULLET or BLUE_CRAB. Only SNAPPER_Q,
  // SNAPPER_R and TUNA_Y change numbers between sides: TUNA_Y with ZHIVEC has Chance 20 on the
  // left but 2 elsewhere. KrupnjakDepth, 10000, exceeds the largest WaterMap value, 2200.
  return Location{
      .Id = LocationsData::LOC_MEXIC_ZALIV,
      .Num = 1,
      .WorldId = 2,
      .Name = "LOCATION_NAME_8",
      .MinLevel = 35,
      .DayPrice = 150,
      .HousePrice = 15000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  300,  360,  670, 1100, 1400, 1900, 2000, 2000, 2100, 2100, 2200, 2100, 2000, 1900, 2000, 2100, 2000, 1900, 1800},  // row 0
          {  320,  450,  740,  930, 1230, 1520, 1550, 1540, 1640, 1650, 1660, 1650, 1660, 1640, 1650, 1640, 1630, 1620, 1630},  // row 1
          {  280,  370,  490,  500,  610,  900,  900,  910,  900,  990,  970,  970,  980,  990,  900,  990,  980,  930,  930},  // row 2
          {  220,  340,  380,  390,  400,  420,  490,  590,  580,  570,  540,  630,  620,  600,  610,  620,  620,  610,  600},  // row 3
          {  180,  200,  220,  240,  280,  260,  270,  290,  250,  270,  250,  270,  280,  260,  280,  330,  350,  410,  440},  // row 4
      }},
      .KrupnjakDepth = 10000,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 25 entries, 179 rows
      .LeftFishArray = {
          {FD::LOBSTER_S, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::IKRA, 0, 90, 0}, {ND::KRAB, 0, 10, 1}}},
          {FD::MAKREL_K, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KOROED, 0, 30, 1}, {ND::KUS_KALMAR, 0, 30, 1}, {0, LD::VERT_1, 1, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_4, 2, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::MAKREL_SP, {{ND::CHERVI, 0, 15, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 22, 0}, {ND::PODENKA, 0, 30, 1}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KRAB, 0, 10, 1}, {0, LD::VERT_2, 1, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_3, 1, 1}, {0, LD::KOLEB_4, 2, 0}}},
          {FD::RUDDERFISH_B, {{ND::CHERVI, 0, 40, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::IKRA, 0, 30, 0}, {ND::KRAB, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_4, 3, 1}, {0, LD::KOLEB_4, 5, 0}, {0, LD::KOLEB_5, 2, 0}}},
          {FD::AMPERJACK, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 5, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_5, 5, 0}, {0, LD::SILIK_3, 2, 1}}},
          {FD::HOGFISH, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 2, 0}}},
          {FD::TILEFISH_G, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_4, 4, 0}, {0, LD::SILIK_1, 5, 0}, {0, LD::SILIK_3, 1, 0}}},
          {FD::TRIGGERFISH_G, {{ND::CHERVI, 0, 20, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 20, 0}, {0, LD::VERT_1, 1, 1}, {0, LD::VERT_2, 5, 0}, {0, LD::VERT_3, 4, 0}, {0, LD::KOLEB_1, 2, 0}}},
          {FD::GROUPER_W, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::GROUPER_Y, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_2, 5, 0}, {0, LD::VERT_4, 6, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::SNAPPER_Q, {{ND::CHERVI, 0, 20, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_5, 4, 0}, {0, LD::KOLEB_4, 6, 0}, {0, LD::SILIK_1, 2, 1}}},
          {FD::SNAPPER_R, {{ND::CHERVI, 0, 40, 0}, {ND::ZHIVEC, 0, 40, 1}, {ND::BOIL_CRAB_SMALL, 0, 30, 0}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 1}, {0, LD::KOLEB_5, 5, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 20, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 2, 1}, {0, LD::SILIK_3, 5, 0}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MARLIN_B, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_6, 5, 1}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MARLIN_W, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 4, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SHARK_H, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::SILIK_4, 5, 0}}},
          {FD::SHARK_L, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 5, 0}}},
          {FD::STINGRAY, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 4, 1}, {0, LD::KOLEB_4, 5, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::MORAY_G, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::MORAY_S, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 6, 0}, {0, LD::KOLEB_4, 2, 0}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 25, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 35, 0}}},
          {FD::KRAB, {{ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 15, 1}, {ND::KUS_KALMAR, 0, 20, 0}, {ND::KUS_RYBY, 0, 35, 1}}},
          {FD::KALMAR, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}}},
          {FD::SNOOK, {{ND::ZHIVEC, 0, 25, 1}, {ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 2, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_4, 2, 1}, {0, LD::SILIK_3, 2, 1}}},
      },

      // Center side: 25 entries, 176 rows
      .CenterFishArray = {
          {FD::LOBSTER_S, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::IKRA, 0, 90, 0}, {ND::KRAB, 0, 10, 1}}},
          {FD::MAKREL_K, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KOROED, 0, 30, 1}, {ND::KUS_KALMAR, 0, 30, 1}, {0, LD::VERT_1, 1, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_4, 2, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::MAKREL_SP, {{ND::CHERVI, 0, 15, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 22, 0}, {ND::PODENKA, 0, 30, 1}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KRAB, 0, 10, 1}, {0, LD::VERT_2, 1, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_3, 1, 1}, {0, LD::KOLEB_4, 2, 0}}},
          {FD::RUDDERFISH_B, {{ND::CHERVI, 0, 40, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::IKRA, 0, 30, 0}, {ND::KRAB, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_4, 3, 1}, {0, LD::KOLEB_4, 5, 0}, {0, LD::KOLEB_5, 2, 0}}},
          {FD::AMPERJACK, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 5, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_5, 5, 0}, {0, LD::SILIK_3, 2, 1}}},
          {FD::HOGFISH, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 2, 0}}},
          {FD::TILEFISH_G, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_4, 4, 0}, {0, LD::SILIK_1, 5, 0}, {0, LD::SILIK_3, 1, 0}}},
          {FD::TRIGGERFISH_G, {{ND::CHERVI, 0, 20, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 20, 0}, {0, LD::VERT_1, 1, 1}, {0, LD::VERT_2, 5, 0}, {0, LD::VERT_3, 4, 0}, {0, LD::KOLEB_1, 2, 0}}},
          {FD::GROUPER_W, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::GROUPER_Y, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_2, 5, 0}, {0, LD::VERT_4, 6, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::SNAPPER_Q, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {0, LD::VERT_3, 5, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::SILIK_1, 2, 0}}},
          {FD::SNAPPER_R, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {0, LD::VERT_5, 5, 0}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 2, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::KUS_RYBY, 0, 5, 0}, {ND::BIGFISH, 0, 5, 1}, {0, LD::VERT_5, 4, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MARLIN_B, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_6, 5, 1}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MARLIN_W, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 4, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SHARK_H, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::SILIK_4, 5, 0}}},
          {FD::SHARK_L, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 5, 0}}},
          {FD::STINGRAY, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 4, 1}, {0, LD::KOLEB_4, 5, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::MORAY_G, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::MORAY_S, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 6, 0}, {0, LD::KOLEB_4, 2, 0}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 25, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 35, 0}}},
          {FD::KRAB, {{ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 15, 1}, {ND::KUS_KALMAR, 0, 20, 0}, {ND::KUS_RYBY, 0, 35, 1}}},
          {FD::KALMAR, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}}},
          {FD::MULLET, {{ND::CHERVI, 0, 35, 0}, {ND::TESTO, 0, 45, 1}, {ND::KUKURUZA, 0, 35, 1}, {ND::BOIL_HONEY_SMALL, 0, 25, 1}, {ND::KREVETKA, 0, 25, 0}}},
      },

      // Right side: 25 entries, 175 rows
      .RightFishArray = {
          {FD::LOBSTER_S, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::IKRA, 0, 90, 0}, {ND::KRAB, 0, 10, 1}}},
          {FD::MAKREL_K, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KOROED, 0, 30, 1}, {ND::KUS_KALMAR, 0, 30, 1}, {0, LD::VERT_1, 1, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_4, 2, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::MAKREL_SP, {{ND::CHERVI, 0, 15, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 22, 0}, {ND::PODENKA, 0, 30, 1}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KRAB, 0, 10, 1}, {0, LD::VERT_2, 1, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_3, 1, 1}, {0, LD::KOLEB_4, 2, 0}}},
          {FD::RUDDERFISH_B, {{ND::CHERVI, 0, 40, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::IKRA, 0, 30, 0}, {ND::KRAB, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_4, 3, 1}, {0, LD::KOLEB_4, 5, 0}, {0, LD::KOLEB_5, 2, 0}}},
          {FD::AMPERJACK, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 5, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_5, 5, 0}, {0, LD::SILIK_3, 2, 1}}},
          {FD::HOGFISH, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 2, 0}}},
          {FD::TILEFISH_G, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_4, 4, 0}, {0, LD::SILIK_1, 5, 0}, {0, LD::SILIK_3, 1, 0}}},
          {FD::TRIGGERFISH_G, {{ND::CHERVI, 0, 20, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 15, 0}, {ND::IKRA, 0, 20, 0}, {0, LD::VERT_1, 1, 1}, {0, LD::VERT_2, 5, 0}, {0, LD::VERT_3, 4, 0}, {0, LD::KOLEB_1, 2, 0}}},
          {FD::GROUPER_W, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::GROUPER_Y, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_2, 5, 0}, {0, LD::VERT_4, 6, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::SNAPPER_Q, {{ND::CHERVI, 0, 40, 0}, {ND::ZHIVEC, 0, 40, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {0, LD::VERT_3, 6, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 5, 0}, {0, LD::SILIK_1, 8, 0}}},
          {FD::SNAPPER_R, {{ND::CHERVI, 0, 20, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_5, 5, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 2, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::KUS_RYBY, 0, 5, 0}, {ND::BIGFISH, 0, 5, 1}, {0, LD::VERT_5, 1, 1}, {0, LD::SILIK_3, 7, 0}, {0, LD::SILIK_4, 8, 0}}},
          {FD::MARLIN_B, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_6, 5, 1}, {0, LD::SILIK_4, 4, 0}}},
          {FD::MARLIN_W, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_5, 4, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SHARK_H, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::SILIK_4, 5, 0}}},
          {FD::SHARK_L, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 5, 0}}},
          {FD::STINGRAY, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 4, 1}, {0, LD::KOLEB_4, 5, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::MORAY_G, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::MORAY_S, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_KALMAR, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 6, 0}, {0, LD::KOLEB_4, 2, 0}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 25, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 35, 0}}},
          {FD::KRAB, {{ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 15, 1}, {ND::KUS_KALMAR, 0, 20, 0}, {ND::KUS_RYBY, 0, 35, 1}}},
          {FD::KALMAR, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}}},
          {FD::BLUE_CRAB, {{ND::KREVETKA, 0, 40, 0}, {ND::MIDIA, 0, 35, 1}, {ND::KUS_RYBY, 0, 40, 1}, {ND::KRAB, 0, 15, 0}}},
      },
  };
}

}  // namespace LocationBuild
