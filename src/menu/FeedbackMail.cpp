/*
 * Builds the subject from translated text and device facts, then wraps it in a mailto link; the
 * subject goes in unencoded, since FeedbackLink does the encoding.
 */
#include "menu/FeedbackMail.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "persistence/ConfigManager.h"
#include "services/PercentEncoding.h"
#include "services/ServiceSettings.h"
#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"

std::string FeedbackSubject(std::string_view appVersion, std::string_view deviceModel) {
  std::string subject = GameManager::GetTranslate("FEEDBACK_SUB");
  subject += ", ";
  subject += ConfigManager::sStoreName;
  subject += " v";
  subject += appVersion;
  subject += ", ";
  subject += LowerCaseRootLocale(deviceModel);
  const std::string& id = GameManager::gUserData.PlayFabId;
  if (!id.empty()) {
    // The added text begins with a blank of its own.
    subject += " ";
    subject += FillPlaceholders(GameManager::GetTranslate("FEEDBACK_SUB_ADD"), {{"{1}", id}});
  }
  return subject;
}

std::string FeedbackLink(std::string_view subject) {
  std::string link = "mailto:";
  link += ServiceSettings::kFeedbackMailAddress;
  link += "?subject=";
  // Blanks and commas occur in every subject, and a raw "&" or "#" would cut it short in the link.
  link += PercentEncode(subject);
  return link;
}

std::string LowerCaseRootLocale(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero byte.
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  unicode.toLower(icu::Locale::getRoot());
  std::string out;
  unicode.toUTF8String(out);
  return out;
}
