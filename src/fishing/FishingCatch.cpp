// The catch sequence: what a landed fish records and pays, in one fixed order
// inside the landing frame, and the rating dialog it may prepare.

#include <algorithm>
#include <array>

#include "catalogs/FD.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "engine/Engine.h"
#include "fishing/CatchRules.h"
#include "fishing/FishingManager.h"
#include "inventory/InventoryManager.h"
#include "panel/PlayerPanelController.h"
#include "persistence/ConfigManager.h"
#include "rules/FishEconomics.h"
#include "rules/Prizes.h"
#include "rules/Quests.h"
#include "rules/Rounding.h"
#include "rules/Skills.h"
#include "rules/Tournament.h"
#include "rules/UnitLabels.h"
#include "services/SaveManager.h"
#include "services/ServiceSettings.h"
#include "shell/GameManager.h"
#include "shell/ui/PanelStack.h"
#include "shell/ui/ScreenLayout.h"
#include "text/FillPlaceholders.h"
#include "text/tables/StoreAddress.h"
#include "text/TranslateNumbers.h"

namespace {

using State = FishingManager::FishingState;
using Type = FishingManager::FishingType;

// Dialogs closed here may be waiting hidden in the fishing place's stack.
void Show(engine::GameObject* o, bool shown) {
  if (o == nullptr) return;
  if (shown) {
    o->SetActive(true);
  } else {
    ui::ClosePanel(*o);
  }
}

// Does nothing when there is no audio manager, so a catch can be recorded without sound.
void Sound(std::string_view name) {
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(name, 1);
}

void BigMessage(std::string_view key) {
  if (PlayerPanelController* panel = PlayerPanelController::Instance.Get()) {
    panel->ShowBigMessage(GameManager::GetTranslate(key), PlayerPanelController::MESSAGE_TYPE_DEFAULT);
  }
}

void QuestBadge(const std::string& label) {
  if (PlayerPanelController* panel = PlayerPanelController::Instance.Get()) panel->UpdateQuestButton(label);
}

// Fish ids start at 1 while the array starts at 0, so id 1 reads element 0. The id is not checked:
// callers must pass a real one, since 0 would wrap to a huge index.
const Fish& FishOf(int id) { return FD::FishArray[static_cast<std::size_t>(id - 1)]; }

// The amount and its noun, with the form of the noun picked by TranslateNumbers from three
// translations.
std::string Coins(int amount) {
  return std::to_string(amount) + " " +
         StaticUtils::TranslateNumbers(amount, GameManager::GetTranslate("CNT_COIN_1"),
                                       GameManager::GetTranslate("CNT_COIN_2"),
                                       GameManager::GetTranslate("CNT_COIN_5"));
}

// The last level whose progress the level list can compute.
constexpr int kLevelCap = 500;

// Returns a pointer into the inventory so that the caller can raise the count in place, or null
// for a base without tickets. CheckQuest uses the result unchecked, so each base in its
// kTicketBases must have a case here.
int* TicketCount(Inventory& inventory, int base) {
  switch (base) {
    case 3: return &inventory.iTickets3;
    case 4: return &inventory.iTickets4;
    case 6: return &inventory.iTickets6;
    case 7: return &inventory.iTickets7;
    case 8: return &inventory.iTickets8;
    case 9: return &inventory.iTickets9;
    case 10: return &inventory.iTickets10;
    case 11: return &inventory.iTickets11;
    default: return nullptr;
  }
}

}  // namespace

// An injected source of draws takes precedence, which makes the chances in CheckKlad and
// CheckQuest repeatable; otherwise one shared game source serves all calls.
bite::Draws& FishingManager::CatchDraws() {
  static bite::GameDraws game;
  return catchDraws != nullptr ? *catchDraws : game;
}

// Looks up the catch elements first and binds the buttons afterwards, because the rating buttons
// bound below come from those lookups. A missing effect or rating dialog leaves null pointers
// here.
void FishingManager::SetUpCatch() {
  k_.imgIsGross = Obj("imgIsGross");
  k_.imgIsKlad = Obj("imgIsKlad");
  k_.txtKladAmount = Obj("txtKladAmount");
  k_.psLevelUp = Obj("psLevelUp") != nullptr ? Obj("psLevelUp")->GetComponent<engine::ParticleEffect>() : nullptr;
  k_.btnRatingOk = r_.oAskRating != nullptr ? r_.oAskRating->Find("btnOk") : nullptr;
  k_.btnRatingNo = r_.oAskRating != nullptr ? r_.oAskRating->Find("btnNo") : nullptr;

  BindButton(r_.btnTakeFish, [this] { TakeFish(); });
  BindButton(r_.btnOutFish, [this] { OutFish(); });
  BindButton(r_.btnDoNazivka, [this] { DoNazivka(); });
  BindButton(r_.btnShareFish, [this] { ShareFish(); });
  BindButton(r_.btnSleepInCar, [this] {
    PlayTap();
    HideRod();
    StartToRest();
  });
  BindButton(r_.btnMoveFishToCar, [this] {
    PlayTap();
    MoveFishToTheCar();
  });
  // The dialog's question on show decides what "yes" does.
  BindButton(k_.btnRatingOk, [this] {
    PlayTap();
    // Empty until ShowRatingQuestion has stored an action, so a press before that does nothing
    // more than the tap.
    if (ratingYes_) ratingYes_();
  });
  BindButton(k_.btnRatingNo, [this] {
    PlayTap();
    Show(r_.oAskRating, false);
  });
}

// ---- the sequence

void FishingManager::RunCatchSequence() {
  // The steps share gUserData: experience and money are added in memory as they go, and the one
  // save near the end keeps them together. A new step that changes the player's data belongs
  // before that save.
  ConfigData& user = GameManager::gUserData;
  const int id = ppFishType;
  const float L = ppFishLenght;
  const Fish& fish = FishOf(id);

  // 1. and 2. A new record of a known species offers the share; otherwise the
  // trophy marker tells whether this one is a trophy. The marker never shows
  // beside the share button: it would be the previous fish's.
  const bool record = StatisticsManager::UpdateFishStatistics(id, L);
  Show(r_.btnShareFish, record);
  Show(k_.imgIsGross, !record && L >= fish.GrossLength);

  // 3.
  Show(r_.oSuccessPanel, true);
  Sound("FishSplash");

  // 4.
  const int exp = catch_rules::ExperienceWithRodBonus(StaticUtils::GetExp(id, L), fishingType == Type::Feeder);
  iLastAddedExp = exp;
  user.UserExp += exp;

  // 5. to 10.
  CheckKlad(id);
  UpdateIznos(L);
  CheckQuest(id, L);
  StatisticsManager::CheckPrizes();
  CheckDailyBonus();
  CheckTournament(id, L);

  // 11. At most one level per catch, and none past the last level.
  if (user.UserLevel < kLevelCap && GameManager::GetExpLineWidth() >= 100) {
    if (k_.psLevelUp != nullptr) k_.psLevelUp->Play();
    user.UserLevel += 1;
    const int level = user.UserLevel;
    // The money bonus equals the new level, so reaching level 5 pays 5.
    user.UserMoney += static_cast<float>(level);
    Sound("LevelUp");
    // Needs the raised level, as it decides by that number. It only prepares the dialog;
    // ShowPendingRating puts it on screen later.
    AskRating();
    GameManager::CreateMessage(GameManager::GetTranslate("MSG_LEVEL_UP") + std::to_string(level) + "! " +
                               GameManager::GetTranslate("MSG_LEVEL_UP_BONUS"));
    switch (level) {
      case 5: BigMessage("MSG_LEVELUP_5"); break;
      case 6: BigMessage("MSG_LEVELUP_6"); break;
      case 8: BigMessage("MSG_LEVELUP_8"); break;
      case 15: BigMessage("MSG_LEVELUP_15"); break;
      default: break;
    }
    // Runs after UserLevel has gone up, so the list is refreshed for the new level.
    StaticUtils::UpdateQuestList();
    if (SaveManager* cloud = SaveManager::Instance.Get()) cloud->InitSaveProgressSilent();
  }

  // 12. and 13.
  ConfigManager::SaveConfig();
  DrawRod("taked");
  Show(r_.btnRodOff, true);
  // Back to the state that the splash sequence requires before it lets a new cast enter the water.
  fishingState = State::RodTaked;
}

// ---- pearls

void FishingManager::CheckKlad(int FishId) {
  // The marker is hidden before any early return, or the previous fish's pearls would stay on show
  // for a fish without them.
  Show(k_.imgIsKlad, false);
  ConfigData& user = GameManager::gUserData;
  if (!user.UserStatistics) user.UserStatistics.emplace();
  Statistics& stats = *user.UserStatistics;
  // No pearls are drawn while the total fish count is below 5.
  if (stats.iTotalFishCount < 5) return;
  const Fish& fish = FishOf(FishId);
  bite::Draws& draws = CatchDraws();
  const int chance = fish.KladChance + StaticUtils::GetPearlSkillLevel(user.SkillPearls);
  // The draw must be below the chance. With a KladChance of 3 and a pearl skill level of 2 the
  // limit is 5, so draws 1 to 4 find pearls and a draw of 5 does not.
  if (draws.Int(1, 100) >= chance) return;
  const int pieces = catch_rules::PearlPieces(fish.KladCount, draws);
  // Pieces are turned into coins by the player's rate: 3 pieces at a rate of 2 pay 6, and 6 is
  // also the number on the label.
  const int amount = pieces * user.UserRates;
  if (k_.txtKladAmount != nullptr) {
    if (auto* label = k_.txtKladAmount->GetComponent<engine::Label>()) label->text = std::to_string(amount);
  }
  // Tested before the count goes up, which is what makes the message appear on the first find
  // only.
  if (user.UserKladCount == 0) BigMessage("MSG_FIRST_KLAD");
  user.UserKladCount += 1;
  user.UserMoney += static_cast<float>(amount);
  user.UserKladSum += static_cast<float>(amount);
  stats.iTotalPearls += amount;
  // A step of 0 means no new prize and leaves the stored step alone.
  if (const int step = catch_rules::PearlPrizeStep(user.UserPrizePearls, stats.iTotalPearls)) {
    user.UserPrizePearls = step;
  }
  PlayDelaySound("AddCoins");
  Show(k_.imgIsKlad, true);
}

// ---- wear

float FishingManager::GetIznos(float iBig, float iSmall, int iItemId, bool IsPremium) {
  return catch_rules::Wear(iBig, iSmall, iItemId, IsPremium);
}

// Adds one wear step to the selected rod and reel of the current type. The length is taken from
// ppFishLenght, not from the argument.
void FishingManager::UpdateIznos(float /*unusedLength*/) {
  ConfigData& user = GameManager::gUserData;
  if (!user.UserInventory) return;
  const float w = catch_rules::WearStep(user.UserLevel, user.UserSAccuracyEndTime > 0);
  // A fish of exactly iBigFishLenght still counts as small; only a longer one adds to CountBig.
  const bool big = ppFishLenght > static_cast<float>(iBigFishLenght);
  const auto wear = [&](auto& item) {
    (big ? item.CountBig : item.CountSmall) += w;
    // Iznos is recomputed from both counters each time and not added to, so the counters are the
    // values to change. A ShopId above 0 marks the item as premium for the formula.
    item.Iznos = GetIznos(item.CountBig, item.CountSmall, item.Id, item.ShopId > 0);
  };
  const int rodType = fishingType == Type::Feeder     ? RodData::TypeFeeder
                      : fishingType == Type::Poplavok ? RodData::TypePoplavok
                                                      : RodData::TypeSpinning;
  for (Rod& rod : user.UserInventory->aRods) {
    if (rod.Type == rodType && rod.Selected) wear(rod);
  }
  // A reel carries a selection mark per fishing type, unlike a rod, which has one type and one
  // mark. Only the mark of the type in use decides here.
  for (Reel& reel : user.UserInventory->aReels) {
    const bool inUse = fishingType == Type::Feeder     ? reel.SelectedFeeder
                       : fishingType == Type::Poplavok ? reel.SelectedPop
                                                       : reel.SelectedSpin;
    if (inUse) wear(reel);
  }
}

// ---- tasks

void FishingManager::CheckQuest(int iFishId, float iFishLength) {
  // Clears the badge of the catch before; it is written again only if this fish counts.
  QuestBadge("");
  ConfigData& user = GameManager::gUserData;
  if (!user.UserQuest) return;
  std::vector<Quest>& quests = *user.UserQuest;
  for (Quest& q : quests) {
    if (q.TargetFish != iFishId || q.BaseId != user.UserCurrentBase) continue;
    // The length is rounded before the comparison, with halves going to the even number: 24.5
    // becomes 24 and misses a minimum of 25, while 25.5 becomes 26 and passes.
    if (StaticUtils::RoundHalfToEven(iFishLength) >= q.TargetMinLenght) {
      q.Count += 1;
      QuestBadge(std::to_string(q.Count));
    }
    if (q.Count != q.TargetCount) continue;

    // Completed.
    engine::GameObject& root = *root_;
    const LabelPair target = ui::FindPair(root, "oQuest/TargetText");
    const LabelPair prize = ui::FindPair(root, "oQuest/PrizeText");
    auto* prizeImage = root.FindDescendant("PrizeImage");
    const std::string fishName = GameManager::GetTranslate(FishOf(q.TargetFish).Name);
    const std::string count = std::to_string(q.TargetCount);
    std::string prizeText;
    // This one task pays a reel in place of money. The reel has id 5, and its name is read from
    // element 4 because the array starts at 0.
    if (user.UserCurrentBase == 5 && q.TargetFish == FD::ROTAN && q.TargetCount == 100) {
      if (InventoryManager* inventory = InventoryManager::Instance.Get()) inventory->AddReel(5);
      target.Write(FillPlaceholders(GameManager::GetTranslate("LBL_QUEST_TARGET_1001"),
                                    {{"{1}", count}, {"{2}", fishName}}));
      prizeText = FillPlaceholders(GameManager::GetTranslate("LBL_QUEST_PRIZE_1"),
                                   {{"{1}", GameManager::GetTranslate(ReelData::ReelArray[4].Name)}});
      if (prizeImage != nullptr) prizeImage->GetComponent<engine::Image>()->sprite = GameManager::GetReelSprite(5);
    } else {
      user.UserMoney += static_cast<float>(q.PrizeMoney);
      // A minimum length below 1 means that any size counts, so the text leaves the length out.
      if (q.TargetMinLenght < 1) {
        target.Write(FillPlaceholders(GameManager::GetTranslate("LBL_QUEST_TARGET_1"),
                                      {{"{1}", count}, {"{2}", fishName}}));
      } else {
        const std::string length = StaticUtils::PrintLength(static_cast<float>(q.TargetMinLenght));
        target.Write(FillPlaceholders(GameManager::GetTranslate("LBL_QUEST_TARGET_2"),
                                      {{"{1}", count}, {"{2}", fishName}, {"{3}", length}}));
      }
      prizeText = FillPlaceholders(GameManager::GetTranslate("LBL_QUEST_PRIZE_1"), {{"{1}", Coins(q.PrizeMoney)}});
      if (prizeImage != nullptr) {
        prizeImage->GetComponent<engine::Image>()->sprite = GameManager::GetSpriteByName("sMoney");
      }
    }
    bool ticket = false;
    // Below level 5 the condition stops early and no draw is taken. From level 5 on, draws 0 to 4
    // win a ticket.
    if (user.UserLevel >= 5 && CatchDraws().Int(0, 99) <= 4) {
      static constexpr std::array<int, 8> kTicketBases = {3, 4, 6, 7, 8, 9, 10, 11};
      // The second draw is an index into the eight bases: a draw of 2 picks base 6. The range has
      // to follow the length of the array.
      const int base = kTicketBases[static_cast<std::size_t>(CatchDraws().Int(0, 7))];
      prizeText += ". " + FillPlaceholders(GameManager::GetTranslate("QUEST_PRIZE_ADD"),
                                           {{"{1}", GameManager::GetTranslate("LOCATION_NAME_" + std::to_string(base))}});
      // A player without an inventory gets one here, as the ticket count is stored in it.
      if (!user.UserInventory) user.UserInventory.emplace();
      *TicketCount(*user.UserInventory, base) += 1;
      ticket = true;
    }
    prize.Write(prizeText);
    if (ticket) ConfigManager::SaveConfig();
    if (auto* targetImage = root.FindDescendant("TargetImage")) {
      targetImage->GetComponent<engine::Image>()->sprite = GameManager::GetFishSprite(q.TargetFish);
    }
    ui::FindPair(root, "oQuest/Title").Write(GameManager::GetTranslate("LBL_QUEST_COMPLETE"), true);
    Show(r_.oQuest, true);
    Sound("AddCoins");
    QuestBadge("");
    const int base = user.UserCurrentBase;
    // Drops all tasks of this base, not only the completed one. This invalidates q and the running
    // loop, so q must not be read after this line and the return below has to stay.
    std::erase_if(quests, [base](const Quest& task) { return task.BaseId == base; });
    user.UserQuestCount += 1;
    StaticUtils::UpdateQuestList();
    return;
  }
}

// ---- the first catch of a day

void FishingManager::CheckDailyBonus() {
  ConfigData& user = GameManager::gUserData;
  // During the tutorial neither the bonus nor the streak is touched.
  if (user.UserTutorial) return;
  const engine::DateTime now = App().Time().LocalNow();
  constexpr std::int64_t kDayTicks = 86400LL * engine::DateTime::kTicksPerSecond;
  const int today = catch_rules::DayOfYear(now);
  // Goes back a full day in ticks instead of taking 1 from today's number, so on 1 January it
  // gives the last day of the old year and not 0.
  const int yesterday = catch_rules::DayOfYear(engine::DateTime::FromTicks(now.ticks - kDayTicks));
  const bool favoured = catch_rules::IsFavouredPlayer(user.PlayFabId, ServiceSettings::kFavouredCloudPlayerId);
  const catch_rules::DailyBonus bonus =
      catch_rules::NextDailyBonus(user.BonusDay, user.BonusAmount, today, yesterday, favoured);
  // When nothing is due, the stored day and streak stay as they are.
  if (!bonus.pays) return;
  user.BonusAmount = bonus.streak;
  user.BonusDay = bonus.day;
  // The streak is multiplied by the player's rate: a streak of 3 at a rate of 2 pays 6 coins.
  const int coins = bonus.streak * user.UserRates;
  user.UserMoney += static_cast<float>(coins);
  user.UserKladSum += 10;
  Sound("AddCoins");
  const std::string words = StaticUtils::TranslateNumbers(coins, GameManager::GetTranslate("CNT_COIN_1"),
                                                          GameManager::GetTranslate("CNT_COIN_2"),
                                                          GameManager::GetTranslate("CNT_COIN_5"));
  ui::FindPair(*root_, "oDailyBonus/Text")
      .Write(FillPlaceholders(GameManager::GetTranslate(bonus.atCap ? "DAILY_BONUS_MAX" : "DAILY_BONUS"),
                              {{"{1}", std::to_string(coins)}, {"{2}", words}}));
  // As with the pearls, 0 means that no new prize step was reached.
  if (const int step = catch_rules::OnlinePrizeStep(user.UserPrizeOnline, bonus.streak)) user.UserPrizeOnline = step;
  Show(r_.oDailyBonus, true);
}

// ---- the player's tournament score

void FishingManager::CheckTournament(int iFishId, float iFishLength) {
  ConfigData& user = GameManager::gUserData;
  if (!StaticUtils::IsTournamentRunning()) return;
  // Read without a check of its own: it relies on IsTournamentRunning being true only when a
  // tournament is stored.
  CurrentTour& tour = *user.currentTour;
  if (iFishId != tour.FishId || user.UserCurrentBase != tour.BaseId) return;
  const int grams = StaticUtils::RoundHalfToEven(StaticUtils::GetFishWeight(iFishLength, FishOf(iFishId).WeightRate));
  // Type 3 scores the number of fish, type 2 the number and the summed weight, type 1 the heaviest
  // single fish. In type 1 a best of 1200 stays 1200 after a fish of 900.
  switch (tour.TourType) {
    case 3: tour.Player.Cnt += 1; break;
    case 2:
      tour.Player.Cnt += 1;
      tour.Player.Wht += grams;
      break;
    case 1: tour.Player.Wht = std::max(tour.Player.Wht, grams); break;
    default: break;
  }
}

// ---- the rating dialog

void FishingManager::ShowRatingQuestion(std::string_view title, std::string_view yes, std::string_view no,
                                        std::function<void()> onYes) {
  // Without a dialog nothing is stored either, so ratingYes_ keeps its earlier action. This
  // function fills in the texts and the action but does not open the dialog.
  if (r_.oAskRating == nullptr) return;
  engine::GameObject& dialog = *r_.oAskRating;
  ui::FindPair(dialog, "Title").Write(GameManager::GetTranslate(title), true);
  ui::FindPair(dialog, "btnOk/Text").Write(GameManager::GetTranslate(yes), true);
  ui::FindPair(dialog, "btnNo/Text").Write(GameManager::GetTranslate(no), true);
  ratingYes_ = std::move(onYes);
}

void FishingManager::AskRating() {
  const ConfigData& user = GameManager::gUserData;
  // Asks on even levels from 4 on, so 4, 6, 8 and so forth, until the player has agreed to rate.
  if (user.UserRatedUs || user.UserLevel < 4 || user.UserLevel % 2 != 0) return;
  ShowRatingQuestion("LBL_RATE_1", "YES", "NO", [this] { AskRating2(); });
  bAskRating = true;
}

// The second question reuses the dialog already open, so the same "yes" button now leads to the
// store.
void FishingManager::AskRating2() {
  ShowRatingQuestion("LBL_RATE_2", "LBL_RATE_RATE", "LBL_RATE_LATER", [this] {
    // Set and saved before the store opens, so the answer is kept even if the player does not come
    // back to the game. AskRating then stops asking.
    GameManager::gUserData.UserRatedUs = true;
    ConfigManager::SaveConfig();
    Show(r_.oAskRating, false);
    // The store app's own link where the system opens it; else the same
    // store entry's web page (a desktop refuses the store scheme).
    if (!App().OpenAddress(ConfigManager::sAppMarketUrl())) App().OpenAddress(kStoreAddress);
  });
}

void FishingManager::ShowPendingRating() {
  if (!bAskRating) return;
  Sound("Accept");
  Show(r_.oAskRating, true);
  // Clearing the flag makes each prepared question appear once; the next one needs another call of
  // AskRating.
  bAskRating = false;
}
