// The game manager's life: creation, the launch sequence, the scene state
// machine, the back key, the advert request after a scene load, and the
// release of assets no longer in use.

#include "shell/GameManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "locations/LocationsData.h"
#include "persistence/ConfigManager.h"
#include "persistence/SaveScheduler.h"
#include "services/AnnouncementManager.h"
#include "services/CASManager.h"
#include "shell/AudioManager.h"
#include "shell/FishingRunState.h"
#include "shell/ScreenChangeWatcher.h"
#include "text/Languages.h"

namespace {

constexpr double kAnnouncementWaitSeconds = 10;
constexpr double kDelayedReleaseSeconds = 30;
constexpr float kBannerDelayAfterLoad = 8;

float RealSeconds() { return static_cast<float>(engine::Engine::Current().Time().RealTime()); }

}  // namespace

// ---- creation and lifecycle

void GameManager::Awake() {
  // A copy that loses the claim keeps registered_ false, and the other callbacks test that flag
  // before they start timers, scene loads or releases.
  if (!Instance.Claim(*this)) return;
  registered_ = true;
  App().KeepAcrossScenes(Object());

  App().SetVSync(true);
  App().SetTargetFrameRate(30);
  App().SetMaxQueuedFrames(1);

  // The order must match SceneState, because Update uses the state's number as the index into this
  // list.
  updateDelegates = {&GameManager::UpdateSceneReset,    &GameManager::UpdateScenePreload,
                     &GameManager::UpdateSceneLoad,     &GameManager::UpdateSceneUnload,
                     &GameManager::UpdateScenePostload, &GameManager::UpdateSceneReady,
                     &GameManager::UpdateSceneRun};

  music_ = Object().GetComponent<engine::AudioSource>();
  if (music_ == nullptr) music_ = &Object().AddComponent<engine::AudioSource>();
  music_->loop = true;
  music_->SetVolume(kMusicVolume);

  // The record is loaded before CheckMute and InitAsync, which act on the sound and music settings
  // in it.
  gUserData = ConfigManager::LoadOrCreateConfig();
  gUserData.UserLanguage = StoredLanguageCode(gUserData.UserLanguage);
  AudioManager::CheckMute();

  // With the menu as target and Reset as state, the first updates load the menu through the same
  // steps as any later switch.
  nextSceneName = std::string(SCENE_MENU);
  sceneState = SceneState::Reset;

  App().SetKeepScreenOn(true);
  fScreenRatio = App().ScreenRatio();
  // The aspect class comes from the safe area, so screen parts outside it do not count.
  const engine::Rect safe = App().Screen().safeArea;
  screenAspect = AspectOf(safe.width, safe.height);
  engine::Log::Write("ScreenAspect = " + std::string(AspectName(screenAspect)));

  StartSequence(InitAsync());
}

void GameManager::OnEnable() {
  if (!registered_) return;
  ScreenChangeWatcher::Subscribe(this, [this] { HandleScreenOrSafeAreaChanged(); });
}

void GameManager::OnDisable() { ScreenChangeWatcher::Unsubscribe(this); }

void GameManager::Start() {
  if (!registered_) return;
  StartSequence(StampFirstSceneLoaded());
}

void GameManager::OnDestroy() {
  // The subscribed handler holds this object's pointer, so it must be gone before the object is.
  ScreenChangeWatcher::Unsubscribe(this);
  updateDelegates.clear();
  // The instance slot reads empty by itself once this object is destroyed.
}

// Spreads the start-up work over several seconds while Update is already loading the menu. The
// repeating timers begin after about 1.5 seconds, so the clock fields keep their initial values
// until then.
engine::Sequence GameManager::InitAsync() {
  co_await engine::NextFrame();
  co_await engine::WaitSeconds(0.5);
  UpdateBackgroundMusic();
  LocationsData::LoadCurrentLocation();
  co_await engine::NextFrame();
  co_await engine::WaitSeconds(1);

  InvokeRepeating("CheckNameLabelsUpdate", 0, 2, [this] { CheckNameLabelsUpdate(); });
  InvokeRepeating("SetGameDateTime", 0, 5, [] { SetGameDateTime(); });
  // The period is a tenth of a game hour, so fatigue grows ten times per game hour.
  InvokeRepeating("UpdateUserTiredness", 0, 25.714285, [] { UpdateUserTiredness(); });
  InvokeRepeating("UpdateQuestList", 3, 900, [] { UpdateQuestList(); });
  co_await engine::WaitSeconds(2.5);

  AnnouncementManager::Load();
  const double deadline = App().Time().RealTime() + kAnnouncementWaitSeconds;
  while (!AnnouncementManager::IsReady && App().Time().RealTime() < deadline) co_await engine::NextFrame();
  // After ten seconds without an answer the flag is set here, so code that tests it can go on with
  // the cached announcement.
  if (!AnnouncementManager::IsReady) {
    AnnouncementManager::IsReady = true;
    engine::Log::Write("[Announcement] Timeout. Using cached announcement.");
  }
}

// Gives SceneLoadedTime a first value two frames after the start; UpdateScenePostload overwrites
// it when a scene load completes.
engine::Sequence GameManager::StampFirstSceneLoaded() {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  SceneLoadedTime = RealSeconds();
  engine::Log::Write("✅ Scene fully loaded. SceneLoadedTime = " + engine::ShortestText(SceneLoadedTime));
}

// ---- every frame

void GameManager::Update() {
  if (!registered_) return;
  const auto state = static_cast<std::size_t>(sceneState);
  // One state step runs per frame. The size test also covers the list that OnDestroy has emptied.
  if (state < updateDelegates.size()) (this->*updateDelegates[state])();
  if (App().GetInput().BackPressed()) HandleBackKey();
}

void GameManager::HandleBackKey() {
  // This is the scene in view, not the target, so a key press during a load still acts on what the
  // player sees.
  const std::string& scene = currentSceneName;
  if (scene == SCENE_FISHING_BASE) {
    SwitchScene(std::string(SCENE_MENU));
  } else if (scene == SCENE_MAP || scene == SCENE_HOME || scene == SCENE_MARKET || scene == SCENE_SHOP) {
    glMessage.clear();
    SwitchScene(std::string(SCENE_FISHING_BASE));
  } else if (scene == SCENE_FISHING_PLACE) {
    // With a rod out the player stays and gets a message; the log is cleared only when the scene
    // is really left.
    if (FishingRunState::fishingState != FishingRunState::FishingState::NoRod) {
      CreateMessage(GetTranslate("MSG_DO_HIDE_ROD_BEFORE"));
      return;
    }
    glMessage.clear();
    SwitchScene(std::string(SCENE_FISHING_BASE));
  }
  // In the menu, and before the first scene has loaded, the back key never closes the game.
}

// ---- scenes

void GameManager::SwitchScene(const std::string& name) {
  GameManager* manager = Instance.Get();
  if (manager == nullptr) return;
  // Ignored only when nothing else is under way: a name equal to the scene in
  // view but not to a pending target brings the player back to it.
  if (name == manager->currentSceneName && name == manager->nextSceneName) return;
  // Only the target is recorded; UpdateSceneRun starts the load. If the market and then the shop
  // are asked for during one load, just the shop is loaded next. The music follows the target at
  // once.
  manager->nextSceneName = name;
  UpdateBackgroundMusic();
}

std::string GameManager::GetCurrentSceneName() {
  GameManager* manager = Instance.Get();
  return manager != nullptr ? manager->nextSceneName : std::string();
}

void GameManager::UpdateSceneReset() { sceneState = SceneState::Preload; }

void GameManager::UpdateScenePreload() {
  loadingSceneName_ = nextSceneName;
  sceneLoadTask = App().LoadSceneAsync(loadingSceneName_);
  sceneState = SceneState::Load;
}

void GameManager::UpdateSceneLoad() {
  if (sceneLoadTask.Done()) sceneState = SceneState::Unload;
}

void GameManager::UpdateSceneUnload() {
  // Each scene load restarts the 30-second wait, so quick switches in a row lead to one release
  // after the last of them.
  _delayedUnloadCo.Stop();
  _delayedUnloadCo = StartSequence(DelayedUnload());
  sceneState = SceneState::Postload;
}

void GameManager::UpdateScenePostload() {
  currentSceneName = loadingSceneName_;
  SceneLoadedTime = RealSeconds();
  // Deferred saves start once the first scene is in view.
  if (SaveScheduler::Instance() == nullptr) SaveScheduler::Bootstrap();
  sceneState = SceneState::Ready;
}

void GameManager::UpdateSceneReady() {
  sceneState = SceneState::Run;
  // The state is already Run, so the adverts are decided once per scene load and not in each
  // frame.
  UpdateAds();
}

void GameManager::UpdateSceneRun() {
  // Also catches a switch asked for while the last scene was loading. If the target has meanwhile
  // returned to the scene in view, nothing is loaded.
  if (currentSceneName != nextSceneName) sceneState = SceneState::Reset;
}

void GameManager::UpdateAds() {
  CASManager* ads = CASManager::Instance.Get();
  if (ads == nullptr) return;
  const float e = RealSeconds() - SceneLoadedTime;
  if (e < kBannerDelayAfterLoad) {
    // Waits out the rest of the eight seconds plus a tenth: 2 seconds after the load, the delay is
    // 6.1.
    ads->ShowBannerWithDelay(kBannerDelayAfterLoad - e + 0.1f);
    return;
  }
  if (nextSceneName != SCENE_MENU && gUserData.UserAds) {
    ads->ShowBannerWithDelay(2.5f);
    if (gUserData.UserLevel > 1 && nextSceneName == SCENE_MARKET) ads->ShowInterstitial();
    return;
  }
  ads->HideBanner();
}

// ---- asset release

engine::Sequence GameManager::DelayedUnload() {
  co_await engine::WaitRealSeconds(kDelayedReleaseSeconds);
  // A low-memory release may be under way when the wait ends; a second one beside it is not
  // started.
  if (isCleaningMemory) co_return;
  // The release runs as a sequence of its own, so a scene load that stops
  // this one while the release is under way cannot leave the flag set.
  StartSequence(ReleaseUnusedAssets(true));
}

engine::Sequence GameManager::ReleaseUnusedAssets(bool logged) {
  // The flag stays set until the release has finished, which keeps DelayedUnload and OnLowMemory
  // from starting another meanwhile.
  isCleaningMemory = true;
  if (logged) engine::Log::Write("[GameManager] Delayed release of unused assets started.");
  engine::AsyncOperation release = App().ReleaseUnusedAssets();
  co_await engine::WaitUntil(release);
  if (logged) engine::Log::Write("[GameManager] Delayed release of unused assets finished.");
  isCleaningMemory = false;
}

void GameManager::OnLowMemory() {
  // Low memory skips the 30-second wait; a pending delayed release is left to run as well.
  if (!registered_ || isCleaningMemory) return;
  StartSequence(ReleaseUnusedAssets(false));
}
