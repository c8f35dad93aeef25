// Location 9, Catalina Island.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Assembles the full data record for a second location in the same world as Location08 (WorldId 2,
// with Num 2 instead of 1) and hands it back by value. Nothing is computed or cached: the result
// is the same on every call, and a caller's changes to its copy don't reach later calls. Settings,
// the water grid and the three per-side fish tables are filled in here, while the Loc lists stay
// empty until the world load. The sides don't hold the same set of fish, so an entry's index on
// one side can mean another fish on the next.
Location Location09() {
  // Of 25 different fish, each side leaves out two: the left has no HERRING_P or MARLIN_B, the
  // center no MARLIN_W or SHARK_H, the right no COD_P or SHARK_L. Hence COD_P is at index 9 on the
  // left but 10 in the center, counting from 0. A fish found on several sides has identical rows
  // on each, so a change meant for the whole location must be repeated in each table that lists
  // it. WaterMap holds -1 in columns 0 to 3 of rows 0 and 1, so readers must expect negative
  // cells. Values above KrupnjakDepth, 910, occur only in those two rows.
  return Location{
      .Id = LocationsData::LOC_PACIFIC,
      .Num = 2,
      .WorldId = 2,
      .Name = "LOCATION_NAME_9",
      .MinLevel = 40,
      .DayPrice = 170,
      .HousePrice = 19000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {   -1,   -1,   -1,   -1, 1100, 1150, 1230, 1270, 1290, 1340, 1330, 1290, 1220, 1200, 1190, 1210, 1240, 1200, 1250},  // row 0
          {   -1,   -1,   -1,   -1,  210,  840,  900,  920,  980,  910,  940,  960,  990,  980, 1100, 1150, 1180, 1210, 1230},  // row 1
          {  180,  170,  190,  200,  310,  600,  700,  710,  700,  790,  780,  770,  780,  790,  800,  890,  880,  830,  830},  // row 2
          {  240,  250,  240,  230,  330,  420,  450,  440,  430,  440,  450,  460,  460,  440,  450,  440,  530,  520,  630},  // row 3
          {  220,  230,  300,  310,  310,  290,  300,  300,  290,  310,  310,  320,  300,  290,  300,  310,  300,  290,  280},  // row 4
      }},
      .KrupnjakDepth = 910,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 23 entries, 149 rows
      .LeftFishArray = {
          {FD::SWORDFISH, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 6, 1}, {0, LD::VERT_6, 7, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SABLEFISH, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 4, 0}, {0, LD::SILIK_3, 5, 0}}},
          {FD::ANCHOUS, {{ND::CHERVI, 0, 32, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 35, 0}, {ND::PODENKA, 0, 30, 1}, {ND::MUHA, 0, 40, 1}}},
          {FD::OARFISH, {{ND::ZHIVEC, 0, 10, 1}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_3, 4, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SOLE_Y, {{ND::CHERVI, 0, 22, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 4, 0}, {0, LD::SILIK_2, 2, 1}}},
          {FD::POLLOCK_A, {{ND::CHERVI, 0, 22, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 3, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_3, 5, 0}, {0, LD::KOLEB_1, 3, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::SAURY_P, {{ND::CHERVI, 0, 22, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 22, 0}}},
          {FD::SCAD_Y, {{ND::CHERVI, 0, 32, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 32, 0}}},
          {FD::HALIBUT, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 5, 1}, {0, LD::KOLEB_4, 7, 0}, {0, LD::SILIK_4, 8, 0}}},
          {FD::COD_P, {{ND::ZHIVEC, 0, 35, 1}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_6, 6, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::TUNA_B, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::SILIK_3, 5, 0}, {0, LD::SILIK_4, 7, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::MARLIN_W, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_4, 2, 0}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 5, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_5, 7, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SHARK_H, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_6, 2, 1}, {0, LD::SILIK_4, 2, 1}}},
          {FD::SHARK_L, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_5, 2, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::MORAY_S, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 10, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 5, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_3, 6, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_4, 7, 0}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 35, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 45, 0}}},
          {FD::KRAB, {{ND::KREVETKA, 0, 35, 0}, {ND::MIDIA, 0, 25, 1}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 1}}},
          {FD::KALMAR, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 0}, {ND::BIGFISH, 0, 55, 1}}},
          {FD::DOLPHIN, {{ND::KUS_KALMAR, 0, 25, 0}, {ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 55, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::TUNA_SKIPJACK, {{ND::KUS_KALMAR, 0, 15, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 45, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::BARRACUDA, {{ND::ZHIVEC, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 1, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
      },

      // Center side: 23 entries, 152 rows
      .CenterFishArray = {
          {FD::SWORDFISH, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 6, 1}, {0, LD::VERT_6, 7, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SABLEFISH, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 4, 0}, {0, LD::SILIK_3, 5, 0}}},
          {FD::ANCHOUS, {{ND::CHERVI, 0, 32, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 35, 0}, {ND::PODENKA, 0, 30, 1}, {ND::MUHA, 0, 40, 1}}},
          {FD::OARFISH, {{ND::ZHIVEC, 0, 10, 1}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_3, 4, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SOLE_Y, {{ND::CHERVI, 0, 22, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 4, 0}, {0, LD::SILIK_2, 2, 1}}},
          {FD::POLLOCK_A, {{ND::CHERVI, 0, 22, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 3, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_3, 5, 0}, {0, LD::KOLEB_1, 3, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::SAURY_P, {{ND::CHERVI, 0, 22, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 22, 0}}},
          {FD::SCAD_Y, {{ND::CHERVI, 0, 32, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 32, 0}}},
          {FD::HALIBUT, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 5, 1}, {0, LD::KOLEB_4, 7, 0}, {0, LD::SILIK_4, 8, 0}}},
          {FD::HERRING_P, {{ND::CHERVI, 0, 37, 0}, {ND::ZHIVEC, 0, 45, 1}, {ND::BOIL_CRAB_SMALL, 0, 11, 0}, {ND::IKRA, 0, 35, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_1, 14, 1}, {0, LD::VERT_2, 13, 0}, {0, LD::KOLEB_1, 14, 0}, {0, LD::KOLEB_2, 12, 1}}},
          {FD::COD_P, {{ND::ZHIVEC, 0, 35, 1}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_6, 6, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::TUNA_B, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::SILIK_3, 5, 0}, {0, LD::SILIK_4, 7, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::MARLIN_B, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_6, 4, 1}, {0, LD::SILIK_4, 2, 0}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 5, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_5, 7, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SHARK_L, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_5, 2, 1}, {0, LD::SILIK_3, 2, 0}}},
          {FD::MORAY_S, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 10, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 5, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_3, 6, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_4, 7, 0}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 35, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 45, 0}}},
          {FD::KRAB, {{ND::KREVETKA, 0, 35, 0}, {ND::MIDIA, 0, 25, 1}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 1}}},
          {FD::KALMAR, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 0}, {ND::BIGFISH, 0, 55, 1}}},
          {FD::DOLPHIN, {{ND::KUS_KALMAR, 0, 25, 0}, {ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 55, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::TUNA_SKIPJACK, {{ND::KUS_KALMAR, 0, 15, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 45, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::BARRACUDA, {{ND::ZHIVEC, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 1, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
      },

      // Right side: 23 entries, 153 rows
      .RightFishArray = {
          {FD::SWORDFISH, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 6, 1}, {0, LD::VERT_6, 7, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SABLEFISH, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 4, 0}, {0, LD::SILIK_3, 5, 0}}},
          {FD::ANCHOUS, {{ND::CHERVI, 0, 32, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 35, 0}, {ND::PODENKA, 0, 30, 1}, {ND::MUHA, 0, 40, 1}}},
          {FD::OARFISH, {{ND::ZHIVEC, 0, 10, 1}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_3, 4, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SOLE_Y, {{ND::CHERVI, 0, 22, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 5, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 4, 0}, {0, LD::SILIK_2, 2, 1}}},
          {FD::POLLOCK_A, {{ND::CHERVI, 0, 22, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::BOIL_CRAB_SMALL, 0, 3, 0}, {ND::IKRA, 0, 25, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_3, 5, 0}, {0, LD::KOLEB_1, 3, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::SAURY_P, {{ND::CHERVI, 0, 22, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 22, 0}}},
          {FD::SCAD_Y, {{ND::CHERVI, 0, 32, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 32, 0}}},
          {FD::HALIBUT, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 5, 1}, {0, LD::KOLEB_4, 7, 0}, {0, LD::SILIK_4, 8, 0}}},
          {FD::HERRING_P, {{ND::CHERVI, 0, 37, 0}, {ND::ZHIVEC, 0, 45, 1}, {ND::BOIL_CRAB_SMALL, 0, 11, 0}, {ND::IKRA, 0, 35, 0}, {ND::KUS_RYBY, 0, 20, 0}, {0, LD::VERT_1, 14, 1}, {0, LD::VERT_2, 13, 0}, {0, LD::KOLEB_1, 14, 0}, {0, LD::KOLEB_2, 12, 1}}},
          {FD::TUNA_B, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::SILIK_3, 5, 0}, {0, LD::SILIK_4, 7, 0}}},
          {FD::TUNA_Y, {{ND::ZHIVEC, 0, 15, 0}, {ND::KUS_KALMAR, 0, 30, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::MARLIN_B, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_6, 4, 1}, {0, LD::SILIK_4, 2, 0}}},
          {FD::MARLIN_W, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_4, 2, 0}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 5, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_5, 7, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::SHARK_H, {{ND::ZHIVEC, 0, 10, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_6, 2, 1}, {0, LD::SILIK_4, 2, 1}}},
          {FD::MORAY_S, {{ND::CHERVI, 0, 10, 0}, {ND::ZHIVEC, 0, 10, 0}, {ND::BOIL_CRAB_SMALL, 0, 1, 0}, {ND::IKRA, 0, 5, 0}, {ND::KUS_KALMAR, 0, 25, 1}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_3, 6, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_4, 7, 0}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 35, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 45, 0}}},
          {FD::KRAB, {{ND::KREVETKA, 0, 35, 0}, {ND::MIDIA, 0, 25, 1}, {ND::KUS_KALMAR, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 1}}},
          {FD::KALMAR, {{ND::ZHIVEC, 0, 35, 0}, {ND::KUS_RYBY, 0, 45, 0}, {ND::BIGFISH, 0, 55, 1}}},
          {FD::DOLPHIN, {{ND::KUS_KALMAR, 0, 25, 0}, {ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 55, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 2, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::TUNA_SKIPJACK, {{ND::KUS_KALMAR, 0, 15, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 45, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_4, 2, 0}}},
          {FD::BARRACUDA, {{ND::ZHIVEC, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 1, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
      },
  };
}

}  // namespace LocationBuild
