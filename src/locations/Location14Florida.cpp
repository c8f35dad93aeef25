// Location 14, Everglades.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Returns a newly built Location by value from constants alone, so repeated calls give equal but
// separate objects. Unlike a table with one list per fish, the sides here are tuned separately:
// BOWFIN has a CHERVI row and uses VERT_3 on the left, but has no CHERVI row and uses VERT_4 in
// the center, and TARPON on ZHIVEC has Chance 15 in the center and 20 on the right. PANCIRNIK is
// the only fish listed on all three sides, with ZHIVEC at 20, 20 and 18. Editing one side's entry
// leaves the others as they are, so check each side before changing a fish.
Location Location14() {
  // Field order must match the declaration of Location, as designated initializers require. Values
  // in WaterMap fall from row 0, which peaks at 800 in column 8, to row 4, whose maximum is 140.
  // KrupnjakDepth 510 equals the lowest value of row 0, at column 18, so raising it by even 1 puts
  // that cell below the limit; rows 3 and 4 lie wholly under it. Some names exist in both id sets:
  // FD::KREVETKA, FD::RAK, FD::LAGUSHKA and FD::KRAB head fish entries, while the ND:: forms are
  // baits inside rows, so the prefix matters when copying. Lure rows carry Chance 2 or 3, bait
  // rows 15 to 55.
  return Location{
      .Id = LocationsData::LOC_FLORIDA,
      .Num = 7,
      .WorldId = 2,
      .Name = "LOCATION_NAME_14",
      .MinLevel = 48,
      .DayPrice = 160,
      .HousePrice = 110000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  520,  560,  610,  650,  700,  740,  760,  780,  800,  780,  760,  740,  700,  660,  620,  580,  550,  530,  510},  // row 0
          {  430,  470,  520,  570,  620,  670,  700,  730,  760,  740,  720,  690,  650,  610,  560,  520,  480,  450,  430},  // row 1
          {   -1,  330,  370,  420,  470,  520,  560,  600,  640,  660,  640,  600,  560,  520,  470,  420,  370,  330,   -1},  // row 2
          {   -1,   -1,  180,  210,  250,  300,  340,  380,  420,  440,  420,  380,  340,   -1,  300,  250,   -1,   -1,   -1},  // row 3
          {   -1,   -1,   -1,   -1,   -1,   60,   80,  100,  120,  140,  130,  110,   90,   70,   -1,   -1,   -1,   -1,   -1},  // row 4
      }},
      .KrupnjakDepth = 510,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 12 entries, 66 rows
      .LeftFishArray = {
          {FD::REDEAR_SUNFISH, {{ND::CHERVI, 0, 55, 0}, {ND::OPARYSH, 0, 50, 0}, {ND::MOTYL, 0, 45, 0}, {ND::MUHA, 0, 35, 1}, {ND::PODENKA, 0, 35, 1}}},
          {FD::SOLNECNIK, {{ND::CHERVI, 0, 50, 0}, {ND::OPARYSH, 0, 45, 0}, {ND::MOTYL, 0, 45, 0}, {ND::MUHA, 0, 30, 1}}},
          {FD::TILAPIA, {{ND::CHERVI, 0, 45, 0}, {ND::OPARYSH, 0, 40, 0}, {ND::KUKURUZA, 0, 45, 1}, {ND::TESTO, 0, 40, 1}, {ND::BOIL_HONEY_SMALL, 0, 25, 1}}},
          {FD::RED_DRUM, {{ND::KREVETKA, 0, 40, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::KUS_RYBY, 0, 35, 1}, {ND::KRAB, 0, 25, 1}, {ND::MIDIA, 0, 25, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_4, 2, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
          {FD::KRAPPI_B, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MOTYL, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::SILIK_1, 3, 1}}},
          {FD::BULLHEAD, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MOTYL, 0, 25, 0}, {ND::KUS_RYBY, 0, 30, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::BOWFIN, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::LAGUSHKA, 0, 35, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_2, 2, 1}}},
          {FD::GAR_FLORIDA, {{ND::ZHIVEC, 0, 35, 1}, {ND::LAGUSHKA, 0, 30, 1}, {ND::KUS_RYBY, 0, 25, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_2, 2, 0}}},
          {FD::PANCIRNIK, {{ND::ZHIVEC, 0, 20, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_4, 3, 1}, {0, LD::SILIK_3, 3, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 35, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::MOTYL, 0, 25, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
          {FD::LAGUSHKA, {{ND::CHERVI, 0, 35, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MUHA, 0, 35, 1}, {ND::KUZNECHIK, 0, 35, 1}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 30, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 35, 0}}},
      },

      // Center side: 13 entries, 83 rows
      .CenterFishArray = {
          {FD::MULLET, {{ND::CHERVI, 0, 35, 0}, {ND::TESTO, 0, 45, 1}, {ND::KUKURUZA, 0, 35, 1}, {ND::BOIL_HONEY_SMALL, 0, 25, 1}, {ND::KREVETKA, 0, 25, 0}}},
          {FD::SHAD, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::IKRA, 0, 30, 1}, {ND::KREVETKA, 0, 25, 0}, {0, LD::VERT_1, 3, 0}, {0, LD::KOLEB_1, 3, 1}}},
          {FD::OKUN_BOLR, {{ND::CHERVI, 0, 35, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::SILIK_2, 2, 1}}},
          {FD::OKUN_MALR, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::SILIK_1, 2, 0}}},
          {FD::BOWFIN, {{ND::ZHIVEC, 0, 35, 1}, {ND::LAGUSHKA, 0, 40, 1}, {ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_4, 3, 1}, {0, LD::SILIK_3, 2, 1}}},
          {FD::GAR_FLORIDA, {{ND::ZHIVEC, 0, 40, 1}, {ND::LAGUSHKA, 0, 35, 1}, {ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 3, 1}, {0, LD::KOLEB_4, 3, 1}, {0, LD::SILIK_3, 2, 1}}},
          {FD::GAR_LONGNOSE, {{ND::ZHIVEC, 0, 30, 1}, {ND::LAGUSHKA, 0, 30, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 1}}},
          {FD::PANCIRNIK, {{ND::ZHIVEC, 0, 20, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::SOM_KANAL, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::RAK, 0, 25, 1}, {ND::BIGFISH, 0, 20, 1}}},
          {FD::SOM_GOL, {{ND::ZHIVEC, 0, 15, 1}, {ND::LAGUSHKA, 0, 20, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::SNOOK, {{ND::ZHIVEC, 0, 25, 1}, {ND::KREVETKA, 0, 30, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_4, 2, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::KOLEB_4, 2, 1}, {0, LD::SILIK_3, 2, 1}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 15, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 1}, {ND::BIGFISH, 0, 20, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::BLUE_CRAB, {{ND::KREVETKA, 0, 35, 0}, {ND::MIDIA, 0, 30, 1}, {ND::KUS_RYBY, 0, 35, 1}, {ND::KRAB, 0, 15, 0}}},
      },

      // Right side: 12 entries, 65 rows
      .RightFishArray = {
          {FD::MULLET, {{ND::CHERVI, 0, 30, 0}, {ND::TESTO, 0, 40, 1}, {ND::KUKURUZA, 0, 30, 1}, {ND::KREVETKA, 0, 30, 0}}},
          {FD::SNAPPER_MANGROVE, {{ND::KREVETKA, 0, 35, 0}, {ND::ZHIVEC, 0, 30, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::KRAB, 0, 20, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_2, 2, 1}}},
          {FD::SNOOK, {{ND::KREVETKA, 0, 40, 0}, {ND::ZHIVEC, 0, 35, 1}, {ND::KUS_RYBY, 0, 35, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_4, 2, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_4, 2, 1}, {0, LD::SILIK_3, 2, 1}}},
          {FD::TARPON, {{ND::ZHIVEC, 0, 20, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 2, 1}}},
          {FD::LAVRAK, {{ND::ZHIVEC, 0, 20, 1}, {ND::KREVETKA, 0, 25, 0}, {ND::KUS_RYBY, 0, 25, 1}, {0, LD::VERT_4, 3, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::SILIK_3, 2, 1}}},
          {FD::GAR_LONGNOSE, {{ND::ZHIVEC, 0, 25, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::PANCIRNIK, {{ND::ZHIVEC, 0, 18, 1}, {ND::LAGUSHKA, 0, 20, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::SOM_GOL, {{ND::ZHIVEC, 0, 15, 1}, {ND::LAGUSHKA, 0, 20, 1}, {ND::KUS_RYBY, 0, 25, 1}, {ND::BIGFISH, 0, 25, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::SOM_KANAL, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::KUS_RYBY, 0, 30, 1}, {ND::RAK, 0, 25, 1}}},
          {FD::BLUE_CRAB, {{ND::KREVETKA, 0, 40, 0}, {ND::MIDIA, 0, 35, 1}, {ND::KUS_RYBY, 0, 40, 1}, {ND::KRAB, 0, 15, 0}}},
          {FD::KRAB, {{ND::KREVETKA, 0, 30, 0}, {ND::MIDIA, 0, 25, 1}, {ND::KUS_RYBY, 0, 35, 1}}},
          {FD::KREVETKA, {{ND::OPARYSH, 0, 30, 1}, {ND::IKRA, 0, 35, 0}, {ND::MOTYL, 0, 35, 0}}},
      },
  };
}

}  // namespace LocationBuild
