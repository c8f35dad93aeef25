// The person panel's main page (with the nickname), statistics, skills and prizes.

#include <unicode/uchar.h>

#include <algorithm>

#include "catalogs/FD.h"
#include "catalogs/TransportData.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "panel/PlayerPanelController.h"
#include "panel/PlayerPanelLayout.h"
#include "persistence/ConfigManager.h"
#include "rules/Counters.h"
#include "rules/FishEconomics.h"
#include "rules/NumberFormat.h"
#include "rules/RunningSums.h"
#include "rules/Rounding.h"
#include "rules/Skills.h"
#include "rules/Tournament.h"
#include "rules/UnitLabels.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"
#include "text/Utf8.h"

using panel_text::PairAt;
using panel_text::PlayTap;
using panel_text::T;
using panel_text::Write;
using panel_text::WritePath;

namespace {

constexpr std::size_t kNicknameUnits = 25;  // UTF-16 units, as the name is measured
constexpr engine::Color kLearnedColour{0, 129 / 255.0f, 1, 1};
constexpr engine::Color kNotEnoughColour{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};

struct CodePoint {
  char32_t value;
  std::size_t length;  // bytes
};

// The code points of well-formed UTF-8; a malformed byte is skipped, so the
// stored name is always well formed.
std::vector<std::pair<std::string, char32_t>> CodePoints(std::string_view text) {
  // Each entry keeps a character's bytes next to its value: the value is for testing, the bytes
  // are for putting the text together again unchanged.
  std::vector<std::pair<std::string, char32_t>> points;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t n = Utf8SequenceLength(text, at);
    // Stepping one byte keeps the loop moving and lets it pick up again at the next sequence that
    // is well formed.
    if (n == 0) {
      ++at;
      continue;
    }
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    char32_t c = 0;
    // The masks strip the UTF-8 length marks and the shifts join what is left, six bits per
    // following byte. For the two bytes C3 A9 that is (0x03 << 6) | 0x29 = 0xE9. The default
    // branch reads four bytes, so it relies on a sequence length of at most 4.
    switch (n) {
      case 1: c = b(0); break;
      case 2: c = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F); break;
      case 3: c = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F); break;
      default: c = ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F); break;
    }
    points.emplace_back(std::string(text.substr(at, n)), c);
    at += n;
  }
  return points;
}

// The result lives in one static string that the next call overwrites. Use or copy it at once, and
// do not hold two results side by side.
const std::string& CoinWord(int n) {
  static std::string word;
  word = StaticUtils::TranslateNumbers(n, T("CNT_COIN_1"), T("CNT_COIN_2"), T("CNT_COIN_5"));
  return word;
}

}  // namespace

// Trims white space at both ends, then keeps as many whole characters as fit the limit. Trimming
// comes first so that leading blanks do not use up the allowance. A name of nothing but blanks
// leaves first equal to last and gives an empty string.
std::string PlayerPanelController::NicknameToStore(std::string_view value) {
  auto points = CodePoints(value);
  std::size_t first = 0, last = points.size();
  while (first < last && u_isUWhiteSpace(static_cast<UChar32>(points[first].second))) ++first;
  while (last > first && u_isUWhiteSpace(static_cast<UChar32>(points[last - 1].second))) --last;
  std::string name;
  std::size_t units = 0;
  for (std::size_t i = first; i < last; ++i) {
    // Characters from 0x10000 up take a surrogate pair in UTF-16, hence two units.
    const std::size_t width = points[i].second >= 0x10000 ? 2 : 1;
    // A character is never split: after 24 units a two-unit one would make 26, so the name ends at
    // 24. The loop stops there instead of trying narrower characters further on, which would leave
    // a gap in the name.
    if (units + width > kNicknameUnits) break;
    units += width;
    name += points[i].first;
  }
  return name;
}

// What is stored is the cleaned name, which may be shorter than the typed one or empty.
void PlayerPanelController::OnNicknameEndEdit(const std::string& value) {
  const std::string name = NicknameToStore(value);
  engine::Log::Write("Nickname saved: " + name);
  ConfigData& user = GameManager::gUserData;
  user.UserNickname = name;
  // A running tournament carries its own copy of the player's name, so it is changed along with
  // the profile. The running check also guards the access to currentTour. Saving comes last to
  // store both.
  if (StaticUtils::IsTournamentRunning()) user.currentTour->Player.Name = name;
  ConfigManager::SaveConfig();
}

// Refills the main page from the saved data: nickname fields first, then captions, then values.
void PlayerPanelController::UpdatePersonInfo() {
  if (!found_) return;
  const ConfigData& user = GameManager::gUserData;
  // Arabic and Hebrew, the latter under its older code IW. This picks which of the two nickname
  // fields is visible.
  const bool rtl = user.UserLanguage == "AR" || user.UserLanguage == "IW";
  inputNicknamePro->Object().SetActive(rtl);
  inputNickname->Object().SetActive(!rtl);
  // Both fields get the name, the hidden one too, so they hold the same text whichever is shown.
  inputNickname->SetText(user.UserNickname);
  inputNicknamePro->SetText(user.UserNickname);
  const engine::GameObject& main = *personPages[0];
  WritePath(main, "lblNickname", T("PLAYER_NICKNAME"), true);
  for (engine::TextInput* input : {inputNickname, inputNicknamePro}) {
    WritePath(input->Object(), "lblNicknamePlaceholder", T("PLAYER_NICKNAME_LABEL"), true);
    // The hint inside the field shows only while it is empty.
    if (!user.UserNickname.empty()) {
      // Hidden after the hint was written, since writing a pair is what brings one of its labels
      // up. Both names are covered whatever the language, and a missing label is passed over.
      for (const char* name : {"lblNicknamePlaceholder", "lblNicknamePlaceholderPro"}) {
        if (engine::GameObject* hint = input->Object().Find(name)) hint->SetActive(false);
      }
    }
  }
  WritePath(main, "lblNicknameHint", T("PLAYER_NICKNAME_HINT"), false);

  const std::pair<const char*, const char*> captions[] = {{"txtLevel", "USER_LEVEL"},   {"txtExp", "USER_EXP"},
                                                          {"txtMoney", "USER_MONEY"},   {"txtKlad", "USER_KLAD"},
                                                          {"txtTransport", "USER_TRANSPORT"},
                                                          {"txtHouses", "USER_HOUSES"}};
  for (const auto& [name, key] : captions) WritePath(*oPersonInfo, name, T(key) + ":", true);

  WritePath(*oPersonInfo, "txtLevelValue", std::to_string(user.UserLevel), false);
  WritePath(*oPersonInfo, "txtExpValue", std::to_string(user.UserExp), false);
  // The amount is printed with two decimals, but the word for coins needs a whole number to agree
  // with: 1.40 shows as "1.40" with the word form for 1.
  const int moneyWhole = StaticUtils::RoundHalfToEven(user.UserMoney);
  WritePath(*oPersonInfo, "txtMonetValue", StaticUtils::FormatNumber(user.UserMoney, "0.00") + " " + CoinWord(moneyWhole),
            false);
  // Same split as for the money: the shortest text of the exact sum, with a word chosen by the
  // rounded one.
  const int pearlsWhole = StaticUtils::RoundHalfToEven(user.UserKladSum);
  WritePath(*oPersonInfo, "txtKladValue",
            engine::ShortestText(user.UserKladSum) + " " +
                StaticUtils::TranslateNumbers(pearlsWhole, T("CNT_PEARL_1"), T("CNT_PEARL_2"), T("CNT_PEARL_5")),
            false);
  const Property& property = user.UserProperty.value();
  std::string transport = "-";
  // An id below 1 stands for no transport and must not reach the catalogue lookup; the dash then
  // stays.
  if (property.TransportId >= 1) transport = T(TransportData::TransportArray.ById(property.TransportId).Name);
  // The plane is a flag of its own beside TransportId. It replaces the dash when there is nothing
  // else and otherwise follows the other name after a comma.
  if (user.HasAirplan) transport = transport == "-" ? T("TRANSPORT_NAME_4") : transport + ", " + T("TRANSPORT_NAME_4");
  WritePath(*oPersonInfo, "txtTransportValue", transport, false);
  std::string houses;
  // Ids 3 and 7 give "3, 7". Without houses the text is empty, not a dash as for transport.
  for (int id : property.HouseLocationIds) houses += (houses.empty() ? "" : ", ") + std::to_string(id);
  WritePath(*oPersonInfo, "txtHousesValue", houses, false);
}

void PlayerPanelController::UpdateStat() {
  if (!found_) return;
  const auto& stats = GameManager::gUserData.UserStatistics.value().aFishStatistics;
  // Unlike the keepnet and task rows, this template refers to the list inside gUserData itself. It
  // reads the values of the moment a row is built, so after that list is shortened or replaced
  // UpdateStat has to run again before more rows are made.
  statWrap->SetRowTemplate([&stats](engine::GameObject& row, int index) {
    ui::Build(row, PlayerPanelLayout::StatRow());
    const StatisticsFish& record = stats[static_cast<std::size_t>(index)];
    row.Find("Image")->GetComponent<engine::Image>()->sprite = GameManager::GetFishSprite(record.FishId);
    WritePath(row, "Text", T(FD::FishArray.ById(record.FishId).Name), false);
    row.Find("CountBg/Count")->GetComponent<engine::Label>()->text = std::to_string(record.Count);
    WritePath(row, "MaxBg/Max", StaticUtils::PrintLength(record.MaxLength), false);
    // There is no recorded weight: it is computed from the longest catch of that species.
    WritePath(row, "MaxW/Max", StaticUtils::PrintWeight(record.FishId, record.MaxLength), false);
  });
  statWrap->SetRowCount(static_cast<int>(stats.size()));
}

namespace {

// What one skill row needs. The price is the number of pearls still missing to the next level, and
// atMax says there is no further level to buy.
struct SkillRowTexts {
  std::string name;
  std::string desc;
  int price;
  bool atMax;
};

// The skill number is the row's index and the same one LearnSkill takes: 0 rod, 1 economy, 2
// keepnet, anything else pearls. The three places must keep this numbering.
SkillRowTexts SkillTexts(int skill) {
  const ConfigData& user = GameManager::gUserData;
  switch (skill) {
    case 0:
      // The rod skill has a single purchase that fills it to 100: at 30 the price is 70, at 100 it
      // is 0 and the skill is learned.
      return {T("SKILL_ROD_NAME"), T("SKILL_ROD_DESC"), 100 - user.SkillFastRod, user.SkillFastRod == 100};
    case 1:
    case 2: {
      // These two skills share one step table and differ just in the counter they read and the
      // prefix of their text keys.
      const int value = skill == 1 ? user.SkillEkonomy : user.SkillSadok;
      const std::string prefix = skill == 1 ? "SKILL_EKONOMY_" : "SKILL_SADOK_";
      const int level = StaticUtils::GetSimpleSkillLevel(value);
      // The maximum is tested by equality with the table's last step. That works because
      // LearnSkill adds exactly the remaining amount and so lands on a step.
      const bool atMax = value == StaticUtils::simpleSkill.back();
      const std::string levelText = std::to_string(level);
      // Ten percent per level: level 3 reads as 30.
      const std::string percent = std::to_string(level * 10);
      return {FillPlaceholders(T(prefix + "NAME"), {{"{1}", levelText}}),
              atMax ? T(prefix + "DESC_MAX") : FillPlaceholders(T(prefix + "DESC"), {{"{1}", percent}}),
              StaticUtils::GetSimpleSkillRemaining(value), atMax};
    }
    default: {
      const int level = StaticUtils::GetPearlSkillLevel(user.SkillPearls);
      const bool atMax = user.SkillPearls == StaticUtils::stepLuck.back();
      const std::string levelText = std::to_string(level);
      return {FillPlaceholders(T("SKILL_PEARLS_NAME"), {{"{1}", levelText}}),
              atMax ? T("SKILL_PEARLS_DESC_MAX") : FillPlaceholders(T("SKILL_PEARLS_DESC"), {{"{1}", levelText}}),
              StaticUtils::GetPearlSkillRemaining(user.SkillPearls), atMax};
    }
  }
}

// A price's pearl stands where its number ends: after a left-to-right text,
// before a right-to-left one. The layout hangs the text's box and the pearl
// from their parent's right edge, the pearl on the right; for a text written
// by the right-to-left twin the two swap places inside the span they share.
void PutPearlBeside(engine::GameObject& pearl, const LabelPair& price) {
  // Both labels of the pair must exist here; neither is tested for null.
  engine::GameObject* parts[] = {&pearl, &price.text->Object(), &price.rtlText->Object()};
  // The direction is read from which label is active, so the price has to be written before this
  // is called.
  const bool rightToLeft = price.rtlText->Object().ActiveSelf();
  const bool pearlOnTheRight = pearl.geometry.position.x > price.text->Object().geometry.position.x;
  // Equal flags mean the pearl is on the wrong side. When they differ the parts already stand
  // right, so repeated refreshes do not swap them back and forth.
  if (rightToLeft != pearlOnTheRight) return;
  float left = 1e9f, right = -1e9f;
  for (const engine::GameObject* o : parts) {
    // Position x is a part's right edge, so its left edge is x minus the width.
    left = std::min(left, o->geometry.position.x - o->geometry.size.x);
    right = std::max(right, o->geometry.position.x);
  }
  // Mirrors each part inside the span. A pearl at x -10, width 40, and a text at x -60, width 100,
  // span -160 to -10: the pearl moves to -160 - 10 + 10 + 40 = -120 and the text to -10. The pearl
  // now lies left, and a second pass restores the old places.
  for (engine::GameObject* o : parts) o->geometry.position.x = left + right - o->geometry.position.x + o->geometry.size.x;
}

void Colour(LabelPair pair, engine::Color colour) {
  if (pair.text) pair.text->color = colour;
  if (pair.rtlText) pair.rtlText->color = colour;
}

}  // namespace

// Puts each of the four rows in one of three states: learned, affordable with a button, or short
// of pearls with the missing number. The button and the Count text are never up together.
void PlayerPanelController::UpdateSkills() {
  if (!found_) return;
  const ConfigData& user = GameManager::gUserData;
  WritePath(*personPages[3], "txtSkillHeader", T("SKILL_HEADER"), true);
  txtPearlsCount->text = engine::ShortestText(user.UserKladSum);
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& row = *oSkillRows[i];
    const SkillRowTexts texts = SkillTexts(i);
    WritePath(row, "Name", texts.name, true);
    WritePath(row, "Desc", texts.desc, false);
    engine::GameObject* button = row.Find("Button");
    const LabelPair count = PairAt(row, "Count");
    // The pearl stands beside a missing number of pearls, not beside "learned".
    row.Find("CountPearl")->SetActive(!texts.atMax && user.UserKladSum < static_cast<float>(texts.price));
    if (texts.atMax) {
      button->SetActive(false);
      Colour(count, kLearnedColour);
      Write(count, T("SKILL_LEARNED"), false);
    } else if (user.UserKladSum >= static_cast<float>(texts.price)) {
      WritePath(*button, "Text", FillPlaceholders(T("SKILL_LEARN"), {{"{1}", std::to_string(texts.price)}}), false);
      // After the text is written, because the pearl's side depends on which label that made
      // active.
      PutPearlBeside(*button->Find("Pearl"), PairAt(*button, "Text"));
      button->SetActive(true);
      // Nothing is written to Count in this state, so both its labels are switched off by hand to
      // clear an earlier "learned" or "missing" text.
      count.text->Object().SetActive(false);
      count.rtlText->Object().SetActive(false);
    } else {
      button->SetActive(false);
      Colour(count, kNotEnoughColour);
      // Cutting the fraction off the sum rounds the shortage up: with 7.5 pearls and a price of 10
      // it shows 3, since 2 more would not be enough.
      const int missing = texts.price - static_cast<int>(user.UserKladSum);
      Write(count, FillPlaceholders(T("SKILL_LEARN_NOT_ENOUGH"), {{"{1}", std::to_string(missing)}}), false);
      PutPearlBeside(*row.Find("CountPearl"), count);
    }
  }
}

// Buys the next level of a skill, saves, redraws the rows and opens the message panel.
void PlayerPanelController::LearnSkill(int skill) {
  PlayTap();
  ConfigData& user = GameManager::gUserData;
  std::string message = T("SKILL_SUCCESS");
  if (skill == 0) {
    // As the game always did: the button shows only when the pearls suffice, so the price is not checked again.
    user.UserKladSum = StaticUtils::LessAmount(user.UserKladSum, static_cast<float>(100 - user.SkillFastRod));
    // Set after the payment, which is worked out from the old value; the other way round the price
    // would be 0.
    user.SkillFastRod = 100;
    message += " " + T("SKILL_FINISHED");
  } else {
    // Taken before the counter changes, as it is derived from that counter.
    const int price = SkillTexts(skill).price;
    // A reference, so the addition below goes straight into the saved data.
    int& value = skill == 1 ? user.SkillEkonomy : skill == 2 ? user.SkillSadok : user.SkillPearls;
    value += price;
    user.UserKladSum = StaticUtils::LessAmount(user.UserKladSum, static_cast<float>(price));
    const int last = skill == 3 ? StaticUtils::stepLuck.back() : StaticUtils::simpleSkill.back();
    // The same test SkillTexts uses for atMax, so the message and the redrawn row agree.
    if (value == last) message += " " + T("SKILL_FINISHED");
  }
  ConfigManager::SaveConfig();
  // The purchase lowers the pearls that all four rows are compared with, so the whole page is
  // redrawn, not just the row bought.
  UpdateSkills();
  Write({txtSkillMessage, txtSkillMessagePro}, message, false);
  oPanelMessage->SetActive(true);
}

namespace {

// Badges run from 0 to 5 without a range check. The order of this array has to match prizeBadges
// and the cases in ShowPrizeMessage.
int PrizeCounter(int badge) {
  const ConfigData& user = GameManager::gUserData;
  const int counters[6] = {user.UserPrizeFish,   user.UserPrizeCount,  user.UserPrizeQuest,
                           user.UserPrizePearls, user.UserPrizeOnline, user.UserPrizeRelease};
  return counters[badge];
}

}  // namespace

void PlayerPanelController::UpdatePrizes() {
  for (int i = 0; i < 6; ++i) {
    // Badges are tested one at a time, as this method does not look at found_.
    if (prizeBadges[i] == nullptr) continue;
    const int counter = PrizeCounter(i);
    // A counter of 0 means no prize of that kind yet, and its badge stays hidden.
    prizeBadges[i]->SetActive(counter > 0);
    prizeBadges[i]->Find("Text")->GetComponent<engine::Label>()->text = std::to_string(counter);
  }
}

// Shows the text for a badge again from its saved counter; nothing is paid or changed here.
void PlayerPanelController::ShowPrizeMessage(int badge) {
  const int n = PrizeCounter(badge);
  const std::string count = std::to_string(n);
  std::string text;
  switch (badge) {
    case 0:
      text = FillPlaceholders(T("MSG_PRIZE_FISH_TYPE"), {{"{1}", count}, {"{2}", std::to_string(StaticUtils::CountCoinsForFishType(n))}});
      break;
    case 1:
      text = FillPlaceholders(T("MSG_PRIZE_FISH_COUNT"),
                              {{"{1}", count}, {"{2}", std::to_string(StaticUtils::CountCoinsForFishCount(n))}});
      break;
    // The counter fills both places: for 10 tasks the text gets 10 twice.
    case 2: text = FillPlaceholders(T("MSG_PRIZE_QUEST"), {{"{1}", count}, {"{2}", count}}); break;
    case 3: text = FillPlaceholders(T("MSG_PRIZE_PEARLS"), {{"{1}", count}}); break;
    case 4: {
      const std::string days = StaticUtils::TranslateNumbers(n, T("CNT_DAY_1"), T("CNT_DAY_2"), T("CNT_DAY_5"));
      text = FillPlaceholders(T("MSG_PRIZE_ONLINE"), {{"{1}", count}, {"{2}", days}});
      break;
    }
    default: text = FillPlaceholders(T("MSG_PRIZE_RELEASE"), {{"{1}", count}, {"{2}", std::to_string(n / 10)}}); break;
  }
  // Message types are one above the badge numbers: badges 0 to 5 become 1 to 6.
  ShowBigMessage(text, badge + 1);
}
