#include "services/CloudSaveManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/MainThreadReplies.h"

namespace {

std::shared_ptr<CloudSaveService>& ServiceSlot() {
  static std::shared_ptr<CloudSaveService> service = std::make_shared<OfflineCloudSaveService>();
  return service;
}

void FailSoon(CloudSaveService::Answer answer) {
  MainThreadReplies::After(0, [answer = std::move(answer)] { answer(false, "no game services in this build"); });
}

}  // namespace

void OfflineCloudSaveService::SignIn(Answer answer) { FailSoon(std::move(answer)); }
void OfflineCloudSaveService::Upload(const std::string&, Answer answer) { FailSoon(std::move(answer)); }
void OfflineCloudSaveService::Download(Answer answer) { FailSoon(std::move(answer)); }

void ScriptedCloudSaveService::Reply(Answer answer, std::string text) {
  switch (outcome) {
    case Outcome::Success:
      MainThreadReplies::After(delaySeconds, [answer = std::move(answer), text = std::move(text)] {
        answer(true, text);
      });
      break;
    case Outcome::Failure:
      MainThreadReplies::After(delaySeconds, [answer = std::move(answer)] { answer(false, "scripted failure"); });
      break;
    case Outcome::Never:
      break;
  }
}

void ScriptedCloudSaveService::SignIn(Answer answer) {
  ++signIns;
  Reply(std::move(answer), "");
}

void ScriptedCloudSaveService::Upload(const std::string& text, Answer answer) {
  ++uploads;
  if (outcome == Outcome::Success) stored = text;
  Reply(std::move(answer), "");
}

void ScriptedCloudSaveService::Download(Answer answer) {
  ++downloads;
  Reply(std::move(answer), stored);
}

void CloudSaveManager::SetService(std::shared_ptr<CloudSaveService> service) {
  ServiceSlot() = service ? std::move(service) : std::make_shared<OfflineCloudSaveService>();
}

CloudSaveService& CloudSaveManager::Service() { return *ServiceSlot(); }

void CloudSaveManager::Awake() {
  if (!Instance.Claim(*this)) return;
  App().KeepAcrossScenes(Object());
  engine::Handle<CloudSaveManager> self(this);
  Service().SignIn([self](bool ok, const std::string& error) {
    CloudSaveManager* manager = self.Get();
    if (manager == nullptr) return;
    manager->signedIn_ = ok;
    if (ok) {
      manager->signInError_.reset();
    } else {
      manager->signInError_ = error;
      engine::Log::Write("[CloudSave] Sign-in failed: " + error);
    }
  });
}
