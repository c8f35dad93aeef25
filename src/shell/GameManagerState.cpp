#include "shell/GameManager.h"

// Constant-initialised where the standard library can build its strings at
// compile time (libstdc++ 12 with gcc), so static tables built before main may
// read it safely; elsewhere (clang 14 on the same library) it is initialised
// before main like any global, and nothing reads it during start-up.
#if defined(__cpp_lib_constexpr_string) && __cpp_lib_constexpr_string >= 201907L
constinit
#endif
    ConfigData GameManager::gUserData{};
float GameManager::lastSaveTime = 0;
bool GameManager::bNeedToUpdateLabels = false;
