// Location 2, Predatory fish.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Assembles the second location of world 1 as one returned value, from constants only. It has the
// same shape as Location01: scalars, a depth grid of 5 rows by 19 columns, three empty loaded
// lists and three per-side source tables. Nothing is computed or cached, so the result is the same
// on every call and the caller gets its own object. Unlike the first location it sets non-zero
// prices, 10 for DayPrice and 3000 for HousePrice, and a MinLevel of 5.
Location Location02() {
  // Chance and Krupnjak belong to the pairing of fish and tackle, not to the tackle: VERT_2 is {3,
  // 1} for ZINGEL, {4, 0} for SHCUKA and {3, 0} for NALIM. The three sides look alike but are not
  // copies. LAGUSHKA has Krupnjak 1 on IKRA on the left, on MUHA in the center and on MOTYL on the
  // right; right-side SUDAK takes ZHIVEC at 10 instead of 20, and right-side PLOTVA has no MUHA
  // row. NINE_KOLUSHKA exists only on the right, and its rows begin with MOTYL, so keep that
  // order. FD::LAGUSHKA names a fish entry while ND::LAGUSHKA names a bait, so the prefixes are
  // not interchangeable.
  return Location{
      .Id = LocationsData::LOC_PREDATOR,
      .Num = 2,
      .WorldId = 1,
      .Name = "LOCATION_NAME_2",
      .MinLevel = 5,
      .DayPrice = 10,
      .HousePrice = 3000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  340,  360,  360,  350,  340,  330,  330,  320,  330,  330,  330,  320,  310,  310,  320,  320,  330,  320,  330},  // row 0
          {  310,  320,  320,  310,  300,  300,  300,  290,  290,  280,  280,  270,  260,  290,  300,  290,  290,  280,  290},  // row 1
          {  260,  270,  270,  260,  280,  280,  260,  250,  260,  240,  250,  240,  230,  240,  280,  260,  230,  220,  230},  // row 2
          {  220,  210,  220,  220,  210,  220,  210,  210,  220,  200,  200,  190,  180,  190,  190,  200,  200,  190,  190},  // row 3
          {  180,  170,  150,  160,  170,  140,  160,  180,  190,  180,  150,  140,  130,  130,  140,  150,  170,  140,  130},  // row 4
      }},
      .KrupnjakDepth = 270,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 13 entries, 122 rows
      .LeftFishArray = {
          {FD::GOLYAN, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 40, 0}, {ND::MUHA, 0, 40, 0}}},
          {FD::UGOR, {{ND::CHERVI, 0, 40, 0}, {ND::KUS_RYBY, 0, 40, 1}, {ND::RAK, 0, 40, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::ZINGEL, {{ND::CHERVI, 0, 40, 0}, {ND::PODENKA, 0, 40, 0}, {ND::MOTYL, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 20, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 10, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 10, 1}, {ND::LAGUSHKA, 0, 15, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 15, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 65, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::KARAS, {{ND::CHERVI, 0, 40, 0}, {ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 5, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 15, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_HONEY_SMALL, 0, 12, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MUHA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 60, 0}, {ND::IKRA, 0, 10, 0}, {ND::KOROED, 0, 10, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::LAGUSHKA, {{ND::IKRA, 0, 60, 1}, {ND::MUHA, 0, 50, 0}, {ND::MOTYL, 0, 50, 0}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
      },

      // Center side: 13 entries, 122 rows
      .CenterFishArray = {
          {FD::GOLYAN, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 40, 0}, {ND::MUHA, 0, 40, 0}}},
          {FD::UGOR, {{ND::CHERVI, 0, 40, 0}, {ND::KUS_RYBY, 0, 40, 1}, {ND::RAK, 0, 40, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::ZINGEL, {{ND::CHERVI, 0, 40, 0}, {ND::PODENKA, 0, 40, 0}, {ND::MOTYL, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 20, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 10, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 10, 1}, {ND::LAGUSHKA, 0, 15, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 15, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 65, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::KARAS, {{ND::CHERVI, 0, 40, 0}, {ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 5, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 15, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_HONEY_SMALL, 0, 12, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MUHA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 60, 0}, {ND::IKRA, 0, 10, 0}, {ND::KOROED, 0, 10, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::LAGUSHKA, {{ND::IKRA, 0, 50, 0}, {ND::MUHA, 0, 50, 1}, {ND::MOTYL, 0, 50, 0}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
      },

      // Right side: 14 entries, 126 rows
      .RightFishArray = {
          {FD::GOLYAN, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 40, 0}, {ND::MUHA, 0, 40, 0}}},
          {FD::UGOR, {{ND::CHERVI, 0, 40, 0}, {ND::KUS_RYBY, 0, 40, 1}, {ND::RAK, 0, 40, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::ZINGEL, {{ND::CHERVI, 0, 40, 0}, {ND::PODENKA, 0, 40, 0}, {ND::MOTYL, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::SHCUKA, {{ND::ZHIVEC, 0, 20, 1}, {ND::LAGUSHKA, 0, 25, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 10, 1}, {0, LD::VERT_1, 3, 1}, {0, LD::VERT_2, 4, 0}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 4, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 4, 0}, {0, LD::KOLEB_1, 4, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 4, 1}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 4, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 4, 1}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 10, 1}, {ND::LAGUSHKA, 0, 15, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 15, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 65, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::KARAS, {{ND::CHERVI, 0, 40, 0}, {ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 5, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 15, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::BOIL_HONEY_SMALL, 0, 12, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 10, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 60, 0}, {ND::IKRA, 0, 10, 0}, {ND::KOROED, 0, 10, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::LAGUSHKA, {{ND::IKRA, 0, 50, 0}, {ND::MUHA, 0, 50, 0}, {ND::MOTYL, 0, 50, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 60, 0}, {ND::OPARYSH, 0, 60, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::NINE_KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
      },
  };
}

}  // namespace LocationBuild
