#pragma once

// The engine: owns the platform backend, the clocks, preferences, device
// information, the scene tree and the frame loop. One engine is current at a
// time; game code reaches it through Engine::Current() or any object's App().
//
// Frame order (RunFrame), fixed:
//   1. clock     the backend reports the frame's real duration; clocks advance
//   2. input     pause / low-memory notices, pointer events (down, up, click,
//                drag) and the back key, in arrival order
//   3. start     Start of every component awoken before this frame
//   4. update    Update of every enabled component on an active object, in
//                tree order (components added during the phase wait a frame)
//   5. timers    due repeating timers and one-shot calls
//   6. sequences step sequences whose waits are over; then the outcomes of
//                background file writes finished meanwhile (a reproducible
//                backend waits for every write asked for so far)
//   7. tweens    tweens advance; completion callbacks run
//   8. media     audio sources count down their clips (particle effects need
//                no step: they read game time)
//   9. end       deferred destruction, then the scene switch (old scene
//                destroyed, new scene built: Awake and OnEnable run here),
//                then destruction asked for during the switch
//  10. present   the backend draws the tree (keeping its pixels when a
//                sequence waits for the end of the frame)
//  11. shown     sequences waiting for the end of the frame
//                (WaitForEndOfFrame); ReadScreenPixels reads what was shown
//
// Background writes (Writer) are waited for before a scene is built, after
// the pause notice, at the end of a frame that quits and when the engine ends.
//
// Scene loading: LoadSceneAsync(name) is finished in the end phase of the
// frame SceneLoadFrames() frames later counting the frame of the request
// (default 2: asked in frame N, built at the end of frame N+1, the new
// objects start in frame N+2). Loads asked for while one is under way are
// queued and done in order, one per end phase at the earliest; each handle
// turns done when its own scene has been built, so no caller waits forever.
// Objects kept with KeepAcrossScenes survive every load.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Async.h"
#include "engine/Backend.h"
#include "engine/BackgroundWriter.h"
#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "engine/Event.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

namespace engine {

struct EngineOptions {
  // Resolved with ResolveDataFolder; created if missing.
  std::filesystem::path dataFolder;
  // An empty uniqueId is taken from (or made in) the data folder.
  DeviceInfo device;
};

// Builds a scene's objects; runs in the end phase of the frame that finishes the load.
using SceneBuilder = std::function<void(Engine& engine)>;

// What the pointer and keys did, as the game sees them in this frame.
class Input {
 public:
  // Canvas position of the pointer (last known when it is up).
  Vec2 PointerPosition() const { return pointer_; }
  Vec2 PointerScreenPosition() const { return pointerScreen_; }
  bool PointerHeld() const { return held_; }
  bool PointerWentDown() const { return wentDown_; }
  bool PointerWentUp() const { return wentUp_; }
  // The back key (Android's back button) went down in this frame.
  bool BackPressed() const { return back_; }

 private:
  friend class Engine;
  Vec2 pointer_;
  Vec2 pointerScreen_;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool back_ = false;
};

class Engine {
 public:
  // Becomes the current engine; throws std::logic_error if another one is.
  Engine(EngineOptions options, std::unique_ptr<Backend> backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws std::logic_error when no engine exists.
  static Engine& Current();
  static bool HasCurrent();

  // ---- services
  Clock& Time() { return clock_; }
  const Clock& Time() const { return clock_; }
  Preferences& Prefs() { return *prefs_; }
  DeviceInfo& Device() { return device_; }
  const DeviceInfo& Device() const { return device_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  Backend& Platform() { return *backend_; }
  Scheduler& Timers() { return scheduler_; }
  Tweens& Tweening() { return tweens_; }
  Audio& Sound() { return audio_; }
  Assets& Resources() { return assets_; }
  const Assets& Resources() const { return assets_; }
  const Input& GetInput() const { return input_; }
  // Durable file replacement off the game thread.
  BackgroundWriter& Writer() { return writer_; }

  // Hands an https, http or mailto address to the system; anything else is
  // refused (logged, false returned) and never reaches the platform.
  bool OpenAddress(std::string_view address);
  void Vibrate();
  // Puts a text on the system clipboard (UTF-8).
  void SetClipboardText(const std::string& text) { backend_->SetClipboardText(text); }
  // Ends the run at the end of the current frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // ---- screen
  ScreenInfo Screen() const { return backend_->Screen(); }
  // Raised in the input phase of a frame whose screen size or safe area
  // differs from the previous frame's (a window resized, a phone turned).
  Event<>& ScreenChanged() { return screenChanged_; }
  // Height over width in pixels.
  float ScreenRatio() const;
  // The rectangle (screen pixels, origin bottom-left) of the frame presented
  // last, as RGB rows from the bottom. Only a frame presented while a
  // sequence waited for its end is kept; none (logged) when the backend kept
  // nothing or the rectangle is not inside the screen.
  std::optional<RgbImage> ReadScreenPixels(int x, int y, int width, int height) const;
  // The canvas keeps the reference width (1080) and takes the screen's aspect,
  // so its height is 1920 only on a 9:16 screen.
  Vec2 CanvasSize() const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // Frame pacing asked for by the game; the backend honours what it can.
  void SetTargetFrameRate(int fps) { targetFps_ = fps; }
  int TargetFrameRate() const { return targetFps_; }
  // Presenting in step with the display, and how many finished frames may
  // wait for it (the game asks for one, so input is never shown late).
  void SetVSync(bool on) { vSync_ = on; }
  bool VSync() const { return vSync_; }
  void SetMaxQueuedFrames(int frames) { maxQueuedFrames_ = frames; }
  int MaxQueuedFrames() const { return maxQueuedFrames_; }
  void SetKeepScreenOn(bool on) { keepScreenOn_ = on; }
  bool KeepScreenOn() const { return keepScreenOn_; }

  // ---- scene tree
  // A new root object of the current scene (or of the one being built).
  GameObject& CreateObject(std::string name);
  // The root of `object`'s tree survives scene loads from now on.
  void KeepAcrossScenes(GameObject& object);
  // Kept, and drawn and hit-tested above every root of a lower order (scene
  // roots have 0; equal orders go in creation order): an overlay above every scene.
  void KeepAcrossScenes(GameObject& object, int drawOrder);
  // The roots as they are drawn, bottom first; the hit test takes the last hit.
  std::vector<GameObject*> RootsInDrawOrder() const;
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  std::size_t RootCount() const { return roots_.size(); }
  // What is alive in the scene tree and the scheduler, to tell a leak over a long run.
  struct LiveCounts {
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t timers = 0;
    std::size_t sequences = 0;
    bool operator==(const LiveCounts&) const = default;
  };
  LiveCounts Counts() const;
  GameObject& Root(std::size_t index) const { return *roots_.at(index); }
  // "root/child/..." over all roots (persistent ones included); nullptr when
  // nothing (alive) has that path.
  GameObject* Find(std::string_view path) const;
  // The first object of that name anywhere, depth first.
  GameObject* FindByName(std::string_view name) const;
  // The topmost hit target under a canvas point, or nullptr.
  GameObject* HitTest(Vec2 canvas) const;

  // ---- scenes
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Throws std::invalid_argument for a name that is not registered.
  AsyncOperation LoadSceneAsync(std::string_view name);
  // The scene built last ("" before the first).
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool SceneLoadPending() const { return !loads_.empty(); }
  void SetSceneLoadFrames(int frames) { sceneLoadFrames_ = frames < 1 ? 1 : frames; }
  int SceneLoadFrames() const { return sceneLoadFrames_; }

  // Releases assets no longer in use; done in the end phase of the next frame.
  AsyncOperation ReleaseUnusedAssets();

  // ---- commands
  // Named actions the game offers to a driver (the script's `run NAME`);
  // a second registration under a name replaces the first.
  void RegisterCommand(std::string name, std::function<void()> action);
  // False, and nothing run, for a name that is not registered.
  bool RunCommand(std::string_view name);
  std::vector<std::string> CommandNames() const;

  // ---- frame loop
  void RunFrame();
  void RunFrames(int count);
  // Runs frames until at least `seconds` of real time have passed.
  void RunForSeconds(double seconds);
  // A text picture of the live tree: one line per object, indented, with
  // its active flag and the texts of its labels.
  std::string Dump() const;

  // Every distinct picture name an active, enabled image has shown at the
  // end of a frame since KeepShownSprites, for tests and drivers to read what
  // a flow showed. A player's run keeps no such record.
  const std::set<std::string, std::less<>>& ShownSprites() const { return shownSprites_; }
  // Starts (or stops) the record of shown pictures; kept up as images come
  // and go, so each frame looks only at the images that are live.
  void KeepShownSprites(bool on = true);
  bool KeepsShownSprites() const { return keepShownSprites_; }
  // How many components the update phase walks now (those listed to join it
  // at the next one included): what a frame costs, for tests and benchmarks.
  std::size_t UpdateListSize() const { return updates_.size() + joining_.size(); }

  // The engine's own generator for visual noise (shakes); never the game's.
  Random& EffectsRandom() { return effectsRandom_; }

  // ---- the game's seed
  // The game's generator is its own; the engine only says where a run's draws
  // start. A headless run and every scripted run start from kDefaultSeed
  // unless --seed or the driver's seed step gives another, so they are the
  // same every time; a window run without --seed draws from entropy.
  static constexpr std::uint64_t kDefaultSeed = 20260101;
  // `reseed` restarts the game's generator; it is called at once with the
  // run's seed when one is set, and again on every later SeedGame.
  void SetGameSeeder(std::function<void(std::uint64_t)> reseed);
  void SeedGame(std::uint64_t seed);
  // The seed the run's draws started from; none when they come from entropy.
  std::optional<std::uint64_t> GameSeed() const { return gameSeed_; }

 private:
  struct PendingLoad {
    std::string name;
    AsyncOperation operation;
    int framesLeft;
  };
  struct PressState {
    bool down = false;
    Vec2 pressCanvas;
    Vec2 lastCanvas;
    Handle<GameObject> pressTarget;
    Handle<GameObject> dragTarget;
    bool dragging = false;
  };

  friend class GameObject;

  // An image in the shown-picture record and the picture recorded for it last.
  struct ShownImage {
    Image* image;
    std::string recorded;
  };

  void ProcessInput(PlatformInput in);
  void HandlePointer(const PointerInput& input);
  void ForEachComponent(const std::function<void(Component&)>& action);
  void RunStarts();
  void RunUpdates();
  void FinishFrame();
  // Puts a component into, or marks it out of, the frame's lists after a
  // change of its state (woken, started, shown, hidden, destroyed).
  void Track(Component& component);
  // Takes a component out of every list before its memory goes.
  void Untrack(Component& component);
  void TrackSubtree(GameObject& object);
  // Tree order of two listed components: roots in creation order, each
  // object's components before its children's, children in order.
  static bool TreeBefore(const Component* a, const Component* b);
  void RecordShownSprites();
  void FlushDestroyed();
  // A dying component's last steps: its timers and sequences end, then
  // OnDisable (if it was enabled) and OnDestroy (if it woke) run.
  void TearDown(Component& component);
  void CarryOutDestroy(GameObject& object);
  void SwitchScene(PendingLoad& load);
  void Notify(const std::function<void(Component&)>& action);

  std::unique_ptr<Backend> backend_;
  std::filesystem::path dataFolder_;
  Clock clock_;
  std::unique_ptr<Preferences> prefs_;
  DeviceInfo device_;
  Random effectsRandom_{0x5EED};
  Scheduler scheduler_{clock_};
  Tweens tweens_{effectsRandom_};
  Audio audio_;
  Assets assets_;
  std::set<std::string, std::less<>> shownSprites_;
  Input input_;
  PressState press_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  // Destruction asked for and not yet carried out. The token tells whether the
  // memory still exists: an entry may be freed with an ancestor first.
  std::vector<std::pair<GameObject*, std::shared_ptr<detail::LifeToken>>> pendingObjects_;
  std::vector<std::pair<Component*, std::shared_ptr<detail::LifeToken>>> pendingComponents_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, std::function<void()>, std::less<>> commands_;
  std::vector<PendingLoad> loads_;
  std::vector<Handle<Component>> walkBuffer_;
  // Live components not yet started (any order), live started ones with an
  // Update of their own (tree order), and those that join the latter at the
  // next update phase. An entry whose component has since stopped being
  // live is dropped at the next phase that reads the list.
  std::vector<Component*> starts_;
  std::vector<Component*> startBatch_;
  std::vector<Component*> updates_;
  std::vector<Component*> joining_;
  std::vector<ShownImage> images_;
  bool keepShownSprites_ = false;
  std::vector<std::shared_ptr<AsyncOperation::State>> releases_;
  std::string activeScene_;
  int sceneLoadFrames_ = 2;
  int targetFps_ = 30;
  bool keepScreenOn_ = false;
  bool vSync_ = false;
  int maxQueuedFrames_ = 2;
  bool quitRequested_ = false;
  bool paused_ = false;
  bool pauseChanged_ = false;
  bool shuttingDown_ = false;
  ScreenInfo lastScreen_;
  Event<> screenChanged_;
  std::function<void(std::uint64_t)> gameSeeder_;
  std::optional<std::uint64_t> gameSeed_;
  // Last, so its thread has finished before anything else goes.
  BackgroundWriter writer_;
};

}  // namespace engine
