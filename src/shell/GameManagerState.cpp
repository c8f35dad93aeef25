#include "shell/GameManager.h"

// Constant-initialised, so static tables built before main may read it safely.
constinit ConfigData GameManager::gUserData{};
float GameManager::lastSaveTime = 0;
bool GameManager::bNeedToUpdateLabels = false;
