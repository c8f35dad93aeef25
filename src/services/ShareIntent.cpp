/*
 * Turns a set of translation keys and placeholder values into one share request and hands it to
 * the share service in use.
 */
#include "services/ShareIntent.h"

#include <string>

#include "catalogs/FD.h"
#include "rules/UnitLabels.h"
#include "services/ShareService.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"

void ShareTexts(const ShareKeys& keys, std::initializer_list<Placeholder> values) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound("Tap", 1);
  ShareRequest request;
  request.subject = FillPlaceholders(GameManager::GetTranslate(keys.subject), values);
  request.text = FillPlaceholders(GameManager::GetTranslate(keys.text), values);
  // Unlike subject and body, the chooser title is not filled, so a placeholder in it would stay as
  // written.
  request.chooserTitle = GameManager::GetTranslate(keys.chooserTitle);
  ShareService::Current().Share(request);
}

void ShareFishCatch(int fishId, float lengthCm) {
  // Fish ids count from 1: id 1 reads element 0.
  const std::string name = GameManager::GetTranslate(FD::FishArray[static_cast<std::size_t>(fishId - 1)].Name);
  const std::string length = StaticUtils::PrintLength(lengthCm);
  const std::string weight = StaticUtils::PrintWeight(fishId, lengthCm);
  ShareTexts(kFishShareKeys, {{"{1}", name}, {"{2}", length}, {"{3}", weight}});
}
