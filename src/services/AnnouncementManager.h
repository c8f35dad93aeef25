#pragma once

// The remote announcement. Load asks the announcement service and returns at
// once; the service answers later, on the main thread, and either answer sets
// IsReady. The launch sequence waits for IsReady for at most 10 s.
//
// The service behind it is replaceable: a build without the online backend
// runs the offline service, tests a scripted one.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class AnnouncementService {
 public:
  using Success = std::function<void(std::optional<std::string> announcement)>;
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
  std::optional<std::string> announcement;
  int requests = 0;

  void Request(Success onSuccess, Failure onFailure) override;
};

class AnnouncementManager {
 public:
  // False while a request started by Load is under way.
  static inline bool IsReady = false;
  // The announcement in use; none when neither the cache nor the service had one.
  static inline std::optional<std::string> Current;

  static void Load();
  // The service Load asks; the offline one until another is set.
  static void SetService(std::shared_ptr<AnnouncementService> service);
  static AnnouncementService& Service();
};
