#pragma once

// The feedback mail: its subject and the mailto link that carries it.

#include <string>
#include <string_view>

// The text of "FEEDBACK_SUB", ", ", the store name, " v", the version, ", ",
// the device model in lower case, then, when the player has a cloud id, " "
// and "FEEDBACK_SUB_ADD" with the id in place of "{1}".
std::string FeedbackSubject(std::string_view appVersion, std::string_view deviceModel);

// "mailto:" the feedback address "?subject=" and the subject percent-encoded.
std::string FeedbackLink(std::string_view subject);

// Lower case by the root locale's rules, whatever the player's culture: a
// Turkish device still turns "I" into "i", never into a dotless one.
std::string LowerCaseRootLocale(std::string_view text);
