/*
 * Carries out cloud uploads and restores as a chain of callbacks, one request at a time. Enqueue
 * starts a request or parks it; StartRequest copies its marks into the member fields, which the
 * later callbacks read to decide on messages and buttons. Without a login the chain runs through
 * game-services sign-in, server code and backend login before Proceed picks the actual work. Every
 * way a request can end goes through Finish, which frees the object and starts the parked request.
 * The callbacks hold a handle instead of a bare pointer and do nothing once the manager is gone.
 */
#include "services/SaveManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "rules/TournamentDraws.h"
#include "services/BackendSettings.h"
#include "services/CloudSaveScreen.h"
#include "services/OnlineServices.h"
#include "shell/GameManager.h"

namespace {

// Upload, level check and restore share this key. With another value, records already stored would
// no longer be found.
constexpr std::string_view kUserDataKey = "userdata";

void Log(const std::string& line) { engine::Log::Write(line); }

// Only a base screen that is shown and is where the player is going may take
// a restored record; one answered after the player left would overwrite what
// the player has played since.
CloudSaveScreen* ShownBase() {
  CloudSaveScreen* base = CloudSaveScreen::Screen.Get();
  if (base == nullptr) return nullptr;
  const engine::Engine& app = engine::Engine::Current();
  if (app.ActiveSceneName() != GameManager::SCENE_FISHING_BASE ||
      GameManager::GetCurrentSceneName() != GameManager::SCENE_FISHING_BASE) {
    return nullptr;
  }
  return base;
}

}  // namespace

void SaveManager::Awake() {
  // A manager whose claim is refused stops here, without clients and without being kept across
  // scenes.
  if (!Instance.Claim(*this)) return;
  App().KeepAcrossScenes(Object());
  // Creation only activates the sign-in; the first request signs in.
  signIn_ = services::OnlineServices::NewSignIn();
  signIn_->Activate();
  backend_ = services::OnlineServices::NewBackend();
}

void SaveManager::Message(std::string_view key) { GameManager::CreateMessage(GameManager::GetTranslate(key)); }

void SaveManager::HideButtons() {
  // The answer to a request may arrive in a scene without a base screen, so a missing screen is
  // normal here and in ShowButtons.
  if (CloudSaveScreen* base = CloudSaveScreen::Screen.Get()) base->HideSaveLoadButtons();
}

void SaveManager::ShowButtons() {
  if (CloudSaveScreen* base = CloudSaveScreen::Screen.Get()) base->ShowSaveLoadButtons();
}

// ---- requests

void SaveManager::InitSaveProgress(bool isBackground) { InitSaveProgressInternal(isBackground, false); }

// Silent implies background: the buttons are neither hidden at the start nor shown at the end.
void SaveManager::InitSaveProgressSilent() { InitSaveProgressInternal(true, true); }

void SaveManager::InitLoadProgress() { Enqueue({.restore = true, .background = false, .silent = false}); }

void SaveManager::InitSaveProgressInternal(bool isBackground, bool isSilent) {
  // Turned away before Enqueue, where it would take the single waiting place from a foreground
  // request.
  if (isSilent && inFlight_) {
    Log("SaveManager: silent upload skipped: another request is under way");
    return;
  }
  Enqueue({.restore = false, .background = isBackground, .silent = isSilent});
}

void SaveManager::Enqueue(Request request) {
  // Done even if the request has to wait. A background request ahead of it ends without showing
  // the buttons, so they stay hidden until this one is done.
  if (!request.background) HideButtons();
  if (!inFlight_) {
    StartRequest(request);
    return;
  }
  // The buttons are hidden during a foreground request, so at most one waits.
  if (waiting_) {
    Log("SaveManager: request skipped: another one is waiting");
    return;
  }
  waiting_ = request;
}

// The marks are plain fields rather than captures of each callback, which works only because no
// second request starts before Finish. A restore, for example, sets doSave, silentSave and
// backgroundMode all to false.
void SaveManager::StartRequest(Request request) {
  inFlight_ = true;
  backgroundMode = request.background;
  silentSave = request.silent;
  doSave = !request.restore;
  // One login serves all later requests until the backend reports it as no longer signed in.
  if (isLogged) {
    Proceed();
    return;
  }
  LoadOrSaveProgress();
}

// Runs either at once or after the login. Only a silent upload takes the detour over the cloud
// level; one the player asked for overwrites the cloud copy whatever its level.
void SaveManager::Proceed() {
  if (!doSave) {
    LoadProgress();
  } else if (silentSave) {
    CheckCloudLevelThenSave();
  } else {
    SaveProgress();
  }
}

// Has to be the last step of a callback, since starting the parked request overwrites the marks.
// If a background upload ends while a restore waits, backgroundMode turns from true to false here;
// testing it afterwards would show the buttons in the middle of the restore.
void SaveManager::Finish() {
  inFlight_ = false;
  if (waiting_) {
    const Request next = *waiting_;
    // Emptied before the start, or the next Finish would run the same request again.
    waiting_.reset();
    StartRequest(next);
  }
}

// ---- sign-in chain

void SaveManager::LoadOrSaveProgress() {
  engine::Handle<SaveManager> self(this);
  signIn_->Authenticate([self](services::SignInStatus status) {
    if (SaveManager* manager = self.Get()) manager->ProcessAuthentication(status);
  });
}

void SaveManager::ProcessAuthentication(services::SignInStatus status) {
  // A cancelled or timed-out sign-in ends the request just like an error.
  if (status != services::SignInStatus::Success) {
    Log("SaveManager: game-services sign-in failed: " + std::string(services::SignInStatusName(status)));
    OnLoginFailure(nullptr);
    return;
  }
  Log("SaveManager: game-services sign-in succeeded");
  engine::Handle<SaveManager> self(this);
  signIn_->RequestServerSideAccess(false, [self](const std::optional<std::string>& code) {
    if (SaveManager* manager = self.Get()) manager->ProcessServerAuthCode(code);
  });
}

void SaveManager::ProcessServerAuthCode(const std::optional<std::string>& code) {
  // NewBackend has already set the title id; this only fills in an empty one before the login.
  if (backend_->TitleId().empty()) backend_->SetTitleId(std::string(services::settings::kBackendTitleId));
  if (!code || code->empty()) {
    Log("SaveManager: server code missing");
    OnLoginFailure(nullptr);
    return;
  }
  // The code is a credential: it is never logged.
  Log("SaveManager: server code received");
  engine::Handle<SaveManager> self(this);
  backend_->LoginWithServerAuthCode(
      *code, true,
      [self](const services::LoginResult& result) {
        if (SaveManager* manager = self.Get()) manager->OnLoginSuccess(result);
      },
      [self](const services::BackendError& error) {
        if (SaveManager* manager = self.Get()) manager->OnLoginFailure(&error);
      });
}

void SaveManager::OnLoginSuccess(const services::LoginResult& result) {
  // Both fields are set before Proceed, because an upload writes the player id into the record.
  isLogged = true;
  sPlayFabId = result.playFabId;
  Proceed();
}

// A null error means the chain broke before the backend login, at the sign-in or for want of a
// server code. A restore reports its failure to the player, as does an upload that is not silent,
// even one in the background.
void SaveManager::OnLoginFailure(const services::BackendError* error) {
  Log("++++++++++ OnLoginFailure(), error: " + (error != nullptr ? error->Printable() : std::string("null")));
  if (error != nullptr) Log(error->Report());
  if (!doSave) {
    Message("MSG_GAME_LOAD_FAIL");
  } else if (!silentSave) {
    Message("MSG_GAME_SAVE_FAIL");
  }
  if (!backgroundMode) ShowButtons();
  Finish();
}

// Other kinds, such as a network error, keep the login, so the next request goes straight to its
// work. The request that met the expired session still fails; it is not repeated.
void SaveManager::ForgetLoginIfExpired(const services::BackendError& error) {
  if (error.kind == services::BackendErrorKind::NotSignedIn) isLogged = false;
}

// ---- upload

// A silent upload never replaces a cloud record of a higher level: a new
// install's first level-up would otherwise wipe an advanced copy.
void SaveManager::CheckCloudLevelThenSave() {
  engine::Handle<SaveManager> self(this);
  backend_->GetUserData(
      [self](const std::optional<services::DataMap>& result) {
        SaveManager* manager = self.Get();
        if (manager == nullptr) return;
        if (result) {
          // No data, or data without the record, leaves nothing to protect, so the upload goes
          // ahead.
          if (auto found = result->find(std::string(kUserDataKey)); found != result->end()) {
            try {
              const ConfigData cloud = ConfigManager::ReadOutsideRecord(found->second);
              // The local level is read when the answer arrives, not when the upload was asked
              // for. Cloud 13 against local 12 skips the upload; 12 against 12 goes ahead.
              if (cloud.UserLevel > GameManager::gUserData.UserLevel) {
                Log("SaveManager: silent upload skipped: the cloud record is at level " +
                    std::to_string(cloud.UserLevel));
                manager->Finish();
                return;
              }
            } catch (const persistence::SaveFormatError&) {
              // An unreadable copy holds nothing to keep.
            }
          }
        }
        manager->SaveProgress();
      },
      [self](const services::BackendError& error) {
        // With a failed read the cloud level is unknown, so nothing is uploaded.
        SaveManager* manager = self.Get();
        if (manager == nullptr) return;
        Log("SaveManager: silent upload skipped: read failed: " + error.Printable());
        manager->ForgetLoginIfExpired(error);
        manager->Finish();
      });
}

void SaveManager::SaveProgress() {
  // Set before GetConfigForSave is called, so that whatever it takes from gUserData includes the
  // id.
  GameManager::gUserData.PlayFabId = sPlayFabId;
  // Needed because emplace leaves an existing entry as it is: without the clear, a second upload
  // would send the first one's record again.
  data.clear();
  data.emplace(kUserDataKey, ConfigManager::GetConfigForSave());
  engine::Handle<SaveManager> self(this);
  backend_->UpdateUserData(
      data,
      [self] {
        if (SaveManager* manager = self.Get()) manager->OnSaveSuccess();
      },
      [self](const services::BackendError& error) {
        if (SaveManager* manager = self.Get()) manager->OnSaveError(error);
      });
}

void SaveManager::OnSaveSuccess() {
  if (!silentSave) Message("MSG_GAME_SAVE_SUCCESS");
  if (!backgroundMode) ShowButtons();
  Finish();
}

void SaveManager::OnSaveError(const services::BackendError& error) {
  Log("SaveManager: upload failed: " + error.Printable());
  ForgetLoginIfExpired(error);
  if (!silentSave) Message("MSG_GAME_SAVE_FAIL");
  if (!backgroundMode) ShowButtons();
  Finish();
}

// ---- restore

void SaveManager::LoadProgress() {
  engine::Handle<SaveManager> self(this);
  backend_->GetUserData(
      [self](const std::optional<services::DataMap>& result) {
        if (SaveManager* manager = self.Get()) manager->OnLoadSuccess(result);
      },
      [self](const services::BackendError& error) {
        if (SaveManager* manager = self.Get()) manager->OnLoadError(error);
      });
}

void SaveManager::OnLoadSuccess(const std::optional<services::DataMap>& result) {
  // The default iterator only stands in for a missing result; the test below checks the result
  // first and so never compares it.
  const auto found = result ? result->find(std::string(kUserDataKey)) : services::DataMap::const_iterator();
  if (!result || found == result->end()) {
    Log("---- No PlayerData. Load default data.");
    Message("MSG_GAME_LOAD_FAIL");
  } else if (CloudSaveScreen* base = ShownBase(); base == nullptr) {
    Log("SaveManager: restore not applied: the base screen is not shown");
    Message("MSG_GAME_LOAD_FAIL");
  } else {
    try {
      // A SaveFormatError thrown here skips the page update, the tournament fish and the success
      // message, leaving only the failure message. The page is updated after the record is in
      // place, as it has to show the restored values.
      ConfigManager::RenewProgressFromLoad(found->second);
      base->UpdatePage();
      // The restored record may stand at another base.
      TournamentDraws::SetFishForTournaments();
      Message("MSG_GAME_LOAD_SUCCESS");
    } catch (const persistence::SaveFormatError& error) {
      Log(std::string("SaveManager: cloud record refused: ") + error.what());
      Message("MSG_GAME_LOAD_FAIL");
    }
  }
  // No look at backgroundMode, unlike the upload's endings: InitLoadProgress always makes
  // foreground requests, which hid the buttons.
  ShowButtons();
  Finish();
}

void SaveManager::OnLoadError(const services::BackendError& error) {
  Log("SaveManager: read failed: " + error.Printable());
  ForgetLoginIfExpired(error);
  Message("MSG_GAME_LOAD_FAIL");
  ShowButtons();
  Finish();
}
