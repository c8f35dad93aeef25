#pragma once

// The cloud copy of the save record: a component whose one instance survives
// scene loads and activates the game-services sign-in when it is created. It
// carries the compact text of the record up and down; what the screens do
// with the answers belongs to them.
//
// The service behind it is replaceable: a build without game services runs
// the offline one (sign-in fails), tests a scripted one.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/InstanceSlot.h"
#include "engine/Object.h"

class CloudSaveService {
 public:
  // Success with a text (or none, for a sign-in or an upload), or an error.
  using Answer = std::function<void(bool ok, const std::string& textOrError)>;
  virtual ~CloudSaveService() = default;
  // Each answers exactly once, on the main thread, in a later frame.
  virtual void SignIn(Answer answer) = 0;
  virtual void Upload(const std::string& text, Answer answer) = 0;
  virtual void Download(Answer answer) = 0;
};

class OfflineCloudSaveService final : public CloudSaveService {
 public:
  void SignIn(Answer answer) override;
  void Upload(const std::string& text, Answer answer) override;
  void Download(Answer answer) override;
};

// Answers every call as scripted: success or failure after a delay of real
// time, or never (the caller's timeout shows). Keeps what was uploaded.
class ScriptedCloudSaveService final : public CloudSaveService {
 public:
  enum class Outcome { Success, Failure, Never };
  Outcome outcome = Outcome::Success;
  double delaySeconds = 0;
  std::string stored;  // what a download returns; an upload replaces it
  int signIns = 0;
  int uploads = 0;
  int downloads = 0;

  void SignIn(Answer answer) override;
  void Upload(const std::string& text, Answer answer) override;
  void Download(Answer answer) override;

 private:
  void Reply(Answer answer, std::string text);
};

class CloudSaveManager : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<CloudSaveManager> Instance;

  static void SetService(std::shared_ptr<CloudSaveService> service);
  static CloudSaveService& Service();

  bool IsSignedIn() const { return signedIn_; }
  // Whether an upload or a restore is under way; a new request is refused meanwhile.
  bool Busy() const { return busy_; }

  // Uploads the save record's compact text, signing in first when needed. In
  // the foreground the base screen's cloud buttons stop answering until it
  // ends, and its outcome is queued as a message.
  void InitSaveProgress(bool background);
  // Restores the record from the cloud copy, signing in first when needed.
  // It is applied only while the base screen is live and the target scene;
  // then the base page is written again and the tournament fish drawn anew
  // (the restored record may stand at another base). Every outcome is queued
  // as a message.
  void InitLoadProgress();
  // The error of the last failed sign-in, if any.
  const std::optional<std::string>& SignInError() const { return signInError_; }

 protected:
  void Awake() override;

 private:
  // Signs in when needed, then runs `next`; a failed sign-in ends the request.
  void WithSignIn(std::function<void()> next, std::function<void()> failed);
  void ApplyRestore(bool ok, const std::string& text);
  void EndForeground(std::string_view messageKey);

  bool signedIn_ = false;
  bool busy_ = false;
  std::optional<std::string> signInError_;
};
