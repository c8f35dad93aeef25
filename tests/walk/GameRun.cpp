#include "GameRun.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "fishing/FishingPlaceFixture.h"
#include "base/FishingBaseController.h"
#include "persistence/ConfigManager.h"
#include "services/CASManager.h"
#include "GameSetup.h"
#include "shell/ShellFixture.h"
#include "support/HeadlessEngine.h"
#include "support/SaveReadBack.h"

namespace walk {

namespace {

constexpr const char* kReel = "FishingPlace/btnKatuha";
constexpr double kFrame = 1.0 / 30.0;

bool Resting() {
  const GameManager* m = GameManager::Instance.Get();
  return m != nullptr && m->sceneState == GameManager::SceneState::Run && m->nextSceneName == m->currentSceneName;
}

// Where two compact records first part, with a little of each around it.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const std::size_t at = static_cast<std::size_t>(ia - a.begin());
  const std::size_t from = at < 60 ? 0 : at - 60;
  return "\n  live: ..." + a.substr(from, 160) + "\n  disk: ..." + b.substr(from, 160);
}

// The gear's prices and reel powers are display copies of the catalog rows,
// refreshed in memory when the gear is first looked at; they are no part of
// what the player owns.
void WithoutCatalogCopies(ConfigData& data) {
  if (!data.UserInventory) return;
  Inventory& gear = *data.UserInventory;
  for (auto& e : gear.aRods) e.BasePrice = 0;
  for (auto& e : gear.aReels) e.BasePrice = 0, e.Power = 0;
  for (auto& e : gear.aNazhivka) e.BasePrice = 0;
  for (auto& e : gear.aPrikorm) e.BasePrice = 0;
  for (auto& e : gear.aLure) e.BasePrice = 0;
  if (gear.oChair) gear.oChair->Name.clear(), gear.oChair->BasePrice = 0, gear.oChair->ComfortType = 0;
  if (gear.oBusket) gear.oBusket->Name.clear(), gear.oBusket->BasePrice = 0, gear.oBusket->Lenght = 0;
}

}  // namespace

void FreshProcess();

GameRun::GameRun() {
  engine::Log::SetEcho(false);
  Start();
}

GameRun::~GameRun() {
  if (engine_) Stop();
  FreshProcess();
  // For the walk's benchmark, which times the chapters' runs.
  std::cout << "[walk] game seconds played: " << gameSeconds_ << "\n";
}

// What a new process starts with: the run-long statics a start sets up once.
void FreshProcess() {
  qmtest::ResetShellStatics();
  fishtest::ResetFishingStatics();
  CASManager::_initialized = false;
  FishingBaseController::FishIdTourBiggest = FishingBaseController::FishIdTourWeight =
      FishingBaseController::FishIdTourCount = 0;
  for (auto* times : {&FishingBaseController::Bot1BiteTimes, &FishingBaseController::Bot2BiteTimes,
                      &FishingBaseController::Bot3BiteTimes, &FishingBaseController::Bot4BiteTimes}) {
    times->reset();
  }
  FishingBaseController::Bot1BiteIndex = FishingBaseController::Bot2BiteIndex = FishingBaseController::Bot3BiteIndex =
      FishingBaseController::Bot4BiteIndex = 0;
}

void GameRun::Start() {
  FreshProcess();
  engine::Log::Clear();
  engine::DeviceInfo device = qmtest::HeadlessEngine::DefaultDevice();
  device.uniqueId.clear();  // made in the data folder, as a first start does
  backend_ = new engine::HeadlessBackend();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{folder_.Path(), std::move(device)},
                                             std::unique_ptr<engine::Backend>(backend_));
  quillmere::SetUpGame(*engine_);
  for (int i = 0; i < 300 && !(Resting() && Scene() == GameManager::SCENE_MENU); ++i) engine_->RunFrame();
  if (!(Resting() && Scene() == GameManager::SCENE_MENU)) throw std::runtime_error("the menu never came to rest");
  if (starts_ > 0) {
    EXPECT_EQ(ConfigManager::ZipData(User()), lastSavedZip_)
        << "start " << starts_ + 1 << " did not bring back the record saved"
        << FirstDifference(ConfigManager::ZipData(User()), lastSavedZip_);
  }
  sceneSeen_ = Scene();
  ++starts_;
}

void GameRun::Stop() {
  gameSeconds_ += engine_->Time().GameTime();
  ConfigManager::WaitForSave();
  lastSavedZip_ = ConfigManager::ZipData(ConfigManager::ReadFromFile());
  engine_.reset();
  backend_ = nullptr;
}

std::string GameRun::Scene() {
  const GameManager* m = GameManager::Instance.Get();
  return m == nullptr ? std::string() : m->currentSceneName;
}

void GameRun::Play(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    engine::ScriptDriver driver(*engine_, *backend_);
    std::ostringstream out;
    const engine::ScriptResult result = driver.Run(line.substr(first), out);
    if (!result.ok) {
      throw std::runtime_error("in " + Scene() + ", line " + std::to_string(number) + " \"" + line.substr(first) +
                               "\": " + result.message);
    }
    if (Resting() && Scene() != sceneSeen_) {
      sceneSeen_ = Scene();
      ExpectSavedIsLive("on arriving in " + sceneSeen_ + " after \"" + line.substr(first) + "\"");
    }
  }
}

void GameRun::PlayUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
  for (double t = 0; t < seconds && !done(); t += kFrame) Play("frames 1");
  if (!done()) throw std::runtime_error("not reached in " + std::to_string(seconds) + " s: " + what);
}

bool GameRun::Reel(double seconds) {
  // The reel held, let go as the needle nears the red, held again once it has fallen back.
  const FishingManager* fm = FishingManager::Instance.Get();
  bool holding = true;
  Play(std::string("down ") + kReel);
  for (double t = 0; t < seconds && FishingManager::fishingState == State::Bite; t += kFrame) {
    Play("frames 1");
    if (holding && fm->fScaleValue > 85) {
      Play(std::string("up ") + kReel);
      holding = false;
    } else if (!holding && fm->fScaleValue < 45) {
      Play(std::string("down ") + kReel);
      holding = true;
    }
  }
  if (holding && E().Find(kReel)->ActiveInHierarchy()) Play(std::string("up ") + kReel);
  return FishingManager::fishingState == State::RodTaked && Active("FishingPlace/oSuccessPanel");
}

bool GameRun::HoldUntilTheLineBreaks() {
  Play(std::string("down ") + kReel);
  PlayUntil([] { return FishingManager::fishingState != State::Bite; }, 240, "the fight to end");
  const bool broke = FishingManager::fishingState == State::PullEmpty;
  // The empty line comes in while the reel is held.
  if (broke) PlayUntil([] { return FishingManager::fishingState == State::RodTaked; }, 120, "the empty line in");
  if (E().Find(kReel)->ActiveInHierarchy()) Play(std::string("up ") + kReel);
  return broke;
}

GameRun::Outcome GameRun::Fish(int x, int y, double biteSeconds) {
  Play("tap-at " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1");
  const State cast = FishingManager::fishingState;
  if (cast != State::WaitingForBite && cast != State::WaitingForStrike) return Outcome::Refused;
  if (FishingManager::fishingType == FishingManager::FishingType::Spinning) {
    // The lure is reeled in until a fish takes it.
    Play(std::string("down ") + kReel);
    PlayUntil([] { return FishingManager::fishingState == State::Bite || FishingManager::fishingState == State::RodTaked; },
              biteSeconds, "a strike on the lure");
    if (FishingManager::fishingState == State::RodTaked) {
      if (E().Find(kReel)->ActiveInHierarchy()) Play(std::string("up ") + kReel);
      return Outcome::Lost;
    }
  }
  PlayUntil([] { return FishingManager::fishingState == State::Bite; }, biteSeconds, "a bite");
  return Reel() ? Outcome::Landed : Outcome::Lost;
}

bool GameRun::CastAndLand(int x, int y, double biteSeconds) {
  const Outcome outcome = Fish(x, y, biteSeconds);
  if (outcome == Outcome::Refused) {
    throw std::runtime_error("the cast was refused (state " +
                             std::to_string(static_cast<int>(FishingManager::fishingState)) + ")");
  }
  return outcome == Outcome::Landed;
}

namespace {
// Where the driver aims at an object: the middle of its box.
engine::Vec2 Centre(const engine::GameObject& object) {
  const engine::Rect r = object.LocalRect();
  return object.CanvasTransform().Apply({r.x + r.width / 2, r.y + r.height / 2});
}
}  // namespace

void GameRun::Swipe(const engine::GameObject& object, float dy) {
  const engine::Vec2 from = Centre(object);
  backend_->QueuePointer({engine::PointerInput::Kind::Down, engine_->CanvasToScreen(from)});
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps; ++i) {
    const engine::Vec2 at{from.x, from.y + dy * static_cast<float>(i) / kSteps};
    backend_->QueuePointer({engine::PointerInput::Kind::Move, engine_->CanvasToScreen(at)});
  }
  backend_->QueuePointer({engine::PointerInput::Kind::Up, engine_->CanvasToScreen({from.x, from.y + dy})});
  Play("frames 2");
}

void GameRun::TapOn(const engine::GameObject& object) {
  const engine::Vec2 at = Centre(object);
  Play("tap-at " + std::to_string(at.x) + " " + std::to_string(at.y));
}

ConfigData GameRun::OnDisk() {
  ConfigManager::WaitForSave();
  return ConfigManager::ReadFromFile();
}

void GameRun::ExpectSavedIsLive(const std::string& where) {
  ++screenChecks_;
  // What the next start would make of the file: taken as it is, nothing repaired.
  EXPECT_TRUE(qmtest::SaveReadsBackUnchanged()) << where;
  const ConfigData disk = OnDisk();
  // The file keeps coins cut to the cent.
  EXPECT_LE(disk.UserMoney, User().UserMoney + 0.0001f) << where;
  EXPECT_GT(disk.UserMoney, User().UserMoney - 0.01f) << where;
  EXPECT_EQ(disk.UserLevel, User().UserLevel) << where;
  EXPECT_EQ(disk.UserExp, User().UserExp) << where;
  // The stays count down in memory and are written with the next save: the
  // file may hold more time left, never less, and never a stay the live record lacks.
  ConfigData live = User();
  for (std::size_t i = 0; i < live.UserTripEndTimeList.size(); ++i) {
    const std::int64_t left = live.UserTripEndTimeList[i];
    const std::int64_t saved = disk.UserTripEndTimeList[i];
    if (left > 0 && saved >= left) live.UserTripEndTimeList[i] = saved;
  }
  live.UserMoney = disk.UserMoney;  // held against each other above
  // Fatigue asks only for a deferred save, and the tournament's clock runs in memory.
  live.UserTiredness = disk.UserTiredness;
  if (live.currentTour && disk.currentTour && disk.currentTour->EndTime >= live.currentTour->EndTime) {
    live.currentTour->EndTime = disk.currentTour->EndTime;
  }
  // The fishing place carries the pearls owned into the statistics in
  // memory on arrival; the saved pearls give the same figure again.
  if (live.UserStatistics && disk.UserStatistics && disk.UserStatistics->iTotalPearls == 0 &&
      live.UserStatistics->iTotalPearls == static_cast<int>(disk.UserKladSum)) {
    live.UserStatistics->iTotalPearls = 0;
  }
  ConfigData saved = disk;
  WithoutCatalogCopies(live);
  WithoutCatalogCopies(saved);
  // Each side once through the file's own text form, so floats are cut alike.
  const std::string a = ConfigManager::ZipData(ConfigManager::UnZipData(ConfigManager::ZipData(live)));
  const std::string b = ConfigManager::ZipData(ConfigManager::UnZipData(ConfigManager::ZipData(saved)));
  EXPECT_EQ(a == b, true) << where << FirstDifference(a, b);
}

std::string GameRun::Quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

bool GameRun::Active(const std::string& path) const {
  const engine::GameObject* o = engine_->Find(path);
  return o != nullptr && o->ActiveInHierarchy();
}

std::string GameRun::Text(const std::string& path) const {
  const engine::GameObject* o = engine_->Find(path);
  if (o == nullptr) throw std::runtime_error("no " + path);
  return o->GetComponent<engine::Label>()->text;
}

std::string GameRun::PathOf(const std::string& name) const {
  const engine::GameObject* o = engine_->FindByName(name);
  if (o == nullptr) throw std::runtime_error("no " + name + " on screen");
  return o->Path();
}

bool GameRun::Told(const char* key) {
  const std::string& text = GameManager::GetTranslate(key);
  return std::any_of(GameManager::glMessage.begin(), GameManager::glMessage.end(),
                     [&](const GameMessage& m) { return m.Text == text; });
}

}  // namespace walk
