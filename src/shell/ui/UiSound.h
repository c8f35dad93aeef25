#pragma once

#include <functional>
#include <string>

// The widgets' one way to make a sound: the game's sound player, by name and
// volume, which honours the player's sound setting. The audio manager installs
// it; until one is installed the widgets are silent.
namespace UiSound {

using Player = std::function<void(const std::string& name, float volume)>;

void SetPlayer(Player player);
void Play(const std::string& name, float volume);

}  // namespace UiSound
