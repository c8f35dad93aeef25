// The catch sequence at the fishing place: what one landed fish records, pays
// and shows, step by step, and the rating dialog it prepares.

#include <gtest/gtest.h>

#include "CatchFixture.h"
#include "catalogs/RodData.h"
#include "rules/FishEconomics.h"
#include "rules/Rounding.h"
#include "rules/Skills.h"
#include "rules/UnitLabels.h"
#include "text/FillPlaceholders.h"
#include "support/JoinedTournament.h"
#include "text/tables/StoreAddress.h"

namespace fishtest {
namespace {

class Catch : public CatchPlace {};

Quest Task(int base, int fish, int minLength, int target, int prize) {
  Quest q;
  q.BaseId = base;
  q.TargetFish = fish;
  q.TargetMinLenght = minLength;
  q.TargetCount = target;
  q.PrizeMoney = prize;
  return q;
}

TEST_F(Catch, ShareButtonOnANewRecordAndTheTrophyMarkerOtherwise) {
  struct Step {
    float length;
    bool share;
    bool trophy;
  };
  // The pike-perch's trophy length is 50 cm.
  const Step steps[] = {{55, false, true},   // a first catch is no record
                        {60, true, false},   // a record: the marker stays hidden beside the share
                        {30, false, false},  // neither
                        {50, false, true}};  // a trophy at exactly its length
  for (const Step& s : steps) {
    SCOPED_TRACE(s.length);
    Land(FD::SUDAK, s.length);
    EXPECT_EQ(Active("btnShareFish"), s.share);
    EXPECT_EQ(Active("imgIsGross"), s.trophy);
    EXPECT_TRUE(Active("oSuccessPanel"));
  }
  EXPECT_TRUE(Played("FishSplash@1.000000"));
  EXPECT_EQ(User().UserStatistics->iTotalFishCount, 4);
  // The sequence ends with the rod back in hand.
  EXPECT_EQ(FishingManager::fishingState, State::RodTaked);
  EXPECT_TRUE(RodPose("Taked"));
  EXPECT_TRUE(Active("btnRodOff"));
}

TEST_F(Catch, ExperienceOfAFeederAndAFloatCatch) {
  AtLevel(50);
  const int base = StaticUtils::GetExp(FD::SUDAK, 45);
  ASSERT_GE(base, 3);
  const int before = User().UserExp;
  Land(FD::SUDAK, 45, Type::Feeder);
  EXPECT_EQ(fm->iLastAddedExp, base);
  Land(FD::SUDAK, 45, Type::Poplavok);
  EXPECT_EQ(fm->iLastAddedExp, catch_rules::ExperienceWithRodBonus(base, false));
  EXPECT_GT(fm->iLastAddedExp, base);
  EXPECT_EQ(User().UserExp, before + base + fm->iLastAddedExp);
}

TEST_F(Catch, PearlsFromTheFifthFishByTheDrawAndTheSkill) {
  User().UserRates = 3;
  Statistics& stats = *User().UserStatistics;

  // Fewer than five fish ever: no draw at all.
  stats.iTotalFishCount = 3;
  Land(FD::UKLEJKA, 12);
  EXPECT_TRUE(draws.asked.empty());
  EXPECT_FALSE(Active("imgIsKlad"));

  // A chance of 1 at skill level 0 never finds: the lowest draw is 1.
  stats.iTotalFishCount = 10;
  draws.Next(1);
  Land(FD::KRASNOPERKA, 12);
  ASSERT_EQ(draws.asked, (std::vector<std::string>{"int 1..100"}));
  EXPECT_FALSE(Active("imgIsKlad"));
  EXPECT_EQ(User().UserKladCount, 0);

  // Pearl skill level 1 makes the chance 2; a count of 1 gives one piece
  // without a second draw, a count of 2 draws from 1 to 1.
  User().SkillPearls = StaticUtils::stepLuck[1];
  draws.asked.clear();
  draws.Next(1);
  Land(FD::UKLEJKA, 12);
  EXPECT_EQ(draws.asked, (std::vector<std::string>{"int 1..100"}));
  EXPECT_TRUE(Active("imgIsKlad"));
  EXPECT_EQ(Text("txtKladAmount"), "3");
  EXPECT_TRUE(BigMessageShown());
  EXPECT_EQ(BigMessage(), GameManager::GetTranslate("MSG_FIRST_KLAD"));
  EXPECT_EQ(stats.iTotalPearls, 3);
  EXPECT_EQ(User().UserPrizePearls, 0);
  // "AddCoins" comes a second later.
  EXPECT_FALSE(Played("AddCoins@1.000000"));
  Seconds(1.1);
  EXPECT_TRUE(Played("AddCoins@1.000000"));

  PlayerPanelController::Instance->HideBigMessage();
  draws.asked.clear();
  draws.Next(1).Next(1);
  const float money = User().UserMoney;
  Land(FD::KRASNOPERKA, 12);
  EXPECT_EQ(draws.asked, (std::vector<std::string>{"int 1..100", "int 1..1"}));
  EXPECT_EQ(Text("txtKladAmount"), "3");
  EXPECT_FALSE(BigMessageShown());  // only the first find ever is told
  EXPECT_EQ(User().UserKladCount, 2);
  EXPECT_FLOAT_EQ(User().UserKladSum, 6);
  EXPECT_EQ(stats.iTotalPearls, 6);
  EXPECT_EQ(User().UserPrizePearls, 5);
  EXPECT_GE(User().UserMoney, money + 3);

  // A draw at the chance finds nothing and hides the marker of the last find.
  draws.Next(2);
  Land(FD::KRASNOPERKA, 12);
  EXPECT_FALSE(Active("imgIsKlad"));
}

TEST_F(Catch, WearOfTheGearInUseByFishSizeAndLevel) {
  Inventory& inv = *User().UserInventory;
  const auto feederRod = [&]() -> Rod& {
    for (Rod& rod : inv.aRods) {
      if (rod.Type == RodData::TypeFeeder && rod.Selected) return rod;
    }
    throw std::logic_error("no feeder rod in use");
  };
  const auto floatRod = [&]() -> Rod& {
    for (Rod& rod : inv.aRods) {
      if (rod.Type == RodData::TypePoplavok) return rod;
    }
    throw std::logic_error("no float rod");
  };
  User().UserLevel = 20;  // 1 - 0.1
  Land(FD::SUDAK, 30);    // small: 30 is not above 40
  EXPECT_FLOAT_EQ(feederRod().CountSmall, 0.9f);
  EXPECT_FLOAT_EQ(feederRod().CountBig, 0);
  Land(FD::SUDAK, 41);
  EXPECT_FLOAT_EQ(feederRod().CountBig, 0.9f);
  const Rod& rod = feederRod();
  EXPECT_FLOAT_EQ(rod.Iznos, FishingManager::GetIznos(0.9f, 0.9f, rod.Id, rod.ShopId > 0));
  EXPECT_FLOAT_EQ(rod.Iznos, (0.9f * 5 + 0.9f) * 100 / catch_rules::WearDivisor(rod.Id, rod.ShopId > 0));
  EXPECT_FLOAT_EQ(floatRod().CountSmall + floatRod().CountBig, 0);
  bool reelWorn = false;
  for (const Reel& reel : inv.aReels) {
    if (reel.SelectedFeeder) reelWorn = reel.CountBig > 0 && reel.CountSmall > 0;
  }
  EXPECT_TRUE(reelWorn);

  // From level 200 (100 with the accuracy soup) nothing wears.
  User().UserLevel = 200;
  Land(FD::SUDAK, 41);
  EXPECT_FLOAT_EQ(feederRod().CountBig, 0.9f);
  User().UserLevel = 100;
  User().UserSAccuracyEndTime = e.Time().LocalNow().ticks + engine::DateTime::kTicksPerSecond * 600;
  Land(FD::SUDAK, 41);
  EXPECT_FLOAT_EQ(feederRod().CountBig, 0.9f);
}

TEST_F(Catch, TaskCountsByTheRoundedLengthAndCompletionClearsTheBase) {
  AtLevel(3);
  User().UserQuest = std::vector<Quest>{Task(1, FD::SUDAK, 29, 3, 50), Task(1, FD::OKUN, 0, 5, 20),
                                        Task(2, FD::SUDAK, 0, 3, 30)};
  const Quest& q = (*User().UserQuest)[0];
  struct Step {
    float length;
    int count;
  };
  // Halves to even: 28.5 is 28, 29.5 is 30.
  const Step steps[] = {{28.5f, 0}, {28.6f, 1}, {29.5f, 2}};
  for (const Step& s : steps) {
    Land(FD::SUDAK, s.length);
    EXPECT_EQ(q.Count, s.count) << s.length;
    EXPECT_FALSE(Active("oQuest"));
  }
  EXPECT_EQ(PlayerPanelController::Instance->btnQuest->Find("Text")->GetComponent<engine::Label>()->text, "2");

  const float money = User().UserMoney;
  const int level = User().UserLevel;
  Land(FD::SUDAK, 40);
  EXPECT_TRUE(Active("oQuest"));
  EXPECT_TRUE(Active("oSuccessPanel"));  // the task panel opens over the catch
  EXPECT_EQ(PairText("oQuest/Title"), "Task completed!");
  EXPECT_EQ(PairText("oQuest/TargetText"), "Task: catch 3 fish of " +
                                               GameManager::GetTranslate(FD::FishArray[FD::SUDAK - 1].Name) +
                                               " species, at least " + StaticUtils::PrintLength(29) + " long");
  EXPECT_EQ(PairText("oQuest/PrizeText"), "Reward: 50 coins");
  EXPECT_EQ(Obj("oQuest").Find("PrizeImage")->GetComponent<engine::Image>()->sprite,
            GameManager::GetSpriteByName("sMoney"));
  EXPECT_EQ(Obj("oQuest").Find("TargetImage")->GetComponent<engine::Image>()->sprite,
            GameManager::GetFishSprite(FD::SUDAK));
  EXPECT_FLOAT_EQ(User().UserMoney, money + 50 + (User().UserLevel > level ? User().UserLevel : 0));
  // Every task of the base goes, also the unfinished one; the other base's stays.
  ASSERT_EQ(User().UserQuest->size(), 1u);
  EXPECT_EQ((*User().UserQuest)[0].BaseId, 2);
  EXPECT_EQ(User().UserQuestCount, 1);
  EXPECT_TRUE(Played("AddCoins@1.000000"));
  EXPECT_EQ(PlayerPanelController::Instance->btnQuest->Find("Text")->GetComponent<engine::Label>()->text, "");

  // Its "btnOk" closes it.
  Obj("oQuest").Find("btnOk")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(Active("oQuest"));
}

TEST_F(Catch, TheRotanTaskGivesItsReelAndTheTicketPrizeComesByTheDraw) {
  AtLevel(30);
  User().UserCurrentBase = 5;
  User().UserQuest = std::vector<Quest>{Task(5, FD::ROTAN, 0, 100, 0)};
  (*User().UserQuest)[0].Count = 99;
  const std::size_t reels = User().UserInventory->aReels.size();
  const float money = User().UserMoney;
  draws.Next(5);  // no ticket: only 0 to 4 give one
  TakeRod(Type::Feeder);
  const int saves = Saves();
  Land(FD::ROTAN, 10);
  EXPECT_EQ(User().UserInventory->aReels.size(), reels + 1);
  EXPECT_EQ(User().UserInventory->aReels[reels].Id, 5);
  EXPECT_EQ(PairText("oQuest/PrizeText"), "Reward: Shimanoid Sedona 4000");
  EXPECT_EQ(Obj("oQuest").Find("PrizeImage")->GetComponent<engine::Image>()->sprite, GameManager::GetReelSprite(5));
  EXPECT_FLOAT_EQ(User().UserMoney, money);  // the reel is the whole prize
  EXPECT_EQ(draws.asked, (std::vector<std::string>{"int 0..99"}));
  // The task list's refresh and the catch save.
  EXPECT_EQ(Saves(), saves + 2);

  // Another task, with the ticket drawn: the third base of the list.
  User().UserCurrentBase = 1;
  User().UserQuest = std::vector<Quest>{Task(1, FD::SUDAK, 0, 1, 40)};
  draws.asked.clear();
  draws.Next(4).Next(2);
  const int tickets = User().UserInventory->iTickets6;
  const int saves2 = Saves();
  Land(FD::SUDAK, 35);
  EXPECT_EQ(draws.asked, (std::vector<std::string>{"int 0..99", "int 0..7"}));
  EXPECT_EQ(User().UserInventory->iTickets6, tickets + 1);
  EXPECT_EQ(PairText("oQuest/PrizeText"),
            "Reward: 40 coins. You also receive a ticket to the " + GameManager::GetTranslate("LOCATION_NAME_6") +
                " base!");
  EXPECT_EQ(Saves(), saves2 + 3);  // the ticket, the task list, the catch
}

TEST_F(Catch, NoTicketBelowLevelFive) {
  AtLevel(4);
  User().UserQuest = std::vector<Quest>{Task(1, FD::SUDAK, 0, 1, 40)};
  Land(FD::SUDAK, 35);
  EXPECT_TRUE(Active("oQuest"));
  EXPECT_TRUE(draws.asked.empty());
}

class DailyBonus : public CatchPlace {
 protected:
  void At(int year, int month, int day) {
    e.Time().UseManualWallClock(engine::DateTime::FromFields(year, month, day, 12));
  }
};

TEST_F(DailyBonus, TheFirstCatchOfADayPaysTheStreak) {
  AtLevel(10);
  User().UserRates = 2;
  struct Case {
    const char* what;
    int year, month, day;
    int bonusDay, amount;
    bool shown;
    int streak;
    const char* key;
  };
  const Case cases[] = {
      {"across 31 December", 2027, 1, 1, 365, 7, true, 8, "DAILY_BONUS"},
      {"after a gap", 2027, 3, 10, 60, 7, true, 1, "DAILY_BONUS"},
      {"the same day of a later year", 2029, 3, 10, 69, 7, false, 7, ""},
      {"at the cap", 2027, 3, 10, 68, 50, true, 50, "DAILY_BONUS_MAX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.year, c.month, c.day);
    User().BonusDay = c.bonusDay;
    User().BonusAmount = c.amount;
    User().UserPrizeOnline = 0;
    Obj("oDailyBonus").SetActive(false);
    const float money = User().UserMoney;
    const float pearls = User().UserKladSum;
    Land(FD::SUDAK, 30);
    EXPECT_EQ(Active("oDailyBonus"), c.shown);
    EXPECT_EQ(User().BonusAmount, c.streak);
    if (!c.shown) {
      EXPECT_EQ(User().BonusDay, c.bonusDay);
      EXPECT_FLOAT_EQ(User().UserKladSum, pearls);
      continue;
    }
    EXPECT_EQ(User().BonusDay, catch_rules::DayOfYear(e.Time().LocalNow()));
    const int coins = c.streak * 2;
    EXPECT_FLOAT_EQ(User().UserMoney, money + static_cast<float>(coins));
    EXPECT_FLOAT_EQ(User().UserKladSum, pearls + 10);
    const std::string text = GameManager::GetTranslate(c.key);
    EXPECT_EQ(PairText("oDailyBonus/Text"),
              FillPlaceholders(text, {{"{1}", std::to_string(coins)}, {"{2}", "coins"}}));
    EXPECT_EQ(User().UserPrizeOnline, c.streak == 50 ? 50 : 0);
  }
  // Its "Button" closes it.
  Obj("oDailyBonus").SetActive(true);
  Obj("oDailyBonus").Find("Button")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(Active("oDailyBonus"));
}

TEST_F(DailyBonus, NoBonusInTheTutorialAndOnlinePrizesOnFives) {
  At(2027, 5, 5);
  User().UserTutorial = true;
  User().BonusDay = 0;
  Land(FD::SUDAK, 30);
  EXPECT_FALSE(Active("oDailyBonus"));
  EXPECT_EQ(User().BonusDay, 0);

  User().UserTutorial = false;
  for (int streak = 4; streak <= 10; ++streak) {
    User().BonusDay = catch_rules::DayOfYear(engine::DateTime::FromFields(2027, 5, 4));
    User().BonusAmount = streak - 1;
    Land(FD::SUDAK, 30);
    EXPECT_EQ(User().BonusAmount, streak);
    EXPECT_EQ(User().UserPrizeOnline, streak < 5 ? 0 : streak < 10 ? 5 : 10) << streak;
  }
}

TEST_F(Catch, TournamentScoreOnlyForItsFishAtItsBase) {
  const auto start = [](int type) { qmtest::JoinTournament(type, FD::SUDAK, 10000); };
  const int grams = StaticUtils::RoundHalfToEven(
      StaticUtils::GetFishWeight(45, FD::FishArray[FD::SUDAK - 1].WeightRate));
  const int small = StaticUtils::RoundHalfToEven(
      StaticUtils::GetFishWeight(30, FD::FishArray[FD::SUDAK - 1].WeightRate));

  start(2);
  Land(FD::SUDAK, 45);
  Land(FD::SUDAK, 30);
  Land(FD::OKUN, 30);  // another fish
  User().UserCurrentBase = 2;
  Land(FD::SUDAK, 45);  // another base
  User().UserCurrentBase = 1;
  EXPECT_EQ(User().currentTour->Player.Cnt, 2);
  EXPECT_EQ(User().currentTour->Player.Wht, grams + small);

  start(1);
  Land(FD::SUDAK, 45);
  Land(FD::SUDAK, 30);
  EXPECT_EQ(User().currentTour->Player.Wht, grams);
  EXPECT_EQ(User().currentTour->Player.Cnt, 0);

  start(3);
  Land(FD::SUDAK, 45);
  Land(FD::SUDAK, 30);
  EXPECT_EQ(User().currentTour->Player.Cnt, 2);
  EXPECT_EQ(User().currentTour->Player.Wht, 0);
}

TEST_F(Catch, LevelUpPaysTellsAndPreparesTheRatingAtEvenLevels) {
  struct Case {
    int newLevel;
    const char* bigMessage;  // nullptr: none
    bool rating;
  };
  TakeRod(Type::Feeder);
  const Case cases[] = {{2, nullptr, false},        {3, nullptr, false},       {4, nullptr, true},
                        {5, "MSG_LEVELUP_5", false}, {6, "MSG_LEVELUP_6", true}, {8, "MSG_LEVELUP_8", true},
                        {15, "MSG_LEVELUP_15", false}, {16, nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newLevel);
    // One experience point short of the new level.
    User().UserLevel = c.newLevel - 1;
    User().UserExp = ExpData::ExpList[static_cast<std::size_t>(c.newLevel)] - 1;
    fm->bAskRating = false;
    PlayerPanelController::Instance->HideBigMessage();
    GameManager::glMessage.clear();
    draws.Next(100);  // no pearls from the fifth fish on
    const float money = User().UserMoney;
    const int uploads = Uploads();
    const int saves = Saves();
    Land(FD::SUDAK, 30);
    Seconds(0.3);  // the sign-in chain's steps answer a frame apart
    EXPECT_EQ(User().UserLevel, c.newLevel);
    EXPECT_FLOAT_EQ(User().UserMoney, money + static_cast<float>(c.newLevel));
    // The level-up message, once (the task offers may add one of their own).
    const std::string told = "Congratulations! Your fisherman's level has increased to " +
                             std::to_string(c.newLevel) + "! And you get the same amount of bonus coins!";
    EXPECT_EQ(std::count_if(GameManager::glMessage.begin(), GameManager::glMessage.end(),
                            [&](const GameMessage& m) { return m.Text == told; }),
              1);
    EXPECT_EQ(BigMessageShown(), c.bigMessage != nullptr);
    if (c.bigMessage != nullptr) {
      EXPECT_EQ(BigMessage(), GameManager::GetTranslate(c.bigMessage));
    }
    EXPECT_EQ(fm->bAskRating, c.rating);
    EXPECT_FALSE(Active("oAskRating"));  // it waits for the keep or the release
    EXPECT_EQ(Uploads(), uploads + 1);
    EXPECT_EQ(Saves(), saves + 2);  // the task offers, then the catch
  }
  EXPECT_TRUE(Played("LevelUp@1.000000"));

  // A player who rated is never asked again.
  User().UserRatedUs = true;
  User().UserLevel = 9;
  User().UserExp = ExpData::ExpList[10] - 1;
  fm->bAskRating = false;
  Land(FD::SUDAK, 30);
  EXPECT_EQ(User().UserLevel, 10);
  EXPECT_FALSE(fm->bAskRating);
}

TEST_F(Catch, NoLevelPastTheLastAndAPlainCatchSavesOnce) {
  User().UserLevel = 500;
  User().UserExp = ExpData::ExpList[501] + 5000;
  TakeRod(Type::Feeder);
  const int saves = Saves();
  Land(FD::SUDAK, 30);
  EXPECT_EQ(User().UserLevel, 500);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_TRUE(GameManager::glMessage.empty());
}

TEST_F(Catch, RatingDialogTwoQuestionsEachReplacingTheButtons) {
  User().UserLevel = 3;
  User().UserExp = ExpData::ExpList[4] - 1;
  Land(FD::SUDAK, 30);
  ASSERT_TRUE(fm->bAskRating);
  EXPECT_EQ(PairText("oAskRating/Title"), "Do you enjoy the game?");
  EXPECT_EQ(PairText("oAskRating/btnOk/Text"), "Yes");
  EXPECT_EQ(PairText("oAskRating/btnNo/Text"), "No");

  // Shown with the keep, once.
  Obj("btnTakeFish").GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(Active("oAskRating"));
  EXPECT_TRUE(Played("Accept@1.000000"));
  EXPECT_FALSE(fm->bAskRating);

  // "No" on the first question closes it.
  Obj("oAskRating").Find("btnNo")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(Active("oAskRating"));
  EXPECT_FALSE(User().UserRatedUs);

  // Next time "Yes" leads to the second question, whose "Yes" rates.
  fm->AskRating();
  Obj("oAskRating").SetActive(true);
  Obj("oAskRating").Find("btnOk")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(Active("oAskRating"));
  EXPECT_EQ(PairText("oAskRating/Title"), "Please rate us in the store. It helps us a lot!");
  EXPECT_EQ(PairText("oAskRating/btnOk/Text"), "Rate");
  EXPECT_EQ(PairText("oAskRating/btnNo/Text"), "Later");
  EXPECT_TRUE(h.Backend().OpenedAddresses().empty());
  const int saves = Saves();
  Obj("oAskRating").Find("btnOk")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(Active("oAskRating"));
  EXPECT_TRUE(User().UserRatedUs);
  EXPECT_EQ(Saves(), saves + 1);
  ASSERT_EQ(h.Backend().OpenedAddresses().size(), 1u);
  // The store scheme is refused here, so the store entry's web page opens.
  EXPECT_EQ(h.Backend().OpenedAddresses()[0], kStoreAddress);

  // "Later" on the second question only closes.
  User().UserRatedUs = false;
  fm->AskRating();
  Obj("oAskRating").SetActive(true);
  Obj("oAskRating").Find("btnOk")->GetComponent<engine::Button>()->Click();
  Obj("oAskRating").Find("btnNo")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(Active("oAskRating"));
  EXPECT_FALSE(User().UserRatedUs);
  EXPECT_EQ(h.Backend().OpenedAddresses().size(), 1u);
}

}  // namespace
}  // namespace fishtest
