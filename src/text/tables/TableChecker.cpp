/*
 * Measures one language's text table against lists of rules and against the English table, and
 * returns what it finds as rows of key, rule name and detail. CheckTextTable builds a short-lived
 * Checker and runs it once. Run first compares the key set, then takes the texts one by one
 * through the rules that look at a single text, then applies the rules that pick out certain keys
 * or compare texts with each other. The rules share one list of findings, which is put into
 * key-set order at the end. A text has to pass CheckForm before the single-text rules see it,
 * since several of them decode it without asking whether that worked.
 */
#include "text/tables/TableChecker.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include "text/tables/StoreAddress.h"
#include "text/tables/TextKeys.h"
#include "text/tables/TextRules.h"
#include "text/Utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

// Index:
//   1. Text helpers (UTF-8, placeholders, lines, digits)
//   2. The rules, one function each
//   3. CheckTextTable

namespace {

// ---- 1. Text helpers ---------------------------------------------------------

constexpr std::array<std::string_view, 8> kPlaceholderTokens = {"{0}", "{1}", "{2}", "{3}", "{4}", "{Name}", "{Wht}", "{Cnt}"};

// Decodes the code point at `at`; nullopt on a malformed sequence.
std::optional<char32_t> DecodeAt(std::string_view text, std::size_t& at) {
    // A length of 0 stands for a malformed sequence. In that case `at` is left where it was, so a
    // caller has to stop rather than loop on.
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
        return std::nullopt;
    }
    // Indexed by sequence length: the mask keeps the payload bits of the lead byte, and each
    // following byte adds six more. For the bytes C3 A9 the length is 2, C3 & 1F gives 3, and (3
    // << 6) | 29 gives E9, which is U+00E9.
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = static_cast<unsigned char>(text[at]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    at += length;
    return cp;
}

// Gives the whole text as code points, or nullopt as soon as one sequence is malformed; there is
// no partial result. An empty text decodes to an empty vector, not to nullopt, so callers that use
// front() or back() must rule out empty text themselves.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto cp = DecodeAt(text, at);
        if (!cp) {
            return std::nullopt;
        }
        out.push_back(*cp);
    }
    return out;
}

// Wider than the ASCII blanks: the no-break spaces, the ideographic space U+3000 and the
// zero-width U+200B and U+FEFF count too, so an edge that merely looks clean is still caught.
bool IsWhiteSpace(char32_t cp) {
    return cp == 0x20 || cp == 0x09 || cp == 0x0A || cp == 0x0D || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200B) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000 || cp == 0xFEFF;
}

// Gives the known tokens that occur in the text. Being a set, it holds a token once however often
// the text repeats it. The views point into kPlaceholderTokens, not into the text, so they stay
// valid after the text is gone.
std::set<std::string_view> PlaceholdersIn(std::string_view text) {
    std::set<std::string_view> found;
    for (std::string_view token : kPlaceholderTokens) {
        if (text.find(token) != std::string_view::npos) {
            found.insert(token);
        }
    }
    return found;
}

// Cuts a rule's list after each closing brace: "{0}{Name}" becomes "{0}" and "{Name}". The list
// must consist of such tokens with nothing between or after them, as the braces are the only
// separators. The views point into the list that was passed in.
std::set<std::string_view> ParsePlaceholderList(std::string_view list) {
    std::set<std::string_view> out;
    while (!list.empty()) {
        const std::size_t end = list.find('}');
        out.insert(list.substr(0, end + 1));
        list.remove_prefix(end + 1);
    }
    return out;
}

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" becomes "a", "" and "b". Even an
// empty text gives one empty part, which is why callers may use front() and back() without a
// check. The views point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// Digit runs of the text with its placeholders taken out, so "{1}" counts for nothing.
std::vector<std::string> DigitRuns(std::string_view text) {
    std::string plain(text);
    for (std::string_view token : kPlaceholderTokens) {
        for (std::size_t at; (at = plain.find(token)) != std::string::npos;) {
            // A blank takes the token's place so that digits on either side do not run together:
            // "5{0}7" gives the runs "5" and "7", not "57".
            plain.replace(at, token.size(), " ");
        }
    }
    std::vector<std::string> runs;
    std::string run;
    for (char c : plain) {
        if (c >= '0' && c <= '9') {
            run += c;
        } else if (!run.empty()) {
            runs.push_back(std::move(run));
            // A moved-from string has an unspecified value, so it is cleared before the next run
            // is collected.
            run.clear();
        }
    }
    // A run that reaches the end of the text has no character after it to close it, so it is added
    // here.
    if (!run.empty()) {
        runs.push_back(run);
    }
    return runs;
}

// Writes a line break as \n, so that a text of several lines stays on one line in the finding.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string CodePointName(char32_t cp) {
    char name[16];
    // Pads to at least four hex digits, so 0xA0 becomes "U+00A0". Even eight digits with the
    // prefix and the closing zero take 11 of the 16 bytes.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return name;
}

// Gives the first row with this key, or null if there is none; later rows for the same key are not
// seen. The pointer leads into the rows themselves, so it is valid as long as they are.
template <typename Row>
const Row* FindByKey(std::span<const Row> rows, std::string_view key) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.key == key; });
    return found == rows.end() ? nullptr : &*found;
}

// The same search for rows that belong to one table: both the table code and the key have to
// match.
template <typename Row>
const Row* FindByCodeAndKey(std::span<const Row> rows, std::string_view code, std::string_view key) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.code == code && row.key == key; });
    return found == rows.end() ? nullptr : &*found;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// ---- 2. The rules ------------------------------------------------------------

class Checker {
public:
    // Keeps references to both tables and a view of the code without copying them, so all three
    // must outlive the Checker.
    Checker(std::string_view code, const TextDict& table, const TextDict& english)
        : code_(code), table_(table), english_(english) {}

    // Meant to be called once per Checker, because Sorted moves the findings out at the end.
    std::vector<TextRuleViolation> Run() {
        CheckKeySet();
        for (std::string_view key : kTextKeys) {
            const std::string* text = table_.Find(key);
            // CheckKeySet has already reported the missing key.
            if (text == nullptr) {
                continue;
            }
            // CheckForm has to come first: CheckEdges, CheckMarkPlacements and CheckLetterSigns
            // dereference the decoded text unchecked, and CheckEdge also needs at least one
            // character.
            if (!CheckForm(key, *text)) {
                continue;  // the other rules read the text as UTF-8
            }
            CheckPlaceholders(key, *text);
            CheckLines(key, *text);
            CheckEdges(key, *text);
            CheckFigures(key, *text);
            CheckHanBlanks(key, *text);
            CheckScriptSpacing(key, *text);
            CheckDirectionWrappedNumbers(key, *text);
            CheckNormalForm(key, *text);
            CheckMarkPlacements(key, *text);
            CheckLetterSigns(key, *text);
        }
        // From here on the rules fetch their texts themselves. They also meet texts that are
        // missing or that failed CheckForm, so each looks for null, and those that decode test the
        // result again.
        CheckStatsBlanks();
        CheckPluralWords();
        CheckRivalNames();
        CheckLocationNames();
        CheckWorldNames();
        CheckTitles();
        CheckShareTexts();
        CheckTickets();
        CheckLabelColons();
        CheckFixedTexts();
        CheckCharacterPlacements();
        CheckQuotedPlaceholders();
        CheckSameAsEnglish();
        CheckQuotesAsEnglish();
        CheckTutorialMessage();
        return Sorted();
    }

private:
    // Copies the key and the rule name into the finding, since some callers pass a key they have
    // just put together, such as "LOCATION_NAME_3", which is gone when they return.
    void Report(std::string_view key, std::string_view rule, std::string detail) {
        violations_.push_back({std::string(key), std::string(rule), std::move(detail)});
    }

    const std::string* Text(std::string_view key) const { return table_.Find(key); }

    // Compares both ways: keys of the set that the table lacks, then entries of the table that the
    // set does not know. The second kind is seen by hardly any other rule, as those go by
    // kTextKeys or by fixed key names.
    void CheckKeySet() {
        std::set<std::string_view> keySet(kTextKeys.begin(), kTextKeys.end());
        for (std::string_view key : kTextKeys) {
            if (table_.Find(key) == nullptr) {
                Report(key, "key-set", "missing");
            }
        }
        for (const TextDict::Entry& entry : table_) {
            if (!keySet.count(entry.key)) {
                Report(entry.key, "key-set", "not a key of the key set");
            }
        }
    }

    // Returns false only for a text the later rules cannot read, which is an empty or malformed
    // one. A tab, a control character or a forbidden character is reported, but the text still
    // goes through the other rules, so one run shows all its findings.
    bool CheckForm(std::string_view key, std::string_view text) {
        if (text.empty()) {
            Report(key, "text-form", "empty text");
            return false;
        }
        // Direction marks are let through only where a number is wrapped in them.
        std::string unwrapped(text);
        for (const DirectionWrappedNumber& rule : DirectionWrappedNumbers()) {
            if (rule.code != code_ || rule.key != key) {
                continue;
            }
            // Only the exact sequence of marks, number and marks is reduced to the bare number,
            // and only in this table and under this key. A direction mark anywhere else stays in
            // the text and is reported below as an invisible character.
            const std::string wrapped = std::string(kMarksBeforeNumber) + std::string(rule.number) + std::string(kMarksAfterNumber);
            for (std::size_t at; (at = unwrapped.find(wrapped)) != std::string::npos;) {
                unwrapped.replace(at, wrapped.size(), rule.number);
            }
        }
        const auto decoded = Decode(unwrapped);
        if (!decoded) {
            Report(key, "text-form", "not valid UTF-8");
            return false;
        }
        for (char32_t cp : *decoded) {
            if (cp == '\r') {
                Report(key, "text-form", "carriage return");
            } else if (cp == '\t') {
                Report(key, "text-form", "tab");
            } else if (cp == '\\') {
                // DEL and the range U+0080 to U+009F count as control characters as well as those
                // below the blank. The line break is the one control character let through; U+00A0
                // lies just past the range and passes here.
                Report(key, "text-form", "backslash (an escaped line break written out?)");
            } else if ((cp < 0x20 && cp != '\n') || (cp >= 0x7F && cp < 0xA0)) {
                Report(key, "text-form", "control character");
            } else if ((cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
                       (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF) {
                // Zero-width and direction marks: invisible, and the right-to-left
                // label does its own reordering.
                Report(key, "text-form", "invisible format character");
            }
            // Runs for every character, whatever the chain above found, so one character can lead
            // to two findings. The bounds first and last both belong to the forbidden range.
            for (const ForbiddenCharacters& rule : ForbiddenCharacterRules()) {
                if (rule.code == code_ && cp >= rule.first && cp <= rule.last) {
                    Report(key, "characters", std::string(rule.what) + " is not written in this table");
                }
            }
        }
        return true;
    }

    // Compares the tokens as sets, in both directions. With "{0}{1}" wanted and "{0}" and "{2}" in
    // the text, it reports that {1} is lacking and that {2} is carried. Order and repetition do
    // not matter, so a translation may move its placeholders about.
    void CheckPlaceholders(std::string_view key, std::string_view text) {
        const PlaceholderRule* rule = FindByKey(PlaceholderRules(), key);
        // A key without a rule wants no placeholders, so any known token in its text is reported.
        const std::set<std::string_view> wanted = rule ? ParsePlaceholderList(rule->placeholders) : std::set<std::string_view>{};
        const std::set<std::string_view> found = PlaceholdersIn(text);
        for (std::string_view token : wanted) {
            if (!found.count(token)) {
                Report(key, "placeholders", "lacks " + std::string(token));
            }
        }
        for (std::string_view token : found) {
            if (!wanted.count(token)) {
                Report(key, "placeholders", "carries " + std::string(token) + ", which no caller fills");
            }
        }
    }

    // A row for this table and key goes before the general row for the key; with neither, the text
    // has to be a single line.
    int WantedLines(std::string_view key) const {
        if (const TableLineRule* rule = FindByCodeAndKey(TableLineRules(), code_, key)) {
            return rule->lines;
        }
        const LineRule* rule = FindByKey(LineRules(), key);
        return rule ? rule->lines : 1;
    }

    void CheckLines(std::string_view key, std::string_view text) {
        const std::vector<std::string_view> lines = Split(text, '\n');
        const int wanted = WantedLines(key);
        if (static_cast<int>(lines.size()) != wanted) {
            Report(key, "line-breaks",
                   std::to_string(lines.size()) + " lines where " + std::to_string(wanted) + " are wanted");
            // With the wrong number of lines, the positions below would no longer mean anything,
            // so the count is the only finding.
            return;
        }
        // Only the rules' two paragraphs are parted by an empty line.
        const bool paragraphs = key == "TOURNAMENT_RULES" && wanted == 3;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool mustBeEmpty = paragraphs && i == 1;
            if (lines.size() > 1 && lines[i].empty() != mustBeEmpty) {
                Report(key, "line-breaks",
                       mustBeEmpty ? "no empty line between the paragraphs" : "line " + std::to_string(i + 1) + " is empty");
            }
        }
    }

    // Looks at one end of the text, which must be non-empty and valid UTF-8.
    void CheckEdge(std::string_view key, std::string_view text, EdgeBlank want, bool leading) {
        const auto cps = *Decode(text);
        const std::string_view side = leading ? "start" : "end";
        const char32_t edge = leading ? cps.front() : cps.back();
        // The character next to the edge. A text of one character has none, and 0 stands in for it
        // because it is not white space.
        const char32_t inner = cps.size() > 1 ? (leading ? cps[1] : cps[cps.size() - 2]) : 0;
        if (want == EdgeBlank::Forbidden && IsWhiteSpace(edge)) {
            // Required means one plain U+0020: " ab" passes, "ab" fails on the edge, and "  ab"
            // fails because the inner character is blank too. A no-break space at the edge does
            // not count as the blank.
            Report(key, "edge-blanks", "white space at the " + std::string(side));
        } else if (want == EdgeBlank::Required && (edge != ' ' || IsWhiteSpace(inner))) {
            Report(key, "edge-blanks", "needs exactly one blank at the " + std::string(side));
        }
    }

    void CheckEdges(std::string_view key, std::string_view text) {
        EdgeBlank leading = EdgeBlank::Forbidden;
        EdgeBlank trailing = EdgeBlank::Forbidden;
        // A row for this table replaces the general row for both ends at once, so it has to state
        // the leading and the trailing side even if only one of them differs. Without any row,
        // both ends must be free of white space.
        if (const TableEdgeRule* rule = FindByCodeAndKey(TableEdgeRules(), code_, key)) {
            leading = rule->leading;
            trailing = rule->trailing;
        } else if (const EdgeRule* rule = FindByKey(EdgeRules(), key)) {
            leading = rule->leading;
            trailing = rule->trailing;
        }
        CheckEdge(key, text, leading, true);
        CheckEdge(key, text, trailing, false);
    }

    void CheckFigures(std::string_view key, std::string_view text) {
        const FigureRule* rule = FindByKey(FigureRules(), key);
        if (rule == nullptr) {
            return;
        }
        const std::vector<std::string> runs = DigitRuns(text);
        // Compares whole runs of digits, so "100" does not count as stating "10". With the figures
        // "5 10" and the text "5 of 100", the runs are "5" and "100", and the missing "10" is
        // reported. Grouping splits a number: "1.000" gives "1" and "000". Figures beyond the
        // listed ones are not reported.
        for (std::string_view figure : Split(rule->figures, ' ')) {
            if (std::find(runs.begin(), runs.end(), figure) == runs.end()) {
                Report(key, "figures", "does not state " + std::string(figure));
            }
        }
    }

    // Covers the blocks of Han ideographs, including those beyond U+FFFF. Kana, Hangul and CJK
    // punctuation lie outside these ranges, so a blank beside one of them is not a matter for
    // CheckHanBlanks.
    static bool IsHan(char32_t cp) {
        return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
               (cp >= 0x20000 && cp <= 0x2FA1F);
    }

    void CheckHanBlanks(std::string_view key, std::string_view text) {
        const auto codes = CodesWithoutBlankBetweenHan();
        if (std::find(codes.begin(), codes.end(), code_) == codes.end()) {
            return;
        }
        const auto decoded = Decode(text);
        if (!decoded) {
            return;
        }
        const std::vector<char32_t>& cps = *decoded;
        // Starts at 1 and stops one short of the end, so both neighbours exist. Only U+0020 with
        // Han on both sides is reported; a blank beside a digit or a Latin letter passes. The
        // first finding ends the check.
        for (std::size_t i = 1; i + 1 < cps.size(); ++i) {
            if (cps[i] == ' ' && IsHan(cps[i - 1]) && IsHan(cps[i + 1])) {
                Report(key, "han-blanks", "a blank between two Han characters");
                return;
            }
        }
    }

    void CheckDirectionWrappedNumbers(std::string_view key, std::string_view text) {
        for (const DirectionWrappedNumber& rule : DirectionWrappedNumbers()) {
            if (rule.code != code_ || rule.key != key) {
                continue;
            }
            const std::string wrapped = std::string(kMarksBeforeNumber) + std::string(rule.number) + std::string(kMarksAfterNumber);
            const std::size_t at = text.find(wrapped);
            // A digit right against the marks would make the wrapped number part of a longer one,
            // so that counts as not wrapped.
            const bool digitBefore = at != std::string_view::npos && at > 0 && IsAsciiDigit(text[at - 1]);
            // When nothing was found, `at` is npos and this sum wraps around; every use of it sits
            // behind a test for npos.
            const std::size_t end = at + wrapped.size();
            const bool digitAfter = at != std::string_view::npos && end < text.size() && IsAsciiDigit(text[end]);
            if (at == std::string_view::npos || digitBefore || digitAfter) {
                Report(key, "direction-marks", "the number " + std::string(rule.number) + " is not wrapped in its direction marks");
            }
        }
    }

    void CheckScriptSpacing(std::string_view key, std::string_view text) {
        const auto decoded = Decode(text);
        if (!decoded) {
            return;
        }
        const std::vector<char32_t>& cps = *decoded;
        for (const ScriptSpacing& rule : ScriptSpacingRules()) {
            if (rule.code != code_) {
                continue;
            }
            // The bounds test lets the caller ask for i + 1 at the last character. For i - 1 the
            // caller must first make sure that i is above 0.
            const auto inScript = [&](std::size_t i) { return i < cps.size() && cps[i] >= rule.first && cps[i] <= rule.last; };
            const auto isDigit = [](char32_t cp) { return cp >= '0' && cp <= '9'; };
            for (std::size_t i = 0; i < cps.size(); ++i) {
                // A figure or placeholder opening right after a letter, or closing right before one.
                const bool opens = isDigit(cps[i]) || cps[i] == '{';
                // A digit can both open and close a figure, while a brace does only one of the
                // two. With L for a letter of the script, "L5", "5L", "L{0}" and "{0}L" are
                // reported and "L 5 L" passes. Inside "15" each digit has the other as its
                // neighbour, which is no letter, so longer figures need no special case.
                const bool closes = isDigit(cps[i]) || cps[i] == '}';
                if ((opens && i > 0 && inScript(i - 1)) || (closes && inScript(i + 1))) {
                    Report(key, "script-spacing", "a figure or placeholder touches a letter of the script");
                    return;
                }
            }
        }
    }

    void CheckNormalForm(std::string_view key, std::string_view text) {
        const auto codes = CodesInNormalFormC();
        if (std::find(codes.begin(), codes.end(), code_) == codes.end()) {
            return;
        }
        UErrorCode status = U_ZERO_ERROR;
        // The instance is a shared one that ICU owns, so it is not deleted here.
        const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
        const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
        // The status is tested before nfc is used, as the pointer is good only if ICU could supply
        // it. An "e" followed by U+0301 fails this test, because form C writes the pair as the
        // single U+00E9.
        if (U_SUCCESS(status) && !nfc->isNormalized(unicode, status)) {
            Report(key, "normal-form", "not in normalization form C");
        } else if (U_FAILURE(status)) {
            Report(key, "normal-form", "the normaliser failed");
        }
    }

    void CheckMarkPlacements(std::string_view key, std::string_view text) {
        const auto cps = *Decode(text);
        for (const MarkPlacement& rule : MarkPlacementRules()) {
            if (rule.code != code_) {
                continue;
            }
            // The rows of one mark set share it; the first row speaks for them all.
            const MarkPlacement& first = *std::find_if(MarkPlacementRules().begin(), MarkPlacementRules().end(), [&](const MarkPlacement& r) {
                return r.code == code_ && r.marks == rule.marks;
            });
            // Compares addresses, not contents, so that a mark set with several rows is handled
            // once and not reported once per row. This relies on MarkPlacementRules() giving the
            // same rows in the same place at each call.
            if (&first != &rule) {
                continue;
            }
            // The key may stand in any row of the mark set, not just in the first. A listed key
            // has to hold at least one of the marks; a key that is not listed may hold none.
            const bool listed = std::any_of(MarkPlacementRules().begin(), MarkPlacementRules().end(), [&](const MarkPlacement& r) {
                return r.code == code_ && r.marks == rule.marks && r.key == key;
            });
            const auto isMark = [&](char32_t cp) { return rule.marks.find(cp) != std::u32string_view::npos; };
            int count = 0;
            bool unborne = false;
            for (std::size_t i = 0; i < cps.size(); ++i) {
                if (!isMark(cps[i])) {
                    continue;
                }
                ++count;
                // A mark without its letter is drawn on a dotted circle.
                std::size_t base = i;
                // Several marks can sit on one letter, so this steps back over the marks before
                // this one. For letter, mark, mark, the second mark has i = 2; base moves to 1 and
                // stops, and cps[0] is the letter to test.
                while (base > 0 && isMark(cps[base - 1])) {
                    --base;
                }
                // A base of 0 means that the text opens with marks and nothing carries them.
                // Otherwise the character before the marks has to lie between firstBase and
                // lastBase, both included. The result is gathered over the whole text, so it is
                // reported once.
                unborne |= base == 0 || cps[base - 1] < rule.firstBase || cps[base - 1] > rule.lastBase;
            }
            if (listed && count == 0) {
                Report(key, "mark-placement", "holds no " + std::string(rule.what));
            } else if (!listed && count > 0) {
                Report(key, "mark-placement", std::string(rule.what) + " stands only in the keys this table lists for it");
            }
            if (unborne) {
                Report(key, "mark-placement", std::string(rule.what) + " not on a letter");
            }
        }
    }

    // Works in two directions: the sign may stand only after one of its letters, and after such a
    // letter no look-alike may stand in its place. The first finding ends the check for this text,
    // the remaining rules included.
    void CheckLetterSigns(std::string_view key, std::string_view text) {
        const auto cps = *Decode(text);
        for (const LetterSign& rule : LetterSignRules()) {
            if (rule.code != code_) {
                continue;
            }
            for (std::size_t i = 0; i < cps.size(); ++i) {
                // The first character has nothing before it, so a sign that opens the text is
                // reported.
                const bool afterLetter = i > 0 && rule.letters.find(cps[i - 1]) != std::u32string_view::npos;
                if (cps[i] == rule.sign && !afterLetter) {
                    Report(key, "letter-sign", CodePointName(rule.sign) + " not after one of its letters");
                    return;
                }
                if (afterLetter && rule.lookAlikes.find(cps[i]) != std::u32string_view::npos) {
                    Report(key, "letter-sign", CodePointName(cps[i]) + " where " + CodePointName(rule.sign) + " stands");
                    return;
                }
            }
        }
    }

    void CheckQuotedPlaceholders() {
        for (const QuotedPlaceholder& rule : QuotedPlaceholderRules()) {
            if (rule.code != code_) {
                continue;
            }
            const std::string* text = Text(rule.key);
            const std::string quoted = std::string(rule.open) + "{1}" + std::string(rule.close);
            // The marks have to touch the placeholder: with « and », the text must hold «{1}»
            // somewhere, and a blank inside the marks would fail.
            if (text != nullptr && text->find(quoted) == std::string::npos) {
                Report(rule.key, "quoted-placeholder", "does not set {1} between " + std::string(rule.open) + " and " + std::string(rule.close));
            }
        }
    }

    void CheckStatsBlanks() {
        const auto exempt = CodesWithoutDoubleBlankStats();
        const std::string* text = Text("TOURNAMENTS_STAT");
        if (text == nullptr || std::find(exempt.begin(), exempt.end(), code_) != exempt.end()) {
            return;
        }
        std::size_t doubles = 0;
        // Steps over both blanks of a hit, so pairs do not overlap: "a  b  c" gives 2. Four blanks
        // in a row would give 2 as well, and three would count as one pair, which is why the test
        // below also refuses any run of three.
        for (std::size_t at = 0; (at = text->find("  ", at)) != std::string::npos; at += 2) {
            ++doubles;
        }
        if (doubles != 2 || text->find("   ") != std::string::npos) {
            Report("TOURNAMENTS_STAT", "double-blanks", "its three parts are not parted by two blanks each");
        }
    }

    void CheckPluralWords() {
        for (std::string_view key : {"CNT_COIN_1", "CNT_COIN_2", "CNT_COIN_5", "CNT_DAY_1", "CNT_DAY_2", "CNT_DAY_5",
                                     "CNT_PEARL_1", "CNT_PEARL_2", "CNT_PEARL_5"}) {
            const std::string* text = Text(key);
            if (text != nullptr && text->find_first_of("0123456789") != std::string::npos) {
                Report(key, "plural-word", "holds a figure; the caller writes the count");
            }
        }
    }

    void CheckRivalNames() {
        for (std::string_view key : {"TOURNAMENT_MALE_NAMES", "TOURNAMENT_FEMALE_NAMES"}) {
            const std::string* text = Text(key);
            // An empty text decodes well and gets through; Split then gives one empty name, which
            // leads to findings on the count and on the name.
            if (text == nullptr || !Decode(*text)) {
                continue;
            }
            // The comma is a single ASCII byte, which never occurs inside a longer UTF-8 sequence.
            // Each part of a valid text is therefore valid itself, and the decoding below may be
            // dereferenced.
            const std::vector<std::string_view> names = Split(*text, ',');
            if (static_cast<int>(names.size()) != kRivalNameCount) {
                Report(key, "rival-names", std::to_string(names.size()) + " names where 10 are wanted");
            }
            std::set<std::string_view> seen;
            for (std::string_view name : names) {
                if (name.empty()) {
                    Report(key, "rival-names", "an empty name");
                    continue;
                }
                const auto cps = *Decode(name);
                if (IsWhiteSpace(cps.front()) || IsWhiteSpace(cps.back())) {
                    Report(key, "rival-names", "white space around " + Quoted(name));
                }
                // insert() says whether the name is new. Names are compared byte by byte, so "Ana"
                // and " Ana" are two names here, and the second is caught by the test for white
                // space instead.
                if (!seen.insert(name).second) {
                    Report(key, "rival-names", Quoted(name) + " twice");
                }
            }
        }
    }

    void CheckLocationNames() {
        struct Marks {
            std::string_view open, close;
        };
        // Any of these pairs will do for the first test, since languages differ in their marks;
        // the tables with rows in LocationQuoteRules() are then held to their own pair.
        constexpr Marks kMarks[] = {{"\"", "\""}, {"“", "”"}, {"„", "“"}, {"„", "”"}, {"”", "”"},
                                    {"«", "»"},   {"»", "«"}, {"「", "」"}, {"『", "』"}};
        for (int id = 1; id <= 14; ++id) {
            const std::string key = "LOCATION_NAME_" + std::to_string(id);
            const std::string* text = Text(key);
            if (text == nullptr) {
                continue;
            }
            // The text has to be longer than both marks together. This keeps a lone straight quote
            // from serving as opening and closing mark at once, and refuses a pair with no name in
            // it.
            const bool quoted = std::any_of(std::begin(kMarks), std::end(kMarks), [&](const Marks& m) {
                return text->size() > m.open.size() + m.close.size() && text->starts_with(m.open) &&
                       text->ends_with(m.close);
            });
            if (!quoted) {
                Report(key, "location-quotes", "the name is not between quotation marks of its own");
                // One finding is enough for a name without marks; the table's own pair would only
                // report it again.
                continue;
            }
            for (const LocationQuotes& rule : LocationQuoteRules()) {
                if (rule.code != code_) {
                    continue;
                }
                // The last location goes between straight quotes in every table that has a rule,
                // whatever pair the rule names for the others.
                const std::string_view open = id == kLastLocation ? std::string_view("\"") : rule.open;
                const std::string_view close = id == kLastLocation ? std::string_view("\"") : rule.close;
                if (!text->starts_with(open) || !text->ends_with(close)) {
                    Report(key, "location-quotes", "the name is not between " + std::string(open) + " and " + std::string(close));
                }
            }
        }
    }

    void CheckWorldNames() {
        for (std::string_view key : {"WORLD_NAME_1", "WORLD_NAME_2"}) {
            const std::string* text = Text(key);
            if (text == nullptr) {
                continue;
            }
            for (std::string_view mark : {"\"", "“", "”", "„", "«", "»", "「", "」"}) {
                if (text->find(mark) != std::string::npos) {
                    Report(key, "world-name", "holds a quotation mark");
                    // One finding per name, even if it holds an opening and a closing mark.
                    break;
                }
            }
        }
    }

    // Looks for the name byte for byte, so a translated, inflected or differently cased form does
    // not count. The rule name comes from the caller, as the game title and the edition title are
    // reported under different rules.
    void NeedsName(std::string_view key, std::string_view text, std::string_view name, std::string_view rule) {
        if (text.find(name) == std::string_view::npos) {
            Report(key, rule, "does not name " + std::string(name));
        }
    }

    void CheckTitles() {
        // This text must be the title and nothing else, while the texts below only have to hold a
        // title somewhere.
        if (const std::string* text = Text("GAME_NAME"); text && *text != kGameTitle) {
            Report("GAME_NAME", "game-name", "is " + Quoted(*text) + ", not " + Quoted(kGameTitle));
        }
        for (std::string_view key : {"FEEDBACK_SUB", "SHARE_GAME_TITLE"}) {
            if (const std::string* text = Text(key)) {
                NeedsName(key, *text, kGameTitle, "game-name");
            }
        }
        for (std::string_view key : {"ANNOUNCEMENT_3D_SOON", "ANNOUNCEMENT_3D_RELEASED"}) {
            if (const std::string* text = Text(key)) {
                NeedsName(key, *text, kEditionTitle, "edition-name");
            }
        }
    }

    void CheckShareTexts() {
        for (std::string_view key : {"SHARE_FISH_DESC", "SHARE_GAME_DESC"}) {
            const std::string* text = Text(key);
            if (text == nullptr) {
                continue;
            }
            const std::vector<std::string_view> lines = Split(*text, '\n');
            // The title has to stand in the first line, not just anywhere in the text. A text
            // without a line break is its own first and last line.
            NeedsName(key, lines.front(), kGameTitle, "game-name");
            if (!lines.front().starts_with(kShareEmoji)) {
                Report(key, "share-emoji", "does not open with the fishing-pole emoji");
            }
            // The address must be the very last thing in the text; a full stop or a blank after it
            // would fail.
            if (!lines.back().ends_with(kStoreAddress)) {
                Report(key, "store-address", "does not end with the store page address");
            }
        }
    }

    void CheckTickets() {
        for (int id : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
            const std::string key = "SHOP_TICKETS_" + std::to_string(id);
            const std::string* text = Text(key);
            if (text == nullptr) {
                continue;
            }
            // "Tickets №3", "Ulaznice br. 3": the base's number is the text's only figure.
            const std::vector<std::string> runs = DigitRuns(*text);
            // The whole list of runs must match, so for base 3 the text "3 (1)" fails with two
            // runs and "03" fails because the runs are compared as strings. DigitRuns knows ASCII
            // digits only, so a number in another script's digits gives no run and fails as well.
            if (runs != std::vector<std::string>{std::to_string(id)}) {
                Report(key, "ticket-number", "does not name base " + std::to_string(id) + " by its number alone");
            }
        }
    }

    // Labels that their callers follow with ": " or ":" and the value; a colon of
    // their own would show twice. The reel speed label is followed by a blank alone.
    void CheckLabelColons() {
        // Counts the full-width colon of East Asian text as well as the ASCII one. Only the end of
        // the text matters; a colon in the middle passes.
        const auto endsInColon = [](std::string_view text) { return text.ends_with(":") || text.ends_with("："); };
        for (std::string_view key : {"USER_LEVEL", "USER_EXP", "USER_MONEY", "USER_KLAD", "USER_TRANSPORT", "USER_HOUSES",
                                     "LBL_MINIMUM_LEVEL", "LBL_DAILY_PRICE", "COUNT", "IZNOS", "LENGHT", "ESTIMATED_LEN",
                                     "MAX_WEIGHT", "MAX_LEN", "HELP_PRICE", "HELP_EXP", "HELP_NIGHT_ACT", "DEPTH_OF_CATCH"}) {
            if (const std::string* text = Text(key); text && endsInColon(*text)) {
                Report(key, "label-colon", "ends with a colon; the caller writes one after it");
            }
        }
        if (const std::string* text = Text("SPEED_CAST"); text && !endsInColon(*text)) {
            Report("SPEED_CAST", "label-colon", "needs its own colon; the caller adds only a blank");
        }
    }

    void CheckFixedTexts() {
        // Both lists are worked through in full, and a key may have several rows, such as one for
        // its beginning and one for its end; each row is tested on its own.
        for (const auto& list : {FixedTexts(), LanguageFixedTexts()}) {
          for (const FixedText& fixed : list) {
            if (fixed.code != code_) {
                continue;
            }
            const std::string* text = Text(fixed.key);
            if (text == nullptr) {
                continue;
            }
            // There is no default case, so a row with a FixedPart added later would be passed over
            // in silence until it gets a case here.
            switch (fixed.part) {
            case FixedPart::Whole:
                if (*text != fixed.text) {
                    Report(fixed.key, "fixed-text", Quoted(*text) + " is not " + Quoted(fixed.text));
                }
                break;
            case FixedPart::Beginning:
                if (!text->starts_with(fixed.text)) {
                    Report(fixed.key, "fixed-text", Quoted(*text) + " does not begin with " + Quoted(fixed.text));
                }
                break;
            case FixedPart::End:
                if (!text->ends_with(fixed.text)) {
                    Report(fixed.key, "fixed-text", Quoted(*text) + " does not end with " + Quoted(fixed.text));
                }
                break;
            case FixedPart::Within:
                if (text->find(fixed.text) == std::string::npos) {
                    Report(fixed.key, "fixed-text", Quoted(*text) + " does not hold " + Quoted(fixed.text));
                }
                break;
            }
          }
        }
    }

    void CheckCharacterPlacements() {
        // Gathers the characters that have rows in this table, each once. Each of them is then
        // looked for in every key, because a character with rows is forbidden wherever no row
        // allows it.
        std::set<char32_t> placed;
        for (const CharacterPlacement& rule : CharacterPlacementRules()) {
            if (rule.code == code_) {
                placed.insert(rule.character);
            }
        }
        for (char32_t character : placed) {
            for (std::string_view key : kTextKeys) {
                const std::string* text = Text(key);
                // CheckPlacement dereferences each decoded character, so a malformed text has to
                // be kept from it here.
                if (text == nullptr || !Decode(*text)) {
                    continue;
                }
                const auto rule = std::find_if(
                    CharacterPlacementRules().begin(), CharacterPlacementRules().end(),
                    [&](const CharacterPlacement& r) { return r.code == code_ && r.character == character && r.key == key; });
                // A null rule tells CheckPlacement that this key may not hold the character at
                // all.
                CheckPlacement(key, *text, character, rule == CharacterPlacementRules().end() ? nullptr : &*rule);
            }
        }
    }

    void CheckPlacement(std::string_view key, std::string_view text, char32_t character, const CharacterPlacement* rule) {
        const std::string name = CodePointName(character);
        int count = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::optional<char32_t> cp = DecodeAt(text, at);
            if (*cp != character) {
                continue;
            }
            ++count;
            // DecodeAt has already moved `at` past the character, so substr(at) begins with what
            // follows it. At the end of the text that is empty, and a wanted follower is then
            // reported as missing.
            if (rule && !rule->followedBy.empty() && !text.substr(at).starts_with(rule->followedBy)) {
                Report(key, "character-placement", name + " not followed by " + Quoted(rule->followedBy));
            }
        }
        if (rule == nullptr) {
            if (count > 0) {
                Report(key, "character-placement", name + " stands only in the keys this table lists for it");
            }
            return;
        }
        // A rule count of 0 means at least once; any other count must be met exactly. With 2
        // wanted and 1 found, the detail for U+00A0 reads "U+00A0 1 times where 2 times are
        // wanted".
        if (rule->count == 0 ? count == 0 : count != rule->count) {
            Report(key, "character-placement",
                   name + " " + std::to_string(count) + " times where " +
                       (rule->count == 0 ? std::string("at least once") : std::to_string(rule->count) + " times") +
                       " are wanted");
        }
        if (!rule->insteadOf.empty() && text.find(rule->insteadOf) != std::string_view::npos) {
            Report(key, "character-placement", Quoted(rule->insteadOf) + " where " + name + " stands in its place");
        }
    }

    void CheckSameAsEnglish() {
        for (const SameAsEnglish& same : SameAsEnglishTexts()) {
            if (same.code != code_) {
                continue;
            }
            const std::string* text = Text(same.key);
            const std::string* reference = english_.Find(same.key);
            // If either table lacks the key there is nothing to compare; a gap in the checked
            // table is already a key-set finding.
            if (text != nullptr && reference != nullptr && *text != *reference) {
                Report(same.key, "same-as-english", Quoted(*text) + " differs from the English " + Quoted(*reference));
            }
        }
    }

    void CheckQuotesAsEnglish() {
        const auto codes = CodesQuotingAsEnglish();
        if (std::find(codes.begin(), codes.end(), code_) == codes.end()) {
            return;
        }
        for (std::string_view key : kTextKeys) {
            const std::string* text = Text(key);
            const std::string* reference = english_.Find(key);
            if (text == nullptr || reference == nullptr) {
                continue;
            }
            const bool quotes = text->find('"') != std::string::npos;
            // Compares only whether straight double quotes occur, not how many there are or where
            // they stand.
            if (quotes != (reference->find('"') != std::string::npos)) {
                Report(key, "quotation-marks",
                       quotes ? "straight double quotes where English has none" : "lacks the straight double quotes of English");
            }
        }
    }

    // The big-message panel moves itself lower when it shows exactly this text.
    void CheckTutorialMessage() {
        const std::string* tutorial = Text("MSG_TUTORIAL_MOVE_SCREEN");
        if (tutorial == nullptr) {
            return;
        }
        // Goes through the table itself, not kTextKeys, so an entry under an unknown key is
        // compared as well. Only an identical text counts, and each such entry gives its own
        // finding, reported under the tutorial key.
        for (const TextDict::Entry& entry : table_) {
            if (entry.key != "MSG_TUTORIAL_MOVE_SCREEN" && entry.text == *tutorial) {
                Report("MSG_TUTORIAL_MOVE_SCREEN", "tutorial-unique", "the same text as " + entry.key);
            }
        }
    }

    // Orders the findings by the place of their key in kTextKeys, not by the order in which the
    // rules ran.
    std::vector<TextRuleViolation> Sorted() {
        std::unordered_map<std::string_view, std::size_t> order;
        for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
            order.emplace(kTextKeys[i], i);
        }
        const auto rank = [&](const TextRuleViolation& v) {
            const auto found = order.find(v.key);
            // Keys outside the set have no place of their own; they share the rank after the last
            // one and so come at the end.
            return found == order.end() ? kTextKeys.size() : found->second;
        };
        // The sort has to be stable: findings on the same key then stay in the order of the rules
        // in Run, and the result is the same from run to run.
        std::stable_sort(violations_.begin(), violations_.end(),
                         [&](const TextRuleViolation& a, const TextRuleViolation& b) { return rank(a) < rank(b); });
        // A member is not moved out by a plain return, so std::move saves copying the list. The
        // Checker should not be used for another run afterwards.
        return std::move(violations_);
    }

    std::string_view code_;
    const TextDict& table_;
    const TextDict& english_;
    // Filled through Report alone and handed over by Sorted.
    std::vector<TextRuleViolation> violations_;
};

}  // namespace

// ---- 3. CheckTextTable ---------------------------------------------------------

std::vector<TextRuleViolation> CheckTextTable(std::string_view code, const TextDict& table, const TextDict& english) {
    // The Checker lives only for this call, and the returned findings own their strings, so they
    // do not depend on the tables or the code afterwards.
    return Checker(code, table, english).Run();
}
