#include "rules/Keepnet.h"

#include "rules/Rounding.h"
#include "rules/Skills.h"
#include "shell/GameManager.h"
#include "shell/GearInUse.h"

namespace StaticUtils {

float GetSadokRealLen() {
  GearInUse& gear = GearInUse::Screen.Require("GetSadokRealLen: no gear controller in this scene");
  const int level = GetSimpleSkillLevel(GameManager::gUserData.SkillSadok);
  const Busket& busket = gear.GetActiveBusket();
  return (static_cast<float>(level) * 0.1f + 1.0f) * static_cast<float>(busket.Lenght);
}

int GetSadokFullness() {
  // Single precision, in this order: the halving of the percentage happens
  // through a + a, not through a factor of 200.
  const float a = GetSadokRealLen() * 100.0f;
  const float b = a + a;
  const float f = GameManager::gUserData.UserSadok.value().FishLenghtSum * 100.0f / b;
  return RoundHalfToEven(f);
}

}  // namespace StaticUtils
