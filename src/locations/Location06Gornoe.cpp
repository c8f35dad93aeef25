// Location 6, Mountain Lake.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Builds the complete record for the sixth location and returns it by value, so each call gives a
// fresh, independent object and a change made to one copy does not show in the next call. The
// scalars and the depth grid come first, then three hand-written fish tables, one for each side of
// the water. The matching Loc lists leave here empty, so a caller that reads them straight after
// this call finds no fish. The three side tables share no data: a fish found on two sides is
// written out twice, and each copy has to be edited separately.
Location Location06() {
  // Designated initializers must follow the order in which Location declares its members, so
  // moving a field here stops the build. The grid is 5 rows of 19 depths, falling from 400-490 in
  // row 0 to 110-170 in row 4; KrupnjakDepth 410 lies above every cell from row 1 down, where the
  // largest is 390. Chance values do not sum to 100 within an entry: left PESKAR gives
  // 70+90+22+90+70 = 342. Sides differ in detail: BIGFISH for ZHERECH has 2 on the left but 15
  // elsewhere. FD::RAK is a catch, ND::RAK a bait. Update the entry and row totals by hand.
  return Location{
      .Id = LocationsData::LOC_GORNOE,
      .Num = 6,
      .WorldId = 1,
      .Name = "LOCATION_NAME_6",
      .MinLevel = 12,
      .DayPrice = 30,
      .HousePrice = 8000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  450,  470,  490,  400,  430,  480,  470,  460,  450,  420,  410,  470,  470,  450,  400,  490,  480,  430,  430},  // row 0
          {  330,  340,  380,  340,  300,  360,  390,  390,  380,  370,  340,  330,  320,  300,  300,  390,  380,  330,  330},  // row 1
          {  220,  230,  240,  230,  240,  250,  240,  240,  250,  260,  250,  270,  280,  290,  270,  260,  280,  250,  260},  // row 2
          {  160,  170,  170,  180,  180,  150,  160,  170,  170,  170,  190,  190,  180,  170,  160,  150,  150,  160,  170},  // row 3
          {  150,  140,  130,  140,  120,  120,  130,  140,  120,  140,  160,  170,  140,  120,  123,  134,  111,  110,  120},  // row 4
      }},
      .KrupnjakDepth = 410,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 17 entries, 156 rows
      .LeftFishArray = {
          {FD::RAPUSHKA, {{ND::OPARYSH, 0, 35, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 45, 0}}},
          {FD::FOREL_MR, {{ND::KUZNECHIK, 0, 25, 1}, {ND::IKRA, 0, 20, 0}, {ND::MOTYL, 0, 25, 0}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::OSMAN, {{ND::CHLEB, 0, 40, 0}, {ND::KUKURUZA, 0, 35, 0}, {ND::GOROH, 0, 35, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::ZERK_KARP, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 17, 0}, {ND::BOIL_HONEY_BIG, 0, 17, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 21, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 21, 1}, {ND::GOROH, 0, 21, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 23, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 23, 0}, {ND::BOIL_GARLIC_BIG, 0, 23, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 23, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 23, 1}, {ND::GOROH, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::TOLSTOLOBIK, {{ND::CHERVI, 0, 20, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}}},
          {FD::PELAD, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 50, 0}, {ND::KREVETKA, 0, 20, 0}}},
          {FD::ELEC, {{ND::CHLEB, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::PODENKA, 0, 20, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 20, 1}, {ND::TESTO, 0, 35, 1}}},
          {FD::CHEBAK, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 65, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::TESTO, 0, 35, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 40, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::ERSH, {{ND::IKRA, 0, 20, 1}, {ND::KOROED, 0, 20, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::ZHERECH, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 10, 0}, {ND::MIDIA, 0, 10, 0}, {ND::KUS_RYBY, 0, 25, 0}, {ND::BIGFISH, 0, 2, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
      },

      // Center side: 17 entries, 155 rows
      .CenterFishArray = {
          {FD::RAPUSHKA, {{ND::OPARYSH, 0, 35, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 45, 0}}},
          {FD::OSMAN, {{ND::CHLEB, 0, 40, 0}, {ND::KUKURUZA, 0, 35, 0}, {ND::GOROH, 0, 35, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 5, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 17, 0}, {ND::BOIL_HONEY_BIG, 0, 17, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 21, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 21, 1}, {ND::GOROH, 0, 21, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 25, 1}}},
          {FD::ZOLOTOY_KARAS, {{ND::CHERVI, 0, 10, 0}, {ND::CHLEB, 0, 10, 0}, {ND::KUKURUZA, 0, 5, 0}, {ND::BOIL_GARLIC_SMALL, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 10, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 15, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 23, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 23, 0}, {ND::BOIL_GARLIC_BIG, 0, 23, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 23, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 23, 1}, {ND::GOROH, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 10, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::TOLSTOLOBIK, {{ND::CHERVI, 0, 20, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}}},
          {FD::PELAD, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 50, 0}, {ND::KREVETKA, 0, 20, 0}}},
          {FD::ELEC, {{ND::CHLEB, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::PODENKA, 0, 20, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 20, 1}, {ND::TESTO, 0, 35, 1}}},
          {FD::CHEBAK, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 65, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::TESTO, 0, 35, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::ERSH, {{ND::IKRA, 0, 20, 1}, {ND::KOROED, 0, 20, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::ZHERECH, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 15, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 15, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
      },

      // Right side: 19 entries, 176 rows
      .RightFishArray = {
          {FD::RAPUSHKA, {{ND::OPARYSH, 0, 35, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 45, 0}}},
          {FD::FOREL_MR, {{ND::KUZNECHIK, 0, 25, 1}, {ND::IKRA, 0, 20, 0}, {ND::MOTYL, 0, 25, 0}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::OSMAN, {{ND::CHLEB, 0, 40, 0}, {ND::KUKURUZA, 0, 35, 0}, {ND::GOROH, 0, 35, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 0}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 3, 0}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 5, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 17, 0}, {ND::BOIL_HONEY_BIG, 0, 17, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 21, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 21, 1}, {ND::GOROH, 0, 21, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 5, 1}}},
          {FD::ZERK_KARP, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 5, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_HONEY_SMALL, 0, 17, 0}, {ND::BOIL_HONEY_BIG, 0, 17, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 21, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 21, 1}, {ND::GOROH, 0, 21, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::ZOLOTOY_KARAS, {{ND::CHERVI, 0, 10, 0}, {ND::CHLEB, 0, 10, 0}, {ND::KUKURUZA, 0, 5, 0}, {ND::BOIL_GARLIC_SMALL, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 10, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::GOROH, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 15, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 21, 0}, {ND::CHLEB, 0, 23, 0}, {ND::KUKURUZA, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 23, 0}, {ND::BOIL_GARLIC_BIG, 0, 23, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 23, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 23, 1}, {ND::GOROH, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 10, 0}, {ND::TESTO, 0, 10, 1}}},
          {FD::TOLSTOLOBIK, {{ND::CHERVI, 0, 20, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}}},
          {FD::PELAD, {{ND::CHERVI, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::PODENKA, 0, 50, 0}, {ND::KREVETKA, 0, 20, 0}}},
          {FD::ELEC, {{ND::CHLEB, 0, 40, 0}, {ND::OPARYSH, 0, 30, 1}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::PODENKA, 0, 20, 1}, {ND::MUHA, 0, 40, 0}, {ND::MOTYL, 0, 20, 1}, {ND::TESTO, 0, 35, 1}}},
          {FD::CHEBAK, {{ND::CHERVI, 0, 30, 0}, {ND::CHLEB, 0, 65, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 15, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 1}, {ND::KREVETKA, 0, 20, 0}, {ND::TESTO, 0, 35, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::OKUN, {{ND::CHERVI, 0, 61, 0}, {ND::ZHIVEC, 0, 25, 1}, {ND::OPARYSH, 0, 55, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 25, 0}, {ND::PODENKA, 0, 25, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 10, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::LESHC, {{ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 12, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 12, 0}, {ND::KOROED, 0, 12, 1}, {ND::PODENKA, 0, 12, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 55, 0}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 22, 0}, {ND::KOROED, 0, 22, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 25, 0}}},
          {FD::ERSH, {{ND::IKRA, 0, 20, 1}, {ND::KOROED, 0, 20, 1}, {ND::MOTYL, 0, 30, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 30, 0}, {ND::OPARYSH, 0, 15, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 30, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 70, 0}, {ND::OPARYSH, 0, 90, 0}, {ND::PODENKA, 0, 90, 0}, {ND::MOTYL, 0, 70, 1}}},
          {FD::ZHERECH, {{ND::ZHIVEC, 0, 20, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::KUZNECHIK, 0, 15, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 15, 0}, {ND::BIGFISH, 0, 15, 1}, {0, LD::VERT_3, 3, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_1, 3, 0}, {0, LD::SILIK_2, 3, 0}, {0, LD::SILIK_3, 3, 1}, {0, LD::SILIK_4, 3, 1}}},
      },
  };
}

}  // namespace LocationBuild
