/*
 * Holds the fish catalog as a compile-time table and turns it into Fish objects the first time the
 * rows are asked for. Rows() walks kFish in order, derives the 1-based Id from the position and
 * the Name from the species constant, and copies the other columns across unchanged. The finished
 * array lives in a function-local static, so later calls return the same read-only rows. Because
 * kFish is constant data, the rows can be built even while other static tables are still being
 * initialised. A species' place in the table decides its id, so row order matters as much as the
 * values.
 */
#include "catalogs/FD.h"

#include <iterator>
#include <string>

namespace {

// One line of kFish before it becomes a Fish. The table fills these fields by position, not by
// name, so their order must match its columns. Swapping two neighbours of one type, such as
// MinDepth and MaxDepth, would still compile and silently exchange their values in every row: SOM
// would run from 2000 to 465. Plain members and a const char* keep this a literal type, which the
// constexpr table needs.
struct FishSpec {
  // The species part of the name key, without the "FISH_" prefix that Rows() adds. It points to a
  // string literal, so it stays valid for the whole run and nobody frees it. It must not be null,
  // because Rows() appends it to a std::string.
  const char* Constant;
  // Day and night are separate flags, not one switch: SOM has both set, SHCUKA only day, NALIM
  // only night. No row has both cleared, so each species is active at some time.
  bool DayActivity;
  bool NigthActivity;
  // Shallow end of the depth range. Zero is a real value, used by species such as UKLEJKA whose
  // range begins at the surface, and does not mean "no limit". Each row keeps MinDepth below
  // MaxDepth, but nothing checks this when a row is edited.
  int MinDepth;
  // Deep end in the same unit, so SOM's 465 to 2000 means 4.65 m to 20 m. Values reach 20000, for
  // the two tunas TUNA_BLACKFIN and TUNA_SKIPJACK.
  int MaxDepth;
  // The table keeps MinLength < GrossLength < MaxLength in each row, for example 15 < 70 < 200 for
  // SOM. The compiler does not check this, so a new row has to be checked by hand.
  float MinLength;
  float MaxLength;
  // Comes after MaxLength although its value lies between the two limits. Writing a row in rising
  // order, 15, 70, 200, would compile and give SOM a maximum of 70 and a trophy length of 200.
  float GrossLength;
  // Fractions matter here: prices go from 0.2 to 25, and cheap fish cost less than one coin, so an
  // int would turn them into 0. A value such as 0.35 is held as the nearest float and does not
  // compare equal to the double 0.35.
  float BasePrice;
  // Whole numbers from 2 for the smallest species, such as ERSH, to 35 for BELUGA and MARLIN_B. It
  // is set by hand for each species and not computed from the price: MARLIN_W and SHARK_L both
  // cost 25 but have 32 and 30.
  int ExpRate;
  // Values run from 0 to 3. Zero is in use, by LAGUSHKA, so it cannot double as a mark for "not
  // set".
  int WeightRate;
  // The three layer chances are independent values from 0 to 100, not shares of one total: OKUN
  // has 100, 100, 100 and SOM has 0, 0, 100. Each row gives at least one layer the full 100, so no
  // species is shut out of all three.
  int TopChance;
  int MiddleChance;
  // Last of the layer columns, which run from the surface down. Reversing them would still compile
  // and would move a bottom fish such as SOM to the top layer.
  int BottomChance;
  // Runs from 1 to 9 in the table, a much smaller scale than the 0 to 100 of the layer chances
  // next to it, so the two kinds of number cannot be mixed or compared directly.
  int KladChance;
  // Also 1 to 9, but set separately from KladChance: BELUGA has 9 and 9, OSETR 8 and 7, and ERSH
  // has a count of 2 with a chance of 1. No row has zero in either column.
  int KladCount;
};

// One row per species, in id order. Depths and lengths in cm, price in coins;
// wr the weight table, top/mid/bot the water-layer chances, kc/kn the pearl
// find chance and count, gro the trophy length.
constexpr FishSpec kFish[] = {
    // constant            day    night  minD   maxD minL maxL  gro price exp wr  top  mid  bot kc kn
    {"SOM",                true,  true,   465,  2000,  15, 200,  70,  2.1, 20, 3,   0,   0, 100, 5, 5},
    {"SHCUKA",             true,  false,   50,  1000,  20, 130,  60,  1.2, 12, 1, 100, 100,  50, 4, 3},
    {"SUDAK",              true,  true,   200,  1000,  20, 100,  50,  1.2, 10, 2,   0, 100, 100, 4, 3},
    {"NALIM",              false, true,   250,  1000,  15,  90,  35,  1.7, 10, 3,   0, 100, 100, 4, 3},
    {"OKUN",               true,  false,   50,  1000,   6,  40,  20,  0.6,  5, 3, 100, 100, 100, 3, 2},
    {"LESHC",              true,  true,   250,  1000,  20,  55,  30,  0.6,  5, 3,   0,  50, 100, 3, 2},
    {"GUSTERA",            true,  true,   100,  1000,  10,  35,  20,  0.6,  3, 2,   0,  50, 100, 2, 2},
    {"PLOTVA",             true,  true,    50,  1000,   8,  35,  20,  0.6,  3, 2,   0, 100, 100, 2, 2},
    {"KRASNOPERKA",        true,  false,  100,   400,   5,  30,  15, 0.35,  3, 2,   0,  70, 100, 1, 2},
    {"PODUST",             true,  false,  300,  1000,   9,  50,  30,  1.1,  7, 3,   0, 100, 100, 6, 4},
    {"KARAS",              true,  true,   100,   500,   5,  40,  20,  0.6,  5, 3,   0,  50, 100, 3, 2},
    {"KARP",               true,  true,   100,  1000,  20, 100,  50,  1.2, 12, 3,   0,  50, 100, 5, 4},
    {"LIN",                true,  true,   100,   500,  15,  60,  35,    1,  8, 3,   0,  50, 100, 3, 3},
    {"GOLAVL",             true,  false,   50,  1000,  15,  60,  35,    1,  7, 2, 100, 100,  50, 3, 2},
    {"JAZ",                true,  true,   100,  1000,  15,  70,  40,    1,  8, 2,   0, 100, 100, 3, 2},
    {"BELY_AMUR",          true,  true,   100,  1000,  30, 150,  70,    2, 15, 3,  50, 100, 100, 5, 5},
    {"ERSH",               true,  true,    50,   300,   5,  12,   6,  0.2,  2, 1,   0,   0, 100, 1, 2},
    {"PESKAR",             true,  true,    50,   300,   5,  14,   7,  0.2,  2, 1,   0,   0, 100, 1, 2},
    {"ROTAN",              true,  true,    50,   200,   5,  14,   7,  0.2,  2, 2,   0,   0, 100, 1, 2},
    {"HARIUS",             true,  false,   50,  1000,  15,  55,  35,  0.9,  7, 2, 100,  50, 100, 3, 2},
    {"OMUL",               true,  true,   300,  2000,  15,  55,  35,  1.2,  7, 2,   0, 100,  50, 3, 2},
    {"SIG",                true,  true,   300,  1500,  15,  60,  35,  1.2,  7, 2,   0, 100, 100, 3, 2},
    {"KUMZHA",             true,  true,    50,  1000,  20, 100,  50,    2, 12, 2, 100, 100,  50, 4, 3},
    {"LAGUSHKA",           true,  true,    10,   150,   3,   8,   4,  0.6,  2, 0, 100,  50, 100, 1, 2},
    {"UKLEJKA",            true,  false,    0,   300,   5,  20,  12,  0.2,  2, 1, 100,  50,   0, 1, 1},
    {"FOREL",              true,  false,   50,  1000,  15,  80,  40,  1.2,  9, 2, 100, 100,  50, 4, 3},
    {"CHEHON",             true,  false,   50,  1000,  15,  55,  35,  0.6,  5, 1, 100, 100,   0, 2, 2},
    {"SAZAN",              true,  true,   150,  1000,  20, 110,  55,  1.2, 12, 3,   0,  50, 100, 5, 4},
    {"ZHERECH",            true,  false,   50,  1000,  20, 100,  50,  1.2, 10, 2, 100, 100,   0, 4, 3},
    {"BELUGA",             true,  true,   300,  1000,  70, 320, 120, 18.7, 35, 3,   0,   0, 100, 9, 9},
    {"OSETR",              true,  true,   300,  2000,  40, 230, 100,   12, 30, 3,   0,   0, 100, 8, 7},
    {"SEVRUGA",            true,  true,   300,  2000,  40, 220, 100,   10, 28, 2,   0,   0, 100, 8, 6},
    {"SELD",               true,  true,   100,  1500,  10,  50,  30,  0.6,  4, 2,  50, 100,  30, 2, 2},
    {"PUZANOK",            true,  true,   100,  1000,   8,  30,  20,  0.4,  3, 2,  50, 100,  20, 2, 2},
    {"RYBEC",              true,  true,   200,  1000,  10,  50,  30,    1,  5, 2,   0,  50, 100, 2, 2},
    {"STERLAD",            true,  true,   200,  1000,  20, 120,  60,    5, 18, 2,   0,   0, 100, 6, 5},
    {"USACH",              true,  true,   200,  1000,  20, 100,  50,  1.2, 10, 2,   0,  50, 100, 4, 3},
    {"PODLESCHIK",         true,  true,   200,  1000,  10,  45,  25,  0.6,  4, 2,   0, 100, 100, 2, 2},
    {"TOLSTOLOBIK",        true,  true,    50,  1000,  30, 140,  70,    2, 14, 3, 100, 100,   0, 5, 5},
    {"ZERK_KARP",          true,  true,   150,  1000,  20, 120,  60,    2, 14, 3,   0,  50, 100, 5, 5},
    {"PELAD",              true,  true,   200,  1000,  15,  55,  35,    1,  6, 2,   0, 100, 100, 3, 2},
    {"ZOLOTOY_KARAS",      true,  true,    50,   500,   5,  45,  25,  0.6,  5, 3,   0,  50, 100, 3, 2},
    {"ELEC",               true,  false,   50,   500,   8,  30,  20, 0.35,  3, 2, 100, 100,  50, 1, 2},
    {"CHEBAK",             true,  true,    50,  1000,  10,  40,  25,  0.6,  4, 2,   0, 100, 100, 2, 2},
    {"LOBSTER_S",          false, true,  2000,  2200,  10,  75,  40,  1.2,  9, 1,   0,   0, 100, 5, 4},
    {"MAKREL_K",           true,  false,    0,  5000,  40, 170,  90,    2, 15, 3, 100, 100,   0, 5, 5},
    {"MAKREL_SP",          true,  false,    0,  2000,  25,  90,  50,  1.2,  8, 2, 100, 100,   0, 3, 3},
    {"RUDDERFISH_B",       true,  true,   500,  5000,  20,  70,  40,    1,  7, 2,  50, 100, 100, 3, 3},
    {"AMPERJACK",          true,  false, 1000,  8000,  40, 190, 100,    4, 20, 3,  50, 100, 100, 6, 5},
    {"HOGFISH",            true,  false, 2000,  5000,  20,  90,  45,    2, 10, 2,   0,  50, 100, 4, 3},
    {"TILEFISH_G",         true,  true,  1200, 15000,  30, 125,  70,    3, 14, 2,   0,   0, 100, 5, 4},
    {"TRIGGERFISH_G",      true,  false, 2000,  6000,  20,  60,  35,  1.2,  7, 2,   0,  50, 100, 3, 3},
    {"GROUPER_W",          true,  true,  1200, 15000,  50, 230, 110,    6, 25, 3,   0,   0, 100, 7, 7},
    {"GROUPER_Y",          true,  true,  1200, 12000,  40, 115,  70,    3, 16, 3,   0,   0, 100, 6, 5},
    {"SNAPPER_Q",          true,  true,  1200, 15000,  25, 100,  55,    2, 10, 2,   0,  50, 100, 4, 3},
    {"SNAPPER_R",          true,  true,  1000,  8000,  25, 100,  55,    2, 10, 3,   0,  50, 100, 4, 4},
    {"TUNA_Y",             true,  true,     0, 15000,  50, 240, 120,   25, 26, 3,  50, 100,   0, 7, 7},
    {"MARLIN_B",           true,  true,   400,  2200,  90, 360, 220,   25, 35, 3,   0,  50, 100, 9, 9},
    {"MARLIN_W",           true,  true,   400,  2000,  80, 280, 180,   25, 32, 3,  50, 100,   0, 9, 9},
    {"TARPON",             true,  true,     0,  1000,  60, 240, 140,    8, 25, 3, 100, 100,   0, 7, 6},
    {"SHARK_H",            true,  true,     0,   500, 180, 600, 400,   25, 32, 3, 100,  50,   0, 9, 9},
    {"SHARK_L",            true,  true,     0,  1000,  60, 340, 200,   25, 30, 3,  50, 100,  50, 8, 7},
    {"STINGRAY",           true,  true,   100,  1000,  30, 200, 100,    4, 18, 3,   0,   0, 100, 6, 5},
    {"MORAY_G",            false, true,   500,  4000,  40, 240, 120,    3, 18, 1,   0,   0, 100, 5, 5},
    {"MORAY_S",            false, true,   300,  2000,  30, 120,  70,  1.5, 10, 1,   0,   0, 100, 4, 3},
    {"SWORDFISH",          true,  true,   500, 15000, 100, 450, 250,   25, 34, 3,  50, 100,   0, 9, 9},
    {"SABLEFISH",          true,  true,  1000, 15000,  30, 120,  70,    3, 12, 2,   0,   0, 100, 5, 4},
    {"ANCHOUS",            true,  true,     0,  1000,   5,  20,  12,  0.2,  2, 1, 100, 100,   0, 1, 1},
    {"OARFISH",            true,  true,  1000, 10000, 120, 550, 300,   25, 34, 1,   0, 100,   0, 9, 9},
    {"SOLE_Y",             true,  true,   500,  5000,  10,  45,  25,  0.6,  4, 2,   0,   0, 100, 2, 2},
    {"POLLOCK_A",          true,  true,   500,  5000,  20,  90,  45,    1,  6, 2,   0, 100, 100, 3, 3},
    {"SAURY_P",            true,  true,     0,  1000,  10,  40,  25,  0.4,  3, 1, 100, 100,   0, 2, 2},
    {"SCAD_Y",             true,  true,     0,  2000,  10,  35,  22,  0.4,  3, 2,  50, 100,  30, 2, 2},
    {"HALIBUT",            true,  true,  1000, 15000,  40, 240, 120,   10, 26, 3,   0,   0, 100, 7, 7},
    {"HERRING_P",          true,  true,     0,  2500,  10,  45,  25,  0.5,  3, 2, 100, 100,   0, 2, 2},
    {"COD_P",              true,  true,   500,  9000,  30, 110,  60,    2, 10, 3,   0,  50, 100, 4, 4},
    {"TUNA_B",             true,  true,     0, 15000,  80, 300, 200,   25, 34, 3,  50, 100,   0, 9, 9},
    {"SUDAK_SV",           true,  true,   200,  1000,  20,  90,  45,  1.2,  9, 2,   0, 100, 100, 4, 3},
    {"OKUN_Z",             true,  false,   50,  1000,   8,  40,  22,  0.6,  4, 3,  50, 100, 100, 3, 2},
    {"OKUN_B",             true,  false,   50,  1000,  10,  45,  25,  0.6,  4, 3,  50, 100, 100, 3, 2},
    {"SUDAK_KA",           true,  true,   200,  1000,  20,  75,  40,  1.2,  8, 2,   0, 100, 100, 3, 3},
    {"SIG_S",              true,  true,   300,  2000,  20,  70,  40,  1.2,  7, 2,   0, 100, 100, 3, 3},
    {"CUKACAN",            true,  true,   100,  1000,  15,  60,  35,  0.6,  5, 2,   0,   0, 100, 2, 2},
    {"BARABAN",            true,  true,   200,  1000,  20,  90,  45,    1,  8, 3,   0,  50, 100, 3, 3},
    {"SOM_KANAL",          true,  true,   200,  1000,  20, 130,  60,  1.2, 12, 3,   0,  50, 100, 5, 4},
    {"KRAPPI_CH",          true,  true,    50,  1000,  10,  40,  25,  0.6,  4, 3,  50, 100, 100, 2, 2},
    {"OKUN_KR",            true,  false,   50,  1000,   8,  35,  20,  0.6,  4, 3,   0, 100, 100, 2, 2},
    {"OSETR_OZ",           true,  true,   300,  2000,  40, 270, 120,   12, 30, 3,   0,   0, 100, 8, 7},
    {"STUKA_MAS",          true,  false,   50,  1000,  40, 180, 100,    5, 20, 3, 100, 100,  50, 6, 5},
    {"FOREL_RAD",          true,  false,   50,  1000,  15,  90,  45,  1.2,  9, 2, 100, 100,  50, 4, 3},
    {"ZLATO",              true,  true,    50,  1000,  15,  50,  30,  0.6,  4, 2, 100, 100,   0, 2, 2},
    {"RAPUSHKA_A",         true,  true,   300,  2000,  10,  50,  30,  0.6,  4, 2,   0, 100, 100, 2, 2},
    {"KORUSHKA_AZ",        true,  true,   100,  1500,   8,  30,  18,  0.4,  3, 1,  50, 100,  30, 2, 2},
    {"PANCIRNIK",          true,  true,     0,   600,  30,  90,  55,  1.2,  8, 1, 100, 100,   0, 3, 3},
    {"SOM_GOL",            true,  true,   200,  2000,  30, 160,  80,    2, 16, 3,   0,   0, 100, 6, 5},
    {"SOLNECNIK",          true,  false,   50,   500,   6,  30,  15, 0.35,  3, 3,  50, 100,  50, 1, 2},
    {"SOM_OL",             true,  true,   200,  1000,  30, 150,  75,    2, 15, 3,   0,   0, 100, 6, 5},
    {"SHAD",               true,  true,    50,  1000,  20,  75,  45,    1,  6, 2, 100, 100,   0, 3, 2},
    {"OKUN_BOLR",          true,  true,    50,  1000,  15,  90,  45,  1.2, 10, 3, 100, 100,  50, 4, 3},
    {"OKUN_MALR",          true,  false,   50,  1000,  15,  70,  40,  1.2,  9, 3,  50, 100, 100, 4, 3},
    {"BUFFALO_MALR",       true,  true,   100,  1000,  25, 100,  55,  1.2, 10, 3,   0,  50, 100, 4, 4},
    {"OKUN_PATN",          true,  false,   50,  1000,  12,  60,  35,  1.2,  8, 3,  50, 100, 100, 3, 3},
    {"STUKA_PANC",         true,  false,   50,  1000,  20,  75,  45,    1,  8, 1, 100, 100,  50, 3, 3},
    {"LAVRAK",             true,  true,   100,  2000,  20, 100,  50,    2, 10, 2,  50, 100, 100, 4, 3},
    {"DOROSOMA",           true,  true,    50,  1000,  10,  50,  30,  0.4,  3, 2, 100, 100,  50, 2, 2},
    {"KRAPPI_B",           true,  true,    50,  1000,  10,  50,  25,  0.6,  4, 3,  50, 100, 100, 2, 2},
    {"KREVETKA",           true,  false,   20,   300,   4,  14,  10,  0.4,  3, 1,   0, 100, 100, 1, 1},
    {"RAK",                true,  true,    50,   500,   7,  16,  11,  0.4,  3, 1,   0,   0, 100, 1, 1},
    {"KRAB",               true,  true,    40,   400,   8,  30,  20,  0.6,  5, 2,   0,   0, 100, 2, 2},
    {"KALMAR",             true,  true,    50,   700,  15,  80,  50,  1.2,  7, 3,   0, 100, 100, 3, 4},
    {"BONEFISH",           true,  false,   20,   500,  30, 100,  60,    2, 12, 2,   0,  50, 100, 4, 4},
    {"PERMIT",             true,  false,  100,  3000,  40, 120,  70,    3, 15, 3,  50, 100,  50, 5, 5},
    {"SNAPPER_YELLOWTAIL", true,  true,   300,  7000,  20,  85,  45,  1.2,  8, 2,  50, 100,  50, 3, 3},
    {"SNAPPER_MUTTON",     true,  true,   500,  6000,  30,  95,  55,  1.6, 10, 3,   0,  50, 100, 4, 4},
    {"SNAPPER_MANGROVE",   true,  true,   100,  3000,  20,  90,  40,  1.2,  8, 2,   0, 100, 100, 3, 3},
    {"SNAPPER_CUBERA",     true,  true,  1000,  8500,  40, 160,  90,    5, 18, 3,   0,  50, 100, 6, 5},
    {"GROUPER_NASSAU",     true,  true,   500, 10000,  30, 120,  70,    4, 15, 3,   0,   0, 100, 5, 5},
    {"GROUPER_BLACK",      true,  true,  1000, 10000,  40, 150,  80,    5, 17, 3,   0,   0, 100, 6, 5},
    {"GROUPER_YELLOWFIN",  true,  true,   800, 10000,  30, 100,  60,    3, 13, 3,   0,   0, 100, 5, 4},
    {"GROUPER_TIGER",      true,  true,   500, 10000,  30, 100,  60,    3, 13, 3,   0,   0, 100, 5, 4},
    {"WAHOO",              true,  false,    0, 12000,  60, 240, 130,    6, 22, 3, 100, 100,   0, 7, 6},
    {"DOLPHIN",            true,  false,    0,  8500,  40, 200, 100,    4, 18, 2, 100, 100,   0, 6, 5},
    {"SAILFISH",           true,  false,    0,  2000,  80, 330, 200,   25, 32, 2, 100, 100,   0, 9, 9},
    {"TUNA_BLACKFIN",      true,  true,     0, 20000,  40, 100,  65,    1,  7, 3,  50, 100,   0, 4, 3},
    {"TUNA_SKIPJACK",      true,  true,     0, 20000,  30, 110,  60,    1,  7, 3,  50, 100,   0, 4, 3},
    {"BARRACUDA",          true,  true,     0, 10000,  40, 200, 100,    3, 15, 1, 100, 100,   0, 5, 5},
    {"MACKEREL_CERO",      true,  false,    0,  2000,  30,  85,  50,  1.2,  8, 2, 100, 100,   0, 3, 3},
    {"COBIA",              true,  true,   300,  5000,  50, 200, 110,    6, 20, 3,  50, 100,  50, 6, 6},
    {"JACK_ALMACO",        true,  true,   500, 16000,  40, 160,  80,    3, 15, 3,  50, 100, 100, 5, 5},
    {"JACK_CREVALLE",      true,  true,     0,  3500,  30, 120,  60,    2, 11, 3, 100, 100,   0, 4, 4},
    {"JACK_HORSEEYE",      true,  true,   100,  3500,  30, 100,  55,  1.2, 10, 3,  50, 100, 100, 4, 3},
    {"BERSH",              true,  true,   200,  1000,  15,  45,  30,  0.6,  5, 2,   0, 100, 100, 2, 2},
    {"ZINGEL",             true,  true,    50,  1000,   8,  20,  14,  0.4,  3, 1,   0,   0, 100, 1, 2},
    {"BELORYBITSA",        true,  true,   200,  1500,  40, 130,  80,    5, 18, 2,  50, 100, 100, 6, 5},
    {"OSMAN",              true,  true,   100,  1000,  15,  60,  35,    1,  6, 2,   0,  50, 100, 3, 2},
    {"PALIA",              true,  true,   100,  2000,  20,  80,  45,  1.6,  9, 2,   0, 100, 100, 4, 3},
    {"FOREL_MR",           true,  false,   50,  1000,  20, 120,  60,    2, 12, 2, 100, 100,  50, 5, 4},
    {"UGOR",               false, true,   100,  1000,  30, 150,  70,    2, 12, 1,   0,   0, 100, 5, 4},
    {"VYREZUB",            true,  true,   100,  1000,  15,  70,  40,    1,  6, 2,   0,  50, 100, 3, 3},
    {"RAPUSHKA",           true,  true,   300,  1000,   8,  35,  20,  0.4,  3, 1,   0, 100,  50, 2, 2},
    {"GOLYAN",             true,  false,    0,   200,   4,  14,   8,  0.2,  2, 1, 100, 100,  50, 1, 1},
    {"KOLUSHKA",           true,  false,    0,   500,   4,  10,   6,  0.2,  2, 1, 100, 100,  50, 1, 1},
    {"KING_SALMON",        true,  true,    50,  2000,  50, 150,  90,    4, 18, 3,  50, 100,  50, 6, 5},
    {"NERKA",              true,  true,    50,  1500,  30,  85,  55,    2, 10, 2,  50, 100,  50, 4, 3},
    {"KETA",               true,  true,    50,  1500,  40, 110,  65,    2, 12, 2,  50, 100,  50, 4, 4},
    {"GORBUSHA",           true,  true,    50,  1000,  30,  76,  50,  1.2,  8, 2,  50, 100,  50, 3, 3},
    {"KIZHUCH",            true,  true,    50,  1500,  30, 100,  60,    2, 11, 2,  50, 100,  50, 4, 4},
    {"GOLEC_VARDEN",       true,  true,   100,  1000,  20,  90,  45,  1.2,  9, 2,  50, 100, 100, 4, 3},
    {"FOREL_LAKE",         true,  true,   500,  2000,  30, 130,  70,    3, 14, 2,   0, 100, 100, 5, 4},
    {"HARIUS_ARCTIC",      true,  false,   50,  1000,  15,  75,  40,    1,  8, 2, 100,  50,  50, 3, 2},
    {"SOSUN",              true,  true,   100,  1000,  15,  55,  35,  0.6,  4, 2,   0,   0, 100, 2, 2},
    {"RAK_NORTH",          true,  true,    50,   500,   7,  16,  11,  0.5,  3, 1,   0,   0, 100, 2, 2},
    {"NINE_KOLUSHKA",      true,  false,    0,   500,   4,   9,   6,  0.2,  2, 1, 100, 100,  50, 1, 1},
    {"SIG_ROUND",          true,  true,   300,  1000,  15,  55,  30,  0.6,  5, 2,   0,  50, 100, 3, 2},
    {"BYCHOK_HEAD",        true,  true,    50,   500,   6,  25,  15,  0.3,  2, 2,   0,   0, 100, 1, 2},
    {"REDEAR_SUNFISH",     true,  false,   50,   600,   8,  40,  22,  0.6,  4, 3,   0,  50, 100, 2, 2},
    {"TILAPIA",            true,  true,    50,   600,  10,  60,  35,  0.6,  5, 3,  50, 100, 100, 2, 2},
    {"MULLET",             true,  false,    0,   500,  20,  90,  45,    1,  6, 2, 100, 100,  50, 3, 2},
    {"BOWFIN",             true,  true,    50,   500,  30, 100,  60,  1.2,  9, 2,  50, 100, 100, 3, 3},
    {"GAR_FLORIDA",        true,  true,     0,   400,  30, 130,  70,  1.2,  9, 1, 100, 100,   0, 3, 3},
    {"GAR_LONGNOSE",       true,  true,     0,  1000,  40, 200, 100,    2, 12, 1, 100, 100,   0, 4, 4},
    {"BULLHEAD",           false, true,    50,  1000,  10,  50,  25,  0.4,  3, 2,   0,   0, 100, 2, 2},
    {"RED_DRUM",           true,  true,    50,  2000,  30, 150,  75,    3, 14, 3,   0,  50, 100, 5, 5},
    {"SNOOK",              true,  true,    50,  1500,  30, 140,  70,    3, 14, 2, 100, 100, 100, 5, 5},
    {"BLUE_CRAB",          true,  true,    50,   300,   5,  25,  15,  0.7,  5, 1,   0,   0, 100, 2, 2},
};
// Ties the table to the declared Count, so adding or removing a species means changing both. With
// fewer rows than Count the loop below would read past the end of kFish; with more, the last
// species would be dropped without notice. The check sees only the number of rows, not their order
// or their values.
static_assert(std::size(kFish) == FD::Table::Count);

}  // namespace

// Returns the whole catalog by reference, with the signature that CatalogArray expects of a Rows
// class. The first call pays for building the rows and their name strings; later calls only return
// the reference. The reference remains valid until static objects are destroyed at program exit.
const std::array<Fish, FD::Table::Count>& FD::Table::Rows() {
  // The lambda is called on the spot, which lets the array be filled in a loop and still be const
  // afterwards. The language runs this initialiser once, even if several threads make the first
  // call together. If building a string throws, the static stays unset and the next call starts
  // over.
  static const std::array<Fish, Count> rows = [] {
    // Default initialisation leaves a plain number without a defined value unless Fish supplies
    // one. A column added to FishSpec therefore reaches the catalog only when the loop below gets
    // a line for it; forgetting that line is not a compile error.
    std::array<Fish, Count> built;
    // Count is safe as the bound for both arrays because the static_assert has made kFish exactly
    // that long.
    for (std::size_t i = 0; i < Count; ++i) {
      // A reference into the constant table, so the row is read in place.
      const FishSpec& spec = kFish[i];
      // This has to be a reference: with a plain Fish the loop would fill a copy and leave built
      // unchanged.
      Fish& fish = built[i];
      // Row 0, SOM, gets id 1 and row 3, NALIM, gets id 4. A row inserted between two others would
      // raise the id of every species below it, and any place that stores or compares fish ids
      // would then mean a different fish. Appending at the end keeps existing ids.
      fish.Id = static_cast<int>(i) + 1;
      // SOM becomes "FISH_SOM". The explicit std::string is needed because two C strings cannot be
      // joined with +. Unlike the numbered basket and chair keys, this name follows the species,
      // so moving a row changes its Id but not its Name.
      fish.Name = std::string("FISH_") + spec.Constant;
      // From here on the fields are matched by name, so the order of these assignments does not
      // matter, unlike the order of the values in a table row.
      fish.DayActivity = spec.DayActivity;
      fish.NigthActivity = spec.NigthActivity;
      // The limits are copied as they stand, with no swap or clamp, so a row with reversed depths
      // would reach the catalog reversed.
      fish.MinDepth = spec.MinDepth;
      fish.MaxDepth = spec.MaxDepth;
      fish.MinLength = spec.MinLength;
      fish.MaxLength = spec.MaxLength;
      fish.GrossLength = spec.GrossLength;
      // The price goes over without rounding, so fractions such as 0.35 survive into the row.
      fish.BasePrice = spec.BasePrice;
      fish.ExpRate = spec.ExpRate;
      fish.WeightRate = spec.WeightRate;
      // The layer chances are not normalised: OKUN keeps 100 in all three and is not scaled down
      // to thirds.
      fish.TopChance = spec.TopChance;
      fish.MiddleChance = spec.MiddleChance;
      fish.BottomChance = spec.BottomChance;
      fish.KladChance = spec.KladChance;
      fish.KladCount = spec.KladCount;
    }
    // A local object returned by name is moved or built in place, so the name strings are not
    // duplicated on the way into the static.
    return built;
  }();
  // Callers should bind the result to a const reference; storing it in a plain auto variable would
  // copy every row along with its name string.
  return rows;
}
