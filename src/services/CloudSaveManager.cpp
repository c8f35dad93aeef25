/*
 * Moves the save record's text between the running game and a replaceable cloud service, one
 * request at a time. A save or a load sets busy_, goes through WithSignIn and then calls the
 * service, whose answer finds the manager again through a handle. Foreground requests finish in
 * EndForeground, which clears busy_, queues the outcome and gives the base screen its buttons
 * back; a background save only clears busy_. The service sits in one slot shared by the whole
 * program, offline until SetService replaces it.
 */
#include "services/CloudSaveManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "base/FishingBaseController.h"
#include "persistence/ConfigManager.h"
#include "services/MainThreadReplies.h"
#include "shell/GameManager.h"

namespace {

// Built on first use, so the slot is ready however early SetService or Service is called. It is
// returned by reference because SetService assigns through it.
std::shared_ptr<CloudSaveService>& ServiceSlot() {
  static std::shared_ptr<CloudSaveService> service = std::make_shared<OfflineCloudSaveService>();
  return service;
}

// Even a delay of 0 goes through MainThreadReplies, which keeps the promise of an answer in a
// later frame.
void FailSoon(CloudSaveService::Answer answer) {
  MainThreadReplies::After(0, [answer = std::move(answer)] { answer(false, "no game services in this build"); });
}

}  // namespace

void OfflineCloudSaveService::SignIn(Answer answer) { FailSoon(std::move(answer)); }
void OfflineCloudSaveService::Upload(const std::string&, Answer answer) { FailSoon(std::move(answer)); }
void OfflineCloudSaveService::Download(Answer answer) { FailSoon(std::move(answer)); }

// The outcome and the delay are read at the call, so changing the script afterwards does not touch
// an answer already on its way. Never simply drops the callback.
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
  // The copy changes at the call, not at the answer: with a delay of 5 s the new text is stored
  // while the uploader still waits. Under any other outcome the earlier copy stays.
  if (outcome == Outcome::Success) stored = text;
  Reply(std::move(answer), "");
}

void ScriptedCloudSaveService::Download(Answer answer) {
  ++downloads;
  Reply(std::move(answer), stored);
}

void CloudSaveManager::SetService(std::shared_ptr<CloudSaveService> service) {
  // Null puts the offline service back, so Service() can dereference the slot without a check.
  ServiceSlot() = service ? std::move(service) : std::make_shared<OfflineCloudSaveService>();
}

CloudSaveService& CloudSaveManager::Service() { return *ServiceSlot(); }

void CloudSaveManager::Awake() {
  if (!Instance.Claim(*this)) return;
  App().KeepAcrossScenes(Object());
  // The answer may arrive after this component is destroyed; the handle then gives null, where a
  // captured `this` would dangle.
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

// When already signed in, `next` runs before this returns; otherwise one of the two runs with the
// service's answer. If the manager is gone by then, neither runs.
void CloudSaveManager::WithSignIn(std::function<void()> next, std::function<void()> failed) {
  if (signedIn_) {
    next();
    return;
  }
  engine::Handle<CloudSaveManager> self(this);
  Service().SignIn([self, next = std::move(next), failed = std::move(failed)](bool ok, const std::string& error) {
    CloudSaveManager* manager = self.Get();
    if (manager == nullptr) return;
    manager->signedIn_ = ok;
    if (ok) {
      manager->signInError_.reset();
      next();
    } else {
      manager->signInError_ = error;
      engine::Log::Write("[CloudSave] Sign-in failed: " + error);
      failed();
    }
  });
}

// The base screen is looked up only now, since the scene may have changed during the transfer;
// without one, only the message is queued.
void CloudSaveManager::EndForeground(std::string_view messageKey) {
  busy_ = false;
  GameManager::CreateMessage(GameManager::GetTranslate(messageKey));
  if (FishingBaseController* base = FishingBaseController::Instance.Get()) base->ShowSaveLoadButtons();
}

void CloudSaveManager::InitSaveProgress(bool background) {
  // A request during another transfer is dropped, not queued, and gives no message.
  if (busy_) return;
  busy_ = true;
  if (!background) {
    if (FishingBaseController* base = FishingBaseController::Instance.Get()) base->HideSaveLoadButtons();
  }
  engine::Handle<CloudSaveManager> self(this);
  auto finish = [self, background](bool ok) {
    CloudSaveManager* manager = self.Get();
    if (manager == nullptr) return;
    if (background) {
      manager->busy_ = false;
      return;
    }
    manager->EndForeground(ok ? "MSG_GAME_SAVE_SUCCESS" : "MSG_GAME_SAVE_FAIL");
  };
  WithSignIn(
      [finish] {
        // The record's text is taken after the sign-in, so the upload carries the progress as it
        // stands then, not as it stood at the request.
        Service().Upload(ConfigManager::GetConfigForSave(), [finish](bool ok, const std::string& error) {
          if (!ok) engine::Log::Write("[CloudSave] Upload failed: " + error);
          finish(ok);
        });
      },
      [finish] { finish(false); });
}

void CloudSaveManager::InitLoadProgress() {
  if (busy_) return;
  busy_ = true;
  if (FishingBaseController* base = FishingBaseController::Instance.Get()) base->HideSaveLoadButtons();
  engine::Handle<CloudSaveManager> self(this);
  WithSignIn(
      [self] {
        Service().Download([self](bool ok, const std::string& text) {
          if (CloudSaveManager* manager = self.Get()) manager->ApplyRestore(ok, text);
        });
      },
      [self] {
        if (CloudSaveManager* manager = self.Get()) manager->EndForeground("MSG_GAME_LOAD_FAIL");
      });
}

// `text` is the record when `ok` is true and the error otherwise. Success with an empty text means
// that nothing was ever uploaded, and it ends as a failed load. Each path out goes through
// EndForeground, or busy_ would refuse every later request.
void CloudSaveManager::ApplyRestore(bool ok, const std::string& text) {
  if (!ok || text.empty()) {
    engine::Log::Write("[CloudSave] Nothing to restore: " + (ok ? std::string("no cloud copy") : text));
    EndForeground("MSG_GAME_LOAD_FAIL");
    return;
  }
  // A record that arrives after the player left the base is not applied: it
  // would replace a record the player has been playing on since.
  FishingBaseController* base = FishingBaseController::Instance.Get();
  if (base == nullptr || GameManager::GetCurrentSceneName() != GameManager::SCENE_FISHING_BASE) {
    engine::Log::Write("[CloudSave] Restore not applied: the base screen is gone");
    EndForeground("MSG_GAME_LOAD_FAIL");
    return;
  }
  try {
    // Text that cannot be read as a record throws here; the catch ends the request with the
    // failure message and the page is not rewritten.
    ConfigManager::RenewProgressFromLoad(text);
  } catch (const persistence::SaveFormatError& error) {
    engine::Log::Write(std::string("[CloudSave] Restore refused: ") + error.what());
    EndForeground("MSG_GAME_LOAD_FAIL");
    return;
  }
  base->UpdatePage();
  FishingBaseController::SetFishForTournaments();
  EndForeground("MSG_GAME_LOAD_SUCCESS");
}
