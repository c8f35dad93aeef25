// Location 13, Alaska.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Builds the whole location as one literal, with no lookups, branches or shared state, so each
// call gives the caller a fresh, independent Location by value. The three Loc*FishArray lists
// start empty here, while Left, Center and RightFishArray carry the full definition. The sides are
// near copies: Left lacks FOREL_LAKE, Center lacks SIG_ROUND and Right lacks HARIUS_ARCTIC, and
// the entries they share have identical rows. A change to a shared fish, such as KING_SALMON, must
// therefore be made in three places to keep the sides equal, and the entry and row totals above
// each list are plain text to update by hand.
Location Location13() {
  // Designated initializers must follow the member order of Location, so moving a field here can
  // stop the build. WaterMap is 5 rows of 19 columns, indexed from 0; row 0 is all -1, row 1 has
  // values only in columns 4 to 14, and the peak is 990 at row 4, column 8. Against KrupnjakDepth
  // 780, row 1 stays below with its 770 maximum, while row 2 exceeds it at 890 and 880. In a grid
  // row, exactly one of the first two ids is nonzero by position: {ND::ZHIVEC, 0, 25, 1} is bait
  // with Chance 25, {0, LD::VERT_5, 3, 1} a lure with Chance 3.
  return Location{
      .Id = LocationsData::LOC_ALASKA,
      .Num = 6,
      .WorldId = 2,
      .Name = "LOCATION_NAME_13",
      .MinLevel = 55,
      .DayPrice = 190,
      .HousePrice = 120000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1},  // row 0
          {   -1,   -1,   -1,   -1,  280,  420,  590,  590,  680,  770,  660,  540,  530,  420,  290,   -1,   -1,   -1,   -1},  // row 1
          {  280,  370,  490,  500,  510,  500,  500,  610,  700,  890,  880,  770,  670,  580,  590,  500,  490,  480,  230},  // row 2
          {  440,  450,  440,  530,  630,  620,  750,  740,  830,  940,  950,  860,  750,  660,  640,  550,  540,  430,  420},  // row 3
          {  590,  530,  500,  610,  710,  790,  800,  800,  990,  910,  910,  820,  810,  700,  790,  600,  510,  400,  590},  // row 4
      }},
      .KrupnjakDepth = 780,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 17 entries, 158 rows
      .LeftFishArray = {
          {FD::KING_SALMON, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::BIGFISH, 0, 22, 1}, {ND::IKRA, 0, 20, 0}, {ND::KREVETKA, 0, 15, 0}, {ND::RAK, 0, 10, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::NERKA, {{ND::IKRA, 0, 45, 1}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::OPARYSH, 0, 20, 0}, {ND::MOTYL, 0, 15, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::SILIK_1, 2, 0}}},
          {FD::KETA, {{ND::ZHIVEC, 0, 25, 1}, {ND::IKRA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 20, 1}, {ND::KREVETKA, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::GORBUSHA, {{ND::IKRA, 0, 35, 1}, {ND::ZHIVEC, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 1}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 15, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::KIZHUCH, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 22, 1}, {ND::IKRA, 0, 20, 0}, {ND::KREVETKA, 0, 15, 0}, {ND::RAK, 0, 10, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::GOLEC_VARDEN, {{ND::ZHIVEC, 0, 20, 1}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 15, 1}, {ND::RAK, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::FOREL_RAD, {{ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 20, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::HARIUS_ARCTIC, {{ND::CHERVI, 0, 25, 0}, {ND::OPARYSH, 0, 25, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 25, 1}, {ND::MUHA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::RAK, 0, 15, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::SILIK_1, 2, 1}, {0, LD::SILIK_2, 2, 1}}},
          {FD::SOSUN, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KOROED, 0, 20, 1}, {ND::IKRA, 0, 15, 0}}},
          {FD::SIG, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 1}, {ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 10, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::SIG_ROUND, {{ND::CHERVI, 0, 25, 0}, {ND::OPARYSH, 0, 25, 0}, {ND::IKRA, 0, 40, 1}, {ND::MOTYL, 0, 20, 1}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 15, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}}},
          {FD::PELAD, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 50, 0}, {ND::KREVETKA, 0, 20, 0}}},
          {FD::KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
          {FD::NINE_KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
          {FD::BYCHOK_HEAD, {{ND::CHERVI, 0, 35, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MOTYL, 0, 25, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::RAK_NORTH, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 25, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 10, 1}, {ND::LAGUSHKA, 0, 15, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
      },

      // Center side: 17 entries, 160 rows
      .CenterFishArray = {
          {FD::KING_SALMON, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::BIGFISH, 0, 22, 1}, {ND::IKRA, 0, 20, 0}, {ND::KREVETKA, 0, 15, 0}, {ND::RAK, 0, 10, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::NERKA, {{ND::IKRA, 0, 45, 1}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::OPARYSH, 0, 20, 0}, {ND::MOTYL, 0, 15, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::SILIK_1, 2, 0}}},
          {FD::KETA, {{ND::ZHIVEC, 0, 25, 1}, {ND::IKRA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 20, 1}, {ND::KREVETKA, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::GORBUSHA, {{ND::IKRA, 0, 35, 1}, {ND::ZHIVEC, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 1}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 15, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::KIZHUCH, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 22, 1}, {ND::IKRA, 0, 20, 0}, {ND::KREVETKA, 0, 15, 0}, {ND::RAK, 0, 10, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::GOLEC_VARDEN, {{ND::ZHIVEC, 0, 20, 1}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 15, 1}, {ND::RAK, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::FOREL_RAD, {{ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 20, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::FOREL_LAKE, {{ND::ZHIVEC, 0, 20, 1}, {ND::IKRA, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::RAK, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::HARIUS_ARCTIC, {{ND::CHERVI, 0, 25, 0}, {ND::OPARYSH, 0, 25, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 25, 1}, {ND::MUHA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::RAK, 0, 15, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::SILIK_1, 2, 1}, {0, LD::SILIK_2, 2, 1}}},
          {FD::SOSUN, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KOROED, 0, 20, 1}, {ND::IKRA, 0, 15, 0}}},
          {FD::SIG, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 1}, {ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 10, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::PELAD, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 50, 0}, {ND::KREVETKA, 0, 20, 0}}},
          {FD::KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
          {FD::NINE_KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
          {FD::BYCHOK_HEAD, {{ND::CHERVI, 0, 35, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MOTYL, 0, 25, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::RAK_NORTH, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 25, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 10, 1}, {ND::LAGUSHKA, 0, 15, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
      },

      // Right side: 17 entries, 157 rows
      .RightFishArray = {
          {FD::KING_SALMON, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::BIGFISH, 0, 22, 1}, {ND::IKRA, 0, 20, 0}, {ND::KREVETKA, 0, 15, 0}, {ND::RAK, 0, 10, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::NERKA, {{ND::IKRA, 0, 45, 1}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::OPARYSH, 0, 20, 0}, {ND::MOTYL, 0, 15, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::SILIK_1, 2, 0}}},
          {FD::KETA, {{ND::ZHIVEC, 0, 25, 1}, {ND::IKRA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 20, 1}, {ND::KREVETKA, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::GORBUSHA, {{ND::IKRA, 0, 35, 1}, {ND::ZHIVEC, 0, 20, 1}, {ND::KUS_RYBY, 0, 20, 1}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 15, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::KOLEB_3, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::KIZHUCH, {{ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 22, 1}, {ND::IKRA, 0, 20, 0}, {ND::KREVETKA, 0, 15, 0}, {ND::RAK, 0, 10, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::GOLEC_VARDEN, {{ND::ZHIVEC, 0, 20, 1}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 15, 1}, {ND::RAK, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::FOREL_RAD, {{ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::MIDIA, 0, 20, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::FOREL_LAKE, {{ND::ZHIVEC, 0, 20, 1}, {ND::IKRA, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MUHA, 0, 25, 0}, {ND::KREVETKA, 0, 20, 1}, {ND::RAK, 0, 15, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::SOSUN, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::PODENKA, 0, 25, 0}, {ND::KOROED, 0, 20, 1}, {ND::IKRA, 0, 15, 0}}},
          {FD::SIG, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 1}, {ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 10, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::SIG_ROUND, {{ND::CHERVI, 0, 25, 0}, {ND::OPARYSH, 0, 25, 0}, {ND::IKRA, 0, 40, 1}, {ND::MOTYL, 0, 20, 1}, {ND::PODENKA, 0, 25, 0}, {ND::KREVETKA, 0, 15, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 2, 0}}},
          {FD::PELAD, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 50, 0}, {ND::KREVETKA, 0, 20, 0}}},
          {FD::KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
          {FD::NINE_KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
          {FD::BYCHOK_HEAD, {{ND::CHERVI, 0, 35, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MOTYL, 0, 25, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
          {FD::RAK_NORTH, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 25, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 10, 1}, {ND::LAGUSHKA, 0, 15, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_KALMAR, 0, 10, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
      },
  };
}

}  // namespace LocationBuild
