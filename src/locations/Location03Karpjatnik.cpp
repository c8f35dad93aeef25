// Location 3, Carp pond.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Produces the record for the third location of world 1 from literals in a single return
// expression, following the same layout as Location01 and Location02. The caller receives a fresh
// object whose source tables are complete and whose three loaded lists are still empty, so code
// that needs the loaded lists has to run after the world load has filled them. This location has
// the highest MinLevel, DayPrice and HousePrice of the three. Its depth grid has no -1 cells,
// unlike the one in Location01.
Location Location03() {
  // Depths run from 220 to 440 and KrupnjakDepth is 350, so rows 0 and 1 lie wholly above that
  // figure, row 4 wholly below it, and rows 2 and 3 have cells on both sides of it. Each side
  // lists 14 fish, but the sets differ: the left lacks PODUST and LIN, the center GOLAVL and LIN,
  // the right BELORYBITSA and BELY_AMUR. Shared fish can differ too: PODUST has a Chance of 20 on
  // every center row and 10 on every right row, and FOREL has no BOIL_CRAB_SMALL row in the
  // center. Compare all three tables before changing a fish everywhere.
  return Location{
      .Id = LocationsData::LOC_KARPJATNIK,
      .Num = 3,
      .WorldId = 1,
      .Name = "LOCATION_NAME_3",
      .MinLevel = 8,
      .DayPrice = 20,
      .HousePrice = 6000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  420,  420,  400,  400,  410,  420,  420,  400,  400,  390,  420,  420,  400,  400,  360,  420,  420,  400,  400},  // row 0
          {  400,  440,  420,  390,  360,  420,  420,  400,  400,  360,  390,  410,  400,  400,  380,  390,  410,  400,  420},  // row 1
          {  390,  410,  380,  360,  360,  380,  380,  360,  340,  310,  340,  370,  400,  400,  360,  370,  380,  390,  400},  // row 2
          {  330,  320,  310,  320,  320,  360,  340,  330,  310,  270,  310,  350,  360,  360,  340,  340,  350,  360,  370},  // row 3
          {  300,  310,  330,  320,  320,  310,  300,  270,  250,  220,  280,  310,  340,  340,  320,  310,  300,  320,  310},  // row 4
      }},
      .KrupnjakDepth = 350,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 14 entries, 129 rows
      .LeftFishArray = {
          {FD::VYREZUB, {{ND::CHLEB, 0, 40, 0}, {ND::KUKURUZA, 0, 35, 1}, {ND::TESTO, 0, 40, 0}, {0, LD::SILIK_1, 3, 0}}},
          {FD::BELORYBITSA, {{ND::KUS_RYBY, 0, 40, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GUSTERA, {{ND::CHERVI, 0, 33, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::GOROH, 0, 20, 1}, {ND::KOROED, 0, 20, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 33, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::BOIL_GARLIC_SMALL, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 10, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::GOROH, 0, 25, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARP, {{ND::CHERVI, 0, 20, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 7, 0}, {ND::BOIL_HONEY_BIG, 0, 7, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 11, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 11, 1}, {ND::GOROH, 0, 31, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 25, 1}}},
          {FD::LESHC, {{ND::CHLEB, 0, 30, 1}, {ND::KUKURUZA, 0, 22, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 32, 0}, {ND::KOROED, 0, 32, 1}, {ND::PODENKA, 0, 21, 1}, {ND::TESTO, 0, 20, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 40, 1}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 42, 0}, {ND::KOROED, 0, 42, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 35, 0}}},
          {FD::GOLAVL, {{ND::CHERVI, 0, 33, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 25, 1}, {ND::PODENKA, 0, 25, 1}, {ND::MUHA, 0, 35, 1}, {ND::MOTYL, 0, 25, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 3, 1}}},
          {FD::JAZ, {{ND::CHERVI, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_CRAB_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 30, 1}, {ND::GOROH, 0, 30, 1}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 20, 1}, {ND::MOTYL, 0, 20, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_4, 3, 1}}},
          {FD::BELY_AMUR, {{ND::KUKURUZA, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 30, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::TESTO, 0, 15, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 35, 1}, {ND::OPARYSH, 0, 40, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MOTYL, 0, 70, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 33, 0}, {ND::OPARYSH, 0, 35, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 20, 1}}},
          {FD::FOREL, {{ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 20, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
      },

      // Center side: 14 entries, 121 rows
      .CenterFishArray = {
          {FD::VYREZUB, {{ND::CHLEB, 0, 40, 0}, {ND::KUKURUZA, 0, 35, 1}, {ND::TESTO, 0, 40, 0}, {0, LD::SILIK_1, 3, 0}}},
          {FD::BELORYBITSA, {{ND::KUS_RYBY, 0, 40, 0}, {ND::BIGFISH, 0, 25, 1}, {0, LD::KOLEB_3, 2, 0}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 0}}},
          {FD::GUSTERA, {{ND::CHERVI, 0, 33, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::GOROH, 0, 20, 1}, {ND::KOROED, 0, 20, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::PODUST, {{ND::CHERVI, 0, 20, 0}, {ND::OPARYSH, 0, 20, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 0}, {ND::KUZNECHIK, 0, 20, 1}, {ND::MOTYL, 0, 20, 0}}},
          {FD::KARAS, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 33, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::BOIL_GARLIC_SMALL, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 10, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::GOROH, 0, 25, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARP, {{ND::CHERVI, 0, 20, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 7, 0}, {ND::BOIL_HONEY_BIG, 0, 7, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 11, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 11, 1}, {ND::GOROH, 0, 31, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 25, 1}}},
          {FD::LESHC, {{ND::CHLEB, 0, 30, 1}, {ND::KUKURUZA, 0, 22, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 32, 0}, {ND::KOROED, 0, 32, 1}, {ND::PODENKA, 0, 21, 1}, {ND::TESTO, 0, 20, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 40, 1}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 42, 0}, {ND::KOROED, 0, 42, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 35, 0}}},
          {FD::JAZ, {{ND::CHERVI, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_CRAB_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 30, 1}, {ND::GOROH, 0, 30, 1}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 20, 1}, {ND::MOTYL, 0, 20, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_4, 3, 1}}},
          {FD::BELY_AMUR, {{ND::KUKURUZA, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 30, 1}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 20, 0}, {ND::TESTO, 0, 15, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 35, 1}, {ND::OPARYSH, 0, 40, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MOTYL, 0, 70, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 33, 0}, {ND::OPARYSH, 0, 35, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 20, 1}}},
          {FD::FOREL, {{ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 10, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
      },

      // Right side: 14 entries, 127 rows
      .RightFishArray = {
          {FD::VYREZUB, {{ND::CHLEB, 0, 40, 0}, {ND::KUKURUZA, 0, 35, 1}, {ND::TESTO, 0, 40, 0}, {0, LD::SILIK_1, 3, 0}}},
          {FD::GUSTERA, {{ND::CHERVI, 0, 33, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::OPARYSH, 0, 33, 0}, {ND::GOROH, 0, 20, 1}, {ND::KOROED, 0, 20, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::PODUST, {{ND::CHERVI, 0, 10, 0}, {ND::OPARYSH, 0, 10, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_CRAB_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 10, 1}, {ND::MOTYL, 0, 10, 0}}},
          {FD::KARAS, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 33, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::BOIL_GARLIC_SMALL, 0, 10, 0}, {ND::BOIL_GARLIC_BIG, 0, 10, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 10, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 10, 1}, {ND::GOROH, 0, 25, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MOTYL, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARP, {{ND::CHERVI, 0, 20, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 20, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 15, 0}, {ND::BOIL_HONEY_BIG, 0, 15, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 20, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 20, 1}, {ND::GOROH, 0, 20, 0}, {ND::PODENKA, 0, 20, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::SAZAN, {{ND::CHERVI, 0, 33, 0}, {ND::CHLEB, 0, 15, 0}, {ND::KUKURUZA, 0, 21, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_CRAB_BIG, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 7, 0}, {ND::BOIL_HONEY_BIG, 0, 7, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 11, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 11, 1}, {ND::GOROH, 0, 31, 0}, {ND::PODENKA, 0, 21, 0}, {ND::TESTO, 0, 25, 1}}},
          {FD::LESHC, {{ND::CHLEB, 0, 30, 1}, {ND::KUKURUZA, 0, 22, 0}, {ND::OPARYSH, 0, 33, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 24, 0}, {ND::BOIL_GARLIC_BIG, 0, 12, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 18, 1}, {ND::GOROH, 0, 32, 0}, {ND::KOROED, 0, 32, 1}, {ND::PODENKA, 0, 21, 1}, {ND::TESTO, 0, 20, 1}, {ND::RAK, 0, 20, 1}}},
          {FD::PODLESCHIK, {{ND::CHLEB, 0, 40, 1}, {ND::KUKURUZA, 0, 32, 0}, {ND::OPARYSH, 0, 53, 0}, {ND::BOIL_GARLIC_SMALL, 0, 44, 0}, {ND::BOIL_STRAWBERRY_SMALL, 0, 32, 0}, {ND::GOROH, 0, 42, 0}, {ND::KOROED, 0, 42, 1}, {ND::PODENKA, 0, 32, 1}, {ND::MOTYL, 0, 40, 1}, {ND::TESTO, 0, 35, 0}}},
          {FD::LIN, {{ND::CHERVI, 0, 10, 0}, {ND::KUKURUZA, 0, 10, 1}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 10, 1}, {ND::MOTYL, 0, 10, 1}, {ND::TESTO, 0, 10, 1}, {ND::RAK, 0, 10, 1}}},
          {FD::GOLAVL, {{ND::CHERVI, 0, 10, 0}, {ND::KUKURUZA, 0, 10, 1}, {ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_SMALL, 0, 10, 0}, {ND::BOIL_HONEY_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 25, 1}, {ND::PODENKA, 0, 15, 1}, {ND::MUHA, 0, 15, 1}, {ND::MOTYL, 0, 15, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_4, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 3, 1}}},
          {FD::JAZ, {{ND::CHERVI, 0, 33, 0}, {ND::BOIL_CRAB_SMALL, 0, 10, 0}, {ND::BOIL_CRAB_BIG, 0, 10, 1}, {ND::KUZNECHIK, 0, 30, 1}, {ND::GOROH, 0, 30, 1}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 20, 1}, {ND::MOTYL, 0, 20, 1}, {0, LD::VERT_5, 3, 0}, {0, LD::VERT_6, 3, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_4, 3, 1}}},
          {FD::PESKAR, {{ND::CHERVI, 0, 35, 1}, {ND::OPARYSH, 0, 40, 1}, {ND::PODENKA, 0, 40, 1}, {ND::MOTYL, 0, 70, 1}}},
          {FD::RAK, {{ND::CHERVI, 0, 33, 0}, {ND::OPARYSH, 0, 35, 1}, {ND::MOTYL, 0, 30, 0}, {ND::KUS_RYBY, 0, 20, 1}}},
          {FD::FOREL, {{ND::BOIL_CRAB_SMALL, 0, 22, 0}, {ND::IKRA, 0, 30, 0}, {ND::PODENKA, 0, 30, 0}, {ND::MUHA, 0, 30, 0}, {ND::KREVETKA, 0, 10, 1}, {0, LD::VERT_4, 2, 0}, {0, LD::VERT_5, 3, 1}, {0, LD::KOLEB_4, 2, 0}, {0, LD::KOLEB_5, 3, 1}, {0, LD::SILIK_3, 2, 0}, {0, LD::SILIK_4, 3, 1}}},
      },
  };
}

}  // namespace LocationBuild
