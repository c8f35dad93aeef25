#pragma once

#include <string_view>

// The widgets' one way to make a sound: the game's sound service, by name and
// volume, which honours the player's sound setting. Without a live service
// (a scene that has none yet) the widgets are silent.
namespace UiSound {

void Play(std::string_view name, float volume);

}  // namespace UiSound
