/*
 * Checks the lookup that turns a label's font name and language into font files. ParseFontSlot
 * splits a name into a slot pair and a weight, SlotScripts lists the scripts that pair draws in
 * order of preference, and FindFont finds a font for one script and weight. The tests take these
 * steps separately and share no state, so they can run in any order. The FindFont tests read the
 * real file system and expect Noto families, so their result depends on the fonts installed on the
 * machine.
 */
#include "engine/desktop/FontLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>
#include <set>
#include <string>

namespace engine::desktop {
namespace {

// Every script the game's languages write in resolves to an installed font
// that draws it, in both weights.
TEST(FontLookup, EveryScriptHasAFontInBothWeights) {
  for (FontScript script : kAllFontScripts) {
    for (bool bold : {false, true}) {
      SCOPED_TRACE(std::string(ScriptName(script)) + (bold ? " bold" : " regular"));
      const auto font = FindFont(script, bold);
      // A fatal check, because the next lines dereference the optional; the first script without a
      // font therefore ends the whole test.
      ASSERT_TRUE(font.has_value());
      EXPECT_TRUE(std::filesystem::is_regular_file(font->path)) << font->path;
      EXPECT_NE(font->family.find("Noto"), std::string::npos) << font->family;
    }
  }
}

TEST(FontLookup, BoldAndRegularAreDifferentFaces) {
  for (FontScript script : {FontScript::Latin, FontScript::Arabic, FontScript::Hebrew, FontScript::Chinese}) {
    SCOPED_TRACE(std::string(ScriptName(script)));
    const auto regular = FindFont(script, false);
    const auto bold = FindFont(script, true);
    ASSERT_TRUE(regular && bold);
    // Compares the whole lookup results, so a bold request answered with the regular font fails
    // here.
    EXPECT_FALSE(*regular == *bold);
    EXPECT_TRUE(bold->bold);
    EXPECT_FALSE(regular->bold);
  }
}

// The CJK faces share one collection file; each language gets its own face.
TEST(FontLookup, CjkLanguagesPickTheirOwnFace) {
  const auto ja = FindFont(FontScript::Japanese, false);
  const auto ko = FindFont(FontScript::Korean, false);
  const auto zh = FindFont(FontScript::Chinese, false);
  ASSERT_TRUE(ja && ko && zh);
  // All three pairs are compared because inequality does not carry over: ja != ko and ko != zh
  // would still allow ja == zh.
  EXPECT_NE(ja->family, ko->family);
  EXPECT_NE(ko->family, zh->family);
  EXPECT_NE(ja->family, zh->family);
}

struct SlotCase {
  const char* name;
  FontPairSlot pair;
  bool bold;
};

TEST(FontLookup, SlotNames) {
  // The last five rows fix the fallback: an unknown name gives the regular default, and its "Bold"
  // ending is dropped too, so "KlingonBold" is not DefaultBold. Matching is case-sensitive ("arab"
  // fails), and only one "Bold" is taken off, which leaves "ArabBoldBold" unknown.
  const SlotCase cases[] = {
      {"Default", FontPairSlot::Default, false}, {"DefaultBold", FontPairSlot::Default, true},
      {"Hindi", FontPairSlot::Hindi, false},     {"HindiBold", FontPairSlot::Hindi, true},
      {"Thai", FontPairSlot::Thai, false},       {"ThaiBold", FontPairSlot::Thai, true},
      {"Arab", FontPairSlot::Arabic, false},     {"ArabBold", FontPairSlot::Arabic, true},
      {"Ivrit", FontPairSlot::Hebrew, false},    {"IvritBold", FontPairSlot::Hebrew, true},
      {"", FontPairSlot::Default, false},        {"Bold", FontPairSlot::Default, false},
      {"KlingonBold", FontPairSlot::Default, false}, {"arab", FontPairSlot::Default, false},
      {"ArabBoldBold", FontPairSlot::Default, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FontSlot slot = ParseFontSlot(c.name);
    EXPECT_EQ(slot.pair, c.pair);
    EXPECT_EQ(slot.bold, c.bold);
  }
  // Two names that parse to the same pair and weight collapse into one entry, making the set
  // smaller than the name list.
  std::set<std::pair<int, bool>> distinct;
  for (auto name : kFontSlotNames) {
    const FontSlot slot = ParseFontSlot(name);
    distinct.insert({static_cast<int>(slot.pair), slot.bold});
  }
  EXPECT_EQ(distinct.size(), kFontSlotNames.size());
}

TEST(FontLookup, EverySlotLeadsWithItsScriptAndCoversTheRest) {
  const std::pair<FontPairSlot, FontScript> leads[] = {
      {FontPairSlot::Default, FontScript::Latin},  {FontPairSlot::Hindi, FontScript::Devanagari},
      {FontPairSlot::Thai, FontScript::Thai},      {FontPairSlot::Arabic, FontScript::Arabic},
      {FontPairSlot::Hebrew, FontScript::Hebrew},
  };
  for (const auto& [slot, lead] : leads) {
    SCOPED_TRACE(std::string(ScriptName(lead)));
    const auto scripts = SlotScripts(slot);
    // Must stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(scripts.empty());
    EXPECT_EQ(scripts.front(), lead);
    for (FontScript needed : {FontScript::Latin, FontScript::Chinese, FontScript::Arabic, FontScript::Hebrew,
                              FontScript::Devanagari, FontScript::Thai}) {
      // Exactly one: 0 means the slot cannot draw the script, 2 means it is listed twice.
      EXPECT_EQ(std::count(scripts.begin(), scripts.end(), needed), 1) << ScriptName(needed);
    }
  }
}

// Each label's language picks its one CJK face: Japanese and Korean their own,
// Chinese and every other code the simplified-Chinese face.
TEST(FontLookup, TheLabelsLanguagePicksItsCjkFace) {
  // Codes match exactly: "jp", "KO" and "JA" all fall back to Chinese.
  const std::pair<std::string_view, FontScript> cases[] = {
      {"JP", FontScript::Japanese}, {"KR", FontScript::Korean}, {"ZH", FontScript::Chinese},
      {"EN", FontScript::Chinese},  {"RU", FontScript::Chinese}, {"", FontScript::Chinese},
      {"jp", FontScript::Chinese},  {"KO", FontScript::Chinese}, {"JA", FontScript::Chinese},
  };
  const std::set<FontScript> cjk{FontScript::Japanese, FontScript::Korean, FontScript::Chinese};
  for (const auto& [language, face] : cases) {
    SCOPED_TRACE(std::string(language));
    EXPECT_EQ(CjkFace(language), face);
    for (FontPairSlot slot : {FontPairSlot::Default, FontPairSlot::Thai, FontPairSlot::Hebrew}) {
      const auto scripts = SlotScripts(slot, language);
      std::vector<FontScript> faces;
      std::copy_if(scripts.begin(), scripts.end(), std::back_inserter(faces), [&](FontScript s) { return cjk.count(s); });
      // Comparing whole lists also catches a second CJK face: for "JP", {Japanese, Chinese} would
      // fail.
      EXPECT_EQ(faces, std::vector<FontScript>{face});
    }
    // After Latin, so Latin letters and digits keep the Latin design.
    const auto plain = SlotScripts(FontPairSlot::Default, language);
    // Guards the reads of plain[0] and plain[1] below.
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[0], FontScript::Latin);
    EXPECT_EQ(plain[1], face);
  }
}

}  // namespace
}  // namespace engine::desktop
