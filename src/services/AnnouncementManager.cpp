#include "services/AnnouncementManager.h"

#include <utility>

#include "engine/Log.h"
#include "services/MainThreadReplies.h"

namespace {

std::shared_ptr<AnnouncementService>& ServiceSlot() {
  static std::shared_ptr<AnnouncementService> service = std::make_shared<OfflineAnnouncementService>();
  return service;
}

// Bumped by every Load, so the answer to an earlier request that arrives
// late cannot overwrite the state of a later one.
int gRequest = 0;

}  // namespace

void OfflineAnnouncementService::Request(Success, Failure onFailure) {
  MainThreadReplies::After(0, [onFailure = std::move(onFailure)] { onFailure("no announcement backend"); });
}

void ScriptedAnnouncementService::Request(Success onSuccess, Failure onFailure) {
  ++requests;
  switch (outcome) {
    case Outcome::Success:
      MainThreadReplies::After(delaySeconds, [onSuccess = std::move(onSuccess), text = announcement] {
        onSuccess(text);
      });
      break;
    case Outcome::Failure:
      MainThreadReplies::After(delaySeconds, [onFailure = std::move(onFailure)] { onFailure("scripted failure"); });
      break;
    case Outcome::Never:
      break;
  }
}

void AnnouncementManager::SetService(std::shared_ptr<AnnouncementService> service) {
  ServiceSlot() = service ? std::move(service) : std::make_shared<OfflineAnnouncementService>();
}

AnnouncementService& AnnouncementManager::Service() { return *ServiceSlot(); }

void AnnouncementManager::Load() {
  IsReady = false;
  Current.reset();
  const int request = ++gRequest;
  Service().Request(
      [request](std::optional<std::string> announcement) {
        if (request != gRequest) return;
        if (announcement && !announcement->empty()) Current = std::move(announcement);
        IsReady = true;
      },
      [request](const std::string& error) {
        if (request != gRequest) return;
        engine::Log::Write("[Announcement] Request failed: " + error);
        IsReady = true;
      });
}
