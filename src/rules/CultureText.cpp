/*
 * Orders and lower-cases UTF-8 text by a culture's rules through ICU. SortKey and Compare take
 * their collator from CollatorFor, which keeps one per letter case and replaces it when a
 * different culture is asked for. ToLower needs no collator and builds its locale on each call.
 * CurrentCulture supplies the id that callers usually pass in.
 */
#include "rules/CultureText.h"

#include <memory>
#include <stdexcept>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/Engine.h"

namespace CultureText {
namespace {

// One collator per culture in use; building one is far dearer than a compare.
// Main thread only, like every caller.
struct CollatorCache {
  // The root culture is the empty string too, so a null collator, not this field, marks a cache
  // that was never filled.
  std::string culture;
  std::unique_ptr<icu::Collator> collator;
};

// The reference stays valid only until a call with the same letter case and another culture, which
// destroys the collator behind it.
icu::Collator& CollatorFor(std::string_view culture, Case letterCase) {
  // One cache per strength, so a page that sorts by both never rebuilds either.
  static CollatorCache caches[2];
  CollatorCache& cache = caches[letterCase == Case::Sensitive ? 0 : 1];
  if (!cache.collator || cache.culture != culture) {
    UErrorCode status = U_ZERO_ERROR;
    std::string id(culture);
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale(id.c_str()), status));
    if (U_FAILURE(status) || !made) throw std::runtime_error("no collator for culture " + id);
    // Tertiary strength tells letters apart by case as well as by accents;
    // secondary keeps the accents and drops the case.
    made->setStrength(letterCase == Case::Sensitive ? icu::Collator::TERTIARY : icu::Collator::SECONDARY);
    // Stored only after creation and setup succeeded, so a throw above leaves the previous
    // collator still paired with its own culture.
    cache.collator = std::move(made);
    cache.culture = std::move(id);
  }
  return *cache.collator;
}

// The length is passed explicitly because a string_view need not end in a zero byte. ICU turns
// ill-formed UTF-8 into U+FFFD instead of failing.
icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view CultureForLanguage(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::Afrikaans: return "af";
    case L::Arabic: return "ar";
    case L::Basque: return "eu";
    case L::Belarusian: return "be";
    case L::Bulgarian: return "bg";
    case L::Catalan: return "ca";
    case L::Chinese: return "zh";
    case L::ChineseSimplified: return "zh_Hans";
    case L::ChineseTraditional: return "zh_Hant";
    case L::Czech: return "cs";
    case L::Danish: return "da";
    case L::Dutch: return "nl";
    case L::English: return "en";
    case L::Estonian: return "et";
    case L::Faroese: return "fo";
    case L::Finnish: return "fi";
    case L::French: return "fr";
    case L::German: return "de";
    case L::Greek: return "el";
    case L::Hebrew: return "he";
    case L::Hindi: return "hi";
    case L::Hungarian: return "hu";
    case L::Icelandic: return "is";
    case L::Indonesian: return "id";
    case L::Italian: return "it";
    case L::Japanese: return "ja";
    case L::Korean: return "ko";
    case L::Latvian: return "lv";
    case L::Lithuanian: return "lt";
    case L::Norwegian: return "nb";
    case L::Polish: return "pl";
    case L::Portuguese: return "pt";
    case L::Romanian: return "ro";
    case L::Russian: return "ru";
    case L::SerboCroatian: return "sr_Latn";
    case L::Slovak: return "sk";
    case L::Slovenian: return "sl";
    case L::Spanish: return "es";
    case L::Swedish: return "sv";
    case L::Thai: return "th";
    case L::Turkish: return "tr";
    case L::Ukrainian: return "uk";
    case L::Vietnamese: return "vi";
    case L::Unknown: break;
  }
  return "";
}

std::string CurrentCulture() {
  if (!engine::Engine::HasCurrent()) return "";
  return std::string(CultureForLanguage(engine::Engine::Current().Device().systemLanguage));
}

std::string SortKey(std::string_view text, std::string_view culture, Case letterCase) {
  icu::Collator& collator = CollatorFor(culture, letterCase);
  const icu::UnicodeString u = FromUtf8(text);
  // A first guess that spares short texts a second call. getSortKey returns the full size needed
  // even when the buffer is too small: for 90 it fills only part, the string grows to 90 and the
  // key is built again.
  std::string key(64, '\0');
  int32_t needed = collator.getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
  if (needed > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<size_t>(needed));
    needed = collator.getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), needed);
  }
  // Cuts the unused tail, so that padding never takes part in a comparison; a result of 0 gives an
  // empty key, which sorts first.
  key.resize(needed > 0 ? static_cast<size_t>(needed) : 0);
  return key;
}

// Builds no keys, which suits a single comparison; for sorting a list, SortKey does the collation
// work once per item.
int Compare(std::string_view a, std::string_view b, std::string_view culture, Case letterCase) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = CollatorFor(culture, letterCase).compare(FromUtf8(a), FromUtf8(b), status);
  if (U_FAILURE(status)) throw std::runtime_error("collation failed");
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

std::string ToLower(std::string_view text, std::string_view culture) {
  std::string id(culture);
  icu::UnicodeString u = FromUtf8(text);
  u.toLower(icu::Locale(id.c_str()));
  std::string out;
  u.toUTF8String(out);
  return out;
}

}  // namespace CultureText
