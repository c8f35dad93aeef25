/*
 * Turns tick counts into calendar fields and back, and advances the game's clocks. BeginFrame
 * moves real and game time on once per frame. Wall-clock reads go through UtcMicrosNow, which
 * takes either the system clock or a pinned start plus real time, so a pinned clock stands still
 * between frames.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerMicro = 10;
constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

// Division that rounds down rather than towards zero. FloorDiv(-1, 10) gives -1 where plain
// division gives 0, so an instant just before a boundary falls in the earlier day or second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime dt;
  dt.ticks = ticks;
  const std::int64_t dayCount = FloorDiv(ticks, kTicksPerDay);
  std::int64_t rest = ticks - dayCount * kTicksPerDay;
  // Day 0 of the tick calendar is 0001-01-01; sys_days counts from 1970-01-01.
  const sys_days civil{std::chrono::days{dayCount - kUnixEpochTicks / kTicksPerDay}};
  const year_month_day ymd{civil};
  dt.year = static_cast<int>(ymd.year());
  dt.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  dt.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  dt.dayOfWeek = static_cast<int>(weekday{civil}.c_encoding());
  dt.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
  rest %= 3600 * kTicksPerSecond;
  dt.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
  rest %= 60 * kTicksPerSecond;
  dt.second = static_cast<int>(rest / kTicksPerSecond);
  rest %= kTicksPerSecond;
  // Finer steps are cut off in this field but kept in ticks.
  dt.millisecond = static_cast<int>(rest / 10'000);
  return dt;
}

DateTime DateTime::FromUnixMicros(std::int64_t micros) {
  return FromTicks(kUnixEpochTicks + micros * kTicksPerMicro);
}

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // ok() refuses days such as 30 February, and it must be tested before the conversion to a day
  // count below.
  if (year < 1 || year > 9999 || !ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    throw std::invalid_argument("DateTime::FromFields: no such date-time");
  }
  const std::int64_t dayCount = sys_days{ymd}.time_since_epoch().count() + kUnixEpochTicks / kTicksPerDay;
  return FromTicks(dayCount * kTicksPerDay +
                   (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond);
}

double DateTime::SecondsOfDay() const {
  return hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
}

Clock::Clock() = default;

void Clock::SetTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }

void Clock::BeginFrame(double realDelta) {
  // Written as a negated comparison so that NaN counts as 0 too and cannot spoil the running sums.
  if (!(realDelta > 0)) realDelta = 0;
  ++frameCount_;
  unscaledDelta_ = realDelta;
  realTime_ += realDelta;
  deltaTime_ = paused_ ? 0 : realDelta * timeScale_;
  gameTime_ += deltaTime_;
}

void Clock::UseManualWallClock(DateTime utcAtStart, int utcOffsetSeconds) {
  manualWall_ = true;
  // The pinned instant belongs to RealTime 0, so pinning mid-run still lines up.
  manualUtcStartMicros_ = (utcAtStart.ticks - DateTime::kUnixEpochTicks) / kTicksPerMicro -
                          static_cast<std::int64_t>(std::llround(realTime_ * 1e6));
  manualOffsetSeconds_ = utcOffsetSeconds;
}

std::int64_t Clock::UtcMicrosNow() const {
  if (manualWall_) return manualUtcStartMicros_ + static_cast<std::int64_t>(std::llround(realTime_ * 1e6));
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime Clock::UtcNow() const { return DateTime::FromUnixMicros(UtcMicrosNow()); }

DateTime Clock::LocalNow() const {
  const std::int64_t utc = UtcMicrosNow();
  std::int64_t offset = manualOffsetSeconds_;
  if (!manualWall_) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utc, 1'000'000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is looked up for this very instant, so it includes daylight saving time where
    // that applies.
    offset = local.tm_gmtoff;
  }
  return DateTime::FromUnixMicros(utc + offset * 1'000'000);
}

}  // namespace engine
