#pragma once

// The one share command of the game: the menu's game share and the fishing
// place's fish share both go through ShareTexts.

#include <initializer_list>
#include <string_view>

#include "text/FillPlaceholders.h"

struct ShareKeys {
  std::string_view subject;
  std::string_view text;
  std::string_view chooserTitle;
};

inline constexpr ShareKeys kGameShareKeys{"SHARE_GAME_TITLE", "SHARE_GAME_DESC", "SHARE_TITLE"};
inline constexpr ShareKeys kFishShareKeys{"SHARE_FISH_TITLE", "SHARE_FISH_DESC", "SHARE_FISH"};

// Plays the tap, looks up the three texts, fills the placeholders in subject
// and text alike (one pass each) and hands them to ShareService::Current().
void ShareTexts(const ShareKeys& keys, std::initializer_list<Placeholder> values = {});

// The fish share of one catch: "{1}" the species' name, "{2}" its length and
// "{3}" its weight, both in the player's units.
void ShareFishCatch(int fishId, float lengthCm);
