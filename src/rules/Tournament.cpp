/*
 * Starts a tournament, reports its remaining time and writes its standings. GenerateTournament
 * takes the species from the TournamentDraws offers, stores the new contest in the save record,
 * charges the fee, saves, and then has the bots' bite schedules drawn. The time and standings
 * functions read that stored contest through RunningTour, which throws when none is running.
 * Scores live in the record's member entries, so the standings are sorted afresh on each call and
 * no order is kept.
 */
#include "rules/Tournament.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "persistence/ConfigManager.h"
#include "rules/GameRandom.h"
#include "rules/RunningSums.h"
#include "rules/TourStandingsBoard.h"
#include "rules/TournamentDraws.h"
#include "rules/UnitLabels.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"

namespace StaticUtils {
namespace {

// Trims every Unicode white space, so a table that pads its names with
// no-break or ideographic spaces still gives bare names.
std::string Trimmed(std::string_view text) {
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // Both ends move by whole code points, so a surrogate pair is never split. A piece of blanks
  // alone ends with begin equal to end and gives an empty string.
  int32_t begin = 0;
  int32_t end = u.length();
  while (begin < end && u_isUWhiteSpace(u.char32At(begin))) begin = u.moveIndex32(begin, 1);
  while (end > begin && u_isUWhiteSpace(u.char32At(u.moveIndex32(end, -1)))) end = u.moveIndex32(end, -1);
  std::string out;
  u.tempSubStringBetween(begin, end).toUTF8String(out);
  return out;
}

// A stored contest with species 0 counts as none, the same test as in IsTournamentRunning.
const CurrentTour& RunningTour() {
  const auto& tour = GameManager::gUserData.currentTour;
  if (!tour || tour->FishId == 0) throw std::logic_error("no tournament is running");
  return *tour;
}

}  // namespace

std::array<std::string, 2> GetTwoRandomNames(const std::string& namesCsv) {
  std::vector<std::string> names;
  size_t start = 0;
  // The bound includes size() so that the piece after a trailing comma is still visited; it is
  // empty and gets dropped. After the last piece start is size() + 1, which ends the loop.
  while (start <= namesCsv.size()) {
    size_t comma = namesCsv.find(',', start);
    if (comma == std::string::npos) comma = namesCsv.size();
    std::string name = Trimmed(std::string_view(namesCsv).substr(start, comma - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = comma + 1;
  }
  if (names.size() < 2) throw std::invalid_argument("a name list needs at least two names");
  engine::Random& rng = Rng();
  // Shuffles the whole list from the back, with names.size() - 1 draws, although two names are
  // used. The two come from different positions, but a name listed twice can still appear twice.
  for (size_t n = names.size(); n >= 2; --n) {
    const size_t k = static_cast<size_t>(rng.Index(static_cast<int>(n)));
    std::swap(names[k], names[n - 1]);
  }
  return {names[0], names[1]};
}

void GenerateTournament(int iTourType) {
  ConfigData& data = GameManager::gUserData;
  // Both name lists are read before the record is touched, so a list that is too short throws with
  // no fee taken and no contest stored.
  const auto male = GetTwoRandomNames(GameManager::GetTranslate("TOURNAMENT_MALE_NAMES"));
  const auto female = GetTwoRandomNames(GameManager::GetTranslate("TOURNAMENT_FEMALE_NAMES"));

  CurrentTour tour;
  // EndTime holds the game seconds left, not a point in time; a new contest starts with the full
  // duration.
  tour.EndTime = TournamentDraws::TOUR_DURATION_GAME_SECONDS;
  tour.Fee = 2 * data.UserLevel;
  tour.TourType = iTourType;
  tour.BaseId = data.UserCurrentBase;
  // Any kind other than 1 or 2 takes the fish-count species. The offers must have been drawn
  // before, because species 0 would leave a contest that does not count as running.
  tour.FishId = iTourType == 1   ? TournamentDraws::FishIdTourBiggest
                : iTourType == 2 ? TournamentDraws::FishIdTourWeight
                                 : TournamentDraws::FishIdTourCount;
  tour.Player = TourMember{data.UserNickname, 0, 0};
  tour.Bot1 = TourMember{male[0], 0, 0};
  tour.Bot2 = TourMember{female[0], 0, 0};
  tour.Bot3 = TourMember{male[1], 0, 0};
  tour.Bot4 = TourMember{female[1], 0, 0};
  data.currentTour = std::move(tour);

  // The fee is read from the record because tour has been moved from. LessAmount turns a tiny
  // negative rounding remainder into 0 when the fee takes all the money.
  data.UserMoney = LessAmount(data.UserMoney, static_cast<float>(data.currentTour->Fee));
  ConfigManager::SaveConfig();
  // Passes the stored contest, not the local one. With the full time left, the bites spread over
  // the whole duration.
  TournamentDraws::InitTourBotsSchedule(&*data.currentTour, false);
}

bool IsTournamentRunning() {
  const auto& tour = GameManager::gUserData.currentTour;
  return tour && tour->FishId != 0;
}

std::string GetTournamentTimeLeftString() {
  const CurrentTour& tour = RunningTour();
  // The game clock runs 14 times faster than real time. The factor is this
  // float literal widened, a hair below 1/14, so 14 game seconds read 0 s.
  const double factor = static_cast<double>(0.0714285702f);
  // The fraction is cut and a time below zero reads as 0. A full 14400 game seconds give 1028 real
  // seconds, shown as 17 minutes and 8 seconds.
  const std::int64_t seconds = std::max<std::int64_t>(0, static_cast<std::int64_t>(static_cast<double>(tour.EndTime) * factor));
  const std::string minutesText = std::to_string(seconds / 60);
  const std::string secondsText = std::to_string(seconds % 60);
  return FillPlaceholders(GameManager::GetTranslate("TOURNAMENTS_TIME_LEFT"),
                          {{"{1}", minutesText}, {"{2}", secondsText}});
}

void PrintTourMembers() {
  const CurrentTour& tour = RunningTour();
  TourStandingsBoard& board = TourStandingsBoard::Screen.Require("tournament standings need the player panel");
  // Points at the members in the record instead of copying them, so a Standing is good only while
  // the contest stays in place.
  struct Standing {
    const TourMember* member;
    bool isPlayer;
  };
  std::vector<Standing> standings{
      {&tour.Player, true}, {&tour.Bot1, false}, {&tour.Bot2, false}, {&tour.Bot3, false}, {&tour.Bot4, false}};
  // Stable: on equal scores the player stays first and the bots keep their order.
  if (tour.TourType == 1 || tour.TourType == 2) {
    std::stable_sort(standings.begin(), standings.end(),
                     [](const Standing& a, const Standing& b) { return a.member->Wht > b.member->Wht; });
  } else if (tour.TourType == 3) {
    std::stable_sort(standings.begin(), standings.end(),
                     [](const Standing& a, const Standing& b) { return a.member->Cnt > b.member->Cnt; });
  }

  for (size_t i = 0; i < standings.size(); ++i) {
    const Standing& s = standings[i];
    // Only the player's name has a fallback, for a record with an empty nickname.
    const std::string name = s.isPlayer && s.member->Name.empty() ? GameManager::GetTranslate("TOURNAMENT_THIS_IS_YOU")
                                                                  : s.member->Name;
    const std::string count = std::to_string(s.member->Cnt);
    std::string row;
    if (tour.TourType == 3) {
      row = FillPlaceholders(GameManager::GetTranslate("TOURNAMENT_ROW_TOTAL_COUNT"),
                             {{"{Name}", name}, {"{Cnt}", count}});
    } else if (tour.TourType == 2) {
      const std::string weight = PrintWeightSum(static_cast<float>(s.member->Wht));
      row = FillPlaceholders(GameManager::GetTranslate("TOURNAMENT_ROW_TOTAL_WEIGHT"),
                             {{"{Name}", name}, {"{Wht}", weight}, {"{Cnt}", count}});
    } else if (tour.TourType == 1) {
      const std::string weight = PrintWeightSum(static_cast<float>(s.member->Wht));
      row = FillPlaceholders(GameManager::GetTranslate("TOURNAMENT_ROW_BIGGEST"), {{"{Name}", name}, {"{Wht}", weight}});
    }
    // The board counts places from 0 while the text counts from 1, so place 0 reads "1. ".
    board.WriteStandingRow(static_cast<int>(i), std::to_string(i + 1) + ". " + row, s.isPlayer);
  }
}

}  // namespace StaticUtils

// Both limits are strict: lengths of exactly 50 and 200 get the middle factor 1.04.
float TourBotTuning::GetBiggestAfterMaxK(float fishMaxLength) {
  if (fishMaxLength < 50) return 1.02f;
  if (fishMaxLength > 200) return 1.06f;
  return 1.04f;
}
