// After the catch: keeping, releasing, turning it into bait, sharing it, and
// the two things the trailer allows at the water: resting in it and taking
// the keepnet's fish to its trunk.

#include <algorithm>

#include "catalogs/FD.h"
#include "catalogs/ND.h"
#include "engine/Engine.h"
#include "fishing/CatchRules.h"
#include "fishing/FishingManager.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "persistence/ConfigManager.h"
#include "rules/Keepnet.h"
#include "services/ShareIntent.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"

namespace {

using Kind = FishingManager::DoNazivkaType;

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void SadokBadge(const std::string& label) {
  if (PlayerPanelController* panel = PlayerPanelController::Instance.Get()) panel->UpdateSadokButton(label);
}

void UpdateSadokBadge() { SadokBadge(std::to_string(StaticUtils::GetSadokFullness()) + "%"); }

Sadok& Keepnet() {
  ConfigData& user = GameManager::gUserData;
  if (!user.UserSadok) user.UserSadok.emplace();
  return *user.UserSadok;
}

struct BaitRow {
  Kind kind;
  int bait;
  bool byLength;  // one piece per 5 cm, truncated; else one
};

constexpr BaitRow kBaitRows[] = {
    {Kind::LAGUSHKA, ND::LAGUSHKA, false}, {Kind::SMALLFISH, ND::ZHIVEC, false},
    {Kind::BIGFISH, ND::BIGFISH, false},   {Kind::PEACEFISH, ND::KUS_RYBY, true},
    {Kind::RAK, ND::RAK, false},           {Kind::CRAB, ND::KRAB, true},
    {Kind::KALMAR, ND::KUS_KALMAR, true},  {Kind::KREVETKA, ND::KREVETKA, false},
};

}  // namespace

// ---- keep, release, bait, share

void FishingManager::TakeFish() {
  PlayTap();
  const float L = ppFishLenght;
  Sadok& keepnet = Keepnet();
  keepnet.FishCount += 1;
  keepnet.FishLenghtSum += L;
  SadokItem item;
  item.Id = GetNextSadokId();
  item.FishId = ppFishType;
  item.FishLenght = L;
  item.IsGross = L >= FD::FishArray[static_cast<std::size_t>(ppFishType - 1)].GrossLength;
  item.Exp = iLastAddedExp;
  keepnet.aItems.push_back(item);
  Show(r_.oSuccessPanel, false);
  ConfigManager::SaveConfig();
  ShowPendingRating();
  UpdateSadokBadge();
}

int FishingManager::GetNextSadokId() const {
  const ConfigData& user = GameManager::gUserData;
  int largest = 0;
  if (user.UserSadok) {
    for (const SadokItem& item : user.UserSadok->aItems) largest = std::max(largest, item.Id);
  }
  return largest + 1;
}

void FishingManager::OutFish() {
  ConfigData& user = GameManager::gUserData;
  if (!user.UserStatistics) user.UserStatistics.emplace();
  user.UserStatistics->iTotalFishReleased += 1;
  Show(r_.oSuccessPanel, false);
  ShowPendingRating();
  if (const int step = catch_rules::ReleasePrizeStep(user.UserPrizeRelease, user.UserStatistics->iTotalFishReleased)) {
    user.UserPrizeRelease = step;
    const int coins = user.UserRates * (step / 10);
    user.UserMoney += static_cast<float>(coins);
    if (PlayerPanelController* panel = PlayerPanelController::Instance.Get()) {
      panel->ShowBigMessage(FillPlaceholders(GameManager::GetTranslate("MSG_PRIZE_RELEASE"),
                                             {{"{1}", std::to_string(step)}, {"{2}", std::to_string(coins)}}),
                            PlayerPanelController::MESSAGE_TYPE_PRIZE_RELEASE);
    }
  }
  ConfigManager::SaveConfig();
}

int FishingManager::BaitPieces(DoNazivkaType kind, float lengthCm) {
  for (const BaitRow& row : kBaitRows) {
    if (row.kind == kind) return row.byLength ? static_cast<int>(lengthCm / 5) : 1;
  }
  return 0;
}

int FishingManager::BaitOf(DoNazivkaType kind) {
  for (const BaitRow& row : kBaitRows) {
    if (row.kind == kind) return row.bait;
  }
  return 0;
}

// Turning a catch into bait saves nothing: the bait reaches the file with the next save.
void FishingManager::DoNazivka() {
  PlayTap();
  InventoryManager::AddNazhivka(BaitOf(currentDoNazivka), BaitPieces(currentDoNazivka, ppFishLenght));
  UpdateNazivkaButtonCount();
  Show(r_.oSuccessPanel, false);
  // Saved at once: a run that ends before the next save would lose the bait.
  ConfigManager::SaveConfig();
}

// The success panel stays open.
void FishingManager::ShareFish() { ShareFishCatch(ppFishType, ppFishLenght); }

engine::Sequence FishingManager::DelaySound(std::string name) {
  co_await engine::WaitSeconds(1);
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(name, 1);
}

void FishingManager::PlayDelaySound(std::string name) { StartSequence(DelaySound(std::move(name))); }

// ---- resting in the car

void FishingManager::StartToRest() {
  Show(r_.oSleepPanel, true);
  Show(r_.btnSleepInCar, false);
  if (r_.psRest != nullptr) r_.psRest->Play();
  bInRestMode = true;
  restHandle_.Stop();
  restHandle_ = StartSequence(RestSequence());
}

// A step a real second, whatever the game's time scale; the first at once.
engine::Sequence FishingManager::RestSequence() {
  while (bInRestMode) {
    DoSleepStep();
    if (!bInRestMode) break;
    co_await engine::WaitRealSeconds(1);
  }
  restHandle_ = {};
}

void FishingManager::DoSleepStep() {
  if (!bInRestMode) return;
  ConfigData& user = GameManager::gUserData;
  user.UserTiredness -= 4.9f;
  if (user.UserTiredness > 0) return;
  user.UserTiredness = 0;
  if (r_.psRest != nullptr) r_.psRest->Stop();
  Show(r_.oSleepPanel, false);
  Queue("MSG_TIREDNESS_ABSENT");
  ConfigManager::SaveConfig();
  bInRestMode = false;
  restHandle_.Stop();
  restHandle_ = {};
}

// The tiredness stays where it is; the sequence ends at its next step.
void FishingManager::StopRest() {
  PlayTap();
  if (r_.psRest != nullptr) r_.psRest->Stop();
  Show(r_.oSleepPanel, false);
  ConfigManager::SaveConfig();
  bInRestMode = false;
}

// ---- the keepnet into the car trunk

void FishingManager::MoveFishToTheCar() {
  ConfigData& user = GameManager::gUserData;
  Sadok& keepnet = Keepnet();
  user.UserCarTrunk = std::move(keepnet);
  user.UserSadok = Sadok{};
  Queue("MSG_FISH_MOVED_TO_CAR");
  Show(r_.btnMoveFishToCar, false);
  ConfigManager::SaveConfig();
  SadokBadge("0%");
}
