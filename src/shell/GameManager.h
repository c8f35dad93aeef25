#pragma once

#include <string>

#include "model/ConfigData.h"

// The persistent game manager. It holds the one save record in use.
class GameManager {
 public:
  static ConfigData gUserData;

  // The text of a translation key in the current language.
  static const std::string& GetTranslate(const std::string& key);
};
