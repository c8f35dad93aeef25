/*
 * Finds label pairs by path and hands translation, sound and writing on to GameManager,
 * AudioManager and LabelPair. WritePath chains PairAt and Write.
 */
#include "panel/PanelText.h"

#include "shell/AudioManager.h"
#include "shell/GameManager.h"

namespace panel_text {

const std::string& T(std::string_view key) { return GameManager::GetTranslate(key); }

void Play(std::string_view sound) {
  // Without an audio service the sound is simply dropped.
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sound, 1);
}

void Write(LabelPair pair, const std::string& text, bool bold) { pair.Write(text, bold); }

LabelPair PairAt(const engine::GameObject& root, const std::string& path) {
  LabelPair pair;
  if (engine::GameObject* o = root.Find(path)) pair.text = o->GetComponent<engine::Label>();
  // The twin is looked up independently, so a pair may come back half filled or empty.
  if (engine::GameObject* o = root.Find(path + "Pro")) pair.rtlText = o->GetComponent<engine::Label>();
  return pair;
}

void WritePath(const engine::GameObject& root, const std::string& path, const std::string& text, bool bold) {
  Write(PairAt(root, path), text, bold);
}

}  // namespace panel_text
