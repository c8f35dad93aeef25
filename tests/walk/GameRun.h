#pragma once

// The whole game as a player meets it: started headless over one data folder
// that outlives every run, driven only by the scripted driver's steps on the
// screens' own buttons, quit and started again on the same folder. After
// every screen change the save file is read back with the game's own reader
// and held against the live record; after every start the record must be
// the one the last run saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/ScriptDriver.h"
#include "fishing/FishingManager.h"
#include "model/ConfigData.h"
#include "shell/GameManager.h"
#include "support/TempFolder.h"

namespace walk {

using State = FishingManager::FishingState;

class GameRun : public testing::Test {
 protected:
  GameRun();
  ~GameRun() override;

  // Starts the game on the data folder and runs it until the menu rests.
  // After the first start the record must be the one the last run saved.
  void Start();
  // Ends the run as a closed window does: what is handed to the writer is
  // written, then the engine goes.
  void Stop();
  // Stops and starts again on the same folder.
  void Restart() {
    Stop();
    Start();
  }

  // Runs script lines one by one; throws at the first that fails, naming it.
  // A line that changes the scene checks the save against the live record.
  void Play(const std::string& script);
  // Frames until `done` (at most `seconds` of game time); throws when not reached.
  void PlayUntil(const std::function<bool()>& done, double seconds, const std::string& what);
  bool Reel(double seconds = 240);
  // Holds the reel through the fight, the needle let into the red; true
  // when the line parted (and the empty line is in), false when the fish was landed.
  bool HoldUntilTheLineBreaks();
  // Casts at the point, waits for the bite (a spinner reeled in until a
  // strike) and fights the fish.
  enum class Outcome { Refused, Landed, Lost };
  Outcome Fish(int x, int y, double biteSeconds = 600);
  // As Fish, throwing on a refused cast; false when the fish got away.
  bool CastAndLand(int x, int y, double biteSeconds = 600);

  // A finger put on the object, moved `dy` canvas units up (down when
  // negative) and lifted, as a list is scrolled.
  void Swipe(const engine::GameObject& object, float dy);
  // A tap at the middle of the object, for rows whose names repeat.
  void TapOn(const engine::GameObject& object);

  // The save file as the game's reader gives it, once every save is written.
  static ConfigData OnDisk();
  // The live record and the save agree on what the player owns and has done.
  void ExpectSavedIsLive(const std::string& where);

  static ConfigData& User() { return GameManager::gUserData; }
  static std::string Scene();
  static std::string T(const char* key) { return GameManager::GetTranslate(key); }
  static std::string Quoted(const std::string& text);
  bool Active(const std::string& path) const;
  std::string Text(const std::string& path) const;
  // The scene path of the first object of that name, for buttons whose screen places them.
  std::string PathOf(const std::string& name) const;
  // Whether the last `count` queued messages hold the key's text.
  static bool Told(const char* key);

  engine::Engine& E() { return *engine_; }
  engine::HeadlessBackend& Backend() { return *backend_; }
  const std::filesystem::path& DataFolder() const { return folder_.Path(); }

  int starts_ = 0;
  int screenChecks_ = 0;

 private:
  qmtest::TempFolder folder_;
  engine::HeadlessBackend* backend_ = nullptr;  // owned by engine_
  std::unique_ptr<engine::Engine> engine_;
  std::string lastSavedZip_;
  double gameSeconds_ = 0;
  std::string sceneSeen_;
};

}  // namespace walk
