#pragma once

// What every language table must satisfy so that each caller finds what it needs:
// the placeholders a text carries, its line count, the blanks at its ends, the
// figures it states, and the texts fixed word for word. Per-table departures are
// listed by language code. The checker (TableChecker.h) applies these rules; they
// are written from what the callers do, never read off the English table.

#include <span>
#include <string_view>

enum class EdgeBlank {
    Forbidden,  // no white space at that end
    Required,   // exactly one blank (U+0020) at that end
    Any,        // the language decides
};

struct PlaceholderRule {
    std::string_view key;
    std::string_view placeholders;  // every one the caller fills, e.g. "{1}{2}"
};

struct LineRule {
    std::string_view key;
    int lines;
};

struct TableLineRule {
    std::string_view code;
    std::string_view key;
    int lines;
};

struct EdgeRule {
    std::string_view key;
    EdgeBlank leading;
    EdgeBlank trailing;
};

struct TableEdgeRule {
    std::string_view code;
    std::string_view key;
    EdgeBlank leading;
    EdgeBlank trailing;
};

// Figures the text states in digits, blank-separated: "4 17".
struct FigureRule {
    std::string_view key;
    std::string_view figures;
};

// How much of a text a fixed text pins down.
enum class FixedPart {
    Whole,
    Beginning,  // the text begins so and goes on freely
    End,        // the text opens freely and ends so
    Within,     // the text holds it somewhere
};

struct FixedText {
    std::string_view code;
    std::string_view key;
    std::string_view text;
    FixedPart part = FixedPart::Whole;
};

// Characters that no text of the named table may hold.
struct ForbiddenCharacters {
    std::string_view code;
    char32_t first;
    char32_t last;
    std::string_view what;
};

// Where a table writes a character: one row per key that holds it, and no other
// key of that table may. A row can ask how often it stands there (0: at least
// once), what must follow each occurrence, and what the key must not hold
// beside it because the character stands in its place.
struct CharacterPlacement {
    std::string_view code;
    char32_t character;
    std::string_view key;
    int count = 0;
    std::string_view followedBy = {};
    std::string_view insteadOf = {};
};

// Keys whose text in the named table is the English text itself.
struct SameAsEnglish {
    std::string_view code;
    std::string_view key;
};

// Rules of all tables. Keys not listed take no placeholder, one line and no blank
// at either end.
std::span<const PlaceholderRule> PlaceholderRules();
std::span<const LineRule> LineRules();
std::span<const TableLineRule> TableLineRules();
std::span<const EdgeRule> EdgeRules();
std::span<const TableEdgeRule> TableEdgeRules();
std::span<const FigureRule> FigureRules();
std::span<const FixedText> FixedTexts();  // the English table's and every language's name
std::span<const FixedText> LanguageFixedTexts();  // the other languages'
std::span<const SameAsEnglish> SameAsEnglishTexts();
std::span<const ForbiddenCharacters> ForbiddenCharacterRules();
std::span<const CharacterPlacement> CharacterPlacementRules();

// Codes whose tables put straight double quotation marks in exactly the texts
// where the English table has them.
std::span<const std::string_view> CodesQuotingAsEnglish();

// Codes whose tournament statistics line need not keep the two blanks between its
// three parts.
std::span<const std::string_view> CodesWithoutDoubleBlankStats();

// A number that a table wraps in direction marks, the one place where the
// checker lets them stand: LRM RLM before its digits and RLM LRM after, so the
// right-to-left label keeps the digits in their order beside the Hebrew maqaf.
struct DirectionWrappedNumber {
    std::string_view code;
    std::string_view key;
    std::string_view number;
};
inline constexpr std::string_view kMarksBeforeNumber = "\u200E\u200F";
inline constexpr std::string_view kMarksAfterNumber = "\u200F\u200E";
std::span<const DirectionWrappedNumber> DirectionWrappedNumbers();

// A table that sets the base names LOCATION_NAME_1 to _13 in its own
// quotation marks and the last one, _14, in straight double quotes.
struct LocationQuotes {
    std::string_view code;
    std::string_view open;
    std::string_view close;
};
inline constexpr int kLastLocation = 14;
std::span<const LocationQuotes> LocationQuoteRules();

// A script whose words a table keeps apart from numbers and placeholders by a
// blank, so a filled-in figure never glues onto a word.
struct ScriptSpacing {
    std::string_view code;
    char32_t first;
    char32_t last;
};
std::span<const ScriptSpacing> ScriptSpacingRules();

// Combining marks a table writes only in the listed keys, one row per key, each
// such key holding at least one; every mark stands right after a letter of
// [firstBase, lastBase] or after another of the marks, as a point stands on the
// letter that bears it. Hebrew's vowel points.
struct MarkPlacement {
    std::string_view code;
    std::u32string_view marks;
    char32_t firstBase;
    char32_t lastBase;
    std::string_view what;
    std::string_view key;
};
std::span<const MarkPlacement> MarkPlacementRules();

// A sign a table writes only right after one of `letters`, where none of its
// look-alikes may stand instead: Uzbek oʻ and gʻ take U+2018, never an
// apostrophe.
struct LetterSign {
    std::string_view code;
    char32_t sign;
    std::u32string_view letters;
    std::u32string_view lookAlikes;
};
std::span<const LetterSign> LetterSignRules();

// A text that sets its placeholder between the language's own quotation marks,
// as the join question sets the tournament's name.
struct QuotedPlaceholder {
    std::string_view code;
    std::string_view key;
    std::string_view open;
    std::string_view close;
};
std::span<const QuotedPlaceholder> QuotedPlaceholderRules();

// Codes whose tables never set a blank between two Han characters.
std::span<const std::string_view> CodesWithoutBlankBetweenHan();

// Codes whose texts must be in Unicode normalization form C, so that stacked
// diacritics are written as the precomposed letters the fonts carry.
std::span<const std::string_view> CodesInNormalFormC();

inline constexpr std::string_view kGameTitle = "Quillmere";
inline constexpr std::string_view kEditionTitle = "Tarnhollow";
inline constexpr std::string_view kShareEmoji = "\U0001F3A3";
inline constexpr int kRivalNameCount = 10;
