#include "services/AnnouncementManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Engine.h"

#include "engine/Log.h"
#include "persistence/ConfigManager.h"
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
      [request](std::optional<AnnouncementData> announcement) {
        if (request != gRequest) return;
        if (announcement && IsValid(&*announcement)) {
          Current = std::make_shared<const AnnouncementData>(std::move(*announcement));
        }
        IsReady = true;
      },
      [request](const std::string& error) {
        if (request != gRequest) return;
        engine::Log::Write("[Announcement] Request failed: " + error);
        IsReady = true;
      });
}

namespace {

bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// An absolute address whose scheme, compared without regard to case, is https.
bool IsHttpsAddress(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "https") return false;
  const std::string rest = url.substr(colon + 1);
  return rest.size() > 2 && rest.compare(0, 2, "//") == 0 && rest[2] != '/' &&
         std::none_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

bool AnnouncementManager::IsValid(const AnnouncementData* data) {
  if (data == nullptr || data->id < 1) return false;
  if (data->mode == "disabled") return true;
  if (data->mode != "dismissible" && data->mode != "permanent") return false;
  if (Blank(data->textKey) || Blank(data->buttonKey)) return false;
  if (data->mode == "dismissible") return true;
  return IsHttpsAddress(data->url);
}

bool AnnouncementManager::ShouldShow() {
  if (!Current || Current->mode == "disabled") return false;
  if (Current->mode == "permanent") return true;
  const int dismissed =
      engine::Engine::HasCurrent() ? engine::Engine::Current().Prefs().GetInt(DismissedKey, 0) : 0;
  return Current->id != dismissed;
}

void AnnouncementManager::Dismiss() {
  if (!Current || Current->mode != "dismissible" || !engine::Engine::HasCurrent()) return;
  // The preferences write through to their file at once.
  engine::Engine::Current().Prefs().SetInt(DismissedKey, Current->id);
  engine::Log::Write("[Announcement] Dismissed: " + std::to_string(Current->id));
}

std::string AnnouncementManager::MarketName() { return std::string(ConfigManager::sStoreName); }
