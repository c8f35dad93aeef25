#pragma once

// The remote announcement. Load asks the announcement service and returns at
// once; the service answers later, on the main thread, and either answer sets
// IsReady. The launch sequence waits for IsReady for at most 10 s.
//
// An announcement is an immutable record: each one adopted is a new object,
// so a screen that remembers the record it shows tells a new one by identity.
//
// The service behind it is replaceable: a build without the online backend
// runs the offline service, tests a scripted one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AnnouncementService;

class AnnouncementManager {
 public:
  struct AnnouncementData {
    int id = 0;               // valid from 1; dismissals are remembered by it
    std::string mode;         // "disabled", "dismissible" or "permanent", exactly
    std::string textKey;      // text key; the text may hold "{0}" for the store's name
    std::string buttonKey;    // key of the close (dismissible) or open (permanent) button
    std::string url;          // opened by a permanent one's button; an https address
  };
  using Record = std::shared_ptr<const AnnouncementData>;

  static constexpr std::string_view DismissedKey = "LastDismissedAnnouncement_googleplay";

  // False while a request started by Load is under way.
  static inline bool IsReady = false;
  // The announcement in force; none when neither the cache nor the service had a valid one.
  static inline Record Current;

  static void Load();
  // Whether Current is to be shown now: never with none or "disabled", always
  // when "permanent", else unless its id is the dismissed one.
  static bool ShouldShow();
  // For a current "dismissible" one: its id becomes the dismissed one in the
  // engine's preferences. Anything else does nothing.
  static void Dismiss();
  // The store's name that replaces "{0}" in announcement texts.
  static std::string MarketName();
  // The validity rules a record must pass to be adopted.
  static bool IsValid(const AnnouncementData* data);

  // The service Load asks; the offline one until another is set.
  static void SetService(std::shared_ptr<AnnouncementService> service);
  static AnnouncementService& Service();
};

class AnnouncementService {
 public:
  using Success = std::function<void(std::optional<AnnouncementManager::AnnouncementData> announcement)>;
  using Failure = std::function<void(const std::string& error)>;
  virtual ~AnnouncementService() = default;
  // Answers exactly once, with one of the two, on the main thread.
  virtual void Request(Success onSuccess, Failure onFailure) = 0;
};

// No backend: every request fails in the next frame.
class OfflineAnnouncementService final : public AnnouncementService {
 public:
  void Request(Success onSuccess, Failure onFailure) override;
};

// Answers as scripted: after `delaySeconds` of real time, with a success
// (carrying `announcement`) or a failure; or never, so a caller's timeout shows.
class ScriptedAnnouncementService final : public AnnouncementService {
 public:
  enum class Outcome { Success, Failure, Never };
  Outcome outcome = Outcome::Success;
  double delaySeconds = 0;
  std::optional<AnnouncementManager::AnnouncementData> announcement;
  int requests = 0;

  void Request(Success onSuccess, Failure onFailure) override;
};
