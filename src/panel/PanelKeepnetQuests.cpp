// The keepnet panel with the release of a kept fish, and the tasks page.

#include <algorithm>

#include "catalogs/FD.h"
#include "catalogs/ReelData.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"
#include "persistence/ConfigManager.h"
#include "rules/FishEconomics.h"
#include "rules/Keepnet.h"
#include "rules/Prizes.h"
#include "rules/Quests.h"
#include "rules/RunningSums.h"
#include "rules/UnitLabels.h"
#include "shell/GameManager.h"
#include "shell/ui/ScreenLayout.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"

using panel_text::PairAt;
using panel_text::PlayTap;
using panel_text::T;
using panel_text::Write;
using panel_text::WritePath;

namespace {

// A trophy row, a done task and one in progress each keep their hue (blue,
// grey, green) in a shade dark enough to read on the rows' paper: the sky
// blue, silver and leaf green they once had read at 1.8 to 2.9:1 there.
constexpr engine::Color kTrophyColour = ui::kDeepBlueText;
constexpr engine::Color kRowColour{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
constexpr engine::Color kCompletedColour{88 / 255.0f, 88 / 255.0f, 88 / 255.0f, 1};
constexpr engine::Color kInProgressColour{28 / 255.0f, 100 / 255.0f, 28 / 255.0f, 1};
// UpdateSadok puts the list back at this height after each refill, whatever height it had before.
constexpr float kSadokWrapY = 207.5f;
// These two fives are ids of different things: this one is compared with a task's BaseId, the next
// is looked up in the reel catalogue.
constexpr int kRotanQuestBase = 5;
constexpr int kRotanPrizeReel = 5;

// Either half may be null, since PairAt leaves out a label it does not find, so both are tested.
void Colour(LabelPair pair, engine::Color colour) {
  if (pair.text) pair.text->color = colour;
  if (pair.rtlText) pair.rtlText->color = colour;
}

// Switches both halves alike. The calls here pass false; to show a pair, Write is used instead,
// because true would put the label and its right-to-left twin on screen together.
void Show(LabelPair pair, bool shown) {
  if (pair.text) pair.text->Object().SetActive(shown);
  if (pair.rtlText) pair.rtlText->Object().SetActive(shown);
}

// Two lines: the fish's name, then length / weight / experience. The weight is not kept with the
// fish but worked out from its species and length.
std::string FishLabel(const SadokItem& fish) {
  return T(FD::FishArray.ById(fish.FishId).Name) + "\n" + StaticUtils::PrintLength(fish.FishLenght) + " / " +
         StaticUtils::PrintWeight(fish.FishId, fish.FishLenght) + " / " + std::to_string(fish.Exp) + " " + T("EXPS2");
}

}  // namespace

// Redraws the whole keepnet page from the saved data. UserSadok must hold a value by now, and
// nothing is touched until found_ is set.
void PlayerPanelController::UpdateSadok() {
  if (!found_) return;
  const Sadok& sadok = GameManager::gUserData.UserSadok.value();
  const bool empty = sadok.aItems.empty();
  if (empty) {
    Write({txtNoSadokItem, txtNoSadokItemPro}, T("NO_ONE_SADOK_ITEMS"), false);
  } else {
    Show({txtNoSadokItem, txtNoSadokItemPro}, false);
  }
  for (engine::GameObject* footer : lblSadokFooterObjects) footer->SetActive(!empty);
  // The footer pair is written in the language's own label; show only that one again.
  if (!empty) Write(PairAt(*panelSadok, "lblSadokFooter"), T("SADOK_COMMENT"), false);
  txtSadokCnt->text = std::to_string(sadok.aItems.size());
  const float capacity = StaticUtils::GetSadokRealLen();

  // Newest first: the kept fish are stored oldest first.
  std::vector<SadokItem> rows(sadok.aItems.rbegin(), sadok.aItems.rend());
  // Total over the kept fish, each weight derived from length and the species' WeightRate. It ends
  // up in the header below.
  float weight = 0;
  for (const SadokItem& fish : rows) weight += StaticUtils::GetFishWeight(fish.FishLenght, FD::FishArray.ById(fish.FishId).WeightRate);
  // The template owns a copy of the reversed list, because it can outlive this call and the local
  // vector with it. With three kept fish, index 0 is the one stored last, at position 2.
  sadokWrap->SetRowTemplate([this, rows](engine::GameObject& row, int index) {
    ui::Build(row, PlayerPanelLayout::SadokRow());
    const SadokItem fish = rows[static_cast<std::size_t>(index)];
    const std::string label = FishLabel(fish);
    const LabelPair text = PairAt(row, "Text");
    Write(text, label, false);
    text.text->color = fish.IsGross ? kTrophyColour : kRowColour;
    row.Find("Image")->GetComponent<engine::Image>()->sprite = GameManager::GetFishSprite(fish.FishId);
    // At alpha 0.01 this image is all but invisible; it gives the row a surface to go with the
    // button added next.
    row.AddComponent<engine::Image>("").color = engine::Color{1, 1, 1, 0.01f};
    // Fish and label are captured by value: the tap comes long after this callback has returned
    // and its locals are gone.
    row.AddComponent<engine::Button>().onClick.Add([this, fish, label] { OpenReleaseConfirm(fish, label); });
  });
  // Set after the template, so that the rows this count asks for are built from the new list and
  // not from the previous one.
  sadokWrap->SetRowCount(static_cast<int>(rows.size()));
  sadokWrap->Object().geometry.position.y = kSadokWrapY;
  // The header joins the net's capacity as a length, its fullness in percent and, after a comma,
  // the summed weight.
  Write(PairAt(*panelSadok, "lblSadokHeader"),
        FillPlaceholders(T("SADOK_STAT"), {{"{1}", StaticUtils::PrintLengthMeterFloat(capacity)},
                                           {"{2}", std::to_string(StaticUtils::GetSadokFullness())}}) +
            ", " + StaticUtils::PrintWeightSum(weight),
        false);
}

// Fills the confirmation with the tapped fish and remembers nothing but its Id. The keepnet stays
// as it is until ReleaseFish looks that Id up again.
void PlayerPanelController::OpenReleaseConfirm(const SadokItem& fish, const std::string& label) {
  PlayTap();
  const std::string window = "bg_layer/bg_panel/";
  WritePath(*ConfirmWindow, window + "Comment", label, false);
  ConfirmWindow->Find(window + "Image")->GetComponent<engine::Image>()->sprite = GameManager::GetFishSprite(fish.FishId);
  SelectedSadokItemId = fish.Id;
  ConfirmWindow->SetActive(true);
}

// The order matters: the fish is taken out first, then counted, then the button and page are
// redrawn from the shortened keepnet, and the prize is decided from the new total.
void PlayerPanelController::ReleaseFish() {
  panel_text::Play("Water2");
  // In any other scene the player gets a message and the method ends before the keepnet or the
  // statistics change.
  if (GameManager::GetCurrentSceneName() != GameManager::SCENE_FISHING_PLACE) {
    GameManager::CreateMessage(T("MSG_CANNOT_RELEASE_FISH"));
    return;
  }
  ConfigData& user = GameManager::gUserData;
  Sadok& sadok = user.UserSadok.value();
  if (!StaticUtils::TakeKeptFish(sadok, SelectedSadokItemId)) {
    // The fish left the keepnet while the confirmation was open: nothing to release.
    if (ConfirmWindow) ConfirmWindow->SetActive(false);
    return;
  }
  Statistics& stats = user.UserStatistics.value();
  stats.iTotalFishReleased += 1;
  // Fullness is asked for again after the removal, so the button agrees with the page redrawn
  // next.
  UpdateSadokButton(std::to_string(StaticUtils::GetSadokFullness()) + "%");
  UpdateSadok();
  if (ConfirmWindow) ConfirmWindow->SetActive(false);
  for (int step : StatisticsManager::stepPrizeRelease) {
    // The total grows by one per release, so it equals a given step just once, on the release that
    // reaches it. UserPrizeRelease holds the last step paid and keeps a step from being paid
    // twice.
    if (user.UserPrizeRelease < step && stats.iTotalFishReleased == step) {
      user.UserPrizeRelease = step;
      // The division comes first and is whole-numbered if step is an int, as the loop makes it:
      // step 50 with UserRates 3 gives 3 * 5 = 15 coins.
      const int prize = user.UserRates * (step / 10);
      user.UserMoney += static_cast<float>(prize);
      ShowBigMessage(FillPlaceholders(T("MSG_PRIZE_RELEASE"), {{"{1}", std::to_string(step)}, {"{2}", std::to_string(prize)}}),
                     MESSAGE_TYPE_PRIZE_RELEASE);
      ConfigManager::SaveConfig();
      break;
    }
  }
  // Reached with or without a prize, so the removal and the new count are stored either way.
  ConfigManager::SaveConfig();
}

// Redraws the tasks page; UserQuest must hold a value. The notice for an empty list is hidden or
// written first, then the rows are rebuilt, down to none.
void PlayerPanelController::UpdateQuest() {
  if (!found_) return;
  const auto& quests = GameManager::gUserData.UserQuest.value();
  if (!quests.empty()) {
    Show({txtNoActiveQuest, txtNoActiveQuestPro}, false);
  } else {
    Write({txtNoActiveQuest, txtNoActiveQuestPro}, T("LABEL_NO_ACTIVE_QUEST"), false);
  }
  // Oldest first: the tasks are stored newest first.
  std::vector<Quest> cards(quests.rbegin(), quests.rend());
  // The cards are captured by copy for the same reason as the keepnet rows: the list may call this
  // after UpdateQuest has returned.
  questsWrap->SetRowTemplate([cards](engine::GameObject& row, int index) {
    ui::Build(row, PlayerPanelLayout::QuestRow());
    const Quest& quest = cards[static_cast<std::size_t>(index)];
    // Numbered by place in the reversed list, so "#1" is the oldest task still held, and the
    // numbers shift when tasks go.
    row.Find("Num")->GetComponent<engine::Label>()->text = "#" + std::to_string(index + 1);
    const std::string fish = T(FD::FishArray.ById(quest.TargetFish).Name);
    // A minimum length of 0 or less means any size counts. The text with a length takes it as {2},
    // which moves the two counts on to {3} and {4}; the placeholder lists must follow their own
    // text.
    const std::string target =
        quest.TargetMinLenght <= 0
            ? FillPlaceholders(T("LBL_QUEST_TARGET_3"), {{"{1}", fish},
                                                         {"{2}", std::to_string(quest.Count)},
                                                         {"{3}", std::to_string(quest.TargetCount)}})
            : FillPlaceholders(T("LBL_QUEST_TARGET_4"),
                               {{"{1}", fish},
                                {"{2}", StaticUtils::PrintLength(static_cast<float>(quest.TargetMinLenght))},
                                {"{3}", std::to_string(quest.Count)},
                                {"{4}", std::to_string(quest.TargetCount)}});
    std::string prize;
    // A task of this base promises the reel by name until RotanQuestCompleted() is true; after
    // that it shows its PrizeMoney like the tasks of other bases.
    if (quest.BaseId == kRotanQuestBase && !StaticUtils::RotanQuestCompleted()) {
      prize = FillPlaceholders(T("LBL_QUEST_PRIZE_1"), {{"{1}", T(ReelData::ReelArray.ById(kRotanPrizeReel).Name)}});
    } else {
      const std::string coins = std::to_string(quest.PrizeMoney) + " " +
                                StaticUtils::TranslateNumbers(quest.PrizeMoney, T("CNT_COIN_1"), T("CNT_COIN_2"), T("CNT_COIN_5"));
      prize = FillPlaceholders(T("LBL_QUEST_PRIZE_1"), {{"{1}", coins}});
    }
    WritePath(row, "Target",
              T("LOCATION_NAME_" + std::to_string(quest.BaseId)) + "\n" + target + ". \n" + prize + ". ", false);
    const LabelPair status = PairAt(row, "Status");
    // One flag picks both the colour and the wording, so the two cannot disagree.
    const bool done = quest.Count == quest.TargetCount;
    Colour(status, done ? kCompletedColour : kInProgressColour);
    Write(status, T(done ? "LBL_QUEST_COMPLETED" : "LBL_QUEST_INPROGRESS"), false);
  });
  questsWrap->SetRowCount(static_cast<int>(cards.size()));
}
