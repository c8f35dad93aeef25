#include "services/MainThreadReplies.h"

#include <string>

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
  void Awake() override { Instance.Claim(*this); }

 private:
  long count_ = 0;
};

}  // namespace

void MainThreadReplies::After(double realSeconds, std::function<void()> reply) {
  if (!ReplyCarrier::Instance) {
    auto& engine = engine::Engine::Current();
    auto& object = engine.CreateObject("ServiceReplies");
    engine.KeepAcrossScenes(object);
    object.AddComponent<ReplyCarrier>();
  }
  ReplyCarrier::Instance->Schedule(realSeconds, std::move(reply));
}
