#include "shell/GameManager.h"

// Constant-initialised under gcc, so static tables built before main may read
// it safely. clang 14 cannot build libstdc++ 12's strings at compile time, so
// there it is initialised before main like any global; nothing reads it during
// start-up, which the sanitizer run's initialisation-order check keeps true.
#if !defined(__clang__)
constinit
#endif
    ConfigData GameManager::gUserData{};
float GameManager::lastSaveTime = 0;
bool GameManager::bNeedToUpdateLabels = false;
