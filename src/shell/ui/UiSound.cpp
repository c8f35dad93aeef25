#include "shell/ui/UiSound.h"

#include <utility>

namespace {
UiSound::Player& InstalledPlayer() {
  static UiSound::Player player;
  return player;
}
}  // namespace

void UiSound::SetPlayer(Player player) { InstalledPlayer() = std::move(player); }

void UiSound::Play(const std::string& name, float volume) {
  if (const Player& player = InstalledPlayer()) player(name, volume);
}
