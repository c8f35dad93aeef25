#include "shell/GameManager.h"

void GameManager::CreateMessage(const std::string& text) {
  GameMessage message;
  message.Id = static_cast<std::int32_t>(glMessage.size()) + 1;
  message.Text = text;
  glMessage.insert(glMessage.begin(), std::move(message));
}
