// Location 5, Halloween.
// One fish entry per line, in store order; each grid row is
// {bait id or 0, lure id or 0, Chance, Krupnjak}. The draw walks the rows
// in this order, so they are never sorted.

#include "locations/LocationBuild.h"

namespace LocationBuild {

// Builds the complete record for location 5 and returns it by value, using the same layout as
// location 4: fixed facts, water map, empty loaded lists, then one fish table per side. Nothing is
// computed or looked up at run time beyond copying constants into the new object, so repeated
// calls give equal records. The sides differ in which fish they list rather than in how a fish
// bites: a fish present on several sides has identical rows on each. A change meant for the whole
// location therefore has to be repeated in each table that lists the fish.
Location Location05() {
  // The map keeps its full 5 by 19 shape by writing -1 in columns 14 to 18 of rows 0 to 2 and in
  // column 18 of row 3, so code reading it must tell -1 from a real value, and the element type
  // must be signed. KrupnjakDepth 280 equals two cells of row 1, columns 2 and 8, so whether a
  // comparison includes equality matters here. FOREL_MR is absent on the left, BYCHOK_HEAD in the
  // center, and KUMZHA, OMUL and SIG on the right. Adding or removing a fish also means updating
  // the entry and row counts noted above that side.
  return Location{
      .Id = LocationsData::LOC_HELLOWINE,
      .Num = 5,
      .WorldId = 1,
      .Name = "LOCATION_NAME_5",
      .MinLevel = 6,
      .DayPrice = 10,
      .HousePrice = 1000,
      .WaterMap = {{
          //   0     1     2     3     4     5     6     7     8     9    10    11    12    13    14    15    16    17    18
          {  350,  370,  390,  400,  390,  380,  370,  360,  350,  320,  310,  270,  250,  230,   -1,   -1,   -1,   -1,   -1},  // row 0
          {  230,  240,  280,  290,  300,  320,  290,  290,  280,  270,  240,  230,  220,  200,   -1,   -1,   -1,   -1,   -1},  // row 1
          {  180,  170,  190,  200,  210,  200,  200,  210,  200,  190,  170,  170,  180,  190,   -1,   -1,   -1,   -1,   -1},  // row 2
          {  140,  150,  140,  130,  130,  120,  150,  140,  130,  140,  160,  150,  160,  140,  150,  140,  130,  120,   -1},  // row 3
          {  120,  130,  100,  110,  110,   90,  100,  100,   90,  110,  120,  110,  100,   90,  100,  110,  100,   90,   80},  // row 4
      }},
      .KrupnjakDepth = 280,
      .LocLeftFishArray = {},  // the loaded lists: filled when the world is loaded
      .LocCenterFishArray = {},
      .LocRightFishArray = {},

      // Left side: 12 entries, 117 rows
      .LeftFishArray = {
          {FD::KOLUSHKA, {{ND::PODENKA, 0, 35, 1}, {ND::MUHA, 0, 45, 0}, {ND::MOTYL, 0, 40, 0}}},
          {FD::PALIA, {{ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 35, 0}, {ND::KREVETKA, 0, 30, 0}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::KUMZHA, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::BIGFISH, 0, 22, 1}, {ND::RAK, 0, 20, 0}, {0, LD::VERT_4, 3, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::HARIUS, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 30, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 10, 1}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::SILIK_1, 2, 1}, {0, LD::SILIK_2, 2, 1}}},
          {FD::OMUL, {{ND::CHERVI, 0, 20, 0}, {ND::ZHIVEC, 0, 15, 1}, {ND::OPARYSH, 0, 20, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 1}, {ND::KREVETKA, 0, 20, 0}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}}},
          {FD::SIG, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 1}, {ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 10, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_3, 3, 0}}},
          {FD::ROTAN, {{ND::CHERVI, 0, 50, 0}, {ND::OPARYSH, 0, 50, 0}, {ND::BOIL_CRAB_SMALL, 0, 45, 1}, {ND::IKRA, 0, 50, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 10, 1}, {ND::KUZNECHIK, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 35, 0}, {ND::CHLEB, 0, 35, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 25, 1}, {ND::PODENKA, 0, 35, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 35, 0}, {ND::CHLEB, 0, 25, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::OPARYSH, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 25, 1}, {ND::PODENKA, 0, 25, 1}, {ND::MOTYL, 0, 30, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::BYCHOK_HEAD, {{ND::CHERVI, 0, 35, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MOTYL, 0, 25, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
      },

      // Center side: 12 entries, 119 rows
      .CenterFishArray = {
          {FD::KOLUSHKA, {{ND::PODENKA, 0, 35, 1}, {ND::MUHA, 0, 45, 0}, {ND::MOTYL, 0, 40, 0}}},
          {FD::FOREL_MR, {{ND::KUZNECHIK, 0, 25, 1}, {ND::IKRA, 0, 20, 0}, {ND::MOTYL, 0, 25, 0}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::PALIA, {{ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 35, 0}, {ND::KREVETKA, 0, 30, 0}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::KUMZHA, {{ND::ZHIVEC, 0, 15, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 1}, {ND::BOIL_GARLIC_BIG, 0, 22, 0}, {ND::BIGFISH, 0, 22, 1}, {ND::RAK, 0, 20, 0}, {0, LD::VERT_4, 3, 1}, {0, LD::VERT_5, 2, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 0}, {0, LD::SILIK_3, 3, 1}}},
          {FD::HARIUS, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 30, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 10, 1}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::SILIK_1, 2, 1}, {0, LD::SILIK_2, 2, 1}}},
          {FD::OMUL, {{ND::CHERVI, 0, 20, 0}, {ND::ZHIVEC, 0, 15, 1}, {ND::OPARYSH, 0, 20, 0}, {ND::BOIL_CRAB_SMALL, 0, 20, 0}, {ND::BOIL_CRAB_BIG, 0, 15, 1}, {ND::KREVETKA, 0, 20, 0}, {0, LD::VERT_6, 3, 0}, {0, LD::KOLEB_4, 3, 0}, {0, LD::KOLEB_5, 3, 1}}},
          {FD::SIG, {{ND::CHERVI, 0, 25, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 25, 0}, {ND::BOIL_CRAB_SMALL, 0, 25, 0}, {ND::BOIL_CRAB_BIG, 0, 20, 1}, {ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 10, 1}, {0, LD::KOLEB_2, 3, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::SILIK_3, 3, 0}}},
          {FD::ROTAN, {{ND::CHERVI, 0, 50, 0}, {ND::OPARYSH, 0, 50, 0}, {ND::BOIL_CRAB_SMALL, 0, 45, 1}, {ND::IKRA, 0, 50, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 10, 1}, {ND::KUZNECHIK, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 35, 0}, {ND::CHLEB, 0, 35, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 25, 1}, {ND::PODENKA, 0, 35, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 35, 0}, {ND::CHLEB, 0, 25, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::OPARYSH, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 25, 1}, {ND::PODENKA, 0, 25, 1}, {ND::MOTYL, 0, 30, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
      },

      // Right side: 10 entries, 97 rows
      .RightFishArray = {
          {FD::KOLUSHKA, {{ND::PODENKA, 0, 35, 1}, {ND::MUHA, 0, 45, 0}, {ND::MOTYL, 0, 40, 0}}},
          {FD::FOREL_MR, {{ND::KUZNECHIK, 0, 25, 1}, {ND::IKRA, 0, 20, 0}, {ND::MOTYL, 0, 25, 0}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_4, 3, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 3, 0}}},
          {FD::PALIA, {{ND::IKRA, 0, 45, 1}, {ND::MOTYL, 0, 35, 0}, {ND::KREVETKA, 0, 30, 0}, {0, LD::VERT_2, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::KOLEB_2, 2, 0}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::HARIUS, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 30, 0}, {ND::BOIL_CRAB_SMALL, 0, 30, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::KUZNECHIK, 0, 20, 0}, {ND::KOROED, 0, 20, 1}, {ND::PODENKA, 0, 10, 1}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_3, 2, 0}, {0, LD::VERT_5, 2, 0}, {0, LD::SILIK_1, 2, 1}, {0, LD::SILIK_2, 2, 1}}},
          {FD::ROTAN, {{ND::CHERVI, 0, 50, 0}, {ND::OPARYSH, 0, 50, 0}, {ND::BOIL_CRAB_SMALL, 0, 45, 1}, {ND::IKRA, 0, 50, 1}}},
          {FD::OKUN, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 10, 1}, {ND::KUZNECHIK, 0, 20, 0}, {ND::PODENKA, 0, 10, 0}, {ND::MOTYL, 0, 20, 0}, {ND::KREVETKA, 0, 10, 0}, {ND::RAK, 0, 30, 1}, {0, LD::VERT_3, 3, 1}, {0, LD::VERT_6, 2, 0}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_3, 3, 1}, {0, LD::KOLEB_5, 2, 0}, {0, LD::SILIK_1, 3, 1}, {0, LD::SILIK_2, 2, 0}, {0, LD::SILIK_3, 2, 0}}},
          {FD::PLOTVA, {{ND::CHERVI, 0, 35, 0}, {ND::CHLEB, 0, 35, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::GOROH, 0, 15, 1}, {ND::KOROED, 0, 25, 1}, {ND::PODENKA, 0, 35, 1}, {ND::MOTYL, 0, 30, 1}, {ND::TESTO, 0, 20, 1}}},
          {FD::KARAS, {{ND::CHERVI, 0, 35, 0}, {ND::CHLEB, 0, 25, 0}, {ND::KUKURUZA, 0, 25, 0}, {ND::OPARYSH, 0, 15, 0}, {ND::BOIL_HONEY_SMALL, 0, 22, 0}, {ND::BOIL_HONEY_BIG, 0, 22, 0}, {ND::BOIL_GARLIC_SMALL, 0, 22, 0}, {ND::BOIL_GARLIC_BIG, 0, 22, 1}, {ND::BOIL_STRAWBERRY_SMALL, 0, 12, 0}, {ND::BOIL_STRAWBERRY_BIG, 0, 12, 1}, {ND::GOROH, 0, 25, 1}, {ND::PODENKA, 0, 25, 1}, {ND::MOTYL, 0, 30, 0}, {ND::TESTO, 0, 20, 1}}},
          {FD::CHEHON, {{ND::CHERVI, 0, 30, 0}, {ND::ZHIVEC, 0, 20, 1}, {ND::OPARYSH, 0, 40, 0}, {ND::KUZNECHIK, 0, 40, 1}, {ND::IKRA, 0, 30, 0}, {ND::KOROED, 0, 60, 0}, {ND::PODENKA, 0, 60, 0}, {ND::MUHA, 0, 40, 0}, {0, LD::VERT_1, 2, 0}, {0, LD::VERT_2, 3, 1}, {0, LD::KOLEB_1, 2, 0}, {0, LD::KOLEB_2, 3, 1}, {0, LD::KOLEB_3, 3, 0}}},
          {FD::BYCHOK_HEAD, {{ND::CHERVI, 0, 35, 0}, {ND::OPARYSH, 0, 30, 0}, {ND::MOTYL, 0, 25, 0}, {ND::KREVETKA, 0, 25, 0}, {ND::MIDIA, 0, 20, 0}, {ND::KUS_RYBY, 0, 20, 1}, {0, LD::SILIK_1, 2, 0}, {0, LD::SILIK_2, 2, 0}}},
      },
  };
}

}  // namespace LocationBuild
