// A new player's first hours, from an empty data folder, through the screens'
// own buttons only. The walk is split into chapters; each test plays the
// chapters before its own (so it starts from the save they leave, reached by
// playing) and then its own, so the chapters run side by side.

#include <gtest/gtest.h>

#include "WalkChapters.h"

namespace walk {
namespace {

TEST_F(Walk, C1TheMenuSoundLanguagesAndExit) {
  Menu();
  EXPECT_GT(screenChecks_, 0);
}

TEST_F(Walk, C2TheBaseTutorialToTheFirstSale) {
  Menu();
  Tutorial();
}

TEST_F(Walk, C3TheFishingPlaceWithEachRod) {
  Menu();
  Tutorial();
  Fishing();
}

TEST_F(Walk, C4TheMarketPlainAndThroughAVideo) {
  Menu();
  Tutorial();
  Fishing();
  Market();
}

TEST_F(Walk, C5TheShopBuysAndARewardRowRefused) {
  Menu();
  Tutorial();
  Fishing();
  Market();
  Shop();
}

TEST_F(Walk, C6TheFishingLoopToLevelFive) {
  ToLevelFiveFromTheStart();
}

TEST_F(Walk, C7TheMapABikeAStayThatRunsOutAndAWalkHome) {
  ToLevelFiveFromTheStart();
  Travel();
}

TEST_F(Walk, C8TheCloudCopyTheAnnouncementTheBackKeyAndATournament) {
  ToLevelFiveFromTheStart();
  Services();
  Tournament();
}

TEST_F(Walk, C9AHouseBoughtAndARestAtHomeInIt) {
  ToLevelFiveFromTheStart();
  Travel();
  AHouse();
}

}  // namespace
}  // namespace walk
