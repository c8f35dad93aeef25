/*
 * Owns the object tree and drives it one frame at a time: input, starts, updates, timers,
 * sequences, tweens, audio, destruction, scene loads, then presentation. Destroy marks and queues,
 * and FlushDestroyed later runs the callbacks and frees the memory, so an object destroyed during
 * an update stays allocated until that flush. Track and Untrack keep the lists of components to
 * start and update in step with the tree, ordered by TreeBefore. One engine is current at a time,
 * from the end of its constructor to the end of its destructor.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "engine/Address.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Set as the constructor's last step, so a constructor that throws leaves no current engine
// behind.
Engine* gCurrent = nullptr;

// Canvas units the pointer must travel from its press before a drag begins.
constexpr float kDragThreshold = 10.0f;

// Tells whether the object can take a hit at all, not where. A graphic must have raycastTarget on,
// while an enabled collider always counts.
bool IsHitTarget(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (!c->Enabled() || c->IsDestroyed()) continue;
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g != nullptr && g->raycastTarget) return true;
    if (dynamic_cast<const Collider2D*>(c.get()) != nullptr) return true;
  }
  return false;
}

// Climbs from the hit object towards the root, so a press on a button's label reaches the button.
// A destroyed ancestor ends the search, since everything below it is going too.
template <typename Interface>
GameObject* NearestWith(GameObject* from) {
  for (GameObject* o = from; o != nullptr; o = o->Parent()) {
    if (o->IsDestroyed()) return nullptr;
    for (const auto& c : o->Components()) {
      if (c->Enabled() && !c->IsDestroyed() && dynamic_cast<Interface*>(c.get()) != nullptr) return o;
    }
  }
  return nullptr;
}

// Calls `call` on every enabled handler component of `object`.
template <typename Interface, typename Call>
void Deliver(GameObject* object, Call call) {
  if (object == nullptr) return;
  // The count is taken before the first call, so components added by a handler are not called for
  // this event. The second bound in the loop covers a list that shrank, and indexing survives one
  // that was reallocated.
  const std::size_t count = object->Components().size();
  for (std::size_t i = 0; i < count && i < object->Components().size(); ++i) {
    Component* c = object->Components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Interface*>(c)) call(*handler);
  }
}

// Visits parents before children and siblings in order, and each later hit replaces the earlier
// one, so the last object visited wins.
void CollectHit(const GameObject& object, Vec2 canvas, GameObject*& best) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  // The walk reads the tree as const, but the result is handed on to receive events.
  if (IsHitTarget(object) && object.ContainsCanvasPoint(canvas)) best = const_cast<GameObject*>(&object);
  // What a scrolling view leaves outside its box is not drawn, so it is not hit either.
  const bool clips = object.GetComponent<ScrollView>() != nullptr || object.GetComponent<ScrollList>() != nullptr;
  if (clips && !object.ContainsCanvasPoint(canvas)) return;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectHit(object.Child(i), canvas, best);
}

// Indents two spaces per level. Dump starts at depth 1, so a root gets 2 spaces and its children
// 4. Inactive objects are listed with a mark; destroyed ones vanish with their subtree.
void DumpObject(const GameObject& object, int depth, std::ostringstream& out) {
  if (object.IsDestroyed()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name();
  if (!object.ActiveSelf()) out << " [inactive]";
  for (const auto& c : object.Components()) {
    if (auto* label = dynamic_cast<const Label*>(c.get())) out << " text=\"" << label->text << "\"";
    if (auto* input = dynamic_cast<const TextInput*>(c.get())) out << " input=\"" << input->Text() << "\"";
    if (auto* toggle = dynamic_cast<const Toggle*>(c.get())) out << (toggle->IsOn() ? " on" : " off");
  }
  out << "\n";
  for (std::size_t i = 0; i < object.ChildCount(); ++i) DumpObject(object.Child(i), depth + 1, out);
}

}  // namespace

// The backend must not be null, since audio_ is bound to it during initialisation. The folder has
// to exist before the preferences and the device id are looked up in it.
Engine::Engine(EngineOptions options, std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)),
      dataFolder_(std::move(options.dataFolder)),
      device_(std::move(options.device)),
      audio_(*backend_) {
  if (gCurrent != nullptr) throw std::logic_error("Engine: another engine is already running");
  if (dataFolder_.empty()) throw std::invalid_argument("Engine: no data folder");
  EnsureFolder(dataFolder_);
  prefs_ = std::make_unique<Preferences>(dataFolder_ / Preferences::kFileName);
  // An id given in the options wins, and the file is then neither read nor written.
  if (device_.uniqueId.empty()) device_.uniqueId = LoadOrCreateDeviceId(dataFolder_);
  backend_->DescribeHardware(device_);
  if (auto pinned = backend_->PinnedWallClock()) clock_.UseManualWallClock(*pinned);
  // Taken now so that the first frame does not report a screen change that did not happen.
  lastScreen_ = backend_->Screen();
  gCurrent = this;
}

// The seed and the seeder may arrive in either order: a seed that came first is kept and passed on
// here.
void Engine::SetGameSeeder(std::function<void(std::uint64_t)> reseed) {
  gameSeeder_ = std::move(reseed);
  if (gameSeeder_ && gameSeed_) gameSeeder_(*gameSeed_);
}

void Engine::SeedGame(std::uint64_t seed) {
  gameSeed_ = seed;
  if (gameSeeder_) gameSeeder_(seed);
}

Engine::~Engine() {
  // Objects go with their callbacks, as a scene unload would run them, while
  // this engine is still current for any code they call.
  // The end of a run waits for the last write, so the files are whole when
  // the program ends; its outcome still reaches the living objects.
  try {
    writer_.Wait();
  } catch (...) {
  }
  shuttingDown_ = true;
  for (auto& root : roots_) {
    if (!root->IsDestroyed()) Destroy(*root);
  }
  try {
    FlushDestroyed();
    writer_.Wait();  // a write asked for by a last OnDestroy
  } catch (...) {
    // A destructor must not throw; a fault in a last OnDestroy is dropped.
  }
  // A throwing callback can cut the flush short; what it left in the tree is freed here, still
  // before this engine stops being current.
  roots_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (gCurrent == nullptr) throw std::logic_error("Engine::Current: no engine is running");
  return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

// True means that the address was handed to the backend, not that anything opened.
bool Engine::OpenAddress(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    Log::Write("Refused to open address: " + std::string(address));
    return false;
  }
  backend_->OpenAddress(std::string(address));
  return true;
}

void Engine::Vibrate() { backend_->Vibrate(); }

// ---- screen

float Engine::ScreenRatio() const {
  // Height over width, so a 1080 x 2160 screen gives 2. A screen without a width gives 0 instead
  // of a division by zero.
  const auto s = Screen();
  return s.width > 0 ? static_cast<float>(s.height) / static_cast<float>(s.width) : 0.0f;
}

// The canvas width is fixed and the height follows the screen's shape: at 1080 x 2160 the canvas
// is twice as high as it is wide. The standard size stands in while the screen has none.
Vec2 Engine::CanvasSize() const {
  const auto s = Screen();
  if (s.width <= 0 || s.height <= 0) return {kCanvasWidth, kCanvasHeight};
  return {kCanvasWidth, kCanvasWidth * static_cast<float>(s.height) / static_cast<float>(s.width)};
}

// One factor, taken from the width, serves both axes, so shapes are not stretched. CanvasToScreen
// is its inverse whenever the screen has a width.
Vec2 Engine::ScreenToCanvas(Vec2 screen) const {
  const auto s = Screen();
  const float k = s.width > 0 ? kCanvasWidth / static_cast<float>(s.width) : 1.0f;
  return screen * k;
}

Vec2 Engine::CanvasToScreen(Vec2 canvas) const {
  const auto s = Screen();
  const float k = static_cast<float>(s.width) / kCanvasWidth;
  return canvas * k;
}

// ---- scene tree

GameObject& Engine::CreateObject(std::string name) {
  // The vector holds pointers, so the returned reference stays good when roots_ grows.
  roots_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, nullptr, std::move(name))));
  return *roots_.back();
}

// The mark goes on the root because SwitchScene looks at roots alone; keeping one child therefore
// keeps its whole tree.
void Engine::KeepAcrossScenes(GameObject& object) {
  GameObject* root = &object;
  while (root->Parent() != nullptr) root = root->Parent();
  root->persistent_ = true;
}

void Engine::KeepAcrossScenes(GameObject& object, int drawOrder) {
  KeepAcrossScenes(object);
  GameObject* root = &object;
  while (root->Parent() != nullptr) root = root->Parent();
  root->drawOrder_ = drawOrder;
}

std::vector<GameObject*> Engine::RootsInDrawOrder() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  // The sort is stable, so roots with equal drawOrder_ keep their order in roots_. HitTest relies
  // on the same order to find what lies on top.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const GameObject* a, const GameObject* b) { return a->drawOrder_ < b->drawOrder_; });
  return roots;
}

// Repeated calls are harmless, as the first one queues the object. The token goes along so that
// FlushDestroyed can tell whether the object was freed in the meantime.
void Engine::Destroy(GameObject& object) {
  if (object.IsDestroyed()) return;
  object.MarkDestroyed();
  pendingObjects_.emplace_back(&object, object.token_);
}

void Engine::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  component.token_->alive = false;
  // Timers and sequences stop now and not at the flush, so none of them runs on a component that
  // already counts as destroyed.
  scheduler_.StopSequences(component);
  scheduler_.CancelAll(component);
  Track(component);
  pendingComponents_.emplace_back(&component, component.token_);
}

// For "Menu/Play" the head "Menu" picks the root and "Play" is looked up below it. Several roots
// may share a name, so the search goes on until one has the rest of the path. "Menu/" finds
// nothing.
GameObject* Engine::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->IsDestroyed() || root->Name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    const auto rest = path.substr(slash + 1);
    if (rest.empty()) return nullptr;
    if (auto* found = root->Find(rest)) return found;
  }
  return nullptr;
}

// Searches one root's whole tree before the next, so a deep match under an earlier root beats a
// later root of that name.
GameObject* Engine::FindByName(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->IsDestroyed()) continue;
    if (root->Name() == name) return root.get();
    if (auto* found = root->FindDescendant(name)) return found;
  }
  return nullptr;
}

Engine::LiveCounts Engine::Counts() const {
  LiveCounts counts;
  // A std::function because the lambda has to call itself. Components waiting for the flush are
  // still counted when their object lives on.
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    if (o.IsDestroyed()) return;
    ++counts.objects;
    counts.components += o.Components().size();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i));
  };
  for (const auto& root : roots_) walk(*root);
  counts.timers = scheduler_.TimerCount();
  counts.sequences = scheduler_.RunningSequenceCount();
  return counts;
}

GameObject* Engine::HitTest(Vec2 canvas) const {
  GameObject* best = nullptr;
  for (const GameObject* root : RootsInDrawOrder()) CollectHit(*root, canvas, best);
  return best;
}

// ---- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_.insert_or_assign(std::move(name), std::move(builder));
}

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// An unknown name throws here, at the caller, and not frames later. The returned operation shares
// its state with the queued one, which is how progress and completion reach the caller.
AsyncOperation Engine::LoadSceneAsync(std::string_view name) {
  if (!HasScene(name)) throw std::invalid_argument("Engine::LoadSceneAsync: no scene named " + std::string(name));
  PendingLoad load{std::string(name), AsyncOperation(), sceneLoadFrames_};
  loads_.push_back(load);
  return load.operation;
}

// The operation is marked done by the next FinishFrame.
AsyncOperation Engine::ReleaseUnusedAssets() {
  AsyncOperation operation;
  releases_.push_back(operation.state_);
  return operation;
}

// The old scene's callbacks have finished before the builder runs, so the two scenes do not mix.
// Persistent roots stay, and the operation counts as done once the builder has returned.
void Engine::SwitchScene(PendingLoad& load) {
  for (auto& root : roots_) {
    if (!root->persistent_ && !root->IsDestroyed()) Destroy(*root);
  }
  FlushDestroyed();
  // The new scene starts from files that are on disk.
  writer_.Wait();
  activeScene_ = load.name;
  const auto it = scenes_.find(load.name);
  if (it != scenes_.end() && it->second) it->second(*this);
  load.operation.state_->done = true;
}

// ---- frame loop

void Engine::ForEachComponent(const std::function<void(Component&)>& action) {
  // Only the platform's notices walk the whole tree; they are rare.
  // The snapshot borrows the buffer of the last walk, so a frame's walks do
  // not allocate once it has grown; a walk started from inside one gets its own.
  std::vector<Handle<Component>> snapshot = std::move(walkBuffer_);
  snapshot.clear();
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    if (o.IsDestroyed() || !o.ActiveSelf()) return;
    for (auto& c : o.components_) snapshot.emplace_back(c.get());
    for (auto& child : o.children_) collect(*child);
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) collect(*roots_[i]);
  // An action may destroy or switch off components further down the snapshot, so each handle is
  // resolved and checked right before its call.
  for (auto& handle : snapshot) {
    Component* c = handle.Get();
    if (c != nullptr && c->IsActiveAndEnabled()) action(*c);
  }
  snapshot.clear();
  walkBuffer_ = std::move(snapshot);
}

void Engine::Notify(const std::function<void(Component&)>& action) {
  ForEachComponent([&](Component& c) {
    if (c.awoken_) action(c);
  });
}

// Gives the order of a depth-first walk, parents first, without walking the tree. Both objects
// climb to the same depth, then together until they share a parent, and there the serials decide.
// From depths 3 and 1, the first climbs two levels before both climb together.
bool Engine::TreeBefore(const Component* a, const Component* b) {
  const GameObject* x = a->object_;
  const GameObject* y = b->object_;
  if (x == y) return a->serial_ < b->serial_;
  while (x->depth_ > y->depth_) x = x->parent_;
  while (y->depth_ > x->depth_) y = y->parent_;
  // One is the other's ancestor: its components come first.
  if (x == y) return a->object_->depth_ < b->object_->depth_;
  // Roots share the null parent, so for objects of different trees the loop ends at the two roots.
  while (x->parent_ != y->parent_) {
    x = x->parent_;
    y = y->parent_;
  }
  return x->serial_ < y->serial_;
}

// Recomputes whether the component takes part in frames and lists it where it is due; the in-list
// flags make repeated calls harmless. The component's own enabled switch is not part of live_, so
// a disabled one stays listed and is passed over when its turn comes.
void Engine::Track(Component& c) {
  const GameObject* o = c.object_;
  c.live_ = c.awoken_ && !c.IsDestroyed() && o != nullptr && !o->IsDestroyed() && o->ActiveInHierarchy();
  // What stops being live leaves the lists when a phase next reads them.
  if (!c.live_) return;
  if (!c.started_ && !c.inStarts_) {
    c.inStarts_ = true;
    starts_.push_back(&c);
  }
  // Newcomers wait in joining_ because updates_ must not change while RunUpdates goes through it.
  if (c.started_ && !c.updateIsNoOp_ && !c.inUpdates_ && !c.inJoining_) {
    c.inJoining_ = true;
    joining_.push_back(&c);
  }
  if (keepShownSprites_ && !c.inImages_) {
    if (auto* image = dynamic_cast<Image*>(&c)) {
      c.inImages_ = true;
      images_.push_back(ShownImage{image, {}});
    }
  }
}

// The lists hold raw pointers, so a component must leave them before its memory is freed; waiting
// for a phase to drop it would be too late.
void Engine::Untrack(Component& c) {
  c.live_ = false;
  const auto drop = [&c](std::vector<Component*>& list, bool& listed) {
    if (!listed) return;
    listed = false;
    if (auto it = std::find(list.begin(), list.end(), &c); it != list.end()) list.erase(it);
  };
  drop(starts_, c.inStarts_);
  drop(updates_, c.inUpdates_);
  drop(joining_, c.inJoining_);
  if (c.inImages_) {
    c.inImages_ = false;
    std::erase_if(images_, [&c](const ShownImage& e) { return e.image == &c; });
  }
}

void Engine::TrackSubtree(GameObject& object) {
  for (auto& c : object.components_) Track(*c);
  for (auto& child : object.children_) TrackSubtree(*child);
}

void Engine::RunStarts() {
  if (starts_.empty()) return;
  // Those woken during the phase wait for the next frame's.
  std::vector<Component*> batch = std::move(startBatch_);
  batch.clear();
  // Those kept in the batch leave inStarts_ set, so Track cannot list them a second time while the
  // batch runs.
  for (Component* c : starts_) {
    if (c->live_ && !c->started_) {
      batch.push_back(c);
    } else {
      c->inStarts_ = false;
    }
  }
  starts_.clear();
  std::sort(batch.begin(), batch.end(), TreeBefore);
  for (Component* c : batch) {
    // Checked again because an earlier Start in this batch may have destroyed or switched off this
    // one.
    if (c->awoken_ && !c->started_ && c->IsActiveAndEnabled()) {
      // Set before the call, so Start is not entered twice. Track then puts the component in
      // joining_, and its first Update follows in the same frame.
      c->started_ = true;
      c->Start();
      Track(*c);
    }
  }
  // A switched-off component starts in a later frame, once it is on again.
  for (Component* c : batch) {
    // Still in the list, so inStarts_ stays set; in the other branch it is cleared, and Track can
    // list the component again later.
    if (!c->started_ && c->live_) {
      starts_.push_back(c);
    } else {
      c->inStarts_ = false;
    }
  }
  batch.clear();
  startBatch_ = std::move(batch);
}

void Engine::RunUpdates() {
  if (!joining_.empty()) {
    // Everything before this index is already in order, so just the newcomers are sorted and then
    // merged in, which is cheaper than sorting the whole list each time something joins.
    const auto sorted = static_cast<std::ptrdiff_t>(updates_.size());
    for (Component* c : joining_) {
      c->inJoining_ = false;
      if (c->live_ && c->started_ && !c->updateIsNoOp_ && !c->inUpdates_) {
        c->inUpdates_ = true;
        updates_.push_back(c);
      }
    }
    joining_.clear();
    std::sort(updates_.begin() + sorted, updates_.end(), TreeBefore);
    std::inplace_merge(updates_.begin(), updates_.begin() + sorted, updates_.end(), TreeBefore);
  }
  // Clearing the flag lets Track list the component again when it comes back to life.
  std::erase_if(updates_, [](Component* c) {
    if (c->live_ && !c->updateIsNoOp_) return false;
    c->inUpdates_ = false;
    return true;
  });
  // The list stays as it is through the phase (what joins waits in joining_);
  // an entry switched off, hidden or destroyed meanwhile is passed over.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    Component* c = updates_[i];
    if (c->started_ && c->IsActiveAndEnabled()) c->Update();
  }
}

// The two edge flags last one frame, while held_ stays until the pointer goes up. Pointer events
// are handled in the order they came, so a press and release within one frame still make a click.
void Engine::ProcessInput(PlatformInput in) {
  input_.wentDown_ = false;
  input_.wentUp_ = false;
  input_.back_ = in.back;
  // Only noted here: the current frame runs to its end, and the Run loops then stop.
  if (in.quit) quitRequested_ = true;
  if (pauseChanged_) {
    pauseChanged_ = false;
    const bool paused = paused_;
    Notify([paused](Component& c) { c.OnApplicationPause(paused); });
    // A paused application may be ended without another word.
    if (paused) writer_.Wait();
  }
  if (in.lowMemory) Notify([](Component& c) { c.OnLowMemory(); });
  for (const auto& p : in.pointer) HandlePointer(p);
  if (!in.typed.empty()) {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
      for (auto* field : roots_[i]->GetComponentsInChildren<TextInput>()) {
        if (field->Focused() && field->IsActiveAndEnabled()) field->Type(in.typed);
      }
    }
  }
}

void Engine::HandlePointer(const PointerInput& input) {
  const Vec2 canvas = ScreenToCanvas(input.position);
  PointerEvent e;
  e.screen = input.position;
  e.canvas = canvas;
  // While a press is held the event tells where it began and how far it moved since the last
  // event. Pressed at x 100, last seen at 104 and now at 110, it carries 100 and a step of 6.
  e.pressCanvas = press_.down ? press_.pressCanvas : canvas;
  e.deltaCanvas = press_.down ? canvas - press_.lastCanvas : Vec2{};
  input_.pointer_ = canvas;
  input_.pointerScreen_ = input.position;

  switch (input.kind) {
    case PointerInput::Kind::Down: {
      if (press_.down) {
        // A second down without an up: end the first press where it is.
        HandlePointer(PointerInput{PointerInput::Kind::Up, CanvasToScreen(press_.lastCanvas)});
        // The values above were taken from the press that has just ended, so they are reset for
        // the new one.
        e.pressCanvas = canvas;
        e.deltaCanvas = {};
      }
      press_ = PressState{};
      press_.down = true;
      press_.pressCanvas = canvas;
      press_.lastCanvas = canvas;
      input_.held_ = true;
      input_.wentDown_ = true;
      GameObject* hit = HitTest(canvas);
      // The two targets are looked up apart, so a button inside a scrolling list can take the
      // press while the list takes the drag. They are kept as handles because either may be
      // destroyed before the pointer goes up.
      press_.pressTarget = NearestWith<PointerHandler>(hit);
      press_.dragTarget = NearestWith<DragHandler>(hit);
      Deliver<PointerHandler>(press_.pressTarget.Get(), [&](PointerHandler& h) { h.OnPointerDown(e); });
      break;
    }
    case PointerInput::Kind::Move: {
      if (!press_.down) break;
      press_.lastCanvas = canvas;
      if (!press_.dragging) {
        const Vec2 d = canvas - press_.pressCanvas;
        // A move of 6 by 7 measures about 9.2 and is still a press; 6 by 8 measures 10 and begins
        // the drag. The same event then goes to OnDrag as well.
        if (std::hypot(d.x, d.y) < kDragThreshold) break;
        press_.dragging = true;
        Deliver<DragHandler>(press_.dragTarget.Get(), [&](DragHandler& h) { h.OnBeginDrag(e); });
      }
      Deliver<DragHandler>(press_.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(e); });
      break;
    }
    case PointerInput::Kind::Up: {
      if (!press_.down) break;
      press_.lastCanvas = canvas;
      input_.held_ = false;
      input_.wentUp_ = true;
      PressState done = press_;
      // Cleared before the handlers run, so they already see a released pointer; the copy carries
      // the targets on.
      press_ = PressState{};
      GameObject* pressObject = done.pressTarget.Get();
      Deliver<PointerHandler>(pressObject, [&](PointerHandler& h) { h.OnPointerUp(e); });
      if (done.dragging) Deliver<DragHandler>(done.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
      // A drag cancels the click unless the pressed object is also the drag target. Without any
      // drag target the null differs from the pressed object, so the click is cancelled then too.
      const bool draggedElsewhere = done.dragging && done.dragTarget.Get() != pressObject;
      pressObject = done.pressTarget.Get();  // the up handlers may have destroyed it
      // The release must lead to the same handler object as the press, so sliding off a button
      // before letting go does not click it.
      if (pressObject != nullptr && !draggedElsewhere &&
          NearestWith<PointerHandler>(HitTest(canvas)) == pressObject) {
        Deliver<PointerHandler>(pressObject, [&](PointerHandler& h) { h.OnPointerClick(e); });
      }
      break;
    }
  }
}

void Engine::FlushDestroyed() {
  // Callbacks may ask for more destruction; keep going until none is left.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The batch is taken out first, so that callbacks queue into a fresh list and do not disturb
    // this loop.
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& [c, token] : components) {
      // The token outlives the component, so it has to be asked before c is touched.
      if (token->freed || c->destroyDone_) continue;
      TearDown(*c);
      if (token->freed) continue;
      GameObject& owner = c->Object();
      // If the owner is going as well, the component stays in its list and is freed with it.
      if (!owner.destroyDone_) {
        Component* gone = c;
        std::erase_if(owner.components_, [gone](const auto& p) { return p.get() == gone; });
      }
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& [o, token] : objects) {
      if (token->freed || o->destroyDone_) continue;
      CarryOutDestroy(*o);
    }
    // Unlink only after every callback of the batch has run, and only the
    // topmost dying objects: their descendants go with them.
    for (auto& [o, token] : objects) {
      if (token->freed) continue;
      // With A the parent of B and both queued, B is skipped here if it comes first; if A comes
      // first, B is freed with it and the token check above skips it.
      if (o->parent_ != nullptr && o->parent_->destroyDone_) continue;
      auto& siblings = o->parent_ == nullptr ? roots_ : o->parent_->children_;
      GameObject* gone = o;
      auto it = std::find_if(siblings.begin(), siblings.end(), [gone](const auto& p) { return p.get() == gone; });
      if (it != siblings.end()) siblings.erase(it);
    }
  }
  scheduler_.Sweep();
}

// Marked done before any callback, so a component queued twice, or reached again through its
// object, is not torn down twice. OnDisable goes to those told they were enabled and precedes
// OnDestroy, which goes to those that had awoken.
void Engine::TearDown(Component& c) {
  c.destroyDone_ = true;
  c.token_->alive = false;
  scheduler_.CancelAll(c);
  scheduler_.StopSequences(c);
  if (c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  Untrack(c);
}

// Runs the object's own components first, then its children, depth first. Nothing is freed here,
// and the index loops also reach components or children added by a callback.
void Engine::CarryOutDestroy(GameObject& object) {
  object.destroyDone_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.destroyDone_) TearDown(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    child.MarkDestroyed();
    if (!child.destroyDone_) CarryOutDestroy(child);
  }
}

void Engine::FinishFrame() {
  FlushDestroyed();
  for (auto& release : releases_) release->done = true;
  releases_.clear();
  if (!loads_.empty()) {
    PendingLoad& front = loads_.front();
    // With four load frames the progress reads 0.25, 0.5, 0.75 and 1, the last in the frame that
    // switches. Only the front load advances, so queued loads follow one another.
    front.operation.state_->progress = 1.0f - static_cast<float>(front.framesLeft - 1) / sceneLoadFrames_;
    if (--front.framesLeft <= 0) {
      // Copied out before the erase, because the scene builder may queue another load and change
      // loads_.
      PendingLoad load = front;
      loads_.erase(loads_.begin());
      SwitchScene(load);
      FlushDestroyed();
    }
  }
}

// The phase order is part of the contract: starts precede updates, so a component gets both in its
// first frame, and destruction comes after everything that may still touch the objects.
void Engine::RunFrame() {
  const double realDelta = backend_->NextFrame(targetFps_);
  PlatformInput in = backend_->PollInput();
  // A pause stops game time from the frame whose input reports it.
  if (in.pause && *in.pause != paused_) {
    paused_ = *in.pause;
    pauseChanged_ = true;
    clock_.SetPaused(paused_);
  }
  clock_.BeginFrame(realDelta);
  if (const ScreenInfo screen = backend_->Screen(); !(screen == lastScreen_)) {
    lastScreen_ = screen;
    screenChanged_.Invoke();
  }
  ProcessInput(std::move(in));
  RunStarts();
  RunUpdates();
  scheduler_.RunTimers();
  scheduler_.RunSequences(clock_.FrameCount());
  // A reproducible run waits, so that a write's outcome arrives in the same frame every time;
  // otherwise just the writes already finished are reported.
  if (backend_->Reproducible()) {
    writer_.Wait();
  } else {
    writer_.DeliverFinished();
  }
  tweens_.Advance(clock_.DeltaTime());
  // Audio follows unscaled time, so a change of game speed leaves it alone, but a pause must hold
  // it still.
  audio_.Advance(paused_ ? 0.0 : clock_.UnscaledDeltaTime());
  FinishFrame();
  if (keepShownSprites_) RecordShownSprites();
  if (quitRequested_) writer_.Wait();
  // Asked before Present, since the sequences resumed by RunEndOfFrame afterwards may want to read
  // that picture through ReadScreenPixels.
  if (scheduler_.WaitingForEndOfFrame()) backend_->KeepNextPresented();
  backend_->Present(*this);
  scheduler_.RunEndOfFrame();
}

std::optional<RgbImage> Engine::ReadScreenPixels(int x, int y, int width, int height) const {
  const RgbImage* frame = backend_->PresentedFrame();
  if (frame == nullptr) {
    Log::Write("screen pixels: no presented frame was kept to read");
    return std::nullopt;
  }
  // Subtracting on the frame's side avoids the overflow that x + width could cause. In a frame 100
  // wide, x 90 allows a width of 10 and refuses 11.
  if (x < 0 || y < 0 || width < 1 || height < 1 || width > frame->width - x || height > frame->height - y) {
    Log::Write("screen pixels: the rectangle " + std::to_string(width) + " x " + std::to_string(height) + " at (" +
               std::to_string(x) + ", " + std::to_string(y) + ") is not inside the frame of " +
               std::to_string(frame->width) + " x " + std::to_string(frame->height));
    return std::nullopt;
  }
  RgbImage part;
  part.width = width;
  part.height = height;
  // The cast comes first so that the whole product is computed as size_t and not as int.
  part.rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (int row = 0; row < height; ++row) {
    std::copy_n(frame->At(x, y + row), static_cast<std::size_t>(width) * 3, part.At(0, row));
  }
  return part;
}

void Engine::RegisterCommand(std::string name, std::function<void()> action) {
  commands_.insert_or_assign(std::move(name), std::move(action));
}

// False means that the name is unknown or was registered with an empty function.
bool Engine::RunCommand(std::string_view name) {
  const auto it = commands_.find(name);
  if (it == commands_.end() || !it->second) return false;
  auto action = it->second;  // the action may register commands
  action();
  return true;
}

std::vector<std::string> Engine::CommandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, action] : commands_) names.push_back(name);
  return names;
}

void Engine::KeepShownSprites(bool on) {
  if (on == keepShownSprites_) return;
  keepShownSprites_ = on;
  if (on) {
    // Track lists images just while the switch is on, so the flag is set above and the tree is
    // then gone through once for those that already exist.
    for (auto& root : roots_) TrackSubtree(*root);
    return;
  }
  // The flags must fall with the list, or switching on again would take these images for listed
  // and miss them. The sprite names gathered so far stay.
  for (auto& entry : images_) entry.image->inImages_ = false;
  images_.clear();
}

void Engine::RecordShownSprites() {
  std::erase_if(images_, [](const ShownImage& e) {
    if (e.image->live_) return false;
    e.image->inImages_ = false;
    return true;
  });
  for (auto& entry : images_) {
    const Image& image = *entry.image;
    // The entry remembers the last name it recorded, so an unchanged image costs one comparison a
    // frame and no lookup in the set.
    if (!image.Enabled() || image.sprite.empty() || image.sprite == entry.recorded) continue;
    entry.recorded = image.sprite;
    if (shownSprites_.find(image.sprite) == shownSprites_.end()) shownSprites_.insert(image.sprite);
  }
}

// A quit request ends the loop after the frame that brought it; a count of zero or less runs
// nothing.
void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Engine::RunForSeconds(double seconds) {
  const double until = clock_.RealTime() + seconds;
  // A small tolerance so that 1 s at 1/30 s frames is 30 frames, not 31.
  while (!quitRequested_ && clock_.RealTime() < until - 1e-9) RunFrame();
}

std::string Engine::Dump() const {
  std::ostringstream out;
  out << "scene " << (activeScene_.empty() ? "(none)" : activeScene_) << "\n";
  for (const auto& root : roots_) DumpObject(*root, 1, out);
  return out.str();
}

}  // namespace engine
