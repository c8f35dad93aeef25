// Location 1, Sweet home.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Builds the complete record for one location and hands it back by value, with no input, no
// branches and no shared state. Each call constructs a new Location from the literals below, so
// changing one result does not change what a later call returns. The scalar fields and the depth
// grid come first, then the three loaded lists, which start out empty, then the three source
// tables, one per side. Control runs straight through a single return expression, so a maintainer
// changes this location by editing data, not logic.
Location Location01() {
  // Designated initializers must follow the member order of Location, so fields cannot be
  // reordered here alone. Every grid row fills either the bait or the lure column and puts 0 in
  // the other. Chances are set per row and do not share out 100: GOLYAN on the left has 30 + 76 +
  // 32 = 138. Sides are tuned separately, so an edit to one does not reach the others: PLOTVA with
  // CHLEB is 65 on the left, 85 in the center and 15 with Krupnjak 1 on the right. KRASNOPERKA and
  // PESKAR have no right-side entry. Adding or removing rows also changes the totals in the side
  // headings.
  return Location{
      .Id = LocationsData::LOC_HOME,
      .Num = 1,
      .WorldId = 1,
      .Name = "LOCATION_NAME_1",
      .MinLevel = 1,
      .DayPrice = 0,
      .HousePrice = 0,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  440,  460,  470,  450,  440,  420,  420,  435,  450,  475,  505,  515,  500,  490,  485,  470,  465,  450,  440},  // row 0
          {   -1,  430,  440,  420,  410,  380,  370,  385,  410,  440,  460,  470,  450,  440,  430,  420,  420,  400,  400},  // row 1
          {  250,  310,  330,  310,  290,  310,  330,  310,  310,  260,  250,  240,  230,  240,  160,  180,  220,  250,  270},  // row 2
          {  160,  180,  210,  240,  280,  270,  290,  270,  250,  220,  200,  190,  150,  130,   90,  100,  100,  105,  115},  // row 3
          {   -1,   -1,   -1,   -1,   80,   70,   55,   45,   45,   40,   35,   30,   35,   40,   35,   40,   45,   50,   55},  // row 4
      }},
      .KrupnjakDepth = 300,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 15 entries, 120 rows
      .LeftFishArray = {
          {FD::KOLUSHKA, {{ND::PODENKA, 0, 32, 0}, {ND::MUHA, 0, 32, 0}, {ND::MOTYL, 0, 32, 0}}},
          {FD::GOLYAN, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 76, 0}, {ND::MUHA, 0, 32, 0}}},
          {FD::VYREZUB, {{ND::CHLEB, 0, 32, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::TESTO, 0, 70, 0}, {0, LD::SILIK_1, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 31, 0}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 1}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 24, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 45, 0}, {ND::CHLEB, 0, 65, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 0}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::KRASNOPERKA, {{ND::CHERVI, 0, 55, 0}, {ND::OPARYSH, 0, 65, 0}, {ND::PODENKA, 0, 65, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 65, 0}, {ND::CHLEB, 0, 65, 0}, {ND::KUKURUZA, 0, 5, 0}, {ND::OPARYSH, 0, 65, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 10, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::ERSH, {{ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::IKRA, 0, 20, 1}, {ND::KOROED, 0, 20, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::RAK, {{ND::CHERVI, 0, 10, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 10, 0}, {ND::KUS_RYBY, 0, 10, 1}}},
      },

      // Center side: 15 entries, 122 rows
      .CenterFishArray = {
          {FD::KOLUSHKA, {{ND::PODENKA, 0, 32, 0}, {ND::MUHA, 0, 32, 0}, {ND::MOTYL, 0, 32, 0}}},
          {FD::GOLYAN, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 76, 0}, {ND::MUHA, 0, 32, 0}}},
          {FD::VYREZUB, {{ND::CHLEB, 0, 32, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::TESTO, 0, 70, 0}, {0, LD::SILIK_1, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 11, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 24, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 65, 0}, {ND::CHLEB, 0, 85, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MUHA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::KRASNOPERKA, {{ND::CHERVI, 0, 55, 0}, {ND::OPARYSH, 0, 65, 0}, {ND::PODENKA, 0, 65, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 65, 0}, {ND::CHLEB, 0, 65, 0}, {ND::KUKURUZA, 0, 5, 0}, {ND::OPARYSH, 0, 65, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 10, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 60, 0}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::IKRA, 0, 50, 0}, {ND::KOROED, 0, 50, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::RAK, {{ND::CHERVI, 0, 10, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 10, 0}, {ND::KUS_RYBY, 0, 10, 1}}},
      },

      // Right side: 13 entries, 114 rows
      .RightFishArray = {
          {FD::KOLUSHKA, {{ND::PODENKA, 0, 32, 0}, {ND::MUHA, 0, 32, 0}, {ND::MOTYL, 0, 32, 0}}},
          {FD::GOLYAN, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 76, 0}, {ND::MUHA, 0, 32, 0}}},
          {FD::VYREZUB, {{ND::CHLEB, 0, 32, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::TESTO, 0, 70, 0}, {0, LD::SILIK_1, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 11, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 24, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 65, 0}, {ND::CHLEB, 0, 15, 1}, {ND::KUKURUZA, 0, 15, 1}, {ND::KUZNECHIK, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MUHA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 65, 0}, {ND::CHLEB, 0, 65, 0}, {ND::KUKURUZA, 0, 5, 0}, {ND::OPARYSH, 0, 65, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 10, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 20, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::IKRA, 0, 50, 0}, {ND::KOROED, 0, 60, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 10, 1}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::RAK, {{ND::CHERVI, 0, 10, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 10, 0}, {ND::KUS_RYBY, 0, 10, 1}}},
      },
  };
}

}  // namespace LocationBuild
