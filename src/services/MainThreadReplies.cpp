/*
 * Delays callbacks and makes each service call answer once. After hands a reply to a ReplyCarrier,
 * a component that survives scene loads and runs it from a timer. Wrap puts a wrapper round a
 * backend or sign-in; for each call with a callback it makes a OneAnswer, which starts the time
 * limit, and gives the inner implementation callbacks that lead back to it. Whichever reply runs
 * first marks the call as answered, and later ones are dropped.
 */
#include "services/MainThreadReplies.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/InstanceSlot.h"

namespace {

class ReplyCarrier : public engine::Behaviour {
 public:
  static inline engine::InstanceSlot<ReplyCarrier> Instance;

  void Schedule(double realSeconds, std::function<void()> reply) {
    // Each reply has a timer of its own; a name in use would replace it.
    Invoke("reply" + std::to_string(++count_), realSeconds, std::move(reply), true);
  }

 protected:
  // Fills the slot that After tests and then calls through, so it has to run before After reaches
  // Schedule.
  void Awake() override { Instance.Claim(*this); }

 private:
  long count_ = 0;
};

// The first answer of one call wins: the implementation's or the time limit's.
class OneAnswer {
 public:
  // The limit starts when this is made, so make it before calling the implementation. Its timer is
  // not cancelled by an answer: it still runs, finds the flag set and does nothing, and it keeps
  // what onTimeout captured alive until then.
  OneAnswer(double limitSeconds, std::function<void()> onTimeout) : done_(std::make_shared<bool>(false)) {
    MainThreadReplies::After(limitSeconds, [done = done_, onTimeout = std::move(onTimeout)] {
      if (*done) return;
      *done = true;
      onTimeout();
    });
  }
  // Delivers `reply` in a later frame unless the call has been answered.
  void Deliver(std::function<void()> reply) const {
    // The flag is set when a reply runs, not when it is posted, so it is tested again inside the
    // timer. If an answer is posted just before the limit and the limit's timer runs first, the
    // caller gets TimedOut and the answer is dropped.
    if (*done_) return;
    MainThreadReplies::After(0, [done = done_, reply = std::move(reply)] {
      if (*done) return;
      *done = true;
      reply();
    });
  }

 private:
  // Shared by the copies of this object inside the success and failure callbacks and by the
  // timers, so all of them see one answer. A plain bool does because everything here runs on the
  // main thread.
  std::shared_ptr<bool> done_;
};

services::BackendError TimedOut() {
  return {services::BackendErrorKind::TimedOut, "no answer within the client's time limit"};
}

// The posted replies hold the callbacks and not this wrapper, so they still arrive if it is
// destroyed before them.
class WrappedBackend final : public services::CloudBackend {
 public:
  WrappedBackend(std::unique_ptr<services::CloudBackend> inner, double limit)
      : inner_(std::move(inner)), limit_(limit) {}

  const std::string& TitleId() const override { return inner_->TitleId(); }
  void SetTitleId(std::string titleId) override { inner_->SetTitleId(std::move(titleId)); }

  void LoginWithServerAuthCode(const std::string& code, bool create, LoginCallback onSuccess,
                               ErrorCallback onError) override {
    // Guard comes before the inner call, since an implementation may answer inside that call and
    // the limit must already be set up.
    auto [ok, fail] = Guard(std::move(onSuccess), std::move(onError));
    inner_->LoginWithServerAuthCode(code, create, ok, fail);
  }
  void LoginWithCustomId(const std::string& id, bool create, LoginCallback onSuccess,
                         ErrorCallback onError) override {
    auto [ok, fail] = Guard(std::move(onSuccess), std::move(onError));
    inner_->LoginWithCustomId(id, create, ok, fail);
  }
  void UpdateUserData(const services::DataMap& data, DoneCallback onSuccess, ErrorCallback onError) override {
    auto [ok, fail] = Guard(std::move(onSuccess), std::move(onError));
    inner_->UpdateUserData(data, ok, fail);
  }
  void GetUserData(DataCallback onSuccess, ErrorCallback onError) override {
    auto [ok, fail] = Guard(std::move(onSuccess), std::move(onError));
    inner_->GetUserData(ok, fail);
  }
  void GetTitleData(const std::vector<std::string>& keys, DataCallback onSuccess, ErrorCallback onError) override {
    auto [ok, fail] = Guard(std::move(onSuccess), std::move(onError));
    inner_->GetTitleData(keys, ok, fail);
  }

 private:
  // The pair of callbacks handed to the implementation: both lead to one answer.
  template <typename... Args>
  std::pair<std::function<void(Args...)>, ErrorCallback> Guard(std::function<void(Args...)> onSuccess,
                                                               ErrorCallback onError) {
    // Shared because both a failure and the time limit report through this one callback.
    auto shared = std::make_shared<ErrorCallback>(std::move(onError));
    OneAnswer answer(limit_, [shared] { (*shared)(TimedOut()); });
    std::function<void(Args...)> ok = [answer, onSuccess = std::move(onSuccess)](Args... args) {
      // The arguments are copied because the implementation may pass references to locals that are
      // gone by the time the reply runs in a later frame.
      answer.Deliver([onSuccess, copied = std::make_tuple(std::decay_t<Args>(args)...)] {
        std::apply(onSuccess, copied);
      });
    };
    ErrorCallback fail = [answer, shared](const services::BackendError& error) {
      answer.Deliver([shared, error] { (*shared)(error); });
    };
    return {std::move(ok), std::move(fail)};
  }

  std::unique_ptr<services::CloudBackend> inner_;
  double limit_;
};

class WrappedSignIn final : public services::GameServicesSignIn {
 public:
  WrappedSignIn(std::unique_ptr<services::GameServicesSignIn> inner, double limit)
      : inner_(std::move(inner)), limit_(limit) {}

  void Activate() override { inner_->Activate(); }
  void Authenticate(StatusCallback onStatus) override {
    auto shared = std::make_shared<StatusCallback>(std::move(onStatus));
    OneAnswer answer(limit_, [shared] { (*shared)(services::SignInStatus::TimedOut); });
    inner_->Authenticate(
        [answer, shared](services::SignInStatus status) { answer.Deliver([shared, status] { (*shared)(status); }); });
  }
  void RequestServerSideAccess(bool forceRefreshToken, CodeCallback onCode) override {
    auto shared = std::make_shared<CodeCallback>(std::move(onCode));
    // There is no status to carry a timeout here, so a late code looks like a failed request: no
    // code.
    OneAnswer answer(limit_, [shared] { (*shared)(std::nullopt); });
    inner_->RequestServerSideAccess(forceRefreshToken, [answer, shared](const std::optional<std::string>& code) {
      answer.Deliver([shared, code] { (*shared)(code); });
    });
  }

 private:
  std::unique_ptr<services::GameServicesSignIn> inner_;
  double limit_;
};

}  // namespace

void MainThreadReplies::After(double realSeconds, std::function<void()> reply) {
  auto& engine = engine::Engine::Current();
  // Made on first use. The AddComponent call has to leave Instance set, because Schedule is called
  // through it just below.
  if (!ReplyCarrier::Instance) {
    auto& object = engine.CreateObject("ServiceReplies");
    engine.KeepAcrossScenes(object);
    object.AddComponent<ReplyCarrier>();
  }
  // A timer due at once that is set up before the timer phase would run in
  // this very frame; an answer must never arrive inside the frame of its call.
  const auto askedIn = engine.Time().FrameCount();
  ReplyCarrier::Instance->Schedule(realSeconds, [askedIn, reply = std::move(reply)]() mutable {
    // Posts the reply again while the frame is still the one of the call. Asked in frame 100 and
    // fired in frame 100, it goes back with no delay; fired in frame 101, it runs.
    if (engine::Engine::Current().Time().FrameCount() == askedIn) {
      After(0, std::move(reply));
      return;
    }
    reply();
  });
}

std::unique_ptr<services::CloudBackend> MainThreadReplies::Wrap(std::unique_ptr<services::CloudBackend> inner,
                                                                double limitSeconds) {
  // The limit applies to each call separately, and the wrapper takes over ownership of the
  // implementation.
  return std::make_unique<WrappedBackend>(std::move(inner), limitSeconds);
}

std::unique_ptr<services::GameServicesSignIn> MainThreadReplies::Wrap(
    std::unique_ptr<services::GameServicesSignIn> inner, double limitSeconds) {
  return std::make_unique<WrappedSignIn>(std::move(inner), limitSeconds);
}
