// Location 4, Depth.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Builds the complete record for location 4 and returns it by value. The fixed facts come first:
// identity, entry level, prices, a water map of 5 rows by 19 columns and the KrupnjakDepth
// threshold. Three fish tables follow, one for each side of the water, pairing a fish id with its
// grid of bait and lure rows. The function takes no input, reads no mutable state and has no
// branches, so each call builds a new object from the same constants. The three Loc lists leave
// here empty, so a caller needing loaded fish must wait for the world load that fills them.
Location Location04() {
  // Designated initializers must follow the member order of Location, so a field moved here stops
  // compiling. Each grid row sets a bait or a lure and leaves 0 in the other slot. Chances within
  // an entry need not total 100: UGOR has 35 + 35 + 35 + 3 + 3 = 111. The sides are separate
  // copies, and a fish may differ between them: NALIM with ZHIVEC has 25 on the left but 5 on the
  // right, so an edit to one side leaves the others unchanged. Against KrupnjakDepth 570, map row
  // 0 lies wholly above, rows 2 to 4 wholly below, and row 1 on both sides.
  return Location{
      .Id = LocationsData::LOC_GLUBINA,
      .Num = 4,
      .WorldId = 1,
      .Name = "LOCATION_NAME_4",
      .MinLevel = 15,
      .DayPrice = 40,
      .HousePrice = 12000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  610,  620,  630,  650,  660,  620,  640,  650,  660,  630,  620,  630,  650,  660,  620,  640,  650,  670,  630},  // row 0
          {  550,  560,  550,  580,  590,  560,  580,  590,  580,  550,  550,  580,  590,  600,  580,  590,  600,  600,  610},  // row 1
          {  510,  520,  500,  560,  550,  540,  530,  540,  530,  500,  530,  520,  520,  530,  550,  520,  540,  550,  520},  // row 2
          {  440,  450,  460,  470,  480,  480,  490,  480,  460,  470,  480,  490,  500,  490,  480,  480,  470,  490,  490},  // row 3
          {  320,  320,  300,  300,  310,  280,  270,  300,  280,  260,  250,  240,  260,  270,  280,  265,  250,  260,  270},  // row 4
      }},
      .KrupnjakDepth = 570,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 14 entries, 138 rows
      .LeftFishArray = {
          {FD::UGOR, {{ND::CHERVI, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {ND::RAK, 0, 35, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::TOLSTOLOBIK, {{ND::CHERVI, 0, 20, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}}},
          {FD::SOM, {{ND::ZHIVEC, 0, 20, 0}, {ND::LAGUSHKA, 0, 20, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 4, 1}, {0, LD::SILIK_4, 4, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 25, 0}, {ND::LAGUSHKA, 0, 20, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 20, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 20, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 20, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 45, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 75, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 40, 0}, {ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 25, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 30, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 60, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::IKRA, 0, 50, 0}, {ND::KOROED, 0, 60, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 70, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 20, 1}, {ND::MUHA, 0, 20, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::NINE_KOLUSHKA, {{ND::MOTYL, 0, 45, 0}, {ND::OPARYSH, 0, 35, 0}, {ND::CHERVI, 0, 30, 0}, {ND::IKRA, 0, 20, 0}, {ND::MUHA, 0, 25, 0}}},
      },

      // Center side: 13 entries, 132 rows
      .CenterFishArray = {
          {FD::UGOR, {{ND::CHERVI, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {ND::RAK, 0, 35, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::BELORYBITSA, {{ND::KUS_RYBY, 0, 40, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::TOLSTOLOBIK, {{ND::CHERVI, 0, 20, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}}},
          {FD::SOM, {{ND::ZHIVEC, 0, 20, 0}, {ND::LAGUSHKA, 0, 20, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 4, 1}, {0, LD::SILIK_4, 4, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::ZHERECH, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 22, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::LESHC, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 20, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 20, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 45, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 75, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 40, 0}, {ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 25, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 30, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 60, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::IKRA, 0, 50, 0}, {ND::KOROED, 0, 60, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 70, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 20, 1}, {ND::MUHA, 0, 20, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
      },

      // Right side: 14 entries, 145 rows
      .RightFishArray = {
          {FD::UGOR, {{ND::CHERVI, 0, 35, 0}, {ND::KUS_RYBY, 0, 35, 1}, {ND::RAK, 0, 35, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::BELORYBITSA, {{ND::KUS_RYBY, 0, 40, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::BERSH, {{ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 35, 0}, {ND::KUS_RYBY, 0, 55, 1}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::SOM, {{ND::ZHIVEC, 0, 20, 0}, {ND::LAGUSHKA, 0, 20, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 0}, {ND::BIGFISH, 0, 10, 1}, {ND::RAK, 0, 10, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 4, 1}, {0, LD::SILIK_4, 4, 1}}},
          {FD::NALIM, {{ND::ZHIVEC, 0, 5, 0}, {ND::LAGUSHKA, 0, 10, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_2, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_1, 3, 1}, {0, LD::KOLEB_2, 3, 0}}},
          {FD::SUDAK, {{ND::ZHIVEC, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUS_RYBY, 0, 5, 0}, {ND::BIGFISH, 0, 20, 1}, {0, LD::VERT_1, 3, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::KOLEB_1, 3, 0}, {0, LD::KOLEB_2, 3, 0}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::ZHERECH, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 22, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 55, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 20, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 20, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 12, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 45, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 75, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::KUZNECHIK, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 40, 0}, {ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 25, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 5, 1}, {ND::PODENKA, 0, 5, 1}, {ND::MOTYL, 0, 30, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::ERSH, {{ND::CHERVI, 0, 60, 1}, {ND::OPARYSH, 0, 60, 0}, {ND::IKRA, 0, 50, 0}, {ND::KOROED, 0, 60, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::UKLEJKA, {{ND::CHLEB, 0, 70, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 20, 1}, {ND::MUHA, 0, 20, 0}, {ND::MOTYL, 0, 60, 1}, {ND::TESTO, 0, 20, 1}}},
      },
  };
}

}  // namespace LocationBuild
