#pragma once

// The ad mediation service as a test scripts it: what each load request
// answers, whether adverts are ready, whether a banner view is given, how a
// rewarded video ends. Every call is recorded with the real time it came at;
// every event is raised through MainThreadReplies, so it comes once, in a
// later frame.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/AdMediation.h"

class ScriptedAdMediation final : public ads::AdMediationService,
                                  public std::enable_shared_from_this<ScriptedAdMediation> {
 public:
  enum class Load { Loaded, Failed, Held };
  enum class Reward { CompletedThenClosed, ClosedThenCompleted, ClosedOnly };

  struct LoadAnswer {
    Load outcome = Load::Loaded;
    std::string message;  // of a failure
  };
  struct Call {
    std::string what;    // "testDevices", "consent", "build", "load", "show", "bannerView", "position", "active", "destroy", "appReturn"
    std::string detail;  // "interstitial"/"rewarded", "on"/"off", the consent address, the ids joined by ","
    double at = 0;       // real seconds since start
  };

  class View;

  // ---- the script
  // Answers for the next load requests of a type, in order; once they run
  // out, every load is `defaultLoad`.
  std::map<ads::AdType, std::deque<LoadAnswer>> loadAnswers;
  LoadAnswer defaultLoad;
  // Raised this long after the call (0: the next frame).
  double replyDelay = 0;
  bool giveBannerView = true;
  Reward nextReward = Reward::CompletedThenClosed;

  void SetReady(ads::AdType type, bool ready) { ready_[type] = ready; }
  bool Ready(ads::AdType type) const;
  // Answers the oldest held load of the type; false when none is held.
  bool ReleaseHeld(ads::AdType type, LoadAnswer answer);
  // Ends the full-screen advert on show as a player would.
  void Close(ads::AdType type);
  // The view given for the standard size, if any was.
  std::shared_ptr<View> BannerView() const;

  // ---- the record
  std::vector<Call> calls;
  int Count(std::string_view what, std::string_view detail = {}) const;
  std::vector<double> TimesOf(std::string_view what, std::string_view detail = {}) const;

  // ---- the service
  void SetTestDeviceIds(std::vector<std::string> ids) override;
  std::shared_ptr<ads::AdMediationManager> BuildManager(const ads::ConsentFlow& consent) override;

  class View final : public ads::AdBannerView {
   public:
    explicit View(ScriptedAdMediation& owner) : owner_(owner.weak_from_this()) {}
    void SetPosition(ads::AdPosition position) override;
    void SetActive(bool active) override;
    void Destroy() override;
    void RaiseLoaded();
    void RaiseFailed(std::string message);
    bool active = false;
    bool destroyed = false;
    ads::AdPosition position = ads::AdPosition::TopCenter;

   private:
    std::weak_ptr<ScriptedAdMediation> owner_;
  };

 private:
  class Manager;
  void Record(std::string what, std::string detail = {});
  void Answer(ads::AdType type, const LoadAnswer& answer);
  std::map<ads::AdType, bool> ready_;
  std::map<ads::AdType, int> held_;
  std::weak_ptr<Manager> manager_;
  std::map<ads::AdSize, std::shared_ptr<View>> views_;
};

std::string_view AdTypeName(ads::AdType type);
