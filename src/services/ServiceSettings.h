#pragma once

// The addresses and identifiers the online services use, in one place. Each
// service reads its own line; none of them is a secret.

#include <string_view>

namespace ServiceSettings {

// The maker's privacy-policy page, opened from the consent panel.
inline constexpr std::string_view kPrivacyPolicyAddress = "https://quillmere.com/privacy-policy";

// The game's wiki page on the maker's web site, opened from the menu's web button.
inline constexpr std::string_view kWikiAddress = "https://quillmere.com/wiki";

// The scheme and host of the maker's web site; the help pages' wiki links
// add their own fixed paths to it.
inline constexpr std::string_view kMakerSiteAddress = "https://quillmere.com";

// Where the feedback mail goes (the mail link's recipient).
inline constexpr std::string_view kFeedbackMailAddress = "feedback@quillmere.com";

// The cloud player id whose daily bonus streak is raised and uncapped; empty
// in every shipped build, so no player holds the privilege (an edited save or
// a restored record could carry any id).
inline constexpr std::string_view kFavouredCloudPlayerId = "";

// How long a sign-in or backend client waits for an answer before the call
// fails as timed out: the clients' own limit; the game adds none of its own.
inline constexpr double kClientTimeLimitSeconds = 30;

// The account the local game-services sign-in always signs in.
inline constexpr std::string_view kLocalSignInAccount = "local-player";

}  // namespace ServiceSettings
