/*
 * Builds complete ConfigData records in layers, each function taking the previous one's result by
 * value and adding to it: CreateDefaultConfig, then NewPlayer, MidGame, MidGameFortyFish and
 * SixHundredFish. A value changed in a lower layer therefore reaches the records above it unless
 * they overwrite it. The functions share no state of their own, so a caller may alter its copy
 * freely. The nested parts are dereferenced without checks, which relies on the default config
 * having created them.
 */
#pragma once

// Save records used by the persistence tests and the save benchmarks: a new
// player's record and a record from the middle of a game, with owned gear
// (names filled, as after the gear accessors ran), kept fish, statistics, a
// running tournament and a nickname with quotes, colons and an emoji.

#include "model/ConfigData.h"
#include "persistence/ConfigManager.h"

namespace persistence::samples {

// Fixes the language on top of the defaults, so the records do not depend on which one
// CreateDefaultConfig picks.
inline ConfigData NewPlayer() {
  ConfigData data = ConfigManager::CreateDefaultConfig();
  data.UserLanguage = "EN";
  return data;
}

// KillMidSave starts from this record: it expects UserLevel to read back as 23 and counts saves as
// the rise of UserExp above its starting value, so a new level here must be changed there too.
inline ConfigData MidGame() {
  ConfigData data = NewPlayer();
  data.PlayFabId = "8F1C2D3E4A5B6C7D";
  data.UserLevel = 23;
  data.UserCurrentBase = 10;
  data.UserCurrentWorld = 2;
  data.UserExp = 48213;
  data.UserMoney = 12345.678f;
  data.UserLanguage = "RU";
  data.UserVibrate = true;
  data.UserTutorial = false;
  data.UserTiredness = 55.55f;
  data.UserGDPRConfirmed = true;
  data.FishingDepth = 150.25f;
  data.FishingSpeed = 2;
  data.UserKladSum = 17.5f;
  data.UserKladCount = 9;
  data.SkillSadok = 3;
  data.TourTotal = 4;
  data.TourWin = 2;
  // The escaped quotes, colon and bare true look like a key and value inside a string, so a writer
  // or reader that skips escaping would break on them. The last four bytes are one emoji in UTF-8.
  data.UserNickname = "Big \"Pike\":true :^T \xF0\x9F\x8E\xA3";
  data.UserTripEndTimeList[9] = 86400;
  // Larger than 2^53, so passing it through a double would lose its last digits.
  data.UserSExpEndTime = 639012345678901234;

  Inventory& inventory = *data.UserInventory;
  // Entry 0 must already exist in the default inventory. The feeder is filled in before
  // emplace_back runs, because growing a vector can invalidate references to its elements.
  Rod& feeder = inventory.aRods[0];
  feeder.Name = "Feeder \"Start\"";
  feeder.Description = "A light rod";
  feeder.BasePrice = 100;
  feeder.Iznos = 37.56789f;
  feeder.CountSmall = 12.345678f;
  feeder.CountBig = 3.0f;
  Rod& strong = inventory.aRods.emplace_back();
  strong.Id = 8;
  strong.InvId = 4;
  strong.Type = 0;
  strong.Name = "Premium feeder";
  strong.ShopId = 1;
  strong.Iznos = 0.7f;
  Reel& reel = inventory.aReels[0];
  reel.Name = "Reel 1";
  reel.Power = 0.7f;
  reel.Iznos = 99.99f;
  reel.CountSmall = 0.125f;
  inventory.aNazhivka[0].Name = "Worm";
  inventory.aNazhivka[0].Count = 31;
  inventory.aPrikorm[0].Name = "Universal";
  inventory.aPrikorm[0].Description = "For every fish";
  inventory.aLure[0].Name = "Spoon";
  inventory.oChair->Name = "Folding chair";
  inventory.oChair->ComfortType = 1;
  inventory.oBusket->Name = "Small basket";
  inventory.oBusket->Lenght = 40;
  inventory.HasDepthmeter = true;
  inventory.iSoupLuck = 2;
  inventory.iTickets10 = 1;

  Statistics& statistics = *data.UserStatistics;
  statistics.iTotalFishCount = 412;
  statistics.iTotalFishReleased = 37;
  statistics.iTotalPearls = 11;
  statistics.aFishStatistics.push_back({.FishId = 5, .MaxLength = 40.04f, .Count = 120});
  statistics.aFishStatistics.push_back({.FishId = 131, .MaxLength = 88.88f, .Count = 3});
  statistics.iSoupLuck = 4;

  Sadok& sadok = *data.UserSadok;
  sadok.aItems.push_back({.Id = 1, .FishId = 5, .FishLenght = 23.456f, .IsGross = false, .Exp = 14});
  sadok.aItems.push_back({.Id = 2, .FishId = 131, .FishLenght = 88.88f, .IsGross = true, .Exp = 260});
  sadok.FishCount = 2;
  // Must match the items above: 23.456 + 88.88 = 112.336, with FishCount 2. Nothing here
  // recalculates these totals when an item is added.
  sadok.FishLenghtSum = 112.336f;
  data.UserCarTrunk->aItems.push_back({.Id = 1, .FishId = 7, .FishLenght = 10.0f, .IsGross = false, .Exp = 3});
  data.UserCarTrunk->FishCount = 1;
  data.UserCarTrunk->FishLenghtSum = 10.0f;

  data.UserProperty->TransportId = 2;
  data.UserProperty->HouseLocationIds = {1, 10};
  data.UserQuest->push_back(
      {.BaseId = 10, .TargetFish = 131, .Count = 1, .TargetMinLenght = 50, .TargetCount = 3, .PrizeMoney = 900});

  // The tournament is optional, and emplace creates it before its fields are set.
  CurrentTour& tour = data.currentTour.emplace();
  tour.EndTime = 1800;
  tour.Fee = 46;
  tour.FishId = 131;
  tour.BaseId = 10;
  tour.TourType = 2;
  tour.Player = {.Name = "Big \"Pike\":true :^T \xF0\x9F\x8E\xA3", .Cnt = 2, .Wht = 5120};
  tour.Bot1 = {.Name = "Ivan", .Cnt = 3, .Wht = 6001};
  tour.Bot2 = {.Name = "Olga", .Cnt = 1, .Wht = 900};
  return data;
}

}  // namespace persistence::samples

namespace persistence::samples {

// A record well into a game, the size a save usually has (about 6,000 compact
// characters): the mid-game record with a dozen gear items, 40 kept fish,
// the catch statistics of 20 kinds, three tasks and a tournament.
inline ConfigData MidGameFortyFish() {
  ConfigData data = MidGame();
  Inventory& inventory = *data.UserInventory;
  // Appends after the two rods of MidGame, continuing InvId from 4 with 5, 6 and 7. Iznos becomes
  // 12.5, 19.75 and 27.0, and CountSmall 1/3, 1/4 and 1/5, so thirds and fifths give floats with
  // no exact binary form.
  for (int i = 0; i < 3; ++i) {
    Rod& rod = inventory.aRods.emplace_back();
    rod.Id = 10 + i;
    rod.InvId = 5 + i;
    rod.Type = i % 3;
    rod.Name = "Rod " + std::to_string(i + 1);
    rod.ShopId = 2;
    rod.Iznos = 12.5f + 7.25f * static_cast<float>(i);
    rod.CountSmall = 1.0f / static_cast<float>(i + 3);
  }
  for (int i = 0; i < 2; ++i) {
    Reel& reel = inventory.aReels.emplace_back();
    reel.Id = 20 + i;
    reel.InvId = 6 + i;
    reel.Name = "Reel " + std::to_string(i + 2);
    reel.Power = 0.35f * static_cast<float>(i + 1);
    reel.Iznos = 64.125f - static_cast<float>(i);
  }
  for (int i = 0; i < 2; ++i) {
    inventory.aNazhivka.emplace_back().Name = "Bait " + std::to_string(i + 2);
    inventory.aLure.emplace_back().Name = "Lure " + std::to_string(i + 2);
  }
  inventory.aPrikorm.emplace_back().Name = "Sweet groundbait";

  Statistics& statistics = *data.UserStatistics;
  // FishId runs from 20 to 47, so no new entry repeats fish 5 or 131 already listed by MidGame.
  for (int i = 0; i < 28; ++i) {
    statistics.aFishStatistics.push_back(
        {.FishId = 20 + i, .MaxLength = 10.5f + 3.3f * static_cast<float>(i), .Count = 4 + i});
  }
  // Both stores must hold a value, since **store goes through the pointer and then the optional.
  for (std::optional<Sadok>* store : {&data.UserSadok, &data.UserCarTrunk}) {
    Sadok& kept = **store;
    // Drops the fish MidGame put in and resets both totals with them; otherwise the count and sum
    // would include fish no longer listed.
    kept.aItems.clear();
    kept.FishCount = 0;
    kept.FishLenghtSum = 0;
    for (int i = 1; i <= 20; ++i) {
      const float length = 8.0f + 1.37f * static_cast<float>(i);
      // Stepping by 7 modulo 40 gives 20 different fish: i = 6 yields 1 + 42 % 40 = 3. IsGross is
      // true for i = 9 and 18 only. Ids restart at 1 in each store, so they are unique only within
      // one.
      kept.aItems.push_back({.Id = i, .FishId = 1 + (i * 7) % 40, .FishLenght = length, .IsGross = i % 9 == 0,
                             .Exp = 3 * i});
      kept.FishCount += 1;
      kept.FishLenghtSum += length;
    }
  }
  data.UserQuest->push_back(
      {.BaseId = 2, .TargetFish = 5, .Count = 0, .TargetMinLenght = 20, .TargetCount = 5, .PrizeMoney = 300});
  data.UserQuest->push_back(
      {.BaseId = 3, .TargetFish = 17, .Count = 2, .TargetMinLenght = 35, .TargetCount = 4, .PrizeMoney = 650});
  return data;
}

// The most the rules let a player keep: a full keepnet and a full trunk, 300
// fish each, on the mid-game record.
inline ConfigData SixHundredFish() {
  // Gear, statistics and tasks stay as MidGameFortyFish left them; only the contents of the two
  // stores are replaced.
  ConfigData data = MidGameFortyFish();
  for (std::optional<Sadok>* store : {&data.UserSadok, &data.UserCarTrunk}) {
    Sadok& kept = **store;
    kept.aItems.clear();
    kept.FishCount = 0;
    kept.FishLenghtSum = 0;
    for (int i = 1; i <= 300; ++i) {
      // Lengths repeat every 97 fish, from 5.0 at i = 97 up to about 75.18 at i = 96.
      const float length = 5.0f + 0.731f * static_cast<float>(i % 97);
      kept.aItems.push_back({.Id = i, .FishId = 1 + i % 40, .FishLenght = length, .IsGross = i % 13 == 0,
                             .Exp = i % 50});
      kept.FishCount += 1;
      kept.FishLenghtSum += length;
    }
  }
  return data;
}

}  // namespace persistence::samples
