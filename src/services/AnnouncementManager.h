#pragma once

// The remote announcement. Load (once per run, from the launch sequence)
// adopts the cached announcement at once, then logs in as the guest that
// every installation shares and reads the title-wide "AnnouncementV2"; a
// valid one found there replaces the current one and the cache. Each ending
// of the fetch sets IsReady; the launch sequence sets it itself after 10 s.
// The fetch has a backend client of its own, never the cloud save's.
//
// An announcement is an immutable record: each one adopted is a new object,
// so a screen that remembers the record it shows tells a new one by identity.
// The two preferences live in the engine's Prefs().

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

  static constexpr std::string_view CacheKey = "AnnouncementCache_googleplay";
  static constexpr std::string_view DismissedKey = "LastDismissedAnnouncement_googleplay";
  static constexpr std::string_view TitleDataKey = "AnnouncementV2";

  // The fetch of this run has ended, or the launch sequence stopped waiting.
  static inline bool IsReady = false;
  // The announcement in force; none, or a record that passed IsValid.
  static inline Record Current;

  static void Load();
  // Whether Current is to be shown now: never with none or "disabled", always
  // when "permanent", else unless its id is the dismissed one.
  static bool ShouldShow();
  // For a current "dismissible" one: its id becomes the dismissed one.
  static void Dismiss();
  static void AllowCachedAnnouncement() { IsReady = true; }
  // The store's name that replaces "{0}" in announcement texts.
  static std::string MarketName();

  // The validity rules a record must pass to be adopted.
  static bool IsValid(const AnnouncementData* data);
  // The one-line JSON text of a record: the cache's form.
  static std::string ToJson(const AnnouncementData& data);
  // A record from its JSON text; a member of the wrong type, or a text that
  // is no JSON object, raises std::runtime_error. Missing members keep their
  // defaults.
  static AnnouncementData FromJson(std::string_view text);

 private:
  static void LoadCache();
  static void OnTitleDataSuccess(const std::optional<std::map<std::string, std::string>>& result);
};
