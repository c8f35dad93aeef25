/*
 * Tests CheckTextTable from both sides: registered tables must give no violation, and tables
 * broken on purpose must give just the expected ones. For a broken table, BaseFor starts from the
 * English entries and puts in what the language's rule lists demand, the case's change is applied
 * on top, and FindingsOf reduces the checker's report to pairs of key and rule. The change has to
 * come after the base, or the base would overwrite it. Since the base is built from the rule
 * lists, a new rule there can alter what the cases report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "text/tables/EN.h"
#include "text/tables/TableChecker.h"
#include "text/tables/TextKeys.h"
#include "text/tables/TextRules.h"
#include "text/tables/TextTables.h"

namespace {

using Finding = std::pair<std::string, std::string>;  // key, rule

// Gives one indented line for each violation, with key, rule and detail, for the message of a
// failed check; an empty list gives an empty string.
std::string Describe(const std::vector<TextRuleViolation>& violations) {
    std::string out;
    for (const TextRuleViolation& v : violations) {
        out += "  " + v.key + " [" + v.rule + "] " + v.detail + "\n";
    }
    return out;
}

// Goes by the list of registered codes, so a newly registered table is checked without a change
// here. The violations are printed with the failure, and the loop goes on to the next language.
TEST(TableChecker, EveryRegisteredTableMeetsTheRules) {
    const TextDict& english = EN::dict();
    for (std::string_view code : TextTableCodes()) {
        // The dereference relies on each code that TextTableCodes lists having a table behind it.
        const auto violations = CheckTextTable(code, *FindTextTable(code), english);
        EXPECT_TRUE(violations.empty()) << code << ":\n" << Describe(violations);
    }
}

TEST(TableChecker, EnglishHoldsExactlyTheKeySetInItsOrder) {
    const TextDict& english = EN::dict();
    // Has to be an ASSERT: with equal sizes the index below stays inside kTextKeys, while a longer
    // table would read past its end.
    ASSERT_EQ(english.size(), kTextKeyCount);
    std::size_t i = 0;
    for (const TextDict::Entry& entry : english) {
        // Compares position by position, so two swapped keys fail although the set of keys is
        // unchanged.
        EXPECT_EQ(entry.key, kTextKeys[i]) << "at " << i;
        ++i;
    }
}

// A copy of the English table with one change, checked as the table of `code`.
struct BrokenTable {
    const char* name;
    const char* code;
    // Edits the finished base in place. It works on a plain list of pairs so that a case can drop
    // a key or add one as well as change a text.
    std::function<void(std::vector<std::pair<std::string, std::string>>&)> change;
    // Compared as a set of key and rule, so neither the order of the reports nor repeats count:
    // however many times the checker reports a list of rivals with a repeated, a padded and an
    // empty name, one "rival-names" finding is expected. An empty set means that the changed table
    // must pass.
    std::set<Finding> expected;
};

// Replaces the text of the first entry with this key, or adds the entry at the end if there is
// none. The "unknown key" case depends on the second path. A key mistyped in a case takes it as
// well, and shows up as a "key-set" finding that the case doesn't expect.
void Set(std::vector<std::pair<std::string, std::string>>& entries, const std::string& key, const std::string& text) {
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = text;
            return;
        }
    }
    entries.emplace_back(key, text);
}

// Adds to the text that the base already holds, so a case can spoil the end of a text without
// spelling out the rest. Unlike Set it never adds an entry: with an unknown key it does nothing.
void Append(std::vector<std::pair<std::string, std::string>>& entries, const std::string& key, const std::string& tail) {
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second += tail;
        }
    }
}

// Builds a change for the case table. The lambda holds its own copies of key and text, because it
// is called long after this function's arguments are gone.
auto SetText(std::string key, std::string text) {
    return [key, text](std::vector<std::pair<std::string, std::string>>& entries) { Set(entries, key, text); };
}

// Builds a change that drops the key from the list, for a table with a key too few. If the key
// isn't there, the list stays as it is.
auto Remove(std::string key) {
    return [key](std::vector<std::pair<std::string, std::string>>& entries) {
        // Capturing by reference is fine here because erase_if calls the inner lambda before it
        // returns.
        std::erase_if(entries, [&](const auto& entry) { return entry.first == key; });
    };
}

// The two English texts with a sign that a stricter table writes in ASCII:
// the multiplication sign and the typographic apostrophe.
void InAsciiSigns(std::vector<std::pair<std::string, std::string>>& entries) {
    // Needed by cases for languages such as Indonesian and Uzbek, where the English signs would
    // add "characters" findings of their own. The Indonesian multiplication sign case leaves this
    // call out on purpose and expects RATES_NOTICE to be reported.
    for (auto& [key, text] : entries) {
        // Picks the sign and its ASCII form by key; other keys get a pair of empty strings, which
        // the loop below takes as nothing to do.
        const auto [sign, plain] = key == "RATES_NOTICE"          ? std::pair<std::string, std::string>{"×", "x"}
                                   : key == "TOURNAMENT_NO_MONEY" ? std::pair<std::string, std::string>{"’", "'"}
                                                                  : std::pair<std::string, std::string>{};
        // The empty sign has to be tested before the search: find succeeds at once for an empty
        // string, so the loop would never end. For a real sign the loop ends because the ASCII
        // form doesn't contain it. Sizes are in bytes, so the two bytes of "×" are replaced by the
        // one byte of "x".
        for (std::size_t at; !sign.empty() && (at = text.find(sign)) != std::string::npos;) {
            text.replace(at, sign.size(), plain);
        }
    }
}

// Encodes one code point in one, two or three bytes. U+202F, for example, takes the last branch:
// 0x202F >> 12 is 2 and gives E2, the middle six bits are 0 and give 80, the low six bits are 2F
// and give AF. There is no four-byte form, so a character passed in must lie below U+10000;
// surrogates aren't filtered out either.
std::string Utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// An English text with the placed character where the rule wants it: before
// each sign it must precede, in place of the sign it replaces, else at the end.
std::string WithCharacterPlaced(std::string text, const CharacterPlacement& rule) {
    const std::string character = Utf8(rule.character);
    bool placed = false;
    if (!rule.followedBy.empty()) {
        // After the insert the sign stands character.size() bytes further on, and the extra 1
        // moves past its first byte. With a three-byte character and a sign found at 10, the sign
        // moves to 13 and the search goes on at 14. A smaller step would find the same sign again
        // and insert without end.
        for (std::size_t at = 0; (at = text.find(rule.followedBy, at)) != std::string::npos; at += character.size() + 1) {
            text.insert(at, character);
            placed = true;
        }
    }
    if (!rule.insteadOf.empty()) {
        // Starts again from the front after each replacement, so the loop ends only if the placed
        // character doesn't itself contain the sign it replaces.
        for (std::size_t at; (at = text.find(rule.insteadOf)) != std::string::npos;) {
            text.replace(at, rule.insteadOf.size(), character);
            placed = true;
        }
    }
    // A character the text already holds (a quoted placeholder's mark) stays as it is.
    if (!placed && text.find(character) != std::string::npos) {
        return text;
    }
    // Reached with nothing placed when the text has neither the sign nor the character; a blank
    // then keeps the added character apart from the last word.
    return placed ? text : text + " " + character;
}

// The English table with the texts that the language of `code` fixes put in.
std::vector<std::pair<std::string, std::string>> BaseFor(std::string_view code) {
    // Keys whose complete text is fixed for this language. The later steps pass over them, since
    // adding a quote, a mark or a character would break the fixed wording.
    std::set<std::string> wholeFixed;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const TextDict::Entry& entry : EN::dict()) {
        entries.emplace_back(entry.key, entry.text);
    }
    // Fixed texts go in before the other steps, which edit the entries in place; set afterwards,
    // they would wipe out the quotes and marks. Where both lists fix the same key, the one from
    // LanguageFixedTexts stays, because it is set second and replaces the first.
    for (const auto& list : {FixedTexts(), LanguageFixedTexts()}) {
        for (const FixedText& fixed : list) {
            if (fixed.code != code) {
                continue;
            }
            // A fixed beginning gets the English text's last line as its free rest,
            // a fixed end the English first line as its free opening, and a fixed
            // fragment stands at the end of the English first line.
            std::string text(fixed.text);
            // The free part is taken from the English table and not from the entries. A key that
            // English doesn't have keeps the fixed text as it stands.
            if (const std::string* english = EN::dict().Find(fixed.key)) {
                if (fixed.part == FixedPart::Beginning) {
                    // For a one-line text rfind returns npos, and npos + 1 wraps to 0, so the
                    // whole text is taken. With "A\nB" the result is the fixed beginning followed
                    // directly by "B"; no blank is added between them.
                    text += english->substr(english->rfind('\n') + 1);
                } else if (fixed.part == FixedPart::End) {
                    // Without a line break substr(0, npos) gives the whole English text. "A\nB"
                    // with the fixed end "F" becomes "A F", so the later English lines are dropped
                    // here.
                    text = english->substr(0, english->find('\n')) + " " + text;
                } else if (fixed.part == FixedPart::Within) {
                    // insert throws for a position past the end, so the npos of a one-line text is
                    // cut down to its size. "A\nB" with the fragment "F" becomes "A F\nB", which
                    // keeps the number of lines.
                    const std::size_t lineEnd = std::min(english->find('\n'), english->size());
                    text = std::string(*english).insert(lineEnd, " " + text);
                }
            }
            Set(entries, std::string(fixed.key), text);
            // Texts fixed in part are left out of the set on purpose: their free part may still
            // need the language's quotes, marks or characters.
            if (fixed.part == FixedPart::Whole) {
                wholeFixed.insert(std::string(fixed.key));
            }
        }
    }
    // The base names in the language's own marks, the last in straight quotes.
    for (const LocationQuotes& rule : LocationQuoteRules()) {
        // The language test sits in the loop condition, so a rule for another language runs no
        // round at all. The id stops before kLastLocation, which leaves the last name as the
        // English table has it.
        for (int id = 1; rule.code == code && id < kLastLocation; ++id) {
            const std::string key = "LOCATION_NAME_" + std::to_string(id);
            for (auto& [k, text] : entries) {
                // The size test keeps a text that is a lone quotation mark from counting as both
                // opening and closing mark, where size() - 2 would wrap around. In "Carp pond"
                // with its straight quotes, 11 bytes, the 9 between the quotes are kept and the
                // language's marks go around them.
                if (k == key && !wholeFixed.count(key) && text.size() >= 2 && text.front() == '"' && text.back() == '"') {
                    text = std::string(rule.open) + text.substr(1, text.size() - 2) + std::string(rule.close);
                }
            }
        }
    }
    // The numbers the language wraps in direction marks, wrapped.
    for (const DirectionWrappedNumber& rule : DirectionWrappedNumbers()) {
        if (rule.code != code || wholeFixed.count(std::string(rule.key))) {
            continue;
        }
        for (auto& [key, text] : entries) {
            // Searching with a blank on both sides keeps the number 1 from being found inside 17.
            // Other keys get npos, so the block below is passed over for them.
            const std::size_t at = key == rule.key ? text.find(" " + std::string(rule.number) + " ") : std::string::npos;
            if (at != std::string::npos) {
                // The match begins at the blank, so the number itself starts at at + 1. Both
                // blanks stay outside the direction marks.
                text.replace(at + 1, rule.number.size(),
                             std::string(kMarksBeforeNumber) + std::string(rule.number) + std::string(kMarksAfterNumber));
            }
        }
    }
    // The placeholder between the language's own quotation marks.
    for (const QuotedPlaceholder& rule : QuotedPlaceholderRules()) {
        for (auto& [key, text] : entries) {
            // Looks for the placeholder together with its straight quotes, so a {1} without quotes
            // is left alone, as are other languages, other keys and fully fixed texts.
            const std::size_t at = rule.code == code && key == rule.key && !wholeFixed.count(key) ? text.find("\"{1}\"") : std::string::npos;
            if (at != std::string::npos) {
                // The 5 is the length of "{1}" with its two quotes; the quotes go and the
                // language's marks take their place.
                text.replace(at, 5, std::string(rule.open) + "{1}" + std::string(rule.close));
            }
        }
    }
    // A pointed letter at the end of each text that carries the language's marks.
    for (const MarkPlacement& rule : MarkPlacementRules()) {
        // Each rule names one key, so a language that points several texts needs a rule for each
        // of them.
        for (auto& [key, text] : entries) {
            if (rule.code == code && key == rule.key && !wholeFixed.count(key)) {
                // The mark follows a base letter because a mark on no letter is itself reported,
                // as the "Hebrew point on no letter" case expects. Taking the first of the rule's
                // marks requires that the list is not empty.
                text += " " + Utf8(rule.firstBase) + Utf8(rule.marks.front());
            }
        }
    }
    // The characters the language places in a few keys, put where it places them.
    for (const CharacterPlacement& rule : CharacterPlacementRules()) {
        if (rule.code != code || wholeFixed.count(std::string(rule.key))) {
            continue;
        }
        for (auto& [key, text] : entries) {
            if (key == rule.key) {
                text = WithCharacterPlaced(text, rule);
            }
        }
    }
    return entries;
}

// Turns the edited list into a dictionary and checks it against the untouched English table. A
// case for "EN" is therefore a changed copy compared with its own original.
std::vector<TextRuleViolation> Check(std::string_view code, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<TextEntry> views;
    for (const auto& [key, text] : entries) {
        views.push_back({key, text});
    }
    return CheckTextTable(code, MakeTextDict(views), EN::dict());
}

std::set<Finding> FindingsOf(const BrokenTable& broken) {
    auto entries = BaseFor(broken.code);
    // The change sees the finished base, so it can overwrite a fixed text or, with Append, build
    // on it.
    broken.change(entries);
    std::set<Finding> found;
    for (const TextRuleViolation& v : Check(broken.code, entries)) {
        // The detail isn't part of a Finding, so its wording can change without touching the
        // cases; it is just required to say something.
        EXPECT_FALSE(v.detail.empty()) << broken.name;
        found.emplace(v.key, v.rule);
    }
    return found;
}

// Every text fixed for a language must itself meet that language's
// rules, or no table could satisfy both.
TEST(TableChecker, FixedTextsMeetTheRulesOfTheirLanguage) {
    // Collected from both lists, so that a language which has fixed texts in one of them is
    // checked too. The set keeps each code once.
    std::set<std::string_view> codes;
    for (const auto& list : {FixedTexts(), LanguageFixedTexts()}) {
        for (const FixedText& fixed : list) {
            codes.insert(fixed.code);
        }
    }
    // Pins the number of languages, so that one dropping out of both lists is noticed and doesn't
    // just go unchecked. Adding the first fixed text for a new language means raising this number.
    EXPECT_EQ(codes.size(), 37u);
    for (std::string_view code : codes) {
        std::set<std::string> fixedKeys;
        for (const auto& list : {FixedTexts(), LanguageFixedTexts()}) {
            for (const FixedText& fixed : list) {
                if (fixed.code == code) {
                    fixedKeys.insert(std::string(fixed.key));
                }
            }
        }
        std::vector<TextRuleViolation> own;
        for (TextRuleViolation& v : Check(code, BaseFor(code))) {
            // The base is still English for the other keys, and English words or signs may break
            // the language's rules there. Findings on those keys say nothing about the fixed texts
            // and are passed over.
            if (fixedKeys.count(v.key)) {
                own.push_back(std::move(v));
            }
        }
        EXPECT_TRUE(own.empty()) << code << ":\n" << Describe(own);
    }
}

// Adds nothing of its own; it exists so that the test below can take a BrokenTable as its
// parameter.
class TableCheckerRules : public testing::TestWithParam<BrokenTable> {};

// Compares whole sets, so a finding too many fails just like a missing one. This shows that a
// change trips its own rule and that the rest of the base raises nothing.
TEST_P(TableCheckerRules, ReportExactlyTheBrokenRule) {
    const BrokenTable& broken = GetParam();
    EXPECT_EQ(FindingsOf(broken), broken.expected);
}

// A row lists each rule its change breaks, which is often more than one: "5 coins" is a wrong
// plural word and also departs from the fixed text. Rows that expect nothing show what a language
// allows, beside rows that show where the allowance ends. Arabic rows also set BTN_CONINUE_TRIP
// and BTN_BUY_HOUSE to one line, as the English captions would add findings of their own. Some
// rows come close to the right form: "Tickets №45" begins with the right №4 and must still be
// reported.
const BrokenTable kBrokenTables[] = {
    {"missing key", "EN", Remove("FISH_VIUN"), {{"FISH_VIUN", "key-set"}}},
    {"unknown key", "EN", SetText("LENGTH", "Length"), {{"LENGTH", "key-set"}}},
    {"empty text", "EN", SetText("FISH_SOM", ""), {{"FISH_SOM", "text-form"}}},
    {"broken UTF-8", "EN", SetText("FISH_SOM", "Wels \xC3"), {{"FISH_SOM", "text-form"}}},
    {"carriage return", "EN", SetText("LBL_MARKET", "Sell here.\r\nPrices change."), {{"LBL_MARKET", "text-form"}}},
    {"tab", "EN", SetText("FISH_SOM", "Wels\tcatfish"), {{"FISH_SOM", "text-form"}}},
    {"zero-width space", "EN", SetText("FISH_SOM", "Wels\u200Bcatfish"), {{"FISH_SOM", "text-form"}}},
    {"character the language does not write", "EL", SetText("LBL_RATE_1", "Σας αρέσει το παιχνίδι\u037E"),
     {{"LBL_RATE_1", "characters"}}},
    {"the same character where the language allows it", "FR", SetText("MSG_LEVEL_UP_BONUS", "Et vous obtenez le même nombre de pièces bonus\u00A0!"),
     {}},
    {"direction mark", "IW", SetText("FISH_SOM", "\u200Fשפמנון"), {{"FISH_SOM", "text-form"}}},
    {"line break written out", "EN", SetText("LBL_MARKET", "Sell here.\\nPrices change."),
     {{"LBL_MARKET", "text-form"}, {"LBL_MARKET", "line-breaks"}}},
    {"placeholder missing", "EN", SetText("RATES_NOTICE", "Reward rates\n×1"), {{"RATES_NOTICE", "placeholders"}}},
    {"placeholder nobody fills", "EN", SetText("MSG_NO_ONE_REEL", "You don't have a reel {1}."),
     {{"MSG_NO_ONE_REEL", "placeholders"}}},
    {"wrong placeholder", "EN", SetText("TOURNAMENT_ROW_TOTAL_COUNT", "{Name} — {Wht} pcs"),
     {{"TOURNAMENT_ROW_TOTAL_COUNT", "placeholders"}, {"TOURNAMENT_ROW_TOTAL_COUNT", "fixed-text"}}},
    {"the fish card's placeholders elsewhere", "EN", SetText("HELP_PRICE", "Price {2}"), {{"HELP_PRICE", "placeholders"}}},
    {"a line too few", "EN", SetText("LBL_MARKET", "Sell your catch here."), {{"LBL_MARKET", "line-breaks"}}},
    {"a line too many", "EN", SetText("MSG_NO_ONE_REEL", "You don't\nhave a reel."), {{"MSG_NO_ONE_REEL", "line-breaks"}}},
    {"empty line", "EN", SetText("ROD_DESCRIPTION_1", "Type: feeder.\n"),
     {{"ROD_DESCRIPTION_1", "line-breaks"}, {"ROD_DESCRIPTION_1", "edge-blanks"}}},
    {"paragraphs without the empty line", "EN", SetText("TOURNAMENT_RULES", "Fee {1}, prize {2}.\nIt lasts 4 hours\nabout 17 minutes."),
     {{"TOURNAMENT_RULES", "line-breaks"}, {"TOURNAMENT_RULES", "fixed-text"}}},
    {"one-line captions where the language keeps them so", "AR",
     [](auto& e) { Set(e, "BTN_CONINUE_TRIP", "EXTEND"), Set(e, "BTN_BUY_HOUSE", "BUY"), Set(e, "LANG_NAME", "العربية"); }, {}},
    {"two-line caption where the language has one", "TR", SetText("BTN_BUY_HOUSE", "BU EVİ\nSATIN AL"),
     {{"BTN_BUY_HOUSE", "line-breaks"}, {"BTN_BUY_HOUSE", "fixed-text"}}},
    {"two-line advert count where the language has one", "JP", SetText("ADS_VIEW_LEFT", "{1}\nmore"),
     {{"ADS_VIEW_LEFT", "line-breaks"}, {"ADS_VIEW_LEFT", "fixed-text"}}},
    {"glued text without its blank", "EN", SetText("SOUP_USE_CONFIRM", "Do you want to eat"),
     {{"SOUP_USE_CONFIRM", "edge-blanks"}, {"SOUP_USE_CONFIRM", "fixed-text"}}},
    {"glued text with two blanks", "EN", SetText("ROD_SPIN_NAME_4", "Falcan Coavtal  "),
     {{"ROD_SPIN_NAME_4", "edge-blanks"}, {"ROD_SPIN_NAME_4", "fixed-text"}}},
    {"appended text without its leading blank", "EN", SetText("FEEDBACK_SUB_ADD", "(Player ID: {1})"),
     {{"FEEDBACK_SUB_ADD", "edge-blanks"}, {"FEEDBACK_SUB_ADD", "fixed-text"}}},
    {"stray blank", "EN", SetText("FISH_SOM", " Wels catfish"), {{"FISH_SOM", "edge-blanks"}}},
    {"stray no-break space", "EN", SetText("FISH_SOM", "Wels catfish\u00A0"), {{"FISH_SOM", "edge-blanks"}}},
    {"level text with a blank where the number follows the hyphen", "IW",
     [](auto& e) { Append(e, "MSG_LEVEL_UP", " "); }, {{"MSG_LEVEL_UP", "edge-blanks"}, {"MSG_LEVEL_UP", "fixed-text"}}},
    {"figure in words", "EN", SetText("TRIP_ATTENTION", "One game day lasts 1 hour and a bit of real time."),
     {{"TRIP_ATTENTION", "figures"}}},
    {"figure only inside a placeholder", "EN", SetText("SKILL_PEARLS_DESC", "More pearls (now +{1}%)"),
     {{"SKILL_PEARLS_DESC", "figures"}, {"SKILL_PEARLS_DESC", "fixed-text"}}},
    {"statistics with single blanks", "EN", SetText("TOURNAMENTS_STAT", "Tournaments: {1} Wins: {2} Draws: {3}"),
     {{"TOURNAMENTS_STAT", "double-blanks"}, {"TOURNAMENTS_STAT", "fixed-text"}}},
    {"Russian statistics with the double blanks of English", "RU",
     SetText("TOURNAMENTS_STAT", "Турниры: {1}  Победы: {2}  Ничьи: {3}"), {{"TOURNAMENTS_STAT", "fixed-text"}}},
    {"plural word with its count", "EN", SetText("CNT_COIN_5", "5 coins"),
     {{"CNT_COIN_5", "plural-word"}, {"CNT_COIN_5", "fixed-text"}}},
    {"nine rivals", "EN", SetText("TOURNAMENT_MALE_NAMES", "James,John,Michael,David,Robert,William,Daniel,Thomas,Andrew"),
     {{"TOURNAMENT_MALE_NAMES", "rival-names"}, {"TOURNAMENT_MALE_NAMES", "fixed-text"}}},
    {"rival twice, empty and padded", "ES",
     [](auto& e) { Set(e, "TOURNAMENT_FEMALE_NAMES", "Ana,Ana, Eva,,Sara,Laura,Elena,Marta,Isabel,Lucía"); },
     {{"TOURNAMENT_FEMALE_NAMES", "rival-names"}, {"TOURNAMENT_FEMALE_NAMES", "fixed-text"}}},
    {"location name without its marks", "EN", SetText("LOCATION_NAME_3", "Carp pond"),
     {{"LOCATION_NAME_3", "location-quotes"}, {"LOCATION_NAME_3", "fixed-text"}}},
    {"location names in the language's own marks", "FR",
     [](auto& e) { Set(e, "LOCATION_NAME_3", "„Karpfenteich“"), Set(e, "LOCATION_NAME_6", "« Lac de montagne »"), Set(e, "LOCATION_NAME_8", "“Golfe du Mexique”"); },
     {}},
    {"world name in quotation marks", "EN", SetText("WORLD_NAME_2", "\"North America\""),
     {{"WORLD_NAME_2", "world-name"}, {"WORLD_NAME_2", "fixed-text"}}},
    {"game title changed", "EN", SetText("GAME_NAME", "Quillmere 2"), {{"GAME_NAME", "game-name"}}},
    {"subject without the title", "EN", SetText("FEEDBACK_SUB", "Feedback"),
     {{"FEEDBACK_SUB", "game-name"}, {"FEEDBACK_SUB", "fixed-text"}}},
    {"announcement without the edition", "DE",
     [](auto& e) { Set(e, "ANNOUNCEMENT_3D_SOON", "Bald kommt ein neues Spiel!"); },
     {{"ANNOUNCEMENT_3D_SOON", "edition-name"}}},
    {"share text without emoji and address", "DE",
     [](auto& e) { Set(e, "SHARE_GAME_DESC", "Ich spiele Quillmere!\nKostenlos für Android"); },
     {{"SHARE_GAME_DESC", "share-emoji"}, {"SHARE_GAME_DESC", "store-address"}}},
    {"share text naming the game only in its second line", "DE",
     [](auto& e) {
         // Keeps the emoji, the store address and the three placeholders in order, so that the one
         // thing left to report is the title missing from the first line. The title in the second
         // line must not count.
         Set(e, "SHARE_FISH_DESC", "🎣 Fisch {1}, {2}, {3}\nQuillmere: https://play.google.com/store/apps/details?id=com.quillmere.game");
     },
     {{"SHARE_FISH_DESC", "game-name"}}},
    {"ticket of another base", "EN", SetText("SHOP_TICKETS_13", "Tickets №1"),
     {{"SHOP_TICKETS_13", "ticket-number"}, {"SHOP_TICKETS_13", "fixed-text"}}},
    {"ticket whose number runs on", "DE",
     [](auto& e) { Set(e, "SHOP_TICKETS_4", "Tickets №45"); }, {{"SHOP_TICKETS_4", "ticket-number"}, {"SHOP_TICKETS_4", "same-as-english"}}},
    {"label with the caller's colon", "DE", SetText("MAX_LEN", "Maximale Länge:"), {{"MAX_LEN", "label-colon"}}},
    {"reel speed label without its colon", "DE", SetText("SPEED_CAST", "Einholgeschwindigkeit"), {{"SPEED_CAST", "label-colon"}}},
    {"quotation marks where English has none", "DA", SetText("FISH_SOM", "\"Malle\""), {{"FISH_SOM", "quotation-marks"}}},
    {"quotation marks dropped", "AR",
     [](auto& e) { Set(e, "LOCATION_NAME_3", "«بركة الشبوط»"), Set(e, "BTN_CONINUE_TRIP", "تمديد"), Set(e, "BTN_BUY_HOUSE", "شراء"); },
     {{"LOCATION_NAME_3", "quotation-marks"}}},
    {"percent without its narrow no-break space", "CS",
     SetText("SKILL_SADOK_DESC", "Zvětší kapacitu fishing keepnet o +10 % (nyní +{1}\u202F%)"),
     {{"SKILL_SADOK_DESC", "character-placement"}}},
    {"narrow no-break space outside the skill texts", "CS",
     SetText("MSG_TIREDNESS_INCRESED_30", "Únava dosáhla 30\u202F%. Brzy si odpočiň."),
     {{"MSG_TIREDNESS_INCRESED_30", "character-placement"}}},
    {"narrow no-break space not before the percent sign", "DE",
     SetText("SKILL_EKONOMY_DESC_MAX", "Maximum erreicht, Tickets sind 100\u202F % billiger"),
     {{"SKILL_EKONOMY_DESC_MAX", "character-placement"}}},
    {"an eighth narrow no-break space", "DE",
     SetText("SKILL_PEARLS_DESC", "Erhöht die Perlenchance um 1\u202F% (derzeit +{1}%)"),
     {{"SKILL_PEARLS_DESC", "character-placement"}}},
    {"no-break space before a question mark", "FR",
     SetText("MSG_AVIA_TRIP", "Prendre l'avion pour {1}\u00A0?"), {{"MSG_AVIA_TRIP", "character-placement"}}},
    {"plain blank where the narrow no-break space stands", "FR",
     SetText("MSG_FISHING_FAIL", "Oups... le poisson s'est échappé ! L'aiguille de tension ne doit pas rester trop longtemps dans la zone rouge."),
     {{"MSG_FISHING_FAIL", "character-placement"}, {"MSG_FISHING_FAIL", "fixed-text"}}},
    {"plain apostrophe where the typographic one stands", "FR", SetText("SKILL_SUCCESS", "C'est appris !"),
     {{"SKILL_SUCCESS", "character-placement"}}},
    {"typographic apostrophe in another key", "FR", SetText("MSG_NO_ONE_BAIT", "Vous n’avez pas d’appât."),
     {{"MSG_NO_ONE_BAIT", "character-placement"}}},
    {"guillemets around a location name", "EL", SetText("LOCATION_NAME_3", "«Λίμνη κυπρίνων»"),
     {{"LOCATION_NAME_3", "character-placement"}}},
    {"a letter Bulgarian does not write", "BG", SetText("FISH_SOM", "Сём"), {{"FISH_SOM", "characters"}}},
    {"pearl range with a hyphen", "AZ", SetText("FISH_KLAD_CHANCE", "Mirvari tutmaq şansı: {1}%, 1-{2} ədəd"),
     {{"FISH_KLAD_CHANCE", "fixed-text"}}},
    {"Latin percent sign where the Arabic one stands", "AR",
     [](auto& e) {
         // The sign after 30 is the Latin one on purpose. The two captions are set along with it
         // because the English ones break the Arabic line rule and would add findings to this
         // case.
         Set(e, "MSG_TIREDNESS_INCRESED_30", "وصل تعبك إلى 30%. استرح قريبًا."), Set(e, "BTN_CONINUE_TRIP", "تمديد"),
             Set(e, "BTN_BUY_HOUSE", "شراء");
     },
     {{"MSG_TIREDNESS_INCRESED_30", "character-placement"}}},
    {"Arabic percent sign in another key", "AR", 
     [](auto& e) {
         // The reverse of the case above: the Arabic sign after 1 stands in a key where the
         // language doesn't place it. The Latin sign after {1} is not what the finding is about.
         Set(e, "SKILL_PEARLS_DESC", "زيادة فرصة اللؤلؤ بنسبة 1٪ (الآن +{1}%)"), Set(e, "BTN_CONINUE_TRIP", "تمديد"),
             Set(e, "BTN_BUY_HOUSE", "شراء");
     },
     {{"SKILL_PEARLS_DESC", "character-placement"}}},
    {"tilde and circumflex look-alikes of the long umlauts", "HU",
     [](auto& e) { Set(e, "FISH_SOM", "Harcsa õ û"), Set(e, "FISH_VIUN", "Csík ő ű Ő Ű"); }, {{"FISH_SOM", "characters"}}},
    {"s and t with a cedilla", "RO",
     [](auto& e) { Set(e, "FISH_SOM", "Somn şi ţ"), Set(e, "FISH_VIUN", "Țipar și ț"); }, {{"FISH_SOM", "characters"}}},
    {"Han character in a Korean text", "KR", SetText("FISH_SOM", "메기 魚"), {{"FISH_SOM", "characters"}}},
    {"Thai digit", "TH", SetText("FISH_SOM", "ปลาดุก ๓"), {{"FISH_SOM", "characters"}}},
    {"accented letter in an Indonesian text", "ID",
     [](auto& e) { InAsciiSigns(e), Set(e, "FISH_SOM", "Lele é"); }, {{"FISH_SOM", "characters"}}},
    {"the multiplication sign in an Indonesian text", "ID", [](auto& e) { Set(e, "TOURNAMENT_NO_MONEY", "Koin tidak cukup."); },
     {{"RATES_NOTICE", "characters"}}},
    {"Filipino keeps its apostrophe, dashes and numero sign and nothing else", "TL",
     [](auto& e) { Set(e, "RATES_NOTICE", "Mga gantimpala\n×{1}"), Set(e, "FISH_SOM", "Hito – ’"); },
     {{"RATES_NOTICE", "characters"}}},
    {"accented letter in a Malay text", "MS", SetText("FISH_SOM", "Ikan keli ü"), {{"FISH_SOM", "characters"}}},
    {"a letter Dutch does not write beside the three it does", "NL",
     [](auto& e) { Set(e, "FISH_SOM", "Meerval ë"), Set(e, "FISH_VIUN", "één ïü é"); }, {{"FISH_SOM", "characters"}}},
    {"Norwegian narrow no-break space outside the skill texts", "NO",
     [](auto& e) { Append(e, "MSG_TIREDNESS_INCRESED_30", " 30\u202F%"); },
     {{"MSG_TIREDNESS_INCRESED_30", "character-placement"}}},
    {"Swedish narrow no-break space in the pearl chance", "SV",
     [](auto& e) { Append(e, "SKILL_PEARLS_DESC", " 1\u202F%"); },
     {{"SKILL_PEARLS_DESC", "character-placement"}, {"SKILL_PEARLS_DESC", "fixed-text"}}},
    {"Polish tournament name in straight quotes", "PL",
     SetText("TOURNAMENT_JOIN_CONFIRM", "Czy na pewno chcesz dołączyć do turnieju \"{1}\"?"),
     {{"TOURNAMENT_JOIN_CONFIRM", "character-placement"}, {"TOURNAMENT_JOIN_CONFIRM", "quoted-placeholder"}}},
    {"Hungarian quotation marks around a location name", "HU", SetText("LOCATION_NAME_3", "„Ponty-tó”"),
     {{"LOCATION_NAME_3", "character-placement"}}},
    {"Serbian quotation marks around a location name", "SR", SetText("LOCATION_NAME_3", "„Шаранско језеро“"),
     {{"LOCATION_NAME_3", "character-placement"}}},
    {"Hungarian marks around another word of the join question", "HU",
     SetText("TOURNAMENT_JOIN_CONFIRM", "Biztosan csatlakozol „ehhez” a versenyhez: {1}?"),
     {{"TOURNAMENT_JOIN_CONFIRM", "quoted-placeholder"}, {"TOURNAMENT_JOIN_CONFIRM", "fixed-text"}}},
    {"Polish marks around another word of the join question", "PL",
     SetText("TOURNAMENT_JOIN_CONFIRM", "Dołączyć do „turnieju” {1}?"), {{"TOURNAMENT_JOIN_CONFIRM", "quoted-placeholder"}}},
    {"Serbian join question closing with the wrong mark", "SR",
     SetText("TOURNAMENT_JOIN_CONFIRM", "Да ли сте сигурни да желите да учествујете у турниру „{1}”?"),
     {{"TOURNAMENT_JOIN_CONFIRM", "quoted-placeholder"}, {"TOURNAMENT_JOIN_CONFIRM", "characters"},
      {"TOURNAMENT_JOIN_CONFIRM", "character-placement"}, {"TOURNAMENT_JOIN_CONFIRM", "fixed-text"}}},
    {"Serbian guillemets around a name", "SR", SetText("MSG_LEVELUP_6", "«Halloween»"), {{"MSG_LEVELUP_6", "characters"}}},
    {"Norwegian guillemets apart from the placeholder", "NO",
     SetText("TOURNAMENT_JOIN_CONFIRM", "Vil du delta i «turneringen» {1}?"), {{"TOURNAMENT_JOIN_CONFIRM", "quoted-placeholder"}}},
    {"Thai no-break space", "TH", SetText("FISH_SOM", "ปลา\u00A0ดุก"), {{"FISH_SOM", "characters"}}},
    {"Norwegian tournament name in straight quotes", "NO",
     SetText("TOURNAMENT_JOIN_CONFIRM", "Er du sikker på at du vil delta i turneringen \"{1}\"?"),
     {{"TOURNAMENT_JOIN_CONFIRM", "character-placement"}, {"TOURNAMENT_JOIN_CONFIRM", "quoted-placeholder"}}},
    {"Uzbek turned comma outside the language name", "UZ",
     [](auto& e) { InAsciiSigns(e), Set(e, "FISH_SOM", "Laqqa baliq o\u02BBrdak"); }, {{"FISH_SOM", "character-placement"}}},
    {"Uzbek oʻ written with an apostrophe", "UZ",
     [](auto& e) { InAsciiSigns(e), Set(e, "FISH_SOM", "Laqqa o'rdak"), Set(e, "FISH_VIUN", "G\u02BCaltak"); },
     {{"FISH_SOM", "letter-sign"}, {"FISH_VIUN", "letter-sign"}}},
    {"Uzbek gʻ written with the glottal-stop apostrophe", "UZ",
     [](auto& e) { InAsciiSigns(e), Set(e, "LBL_REPAIR_NEED", "Ta’mir g’altak"); }, {{"LBL_REPAIR_NEED", "letter-sign"}}},
    {"Uzbek left quotation mark opening a quote", "UZ",
     [](auto& e) { InAsciiSigns(e), Set(e, "FISH_SOM", "‘Laqqa"), Set(e, "FISH_VIUN", "Go‘l O‘g‘il"); }, {{"FISH_SOM", "letter-sign"}}},
    {"Uzbek glottal-stop apostrophe outside its nine texts", "UZ",
     [](auto& e) { InAsciiSigns(e), Set(e, "FISH_SOM", "Sun’iy laqqa"); }, {{"FISH_SOM", "character-placement"}}},
    {"blank between two Han characters", "ZH",
     [](auto& e) { Set(e, "FISH_SOM", "鲶 鱼"), Set(e, "FISH_VIUN", "泥鳅 Loach 3 条"); }, {{"FISH_SOM", "han-blanks"}}},
    {"Vietnamese letter with its marks decomposed", "VI",
     [](auto& e) { Set(e, "FISH_SOM", "Cá tra\u0301"), Set(e, "FISH_VIUN", "Cá chạch"); }, {{"FISH_SOM", "normal-form"}}},
    {"trip notice without its direction marks", "IW",
     SetText("TRIP_ATTENTION", "שים לב! יום משחק נמשך ־1 שעה ו־43 דקות של זמן אמיתי."),
     {{"TRIP_ATTENTION", "direction-marks"}}},
    {"trip notice with the marks the wrong way round", "IW",
     SetText("TRIP_ATTENTION", "שים לב! יום משחק נמשך ־\u200F\u200E1\u200E\u200F שעה ו־\u200E\u200F43\u200F\u200E דקות."),
     {{"TRIP_ATTENTION", "direction-marks"}, {"TRIP_ATTENTION", "text-form"}}},
    {"trip notice with its marks", "IW",
     SetText("TRIP_ATTENTION", "שים לב! יום משחק נמשך ־\u200E\u200F1\u200F\u200E שעה ו־\u200E\u200F43\u200F\u200E דקות."), {}},
    {"wrapped number outside the trip notice", "IW",
     SetText("FISH_SOM", "שפמנון \u200E\u200F43\u200F\u200E"), {{"FISH_SOM", "text-form"}}},
    {"maqaf outside its ten texts", "IW", SetText("FISH_SOM", "שפמנון־ים"), {{"FISH_SOM", "character-placement"}}},
    {"geresh outside its eleven texts", "IW", SetText("FISH_SOM", "ג׳ שפמנון"), {{"FISH_SOM", "character-placement"}}},
    {"gershayim where the table writes the ASCII double quote", "IW", SetText("LENGHT_SM", "ס״מ"), {{"LENGHT_SM", "characters"}}},
    {"Hebrew point outside its seven texts", "IW", SetText("FISH_SOM", "שָׁפמנון"), {{"FISH_SOM", "mark-placement"}}},
    {"pointed text without its points", "IW", SetText("PLAYER_NICKNAME", "שם השחקן"), {{"PLAYER_NICKNAME", "mark-placement"}}},
    {"Hebrew point on no letter", "IW", SetText("FISH_ERSH", "ירש (\u05B8)"), {{"FISH_ERSH", "mark-placement"}}},
    {"points on their letters in all seven texts", "IW", SetText("PLAYER_NICKNAME", "כִּנּוּי הַשַּׁחְקָן"), {}},
    {"Hebrew point the table does not use", "IW", SetText("LBL_ASK_LOAD", "לִטעון\u05B6?"), {{"LBL_ASK_LOAD", "characters"}}},
    {"Hebrew cantillation mark", "IW", SetText("FISH_SOM", "שפמנון\u0591"), {{"FISH_SOM", "characters"}}},
    {"base name in straight quotes where the language has its own marks", "JP", SetText("LOCATION_NAME_3", "\"鯉の池\""),
     {{"LOCATION_NAME_3", "location-quotes"}}},
    {"the last base name in the language's own marks", "JP", SetText("LOCATION_NAME_14", "「エバーグレーズ」"),
     {{"LOCATION_NAME_14", "location-quotes"}}},
    {"Chinese last base name in curly quotes", "ZH", SetText("LOCATION_NAME_14", "“大沼泽地”"),
     {{"LOCATION_NAME_14", "location-quotes"}, {"LOCATION_NAME_14", "fixed-text"}}},
    {"Thai word glued to a figure and a placeholder", "TH",
     [](auto& e) { Set(e, "FISH_SOM", "ปลาดุก5 ตัว"), Set(e, "FISH_VIUN", "ปลา 5 ตัว"), Set(e, "LBL_COUNT_ITEMS_HAVE", "(มี{1})"); },
     {{"FISH_SOM", "script-spacing"}, {"LBL_COUNT_ITEMS_HAVE", "script-spacing"}}},
    {"language name of another language", "DE", SetText("LANG_NAME", "English"), {{"LANG_NAME", "fixed-text"}}},
    {"fixed beginning reworded", "EN", SetText("LBL_QUEST_TARGET_1001", "Help! Catch {1} {2}."),
     {{"LBL_QUEST_TARGET_1001", "fixed-text"}}},
    {"fixed end reworded", "HI", SetText("LBL_QUEST_TARGET_1001", "मदद! {2} में से {1} पकड़ें"),
     {{"LBL_QUEST_TARGET_1001", "fixed-text"}}},
    {"fixed end with a free opening", "HI", SetText("LBL_QUEST_TARGET_1001", "मदद! इस मछली ने झील पर कब्ज़ा कर लिया है! {2} में से {1} पकड़ी गईं"),
     {}},
    {"another message equal to the tutorial's", "EN",
     SetText("MSG_TUTORIAL_START", "Tap the arrow buttons on the left and right to look along the shore."),
     {{"MSG_TUTORIAL_MOVE_SCREEN", "tutorial-unique"}}},
};

// Makes one test for each row, with the row's name at the end, so a single case can be run with a
// filter such as Broken/TableCheckerRules.ReportExactlyTheBrokenRule/missing_key.
INSTANTIATE_TEST_SUITE_P(Broken, TableCheckerRules, testing::ValuesIn(kBrokenTables),
                         [](const testing::TestParamInfo<BrokenTable>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // gtest accepts letters, digits and underscores in these names,
                                 // so other bytes become '_': "missing key" turns into
                                 // "missing_key", and a two-byte letter sign into two underscores.
                                 // The cast is needed because isalnum is undefined for the
                                 // negative values a plain char can hold. Names must still differ
                                 // after this mapping, as gtest rejects duplicates.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

}  // namespace
