// Fatigue while a rod is out at the fishing place, and the progress bar of
// the current level.

#include <array>

#include "catalogs/ExpData.h"
#include "engine/Engine.h"
#include "persistence/SaveScheduler.h"
#include "rules/Rounding.h"
#include "shell/FishingRunState.h"
#include "shell/GameManager.h"
#include "shell/GearInUse.h"

namespace {

struct TirednessMark {
  float level;
  const char* key;
};

constexpr std::array<TirednessMark, 3> kMarks = {{{30.0f, "MSG_TIREDNESS_INCRESED_30"},
                                                  {60.0f, "MSG_TIREDNESS_INCRESED_60"},
                                                  {90.0f, "MSG_TIREDNESS_INCRESED_90"}}};

constexpr double kSecondsBetweenSaves = 60;

}  // namespace

void GameManager::UpdateUserTiredness() {
  if (GetCurrentSceneName() != SCENE_FISHING_PLACE) return;
  if (FishingRunState::fishingState == FishingRunState::FishingState::NoRod) return;
  if (gUserData.UserTutorial) return;

  // The target changes as soon as a switch is asked for, so the tick can come
  // while the fishing place is still loading and its gear controller is not
  // there yet; that tick is skipped rather than reaching through nothing.
  GearInUse* gear = GearInUse::Screen.Get();
  if (gear == nullptr) return;
  const Chair& chair = gear->GetActiveChair();
  // (14 - comfort) tenths of a point per tick, single precision.
  float inc = static_cast<float>(10 - chair.ComfortType + 4) * 0.1f;
  if (gUserData.UserSBodrostEndTime > 0) inc *= 0.5f;

  const float old = gUserData.UserTiredness;
  gUserData.UserTiredness = old + inc;
  // A tick that lands exactly on a mark gives its message too; with a strict
  // comparison a player whose sum hit 30.0 would never hear of it.
  for (const TirednessMark& mark : kMarks) {
    if (old < mark.level && gUserData.UserTiredness >= mark.level) CreateMessage(GetTranslate(mark.key));
  }
  if (gUserData.UserTiredness > 100) gUserData.UserTiredness = 100;

  const double sinceSave = engine::Engine::Current().Time().RealTime() - static_cast<double>(lastSaveTime);
  if (sinceSave > kSecondsBetweenSaves) SaveScheduler::Request(false);
}

int GameManager::GetExpLineWidth() {
  const auto level = static_cast<std::size_t>(gUserData.UserLevel);
  const std::int32_t from = ExpData::ExpList[level];
  const std::int32_t to = ExpData::ExpList[level + 1];
  const float p = static_cast<float>(gUserData.UserExp - from) * 100.0f / static_cast<float>(to - from);
  // Halves go to the even neighbour (12.5 gives 12, 13.5 gives 14).
  return StaticUtils::RoundHalfToEven(p);
}
