#pragma once

// Scriptable fakes of the sign-in and the cloud backend, for tests. Every
// client a fake makes shares its script and its in-memory store, so a test
// chooses each call's outcome (success, a failure of a kind, or held until
// released) and the order in which held calls answer. The fakes answer
// inside the call, as the local ones do; the reply wrapper moves every
// answer to a later frame, and drops one released after the time limit.
//
//   services::FakeOnlineServices fakes;  // installed until it goes
//   fakes.cloud->Queue(services::BackendOp::GetUserData, services::FakeReply::Hold());
//   ... fakes.cloud->Release(0);

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/CloudBackend.h"
#include "services/GameServicesSignIn.h"

namespace services {

struct FakeReply {
  enum class Kind { Succeed, Fail, Hold };
  Kind kind = Kind::Succeed;
  BackendErrorKind error = BackendErrorKind::Network;
  double delaySeconds = 0;  // of real time before a success or a failure answers

  static FakeReply Succeed(double delay = 0) { return {Kind::Succeed, BackendErrorKind::Network, delay}; }
  static FakeReply Fail(BackendErrorKind error, double delay = 0) { return {Kind::Fail, error, delay}; }
  static FakeReply Hold() { return {Kind::Hold, BackendErrorKind::Network, 0}; }
};

enum class BackendOp { LoginWithServerAuthCode, LoginWithCustomId, UpdateUserData, GetUserData, GetTitleData };

class FakeCloud : public std::enable_shared_from_this<FakeCloud> {
 public:
  // The store.
  std::map<std::string, std::string> accounts;  // login identity -> player id
  std::map<std::string, DataMap> userData;      // player id -> key -> text
  std::optional<DataMap> titleData = DataMap{}; // none: the backend sends no map
  // Every map an update sent, in order, and the title ids the clients had at each call.
  std::vector<DataMap> updates;
  std::vector<std::string> titleIdsSeen;

  // The next calls of `op` answer as queued, in order; after them, as the fallback.
  void Queue(BackendOp op, FakeReply reply) { scripts_[op].queued.push_back(reply); }
  void SetFallback(BackendOp op, FakeReply reply) { scripts_[op].fallback = reply; }
  int Calls(BackendOp op) const;

  std::size_t HeldCount() const { return held_.size(); }
  BackendOp HeldOp(std::size_t index) const { return held_.at(index).op; }
  // Answers a held call now: from the store as it is now, or with a failure.
  void Release(std::size_t index = 0, std::optional<BackendErrorKind> failure = std::nullopt);

  std::unique_ptr<CloudBackend> NewClient();
  // Forgets the calls still held; their answers hold the fake, so they would keep it alive.
  void DropHeld() { held_.clear(); }

 private:
  friend class FakeCloudClient;
  struct Script {
    std::deque<FakeReply> queued;
    FakeReply fallback;
    int calls = 0;
  };
  struct Held {
    BackendOp op;
    std::function<void()> succeed;
    CloudBackend::ErrorCallback fail;
  };
  // Runs, fails or holds one call of `op`.
  void Answer(BackendOp op, std::function<void()> succeed, CloudBackend::ErrorCallback fail);

  std::map<BackendOp, Script> scripts_;
  std::vector<Held> held_;
  int madeIds_ = 0;
};

class FakeSignIn : public std::enable_shared_from_this<FakeSignIn> {
 public:
  enum class Code { Valid, Empty, Missing };
  SignInStatus status = SignInStatus::Success;
  Code code = Code::Valid;
  std::string validCode = "fake-server-code";
  // Hold the next authentications / code requests until released.
  bool holdAuthenticate = false;
  bool holdCode = false;
  double delaySeconds = 0;  // of real time before each answer that is not held

  int activations = 0;
  int authentications = 0;
  int codeRequests = 0;
  std::vector<bool> forcedRefreshes;  // the flag of each code request

  std::size_t HeldCount() const { return held_.size(); }
  // Answers the oldest held call with the status and code as they are now.
  void ReleaseOldest();

  std::unique_ptr<GameServicesSignIn> NewSignIn();
  // Forgets the calls still held; their answers hold the fake, so they would keep it alive.
  void DropHeld() { held_.clear(); }

 private:
  friend class FakeSignInClient;
  std::optional<std::string> CodeNow() const;
  void Answer(bool hold, std::function<void()> answer);
  std::deque<std::function<void()>> held_;
};

// Puts both fakes in for its lifetime; the local implementations come back after.
struct FakeOnlineServices {
  std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
  std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
  FakeOnlineServices();
  ~FakeOnlineServices();
  FakeOnlineServices(const FakeOnlineServices&) = delete;
  FakeOnlineServices& operator=(const FakeOnlineServices&) = delete;
};

}  // namespace services
