#pragma once

// The cloud copy of the save record. One object, kept across scenes, with a
// sign-in and a backend client of its own (so the announcement's guest login
// never touches this session). Three entry points: a foreground upload from
// the base screen's save button, a silent upload after each level-up, and a
// restore from the base screen's load question.
//
// Requests run one at a time. A silent upload asked for while another
// request runs is skipped; a foreground request waits for the one in flight
// (its buttons hide at once) and then runs with its own marks. A silent
// upload reads the cloud copy first and never replaces one of a higher
// level. A restore is applied only while the base screen is shown and is the
// target scene.

#include <memory>
#include <optional>
#include <string>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"
#include "services/CloudBackend.h"
#include "services/GameServicesSignIn.h"

class SaveManager : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<SaveManager> Instance;

  // An upload that queues its outcome as a message; in the foreground
  // (false) the base screen's cloud buttons wait for it.
  void InitSaveProgress(bool isBackground);
  // A background upload that shows nothing (after each level-up).
  void InitSaveProgressSilent();
  // A restore of the cloud copy (the base screen's load question).
  void InitLoadProgress();

  // Whether a request is under way.
  bool Busy() const { return inFlight_; }

  bool isLogged = false;        // the backend login of this run has succeeded
  bool doSave = false;          // what the sign-in chain does next: true upload, false restore
  bool backgroundMode = false;  // the current request leaves the base screen's buttons alone
  bool silentSave = false;      // the current upload queues no message
  std::string sPlayFabId;       // the backend player id of the login
  services::DataMap data;       // the entries of the upload

 protected:
  void Awake() override;

 private:
  struct Request {
    bool restore = false;
    bool background = false;
    bool silent = false;
  };

  void InitSaveProgressInternal(bool isBackground, bool isSilent);
  void Enqueue(Request request);
  void StartRequest(Request request);
  void Finish();
  // What a request does once signed in.
  void Proceed();

  void HideButtons();
  void ShowButtons();
  void LoadOrSaveProgress();
  void ProcessAuthentication(services::SignInStatus status);
  void ProcessServerAuthCode(const std::optional<std::string>& code);
  void OnLoginSuccess(const services::LoginResult& result);
  void OnLoginFailure(const services::BackendError* error);
  void CheckCloudLevelThenSave();
  void SaveProgress();
  void OnSaveSuccess();
  void OnSaveError(const services::BackendError& error);
  void LoadProgress();
  void OnLoadSuccess(const std::optional<services::DataMap>& result);
  void OnLoadError(const services::BackendError& error);
  // An expired session: the next request signs in again.
  void ForgetLoginIfExpired(const services::BackendError& error);
  static void Message(std::string_view key);

  std::unique_ptr<services::GameServicesSignIn> signIn_;
  std::unique_ptr<services::CloudBackend> backend_;
  bool inFlight_ = false;
  std::optional<Request> waiting_;
};
