// The message queue: the player's log of short messages, newest first.

#include "shell/GameManager.h"
#include "shell/PlayerNotices.h"

void GameManager::CreateMessage(const std::string& text) {
  const std::string target = GetCurrentSceneName();
  const bool fishingPlace = target == SCENE_FISHING_PLACE;
  const bool shop = target == SCENE_SHOP;

  // At the water a repeated warning (a refused cast, a full keepnet) would
  // flood the log; only the newest message is compared.
  if (fishingPlace && !glMessage.empty() && glMessage.front().Text == text) return;

  GameMessage message;
  message.Id = static_cast<std::int32_t>(glMessage.size()) + 1;
  message.Time = GetGameTime(false, false);
  message.Text = text;
  glMessage.insert(glMessage.begin(), std::move(message));

  // While the target scene is still loading its panel does not exist yet.
  PlayerNotices* panel = PlayerNotices::Screen.Get();
  if (panel == nullptr) return;
  if (fishingPlace) panel->ShowMessagesButton();
  if (fishingPlace || shop) panel->ShowMessage(text, shop);
}
