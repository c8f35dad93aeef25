/*
 * Plays the cloud backend and the game-services sign-in in memory, with scripted answers. The
 * clients are thin: they note the call on a shared fake and hand it a closure, which the fake runs
 * at once, after a delay, or when a held call is released. Accounts, user data and title data
 * belong to the fake cloud, so its clients see the same data, while each client has its own
 * session. FakeOnlineServices installs both fakes when it is built and withdraws them when it is
 * destroyed.
 */
#include "services/FakeOnlineServices.h"

#include <cstdio>
#include <utility>

#include "services/MainThreadReplies.h"
#include "services/OnlineServices.h"

namespace services {

class FakeCloudClient final : public CloudBackend {
 public:
  // The session starts as an empty string, which the data calls take as not signed in.
  explicit FakeCloudClient(std::shared_ptr<FakeCloud> cloud)
      : cloud_(std::move(cloud)), player_(std::make_shared<std::string>()) {}

  const std::string& TitleId() const override { return titleId_; }
  void SetTitleId(std::string titleId) override { titleId_ = std::move(titleId); }

  void LoginWithServerAuthCode(const std::string& code, bool create, LoginCallback onSuccess,
                               ErrorCallback onError) override {
    // The prefix keeps the two kinds of login apart: code "7" and custom id "7" become
    // "GameServices:7" and "Custom:7", two separate accounts.
    Login(BackendOp::LoginWithServerAuthCode, "GameServices:" + code, create, std::move(onSuccess), std::move(onError));
  }
  void LoginWithCustomId(const std::string& id, bool create, LoginCallback onSuccess, ErrorCallback onError) override {
    Login(BackendOp::LoginWithCustomId, "Custom:" + id, create, std::move(onSuccess), std::move(onError));
  }
  void UpdateUserData(const DataMap& data, DoneCallback onSuccess, ErrorCallback onError) override {
    cloud_->titleIdsSeen.push_back(titleId_);
    // Noted at the call, so a test sees the update even when its answer is a failure or is held.
    cloud_->updates.push_back(data);
    // The player is read when the call answers: a held call sees a later login.
    cloud_->Answer(
        BackendOp::UpdateUserData,
        [player = player_, cloud = cloud_, data, onSuccess, onError] {
          if (player->empty()) return onError({BackendErrorKind::NotSignedIn, "no player is signed in"});
          // Written key by key, so keys missing from `data` keep their stored values.
          for (const auto& [key, value] : data) cloud->userData[*player][key] = value;
          onSuccess();
        },
        onError);
  }
  void GetUserData(DataCallback onSuccess, ErrorCallback onError) override {
    cloud_->titleIdsSeen.push_back(titleId_);
    cloud_->Answer(
        BackendOp::GetUserData,
        [player = player_, cloud = cloud_, onSuccess, onError] {
          if (player->empty()) return onError({BackendErrorKind::NotSignedIn, "no player is signed in"});
          auto found = cloud->userData.find(*player);
          // A player who has stored nothing gets an empty map, not a missing one; find() also
          // avoids creating an entry by reading.
          onSuccess(found == cloud->userData.end() ? DataMap{} : found->second);
        },
        onError);
  }
  void GetTitleData(const std::vector<std::string>& keys, DataCallback onSuccess, ErrorCallback onError) override {
    cloud_->titleIdsSeen.push_back(titleId_);
    cloud_->Answer(
        BackendOp::GetTitleData,
        [player = player_, cloud = cloud_, keys, onSuccess, onError] {
          if (player->empty()) return onError({BackendErrorKind::NotSignedIn, "no player is signed in"});
          // Unset title data answers with no map at all, which a caller must tell apart from a map
          // that lacks the keys asked for.
          if (!cloud->titleData) return onSuccess(std::nullopt);
          DataMap asked;
          for (const std::string& key : keys) {
            if (auto found = cloud->titleData->find(key); found != cloud->titleData->end()) asked.insert(*found);
          }
          onSuccess(asked);
        },
        onError);
  }

 private:
  // The account is looked up or made when the answer runs, not at the call. A login that fails
  // leaves the client's earlier player in place.
  void Login(BackendOp op, std::string identity, bool create, LoginCallback onSuccess, ErrorCallback onError) {
    cloud_->titleIdsSeen.push_back(titleId_);
    cloud_->Answer(
        op,
        [player = player_, cloud = cloud_, identity, create, onSuccess, onError] {
          LoginResult result;
          if (auto found = cloud->accounts.find(identity); found != cloud->accounts.end()) {
            result.playFabId = found->second;
          } else if (!create) {
            return onError({BackendErrorKind::BadRequest, "no account for this login"});
          } else {
            // Sixteen hex digits and the terminator. When madeIds_ becomes 1, the id is
            // "00000000FA4E0001".
            char text[17];
            std::snprintf(text, sizeof text, "%016X", 0xFA4E0000u + static_cast<unsigned>(++cloud->madeIds_));
            result.playFabId = text;
            result.newlyCreated = true;
            cloud->accounts.emplace(identity, result.playFabId);
          }
          *player = result.playFabId;
          onSuccess(result);
        },
        onError);
  }

  std::shared_ptr<FakeCloud> cloud_;
  std::string titleId_;
  // The session; shared with held calls, which may answer after the client is gone.
  std::shared_ptr<std::string> player_;
};

// Uses find() because this is const and an operation never called has no script; it counts as 0.
int FakeCloud::Calls(BackendOp op) const {
  auto found = scripts_.find(op);
  return found == scripts_.end() ? 0 : found->second.calls;
}

// Picks the reply for one call: the oldest queued one if there is any, otherwise the operation's
// fallback. With one queued failure and a succeeding fallback, the first call fails and the later
// ones succeed. Every call is counted, held ones too.
void FakeCloud::Answer(BackendOp op, std::function<void()> succeed, CloudBackend::ErrorCallback fail) {
  Script& script = scripts_[op];
  ++script.calls;
  FakeReply reply = script.fallback;
  if (!script.queued.empty()) {
    // Copied out, since pop_front destroys the queued element while the reply is still needed
    // below.
    reply = script.queued.front();
    script.queued.pop_front();
  }
  std::function<void()> answer;
  switch (reply.kind) {
    case FakeReply::Kind::Succeed: answer = std::move(succeed); break;
    case FakeReply::Kind::Fail: answer = [fail, error = reply.error] { fail({error, "scripted failure"}); }; break;
    // Both callbacks are kept, because Release decides the outcome later; the reply's delay plays
    // no part.
    case FakeReply::Kind::Hold: held_.push_back({op, std::move(succeed), std::move(fail)}); return;
  }
  if (reply.delaySeconds > 0) {
    MainThreadReplies::After(reply.delaySeconds, std::move(answer));
  } else {
    // Without a delay the callback runs before the client's call has returned.
    answer();
  }
}

// The call leaves the list before its callback runs, as that callback may make a new call that is
// held in turn. Later entries move down: after releasing index 0 of three, the former index 1 is
// 0. An index out of range throws.
void FakeCloud::Release(std::size_t index, std::optional<BackendErrorKind> failure) {
  Held held = std::move(held_.at(index));
  held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
  if (failure) {
    held.fail({*failure, "scripted failure"});
  } else {
    held.succeed();
  }
}

// shared_from_this needs the fake to be owned by a shared_ptr already; the client then shares that
// ownership.
std::unique_ptr<CloudBackend> FakeCloud::NewClient() { return std::make_unique<FakeCloudClient>(shared_from_this()); }

class FakeSignInClient final : public GameServicesSignIn {
 public:
  explicit FakeSignInClient(std::shared_ptr<FakeSignIn> fake) : fake_(std::move(fake)) {}
  void Activate() override { ++fake_->activations; }
  void Authenticate(StatusCallback onStatus) override {
    ++fake_->authentications;
    // The status is read when the answer runs, so a test can change it while the call is held or
    // delayed.
    auto answer = [fake = fake_, onStatus] { onStatus(fake->status); };
    fake_->Answer(fake_->holdAuthenticate, answer);
  }
  void RequestServerSideAccess(bool forceRefreshToken, CodeCallback onCode) override {
    ++fake_->codeRequests;
    fake_->forcedRefreshes.push_back(forceRefreshToken);
    auto answer = [fake = fake_, onCode] { onCode(fake->CodeNow()); };
    fake_->Answer(fake_->holdCode, answer);
  }

 private:
  std::shared_ptr<FakeSignIn> fake_;
};

// Empty gives a code that is present but blank, Missing gives none, so both cases of a caller's
// check can be tested.
std::optional<std::string> FakeSignIn::CodeNow() const {
  switch (code) {
    case Code::Valid: return validCode;
    case Code::Empty: return std::string();
    case Code::Missing: return std::nullopt;
  }
  return std::nullopt;
}

// Holding takes precedence over the delay, and a held answer waits for ReleaseOldest.
void FakeSignIn::Answer(bool hold, std::function<void()> answer) {
  if (hold) {
    held_.push_back(std::move(answer));
  } else if (delaySeconds > 0) {
    MainThreadReplies::After(delaySeconds, std::move(answer));
  } else {
    answer();
  }
}

void FakeSignIn::ReleaseOldest() {
  // at() throws when nothing is held. The answer is taken off the queue before it runs, so it may
  // queue another one.
  std::function<void()> answer = std::move(held_.at(0));
  held_.pop_front();
  answer();
}

std::unique_ptr<GameServicesSignIn> FakeSignIn::NewSignIn() {
  return std::make_unique<FakeSignInClient>(shared_from_this());
}

FakeOnlineServices::FakeOnlineServices() {
  // Each factory captures its own shared pointer to a fake, not this object.
  OnlineServices::Use([fake = signIn] { return fake->NewSignIn(); }, [fake = cloud] { return fake->NewClient(); });
}

FakeOnlineServices::~FakeOnlineServices() {
  OnlineServices::Use(nullptr, nullptr);
  // A test may end with calls still held: their answers own the fakes, so drop them here.
  signIn->DropHeld();
  cloud->DropHeld();
}

}  // namespace services
