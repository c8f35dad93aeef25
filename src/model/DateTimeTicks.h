#pragma once

// Date-time ticks: 100-nanosecond units since 0001-01-01 00:00, counted in
// local time. The soup end times of the save record are stored this way.
// The caller supplies the local time ("now" comes from the engine clock).

#include <chrono>
#include <cstdint>
#include <ratio>

using DateTimeTick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline constexpr std::chrono::local_days DateTimeTicksEpoch{std::chrono::year{1} / 1 / 1};

// Times between ticks are cut to the tick below. The input is brought to tick
// precision before the year-1 epoch is subtracted: nanoseconds since year 1 do
// not fit in 64 bits, ticks do.
template <class Duration>
constexpr std::int64_t ToDateTimeTicks(std::chrono::local_time<Duration> time) {
  const auto ticks = std::chrono::floor<DateTimeTick>(time);
  return (ticks - std::chrono::local_time<DateTimeTick>(DateTimeTicksEpoch)).count();
}

// The last tick of 9999-12-31, the end of the range the save file's times use.
inline constexpr std::int64_t MaxDateTimeTicks = 3'155'378'975'999'999'999;

// A tick count read from a damaged save can be anything: it is held to 0 to
// MaxDateTimeTicks first, so the sum below can never overflow.
constexpr std::chrono::local_time<DateTimeTick> FromDateTimeTicks(std::int64_t ticks) {
  const std::int64_t held = ticks < 0 ? 0 : (ticks > MaxDateTimeTicks ? MaxDateTimeTicks : ticks);
  return std::chrono::local_time<DateTimeTick>(DateTimeTicksEpoch) + DateTimeTick{held};
}
