// The tournament at the water: its clock, the bots' scheduled bites and
// catches, and the finish. The clock runs at any base while a rod is out;
// only the player's own catches depend on the tournament's base.

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FishingBaseController.h"
#include "catalogs/FD.h"
#include "engine/Log.h"
#include "fishing/FishingManager.h"
#include "fishing/FishingPlaceController.h"
#include "persistence/ConfigManager.h"
#include "rules/FishEconomics.h"
#include "rules/Rounding.h"
#include "rules/Tournament.h"
#include "rules/UnitLabels.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"

namespace {

using Base = FishingBaseController;
// EndTime is read as the game seconds still to run, and both the elapsed time and the bots' chance
// to land a fish are measured against this full length.
constexpr int kTourLength = FishingBaseController::TOUR_DURATION_GAME_SECONDS;

// The override pointer is looked at on each call, so a source of draws set between two steps takes
// effect at the next one. The fallback is built once, on first use. The result is a reference, so
// an override must outlive the step that uses it.
bite::Draws& Draws() {
  static bite::GameDraws game;
  return FishingPlaceController::tourDraws != nullptr ? *FishingPlaceController::tourDraws : game;
}

void Log(const std::string& line) { engine::Log::Write(line); }

// The heaviest fish of the species in whole grams, at least 1.
int MaxWeight(const Fish& fish) {
  // The floor of 1 keeps the range 1 to maxW in Clamp from ever being empty.
  return std::max(1, StaticUtils::RoundHalfToEven(StaticUtils::GetFishWeight(fish.MaxLength, fish.WeightRate)));
}

int Clamp(int r, int maxW) { return r < 1 ? 1 : std::min(r, maxW); }

// Stays at 0 while a record holds more time than the full length, so no bite falls due early.
int Elapsed(const CurrentTour& tour) {
  return std::max(0, kTourLength - static_cast<int>(tour.EndTime));
}

// Types 1 and 2 both read Wht, but the bots fill it differently: their heaviest single fish for
// type 1, the sum of their catches for type 2. An unknown type scores 0 for everyone, which
// FinishTournament settles as a tie.
float Score(const CurrentTour& tour, const TourMember& m) {
  switch (tour.TourType) {
    case 1:
    case 2: return static_cast<float>(m.Wht);
    case 3: return static_cast<float>(m.Cnt);
    default: return 0;
  }
}

bool Same(float a, float b) { return std::fabs(a - b) < 0.0001f; }

}  // namespace

// Each call takes one fixed step off the clock, however much real time has passed, so the caller's
// rhythm sets the tournament's pace. With no rod out the clock simply stands still.
void FishingPlaceController::UpdateTourTime() {
  if (!StaticUtils::IsTournamentRunning() || FishingManager::fishingState == FishingManager::FishingState::NoRod) {
    return;
  }
  // This reference points into the optional that FinishTournament resets, so it must not be used
  // after that call.
  CurrentTour& tour = *GameManager::gUserData.currentTour;
  // The schedules are kept apart from the tournament record, so a running record can be met
  // without them. They are built only when all four are missing; a single missing one is just
  // skipped in ProcessBotBites.
  if (!Base::Bot1BiteTimes && !Base::Bot2BiteTimes && !Base::Bot3BiteTimes && !Base::Bot4BiteTimes) {
    Base::InitTourBotsSchedule(&tour, true);
  }
  // Only the step that takes the clock from above zero down to zero finishes the tournament, so
  // the payout cannot run twice.
  if (tour.EndTime <= 0) return;
  tour.EndTime = std::max<std::int64_t>(tour.EndTime - kTourStepGameSeconds, 0);
  if (tour.EndTime > 0) {
    UpdateTourBots();
  } else {
    // The bites due in this last step are not played.
    FinishTournament();
    // Saved after the finish, so the result, the money and the cleared tournament are stored
    // together.
    ConfigManager::SaveConfig();
  }
}

// All four bots are played against the same elapsed time and take from one source of draws in
// turn. Changing their order would change the results a fixed sequence of draws gives.
void FishingPlaceController::UpdateTourBots() {
  CurrentTour& tour = *GameManager::gUserData.currentTour;
  // A damaged record's species outside the catalog has no bites to play.
  if (tour.FishId < 1 || static_cast<std::size_t>(tour.FishId) > FD::FishArray.size()) return;
  const int elapsed = Elapsed(tour);
  const Fish& fish = FD::FishArray.ById(tour.FishId);
  bite::Draws& draws = Draws();
  ProcessBotBites(tour, tour.Bot1, Base::Bot1BiteTimes, Base::Bot1BiteIndex, elapsed, fish, draws);
  ProcessBotBites(tour, tour.Bot2, Base::Bot2BiteTimes, Base::Bot2BiteIndex, elapsed, fish, draws);
  ProcessBotBites(tour, tour.Bot3, Base::Bot3BiteTimes, Base::Bot3BiteIndex, elapsed, fish, draws);
  ProcessBotBites(tour, tour.Bot4, Base::Bot4BiteTimes, Base::Bot4BiteIndex, elapsed, fish, draws);
}

// biteIndex names the bot's next unplayed bite and lives on between calls. The times must rise,
// because the loop stops at the first one still ahead.
void FishingPlaceController::ProcessBotBites(CurrentTour& tour, TourMember& bot,
                                             const std::optional<std::vector<int>>& biteTimes, int& biteIndex,
                                             int elapsedGameSeconds, const Fish& fish, bite::Draws& draws) {
  if (!biteTimes) return;
  const std::vector<int>& times = *biteTimes;
  // Plays every bite that has fallen due, even several in one step. With times 100, 250, 400,
  // index 1 and 300 seconds elapsed, the bite at 250 is played, the index becomes 2 and the loop
  // stops at 400.
  while (biteIndex >= 0 && static_cast<std::size_t>(biteIndex) < times.size() &&
         elapsedGameSeconds >= times[static_cast<std::size_t>(biteIndex)]) {
    SimulateBotCatch(tour, bot, fish, draws);
    // Advances whether or not a fish was landed, so a bite that came to nothing is not tried
    // again.
    ++biteIndex;
  }
}

void FishingPlaceController::SimulateBotCatch(CurrentTour& tour, TourMember& bot, const Fish& fish,
                                              bite::Draws& draws) {
  // The hour is judged when the bite is played, not when it was scheduled. A species that is not
  // active then costs the bot its bite, without a draw or a message.
  if (GameManager::bIsNightNow ? !fish.NigthActivity : !fish.DayActivity) return;
  int w = 0;
  switch (tour.TourType) {
    case 3: {
      // The weight only feeds the message here, as type 3 scores by count. Its length is drawn
      // before the chance of landing, so an escaped fish uses two draws as well.
      const float length = draws.Float(fish.MinLength, fish.MaxLength);
      w = std::max(1, StaticUtils::RoundHalfToEven(StaticUtils::GetFishWeight(length, fish.WeightRate)));
      if (!ShouldBotCatch(tour, bot, draws)) {
        Log("[TOUR] Bot " + bot.Name + " had a bite, but the fish escaped (cnt=" + std::to_string(bot.Cnt) + ")");
        return;
      }
      bot.Cnt += 1;
      Log("[TOUR] Bot " + bot.Name + " caught one more fish (now " + std::to_string(bot.Cnt) + ")");
      break;
    }
    case 2:
      w = GetBotWeightForTotalWeight(tour, fish, draws);
      bot.Cnt += 1;
      bot.Wht += w;
      Log("[TOUR] Bot " + bot.Name + " total weight += " + std::to_string(w) + " g (now " + std::to_string(bot.Wht) +
          " g, " + std::to_string(bot.Cnt) + " pcs)");
      break;
    case 1:
      w = GetBotWeightForBiggest(tour, fish, draws);
      Log("[TOUR] Bot " + bot.Name + " caught: " + std::to_string(w) + " g (BIGGEST)");
      // Wht keeps the best fish only. A lighter catch leaves the score alone but is still
      // announced below.
      if (w > bot.Wht) {
        bot.Wht = w;
        Log("[TOUR] Bot " + bot.Name + " caught new record: " + std::to_string(w) + " g");
      }
      break;
    default: return;
  }
  GameManager::CreateMessage(FillPlaceholders(GameManager::GetTranslate("TOURNAMENT_CAUGHT"),
                                              {{"{1}", GameManager::GetTranslate(fish.Name)},
                                               {"{2}", StaticUtils::PrintWeightSum(static_cast<float>(w))},
                                               {"{3}", bot.Name}}));
}

// Ties the bot's fish to the player's best so far, to keep the contest close. Before the player
// has one, the species sets the scale: with a heaviest fish of 5000 g the bot gets 1500 to 2250 g.
int FishingPlaceController::GetBotWeightForBiggest(const CurrentTour& tour, const Fish& fish, bite::Draws& draws) {
  const int maxW = MaxWeight(fish);
  int r = 0;
  if (tour.Player.Wht > 0) {
    const float k = draws.Float(0.3f, TourBotTuning::GetBiggestAfterMaxK(fish.MaxLength));
    r = StaticUtils::RoundHalfToEven(k * static_cast<float>(tour.Player.Wht));
  } else {
    const float k = draws.Float(0.3f, 0.45f);
    r = StaticUtils::RoundHalfToEven(k * static_cast<float>(maxW));
  }
  return Clamp(r, maxW);
}

int FishingPlaceController::GetBotWeightForTotalWeight(const CurrentTour& tour, const Fish& fish,
                                                       bite::Draws& draws) {
  const int maxW = MaxWeight(fish);
  int r = 0;
  // The count test also guards the division. A player with 3 fish and 1200 g averages 400 g, so
  // the bot's fish weighs about 240 to 460 g, capped at the species' heaviest.
  if (tour.Player.Cnt >= 1 && tour.Player.Wht > 0) {
    const float k = draws.Float(0.6f, 1.15f);
    r = StaticUtils::RoundHalfToEven(static_cast<float>(tour.Player.Wht) / static_cast<float>(tour.Player.Cnt) * k);
  } else {
    const float k = draws.Float(0.3f, 0.7f);
    r = StaticUtils::RoundHalfToEven(k * static_cast<float>(maxW));
  }
  return Clamp(r, maxW);
}

// The chance to land a fish slips from 0.75 at the start to 0.55 at the end, then leans against
// whoever leads. Halfway it is 0.65: a bot 3 fish ahead drops to 0.35, one 3 behind rises to 0.9.
bool FishingPlaceController::ShouldBotCatch(const CurrentTour& tour, const TourMember& bot, bite::Draws& draws) {
  const float p = 1.0f - static_cast<float>(tour.EndTime) / static_cast<float>(kTourLength);
  float c = 0.75f - 0.2f * std::clamp(p, 0.0f, 1.0f);
  const int d = bot.Cnt - tour.Player.Cnt;
  if (d >= 3) {
    c -= 0.3f;
  } else if (d >= 1) {
    c -= 0.15f;
  } else if (d <= -3) {
    c += 0.25f;
  } else if (d <= -1) {
    c += 0.1f;
  }
  c = std::clamp(c, 0.0f, 1.0f);
  // Holds the bots back while the player has nothing. Halfway, a bot with 2 fish has 0.65 - 0.15 =
  // 0.5, cut here to 0.2.
  if (bot.Cnt >= 2 && tour.Player.Cnt == 0) c *= 0.4f;
  return draws.Float(0.0f, 1.0f) <= c;
}

// Settles the running tournament: counts it, pays the player, posts the result and clears the
// record. Without a tournament it changes nothing.
void FishingPlaceController::FinishTournament() {
  ConfigData& user = GameManager::gUserData;
  if (!user.currentTour) return;
  const CurrentTour& tour = *user.currentTour;
  user.TourTotal += 1;
  const float s0 = Score(tour, tour.Player);
  const TourMember* bots[] = {&tour.Bot1, &tour.Bot2, &tour.Bot3, &tour.Bot4};
  float best = s0;
  for (const TourMember* bot : bots) best = std::max(best, Score(tour, *bot));
  // A tie needs all four bots level with the player, zero scores included. It is tested before the
  // win, since a full tie would also pass as the best score; a player level with only some of the
  // bots wins outright.
  const bool tie = std::all_of(std::begin(bots), std::end(bots),
                               [&](const TourMember* bot) { return Same(s0, Score(tour, *bot)); });
  std::string message;
  if (tie) {
    user.TourTie += 1;
    user.UserMoney += static_cast<float>(tour.Fee);
    message = GameManager::GetTranslate("TOURNAMENTS_TIE");
  } else if (!Same(s0, 0) && Same(s0, best)) {
    user.TourWin += 1;
    // A fee of 50 pays 100.
    const int prize = 2 * tour.Fee;
    user.UserMoney += static_cast<float>(prize);
    const std::string name =
        tour.Player.Name.empty() ? GameManager::GetTranslate("TOURNAMENT_THIS_IS_YOU") : tour.Player.Name;
    const std::string coins = std::to_string(prize) + " " +
                              StaticUtils::TranslateNumbers(prize, GameManager::GetTranslate("CNT_COIN_1"),
                                                            GameManager::GetTranslate("CNT_COIN_2"),
                                                            GameManager::GetTranslate("CNT_COIN_5"));
    message = FillPlaceholders(GameManager::GetTranslate("TOURNAMENTS_YOU_WIN"), {{"{1}", name}, {"{2}", coins}});
  } else {
    std::string winner;
    // Among bots sharing the best score, the first in order is named.
    for (const TourMember* bot : bots) {
      if (Same(Score(tour, *bot), best)) {
        winner = bot->Name;
        break;
      }
    }
    message = FillPlaceholders(GameManager::GetTranslate("TOURNAMENTS_WIN"), {{"{1}", winner}});
  }
  GameManager::CreateMessage(message);
  // Ends the life of tour and of the pointers in bots, so everything the message needs has been
  // copied into strings by now.
  user.currentTour.reset();
  FishingBaseController::SetFishForTournaments();
}
