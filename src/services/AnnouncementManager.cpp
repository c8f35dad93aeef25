/*
 * Finds the announcement to show, from the cache first and then from the online title data, and
 * remembers which one the player dismissed. Load clears the state, adopts a valid cached record
 * and starts a login followed by a data request; their callbacks end in OnTitleDataSuccess or a
 * log line and then set IsReady. Cached and fetched texts pass through the same ReadData and
 * IsValid before they become Current. ShouldShow and Dismiss work on Current and the stored
 * dismissed id.
 */
#include "services/AnnouncementManager.h"

#include <nlohmann/json.hpp>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/Address.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/ConfigManager.h"
#include "services/BackendSettings.h"
#include "services/OnlineServices.h"

namespace {

using Json = nlohmann::ordered_json;
using Data = AnnouncementManager::AnnouncementData;

// The fetch's own client. Bumped by every Load, so a late answer to an
// earlier fetch cannot change the state of a later one.
std::unique_ptr<services::CloudBackend>& Client() {
  static std::unique_ptr<services::CloudBackend> client;
  return client;
}
// The number of the newest fetch. Each callback carries the number it was started with and does
// nothing once the two differ.
int gFetch = 0;

void Log(const std::string& line) { engine::Log::Write(line); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// White space as Unicode has it; an empty text is blank too.
bool Blank(const std::string& text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 c;
    U8_NEXT(bytes, at, length, c);
    // Ill-formed UTF-8 makes c negative and counts as content, so such a text is not blank.
    if (c < 0 || !u_isUWhiteSpace(c)) return false;
  }
  return true;
}

// A missing member leaves the field as it was; a member of another type, null included, throws.
void ReadString(const Json& object, const char* name, std::string& field) {
  const auto member = object.find(name);
  if (member == object.end()) return;
  if (!member->is_string()) throw std::runtime_error(std::string("member \"") + name + "\" is not a string");
  field = member->get<std::string>();
}

Data ReadData(const Json& json) {
  if (!json.is_object()) throw std::runtime_error("an announcement is not a JSON object");
  Data data;
  if (const auto id = json.find("id"); id != json.end()) {
    // A number written with a fraction, such as 1.0, is a floating-point value to the parser and
    // is refused.
    const bool integer = id->is_number_integer() || id->is_number_unsigned();
    if (!integer) throw std::runtime_error("member \"id\" is not an integer");
    // The parser keeps non-negative numbers as unsigned. They are compared as such, because a
    // value above the signed 64-bit range would turn negative if read as signed and slip under the
    // upper limit. An id of 2147483648 is the first one refused.
    if (id->is_number_unsigned() ? id->get<std::uint64_t>() > std::numeric_limits<int>::max()
                                 : id->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                       id->get<std::int64_t>() > std::numeric_limits<int>::max()) {
      throw std::runtime_error("member \"id\" is beyond 32 bits");
    }
    data.id = static_cast<int>(id->get<std::int64_t>());
  }
  ReadString(json, "mode", data.mode);
  ReadString(json, "textKey", data.textKey);
  ReadString(json, "buttonKey", data.buttonKey);
  ReadString(json, "url", data.url);
  return data;
}

// The parser's own exceptions become std::runtime_error, so a caller of FromJson meets the same
// type for broken text and for a member of the wrong type.
Json Parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw std::runtime_error(error.what());
  }
}

// Null while no engine is running. Each caller checks for it and then goes without the cache and
// the stored dismissal.
engine::Preferences* Prefs() {
  return engine::Engine::HasCurrent() ? &engine::Engine::Current().Prefs() : nullptr;
}

}  // namespace

std::string AnnouncementManager::ToJson(const AnnouncementData& data) {
  // The ordered JSON type keeps insertion order, so the members are written in the order of these
  // lines.
  Json json;
  json["id"] = data.id;
  json["mode"] = data.mode;
  json["textKey"] = data.textKey;
  json["buttonKey"] = data.buttonKey;
  json["url"] = data.url;
  return json.dump();
}

AnnouncementManager::AnnouncementData AnnouncementManager::FromJson(std::string_view text) {
  return ReadData(Parse(text));
}

void AnnouncementManager::Load() {
  IsReady = false;
  Current.reset();
  // Captured by value in the callbacks below, so each can tell whether its own fetch is still the
  // newest.
  const int fetch = ++gFetch;
  // The cache is read before any request goes out, so a failed login or an unusable answer still
  // leaves the cached announcement in force.
  LoadCache();
  Client() = services::OnlineServices::NewBackend();
  Client()->LoginWithCustomId(
      std::string(services::settings::kGuestLoginId), true,
      [fetch](const services::LoginResult&) {
        if (fetch != gFetch) return;
        Client()->GetTitleData(
            {std::string(TitleDataKey)},
            [fetch](const std::optional<services::DataMap>& result) {
              if (fetch != gFetch) return;
              OnTitleDataSuccess(result);
              // Set whatever OnTitleDataSuccess made of the answer: IsReady means the fetch has
              // ended, not that an announcement was found.
              IsReady = true;
            },
            [fetch](const services::BackendError& error) {
              if (fetch != gFetch) return;
              Log("[Announcement] TitleData error: " + error.Report());
              IsReady = true;
            });
      },
      [fetch](const services::BackendError& error) {
        if (fetch != gFetch) return;
        Log("[Announcement] Login error: " + error.Report());
        IsReady = true;
      });
}

void AnnouncementManager::LoadCache() {
  engine::Preferences* prefs = Prefs();
  const std::string text = prefs != nullptr ? prefs->GetString(CacheKey, "") : "";
  if (text.empty()) return;
  try {
    AnnouncementData data = FromJson(text);
    // A cached record that no longer passes the rules is skipped, and Current stays empty until
    // the fetch brings a valid one.
    if (!IsValid(&data)) return;
    Current = std::make_shared<const AnnouncementData>(std::move(data));
    Log("[Announcement] Cache loaded: id=" + std::to_string(Current->id) + ", mode=" + Current->mode +
        ", show=" + TrueFalse(ShouldShow()));
  } catch (const std::exception& error) {
    Log(std::string("[Announcement] Cache error: ") + error.what());
  }
}

void AnnouncementManager::OnTitleDataSuccess(const std::optional<services::DataMap>& result) {
  const auto found = result ? result->find(std::string(TitleDataKey)) : services::DataMap::const_iterator();
  // An absent result is tested first; found is then only a placeholder iterator and must not be
  // compared with anything.
  if (!result || found == result->end()) {
    Log("[Announcement] TitleData key not found: AnnouncementV2");
    return;
  }
  try {
    // The value is itself JSON text: an object with one announcement per market, of which the
    // "googleplay" member is read.
    const Json config = Parse(found->second);
    if (!config.is_object()) throw std::runtime_error("the configuration is not a JSON object");
    std::optional<AnnouncementData> entry;
    if (const auto member = config.find("googleplay"); member != config.end()) entry = ReadData(*member);
    if (!entry || !IsValid(&*entry)) {
      Log("[Announcement] Invalid configuration for googleplay");
      return;
    }
    // Reached only after parsing and validation, so broken or invalid data leaves the cached
    // record in force. Assigning a new object, not changing the old one, lets a screen notice the
    // replacement.
    Current = std::make_shared<const AnnouncementData>(std::move(*entry));
    if (engine::Preferences* prefs = Prefs()) prefs->SetString(CacheKey, ToJson(*Current));
    Log("[Announcement] Loaded: market=googleplay, id=" + std::to_string(Current->id) + ", mode=" + Current->mode +
        ", show=" + TrueFalse(ShouldShow()));
  } catch (const std::exception& error) {
    Log(std::string("[Announcement] JSON error: ") + error.what());
  }
}

bool AnnouncementManager::IsValid(const AnnouncementData* data) {
  if (data == nullptr || data->id < 1) return false;
  // A "disabled" record needs nothing but a valid id, so the title data can switch an announcement
  // off without texts or an address.
  if (data->mode == "disabled") return true;
  if (data->mode != "dismissible" && data->mode != "permanent") return false;
  if (Blank(data->textKey) || Blank(data->buttonKey)) return false;
  if (data->mode == "dismissible") return true;
  // The button hands the address to the system's opener, which takes only this form.
  return engine::IsStrictHttpsAddress(data->url);
}

bool AnnouncementManager::ShouldShow() {
  if (!Current || Current->mode == "disabled") return false;
  if (Current->mode == "permanent") return true;
  const engine::Preferences* prefs = Prefs();
  // Valid ids start at 1, so the default 0 means nothing was dismissed. The test is for a
  // different id, not a higher one: after dismissing 5, both 4 and 6 are shown.
  return Current->id != (prefs != nullptr ? prefs->GetInt(DismissedKey, 0) : 0);
}

void AnnouncementManager::Dismiss() {
  engine::Preferences* prefs = Prefs();
  // A "permanent" record cannot be dismissed, and the stored id of an earlier dismissal is then
  // left alone.
  if (!Current || Current->mode != "dismissible" || prefs == nullptr) return;
  try {
    // The preferences write through to their file at once.
    prefs->SetInt(DismissedKey, Current->id);
  } catch (const std::system_error& error) {
    // Kept in memory for this run; the next dismissal tries the file again.
    Log(std::string("[Announcement] Dismiss error: ") + error.what());
  }
  Log("[Announcement] Dismissed: " + std::to_string(Current->id));
}

std::string AnnouncementManager::MarketName() { return std::string(ConfigManager::sStoreName); }
