/*
 * Holds the menu's constant tables and the linear searches over them. The results point into
 * static storage, so callers may keep them but never free them. The lookups differ on a miss:
 * FindRingLanguage returns nullptr, LabelOffsetsFor falls back to its last row and MarkersFor
 * throws. BottomOffset and SetBottomOffset convert between an element's stored position and the
 * lower edges the offset table is written in.
 */
#include "menu/MenuTables.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Object.h"

namespace {

// clang-format off
constexpr std::array<RingLanguage, 37> kRing{{
    {"EN", "flagGb", "DE"},
    {"DE", "flagDe", "ES"},
    {"ES", "flagEs", "IT"},
    {"IT", "flagIt", "FR"},
    {"FR", "flagFr", "PT"},
    {"PT", "flagPt", "NL"},
    {"NL", "flagNl", "SV"},
    {"SV", "flagSv", "DA"},
    {"DA", "flagDa", "NO"},
    {"NO", "flagNo", "FI"},
    {"FI", "flagFi", "RO"},
    {"RO", "flagRo", "RU"},
    {"RU", "flagRu", "UA"},
    {"UA", "flagUa", "SK"},
    {"SK", "flagSk", "CS"},
    {"CS", "flagCs", "PL"},
    {"PL", "flagPl", "BG"},
    {"BG", "flagBg", "SR"},
    {"SR", "flagSr", "HR"},
    {"HR", "flagHr", "HU"},
    {"HU", "flagHu", "AR"},
    {"AR", "flagAr", "TR"},
    {"TR", "flagTr", "AZ"},
    {"AZ", "flagAz", "UZ"},
    {"UZ", "flagUz", "KK"},
    {"KK", "flagKk", "EL"},
    {"EL", "flagEl", "ZH"},
    {"ZH", "flagZh", "JP"},
    {"JP", "flagJp", "KR"},
    {"KR", "flagKr", "IW"},
    {"IW", "flagIw", "HI"},
    {"HI", "flagHi", "TH"},
    {"TH", "flagTh", "ID"},
    {"ID", "flagId", "MS"},
    {"MS", "flagMs", "TL"},
    {"TL", "flagTl", "VI"},
    {"VI", "flagVi", "EN"},
}};

//                                    code  rtl halves  play  language  settings  exit  title
constexpr std::array<LabelOffsets, 4> kOffsets{{
    {"IW", true,    0, 30, 20, 26, 14},
    {"AR", true,  -15, 13,  0, 26,  0},
    {"HI", false, -25,  0, 15,  7,  0},
    {"",   false,   0, 21, 28, 21, 23},
}};

// The Normal row repeats the end markers written in the menu's layout table, the logo at 570 and
// the social row at (-15, 20); change both together.
constexpr std::array<AspectMarkers, 4> kMarkers{{
    {GameManager::ScreenAspect::ExtraTall, 700, {50, 55}},
    {GameManager::ScreenAspect::Tall,      630, {20, -10}},
    {GameManager::ScreenAspect::Normal,    570, {-15, 20}},
    {GameManager::ScreenAspect::Wide,      500, {-110, -65}},
}};
// clang-format on

}  // namespace

std::span<const RingLanguage> LanguageRing() { return kRing; }

const RingLanguage* FindRingLanguage(std::string_view code) {
  const auto row = std::ranges::find(kRing, code, &RingLanguage::code);
  return row != kRing.end() ? &*row : nullptr;
}

const LabelOffsets& LabelOffsetsFor(std::string_view code) {
  for (const LabelOffsets& row : kOffsets) {
    if (row.code == code) return row;
  }
  // The fallback row has to stay last: "EN" or an unknown code ends here and gets 21 for play.
  return kOffsets.back();
}

std::span<const LabelOffsets> LabelOffsetTable() { return kOffsets; }

float BottomOffset(const engine::GameObject& object) {
  return object.geometry.position.y - object.geometry.pivot.y * object.geometry.size.y;
}

// Inverse of BottomOffset. A label 90 high with pivot 0.5 at y 60 has its lower edge at 15;
// setting 30 moves it to y 75.
void SetBottomOffset(engine::GameObject& object, float bottom) {
  object.geometry.position.y = bottom + object.geometry.pivot.y * object.geometry.size.y;
}

const AspectMarkers& MarkersFor(GameManager::ScreenAspect aspect) {
  const auto row = std::ranges::find(kMarkers, aspect, &AspectMarkers::aspect);
  if (row == kMarkers.end()) throw std::out_of_range("no menu markers for that aspect class");
  return *row;
}
