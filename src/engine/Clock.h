#pragma once

// The engine's clocks, advanced once per frame by the frame loop.
//   GameTime    scaled seconds since start; stops while the application is
//               paused and runs at TimeScale (1 unless changed).
//   RealTime    unscaled seconds since start; runs on during a pause.
//   DeltaTime   scaled seconds of the current frame (0 while paused).
//   UtcNow / LocalNow   wall-clock date-times for the calendar rules.
// The wall clock is the system's by default; a headless run or a test pins it
// with UseManualWallClock, after which it moves with RealTime only.

#include <cstdint>

namespace engine {

// A calendar date-time. `ticks` counts 100-nanosecond steps since
// 0001-01-01 00:00:00 of the same calendar (UTC for UtcNow, local for LocalNow),
// the unit the save record stores times in.
struct DateTime {
  int year = 1;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int millisecond = 0;
  int dayOfWeek = 1;  // 0 Sunday .. 6 Saturday
  std::int64_t ticks = 0;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromUnixMicros(std::int64_t micros);
  // From calendar fields (validated; throws std::invalid_argument on a day that does not exist).
  static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Seconds of the day, 0 .. 86399.999.
  double SecondsOfDay() const;
};

class Clock {
 public:
  Clock();

  double GameTime() const { return gameTime_; }
  double RealTime() const { return realTime_; }
  double DeltaTime() const { return deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDelta_; }
  std::int64_t FrameCount() const { return frameCount_; }

  double TimeScale() const { return timeScale_; }
  // Negative scales are refused (clamped to 0): game time never runs backwards.
  void SetTimeScale(double scale);

  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  DateTime UtcNow() const;
  DateTime LocalNow() const;

  // Pins the wall clock: UtcNow is `utcAtStart` plus RealTime; local time is
  // UTC shifted by `utcOffsetSeconds`.
  void UseManualWallClock(DateTime utcAtStart, int utcOffsetSeconds = 0);

  // Called by the frame loop at the start of each frame with the real seconds
  // since the previous frame (negative values count as 0).
  void BeginFrame(double realDelta);

 private:
  std::int64_t UtcMicrosNow() const;

  double gameTime_ = 0;
  double realTime_ = 0;
  double deltaTime_ = 0;
  double unscaledDelta_ = 0;
  double timeScale_ = 1;
  bool paused_ = false;
  std::int64_t frameCount_ = 0;

  bool manualWall_ = false;
  std::int64_t manualUtcStartMicros_ = 0;
  int manualOffsetSeconds_ = 0;
};

}  // namespace engine
