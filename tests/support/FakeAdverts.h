#pragma once

// The advert layer over the scriptable ad service, for tests of the screens
// and the shell that ask it for adverts. The service replaces the local
// stand-in for the test's lifetime, and the layer's once-per-run start-up may
// run again in the next test.

#include <memory>

#include "engine/Engine.h"
#include "services/AdMediation.h"
#include "services/CASManager.h"
#include "services/ScriptedAdMediation.h"

namespace qmtest {

class FakeAdverts {
 public:
  FakeAdverts() : service(std::make_shared<ScriptedAdMediation>()) {
    ads::AdMediationService::Set(service);
    CASManager::_initialized = false;
  }
  ~FakeAdverts() {
    ads::AdMediationService::Set(nullptr);
    CASManager::_initialized = false;
  }
  FakeAdverts(const FakeAdverts&) = delete;
  FakeAdverts& operator=(const FakeAdverts&) = delete;

  // The layer's object, as the game's set-up makes it.
  static CASManager& CreateLayer(engine::Engine& engine) {
    return engine.CreateObject("CASManager").AddComponent<CASManager>();
  }
  // A layer whose manager exists from the start (as it does half a minute
  // into a run), for screens that only ask it; its handlers are attached by
  // its own start-up later, as in the game.
  CASManager& CreateStartedLayer(engine::Engine& engine) {
    CASManager& layer = CreateLayer(engine);
    layer.manager = service->BuildManager(ads::ConsentFlow{true, ""});
    return layer;
  }

  std::shared_ptr<ScriptedAdMediation> service;
};

}  // namespace qmtest
