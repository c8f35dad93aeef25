#pragma once

// Small helpers the panel and the gear controller share: the translated text
// of a key, the button sound, and writing a text into a label pair.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ui.h"
#include "shell/ui/LabelPair.h"

namespace panel_text {

const std::string& T(std::string_view key);

// "Tap" (or another sound) at volume 1, through the game's sound service.
void Play(std::string_view sound);
inline void PlayTap() { Play("Tap"); }

void Write(LabelPair pair, const std::string& text, bool bold);
// The pair at `path` and `path`Pro below `root` (either may be missing).
LabelPair PairAt(const engine::GameObject& root, const std::string& path);
void WritePath(const engine::GameObject& root, const std::string& path, const std::string& text, bool bold);

}  // namespace panel_text
