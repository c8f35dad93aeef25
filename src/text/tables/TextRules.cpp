/*
 * Holds the text rules as constant data and hands each list out as a span. Some lists are keyed by
 * text and hold for all tables, some pair a language code with a text, and some set the characters
 * or spacing of a whole table. Several lists can touch the same text, so what one key must meet is
 * the sum of its rows: TOURNAMENT_RULES takes two placeholders, three lines and the figures 4 and
 * 17. The data is fixed at compile time, and the spans stay valid for the whole run.
 */
#include "text/tables/TextRules.h"

#include "text/tables/StoreAddress.h"

namespace {

// The second string joins the placeholders without a separator, so "{1}{2}" names two of them and
// does not ask for that run in the text. The names must be the ones the caller fills:
// ANNOUNCEMENT_3D_RELEASED takes {0}, where the numbered rows above it start at {1}, and
// TOURNAMENT_ROW_BIGGEST takes {Name} and {Wht} but no {Cnt}.
constexpr PlaceholderRule kPlaceholders[] = {
    {"SELL_ALL_FISH", "{1}"},
    {"VIDEO_ADS_MARKET", "{1}"},
    {"MSG_SELL_ALL_FISH", "{1}"},
    {"LEFT_TO_GO", "{1}"},
    {"LBL_GO_WOLK", "{1}"},
    {"LBL_GO_BIKE", "{1}"},
    {"LBL_GO_CAR", "{1}"},
    {"LBL_GO_AIR", "{1}"},
    {"LBL_NO_CAR", "{1}"},
    {"LBL_NO_AIR", "{1}"},
    {"LBL_COUNT_ITEMS", "{1}"},
    {"LBL_COUNT_ITEMS_HAVE", "{1}"},
    {"LBL_QUEST_PRIZE_1", "{1}"},
    {"LBL_QUEST_PRIZE_2", "{1}"},
    {"SHOP_CREATE_SUCCESS", "{1}"},
    {"MSG_THE_ROD_IN_USE", "{1}"},
    {"MSG_THE_ROD_STOP_USE", "{1}"},
    {"MSG_AVIA_TRIP", "{1}"},
    {"MSG_ITEM_PURCHASED", "{1}"},
    {"MSG_ITEM_SOLD", "{1}"},
    {"MSG_PRIZE_PEARLS", "{1}"},
    {"VIDEO_ADS_MESSAGE", "{1}"},
    {"RATES_NOTICE", "{1}"},
    {"ADS_VIEW_LEFT", "{1}"},
    {"SKILL_EKONOMY_NAME", "{1}"},
    {"SKILL_EKONOMY_DESC", "{1}"},
    {"SKILL_SADOK_NAME", "{1}"},
    {"SKILL_SADOK_DESC", "{1}"},
    {"SKILL_PEARLS_NAME", "{1}"},
    {"SKILL_PEARLS_DESC", "{1}"},
    {"SKILL_LEARN", "{1}"},
    {"SKILL_LEARN_NOT_ENOUGH", "{1}"},
    {"FEEDBACK_SUB_ADD", "{1}"},
    {"QUEST_PRIZE_ADD", "{1}"},
    {"TOURNAMENT_JOIN_CONFIRM", "{1}"},
    {"TOURNAMENT_RULE_BIGGEST", "{1}"},
    {"TOURNAMENT_RULE_TOTAL_WEIGHT", "{1}"},
    {"TOURNAMENT_RULE_TOTAL_COUNT", "{1}"},
    {"TOURNAMENTS_WIN", "{1}"},
    {"SADOK_STAT", "{1}{2}"},
    {"LBL_YOU_PAYD_FOR_TRIP", "{1}{2}"},
    {"LBL_TIME_TRIP_LESS", "{1}{2}"},
    {"LBL_TIME_TRIP_LESS_SH", "{1}{2}"},
    {"LBL_QUEST_TARGET_1", "{1}{2}"},
    {"LBL_QUEST_TARGET_1001", "{1}{2}"},
    {"LBL_REPAIR_TEXT", "{1}{2}"},
    {"MSG_PRIZE_FISH_TYPE", "{1}{2}"},
    {"MSG_PRIZE_FISH_COUNT", "{1}{2}"},
    {"MSG_PRIZE_QUEST", "{1}{2}"},
    {"MSG_PRIZE_ONLINE", "{1}{2}"},
    {"MSG_PRIZE_RELEASE", "{1}{2}"},
    {"FISH_KLAD_CHANCE", "{1}{2}"},
    {"DAILY_BONUS", "{1}{2}"},
    {"DAILY_BONUS_MAX", "{1}{2}"},
    {"TOURNAMENT_RULES", "{1}{2}"},
    {"TOURNAMENTS_TIME_LEFT", "{1}{2}"},
    {"TOURNAMENTS_YOU_WIN", "{1}{2}"},
    {"LBL_QUEST_TARGET_2", "{1}{2}{3}"},
    {"LBL_QUEST_TARGET_3", "{1}{2}{3}"},
    {"BASE_INFO", "{1}{2}{3}"},
    {"SHARE_FISH_TITLE", "{1}{2}{3}"},
    {"SHARE_FISH_DESC", "{1}{2}{3}"},
    {"TOURNAMENTS_STAT", "{1}{2}{3}"},
    {"TOURNAMENT_CAUGHT", "{1}{2}{3}"},
    {"LBL_QUEST_TARGET_4", "{1}{2}{3}{4}"},
    {"TOURNAMENT_ROW_BIGGEST", "{Name}{Wht}"},
    {"TOURNAMENT_ROW_TOTAL_WEIGHT", "{Name}{Wht}{Cnt}"},
    {"TOURNAMENT_ROW_TOTAL_COUNT", "{Name}{Cnt}"},
    {"ANNOUNCEMENT_3D_RELEASED", "{0}"},
};

// Empty lines count, so the number is that of the line breaks plus one: the two paragraphs of
// TOURNAMENT_RULES are parted by two breaks in a row, hence 3. A key can need a row here and in
// another list, as ADS_VIEW_LEFT takes {1} and three lines. SOUP_DESC_POWER here and
// SHOP_SOUP_POWER_DESC in kTableLines are different keys.
constexpr LineRule kLines[] = {
    {"BTN_CONINUE_TRIP", 2},
    {"BTN_BUY_HOUSE", 2},
    {"LBL_MARKET", 2},
    {"SOUP_DESC_POWER", 2},
    {"SOUP_DESC_EXP", 2},
    {"SOUP_DESC_LUCKY", 2},
    {"SOUP_DESC_BODROST", 2},
    {"SOUP_DESC_ACCURACY", 2},
    {"MSG_SELL_ALL_FISH", 2},
    {"ROD_DESCRIPTION_1", 2},
    {"ROD_DESCRIPTION_2", 2},
    {"ROD_DESCRIPTION_3", 2},
    {"ROD_DESCRIPTION_4", 2},
    {"ROD_DESCRIPTION_5", 2},
    {"ROD_DESCRIPTION_6", 2},
    {"ROD_DESCRIPTION_7", 2},
    {"ROD_DESCRIPTION_8", 2},
    {"ROD_POP_DESCRIPTION_1", 2},
    {"ROD_POP_DESCRIPTION_2", 2},
    {"ROD_POP_DESCRIPTION_3", 2},
    {"ROD_POP_DESCRIPTION_4", 2},
    {"ROD_POP_DESCRIPTION_5", 2},
    {"ROD_POP_DESCRIPTION_6", 2},
    {"ROD_POP_DESCRIPTION_7", 2},
    {"ROD_POP_DESCRIPTION_8", 2},
    {"ROD_SPIN_DESCRIPTION_1", 2},
    {"ROD_SPIN_DESCRIPTION_2", 2},
    {"ROD_SPIN_DESCRIPTION_3", 2},
    {"ROD_SPIN_DESCRIPTION_4", 2},
    {"ROD_SPIN_DESCRIPTION_5", 2},
    {"ROD_SPIN_DESCRIPTION_6", 2},
    {"ROD_SPIN_DESCRIPTION_7", 2},
    {"ROD_SPIN_DESCRIPTION_8", 2},
    {"RATES_NOTICE", 2},
    {"TOURNAMENT_LEAVE_CONFIRM", 2},
    {"SHARE_FISH_DESC", 2},
    {"SHARE_GAME_DESC", 2},
    {"ADS_VIEW_LEFT", 3},
    {"BASE_INFO", 3},
    // Two paragraphs with an empty line between them.
    {"TOURNAMENT_RULES", 3},
};

// Most rows lower the general count: ADS_VIEW_LEFT goes from 3 to 2 in ID and to 1 in JP. The
// SHOP_SOUP rows of ZH raise it, since those keys have no row in kLines and would otherwise be
// held to one line. The counts are absolute, so when a number in kLines changes, the rows for the
// same key here do not follow and need a look of their own.
constexpr TableLineRule kTableLines[] = {
    {"AR", "BTN_CONINUE_TRIP", 1},
    {"AR", "BTN_BUY_HOUSE", 1},
    {"ID", "ADS_VIEW_LEFT", 2},
    {"IW", "BTN_CONINUE_TRIP", 1},
    {"IW", "BTN_BUY_HOUSE", 1},
    {"JP", "MSG_SELL_ALL_FISH", 1},
    {"JP", "ADS_VIEW_LEFT", 1},
    {"KR", "BTN_BUY_HOUSE", 1},
    {"KR", "ADS_VIEW_LEFT", 2},
    {"MS", "ADS_VIEW_LEFT", 2},
    {"PL", "ADS_VIEW_LEFT", 2},
    {"SV", "ADS_VIEW_LEFT", 2},
    {"TL", "ADS_VIEW_LEFT", 2},
    {"TR", "BTN_BUY_HOUSE", 1},
    {"ZH", "ADS_VIEW_LEFT", 1},
    {"ZH", "MSG_SELL_ALL_FISH", 1},
    {"ZH", "SHOP_SOUP_POWER_DESC", 2},
    {"ZH", "SHOP_SOUP_EXP_DESC", 2},
    {"ZH", "SHOP_SOUP_LUCK_DESC", 2},
    {"ZH", "SHOP_SOUP_BODROST_DESC", 2},
    {"ZH", "SHOP_SOUP_ACCURACY_DESC", 2},
};

// Required means exactly one blank: a MSG_LEVEL_UP text that ends in a letter would run into the
// appended level, and one that ends in two blanks breaks the rule as well. Each row settles both
// ends, so the end without a blank is spelled out as Forbidden, which is also what an unlisted key
// gets.
constexpr EdgeRule kEdges[] = {
    // Callers append the new level, or the soup's name, right after these.
    {"MSG_LEVEL_UP", EdgeBlank::Forbidden, EdgeBlank::Required},
    {"SOUP_USE_CONFIRM", EdgeBlank::Forbidden, EdgeBlank::Required},
    // Appended to the feedback subject after a blank of the caller's.
    {"FEEDBACK_SUB_ADD", EdgeBlank::Required, EdgeBlank::Forbidden},
    {"ROD_SPIN_NAME_4", EdgeBlank::Forbidden, EdgeBlank::Required},
};

// A row carries both ends, not just the one that differs, so the leading end is restated even
// where it stays Forbidden. For MSG_LEVEL_UP the trailing end turns from Required to Forbidden in
// IW and ZH, while JP, KR and TR may end either way.
constexpr TableEdgeRule kTableEdges[] = {
    // These languages put the level number straight after the last word.
    {"IW", "MSG_LEVEL_UP", EdgeBlank::Forbidden, EdgeBlank::Forbidden},
    {"ZH", "MSG_LEVEL_UP", EdgeBlank::Forbidden, EdgeBlank::Forbidden},
    {"JP", "MSG_LEVEL_UP", EdgeBlank::Forbidden, EdgeBlank::Any},
    {"KR", "MSG_LEVEL_UP", EdgeBlank::Forbidden, EdgeBlank::Any},
    {"TR", "MSG_LEVEL_UP", EdgeBlank::Forbidden, EdgeBlank::Any},
    // Opens with a full-width parenthesis.
    {"ZH", "FEEDBACK_SUB_ADD", EdgeBlank::Forbidden, EdgeBlank::Forbidden},
};

// Digits inside placeholders are not listed as figures: TOURNAMENT_RULES also takes {1}{2}, yet
// its row names just 4 and 17, and SKILL_PEARLS_DESC states a 1 of its own beside {1}. A new
// figure has to go into this row and into the text of each table together. The 1 and 43 of
// TRIP_ATTENTION also stand in kDirectionWrapped, which must change with them.
constexpr FigureRule kFigures[] = {
    {"DAILY_BONUS", "10"},
    {"DAILY_BONUS_MAX", "10"},
    {"TOURNAMENT_RULES", "4 17"},
    {"TRIP_ATTENTION", "1 43"},
    {"SKILL_EKONOMY_DESC", "10"},
    {"SKILL_SADOK_DESC", "10"},
    {"SKILL_PEARLS_DESC", "1"},
};

// Russian and Chinese part the statistics with single blanks.
constexpr std::string_view kNoDoubleBlankStats[] = {"RU", "ZH"};

// Hebrew: an explicit exception to "no invisible character", for this text only.
constexpr DirectionWrappedNumber kDirectionWrapped[] = {
    {"IW", "TRIP_ATTENTION", "1"},
    {"IW", "TRIP_ATTENTION", "43"},
};

// The marks are strings and not single chars because each of them takes three bytes in UTF-8.
constexpr LocationQuotes kLocationQuotes[] = {
    {"JP", "「", "」"},
    {"ZH", "“", "”"},
};

// The range holds the vowel signs and tone marks as well as the consonants, since a Thai word can
// end in one of those. It stops right before U+0E50, the first Thai digit; the digits themselves
// are barred for TH in kForbidden.
constexpr ScriptSpacing kScriptSpacing[] = {
    {"TH", 0x0E01, 0x0E4F},
};

// Hebrew's seven vowel points, on the letters of its alphabet, in the seven
// pointed texts only.
constexpr std::u32string_view kHebrewPoints = U"\u05B0\u05B4\u05B7\u05B8\u05B9\u05BC\u05C1";
// The base range U+05D0 to U+05EA is the alphabet with its final forms. The rows share one set of
// marks, and kForbidden bars the other Hebrew points for IW, so the two lists must change
// together: adding U+05B5 to kHebrewPoints alone would leave it barred by the row U+05B5 to
// U+05B6. Pointing a further text takes a new row here with its key.
constexpr MarkPlacement kMarkPlacements[] = {
    {"IW", kHebrewPoints, 0x05D0, 0x05EA, "Hebrew point", "FISH_PLOTVA"},
    {"IW", kHebrewPoints, 0x05D0, 0x05EA, "Hebrew point", "FISH_BELY_AMUR"},
    {"IW", kHebrewPoints, 0x05D0, 0x05EA, "Hebrew point", "FISH_ERSH"},
    {"IW", kHebrewPoints, 0x05D0, 0x05EA, "Hebrew point", "FISH_PESKAR"},
    {"IW", kHebrewPoints, 0x05D0, 0x05EA, "Hebrew point", "NAZHIVKA_IKRA"},
    {"IW", kHebrewPoints, 0x05D0, 0x05EA, "Hebrew point", "LBL_ASK_LOAD"},
    {"IW", kHebrewPoints, 0x05D0, 0x05EA, "Hebrew point", "PLAYER_NICKNAME"},
};

// Uzbek oʻ and gʻ: the left single quotation mark after o or g, never an
// apostrophe, a right quotation mark or a modifier letter.
constexpr LetterSign kLetterSigns[] = {
    {"UZ", U'\u2018', U"oOgG", U"'`\u00B4\u2019\u02BC"},
};

// The placeholder is the {1} that kPlaceholders gives this key, so HU reads „{1}” and NO «{1}».
// The closing marks look alike but differ: HU and PL end with U+201D, SR with U+201C. U+201D is
// barred for SR in kForbidden, so the PL row copied for SR would ask for a character that the
// table may not hold.
constexpr QuotedPlaceholder kQuotedPlaceholders[] = {
    {"HU", "TOURNAMENT_JOIN_CONFIRM", "„", "”"},
    {"NO", "TOURNAMENT_JOIN_CONFIRM", "«", "»"},
    {"PL", "TOURNAMENT_JOIN_CONFIRM", "„", "”"},
    {"SR", "TOURNAMENT_JOIN_CONFIRM", "„", "“"},
};

// The rule is about a blank with a Han character on both sides; one beside a digit, a Latin letter
// or a placeholder is not covered by it.
constexpr std::string_view kNoBlankBetweenHan[] = {"ZH"};

// The same visible letter can be spelled in several ways: ế is the single U+1EBF in form C, but
// may also arrive as e, U+0302 and U+0301, which looks alike and compares as different text.
constexpr std::string_view kNormalFormC[] = {"VI"};

// These tables follow the English one in both directions: when an English text gains or loses its
// straight quotes, the same key in AR, DA and DE has to change too.
constexpr std::string_view kQuotingAsEnglish[] = {"AR", "DA", "DE"};

// Both ends of a range belong to it, so a single character is given as first and last alike. Where
// nearly everything is barred, the gaps between rows are the permitted characters: for ID they are
// U+2013, U+2014, U+2116 and U+1F3A3, the last being kShareEmoji, so another emoji there needs new
// bounds in ID and TL. TL splits its range once more to leave out U+2019. The NL rows skip é, ï
// and ü, and like those of MS also U+00D7 and U+00F7, which are signs and not letters.
constexpr ForbiddenCharacters kForbidden[] = {
    {"AR", 0x0660, 0x0669, "Arabic-Indic digit"},
    {"AR", 0x06F0, 0x06F9, "Arabic-Indic digit"},
    {"AZ", 0x00A0, 0x00A0, "no-break space"},
    {"BG", 0x00A0, 0x00A0, "no-break space"},
    {"BG", 0x0401, 0x0401, "Ё, not a Bulgarian letter"},
    {"BG", 0x042B, 0x042B, "Ы, not a Bulgarian letter"},
    {"BG", 0x042D, 0x042D, "Э, not a Bulgarian letter"},
    {"BG", 0x0451, 0x0451, "ё, not a Bulgarian letter"},
    {"BG", 0x044B, 0x044B, "ы, not a Bulgarian letter"},
    {"BG", 0x044D, 0x044D, "э, not a Bulgarian letter"},
    {"DE", 0x00A0, 0x00A0, "no-break space"},
    {"EL", 0x00A0, 0x00A0, "no-break space"},
    {"EL", 0x037E, 0x037E, "Greek question mark (the table writes a semicolon)"},
    {"HI", 0x0966, 0x096F, "Devanagari digit"},
    {"HI", 0x00A0, 0x00A0, "no-break space"},
    {"HI", 0x202F, 0x202F, "no-break space"},
    {"HR", 0x00A0, 0x00A0, "no-break space"},
    {"HR", 0x2019, 0x2019, "typographic apostrophe"},
    {"TH", 0x00A0, 0x00A0, "no-break space"},
    {"TH", 0x202F, 0x202F, "no-break space"},
    {"TH", 0x0E50, 0x0E59, "Thai digit (the table writes Western digits)"},
    // The long umlauts are the double-acute letters, never their tilde and
    // circumflex look-alikes.
    {"HU", 0x00D5, 0x00D5, "Õ, not a Hungarian letter"},
    {"HU", 0x00DB, 0x00DB, "Û, not a Hungarian letter"},
    {"HU", 0x00F5, 0x00F5, "õ, not a Hungarian letter"},
    {"HU", 0x00FB, 0x00FB, "û, not a Hungarian letter"},
    // Romanian ș and ț carry the comma below, never a cedilla.
    {"RO", 0x015E, 0x015F, "S with cedilla (the table writes ș with the comma below)"},
    {"RO", 0x0162, 0x0163, "T with cedilla (the table writes ț with the comma below)"},
    // Korean texts are Hangul only.
    {"KR", 0x3400, 0x4DBF, "Han character"},
    {"KR", 0x4E00, 0x9FFF, "Han character"},
    {"KR", 0xF900, 0xFAFF, "Han character"},
    // Indonesian: plain ASCII but for the dashes, the numero sign and the
    // share emoji.
    {"ID", 0x0080, 0x2012, "character outside ASCII"},
    {"ID", 0x2015, 0x2115, "character outside ASCII"},
    {"ID", 0x2117, 0x1F3A2, "character outside ASCII"},
    {"ID", 0x1F3A4, 0x10FFFF, "character outside ASCII"},
    // Filipino: as Indonesian, and the typographic apostrophe.
    {"TL", 0x0080, 0x2012, "character outside ASCII"},
    {"TL", 0x2015, 0x2018, "character outside ASCII"},
    {"TL", 0x201A, 0x2115, "character outside ASCII"},
    {"TL", 0x2117, 0x1F3A2, "character outside ASCII"},
    {"TL", 0x1F3A4, 0x10FFFF, "character outside ASCII"},
    // Malay writes no letter outside ASCII.
    {"MS", 0x00C0, 0x00D6, "letter outside ASCII"},
    {"MS", 0x00D8, 0x00F6, "letter outside ASCII"},
    {"MS", 0x00F8, 0x024F, "letter outside ASCII"},
    {"MS", 0x1E00, 0x1EFF, "letter outside ASCII"},
    // Dutch writes no letter outside ASCII but é, ï and ü.
    {"NL", 0x00C0, 0x00D6, "letter outside ASCII"},
    {"NL", 0x00D8, 0x00E8, "letter outside ASCII"},
    {"NL", 0x00EA, 0x00EE, "letter outside ASCII"},
    {"NL", 0x00F0, 0x00F6, "letter outside ASCII"},
    {"NL", 0x00F8, 0x00FB, "letter outside ASCII"},
    {"NL", 0x00FD, 0x024F, "letter outside ASCII"},
    {"NL", 0x1E00, 0x1EFF, "letter outside ASCII"},
    // Hebrew: no cantillation, and no point beyond the seven its pointed texts use.
    {"IW", 0x0591, 0x05AF, "Hebrew cantillation mark"},
    {"IW", 0x05B1, 0x05B3, "Hebrew point the table does not use"},
    {"IW", 0x05B5, 0x05B6, "Hebrew point the table does not use"},
    {"IW", 0x05BA, 0x05BB, "Hebrew point the table does not use"},
    {"IW", 0x05BD, 0x05BD, "Hebrew point the table does not use"},
    {"IW", 0x05BF, 0x05BF, "Hebrew point the table does not use"},
    {"IW", 0x05C2, 0x05C2, "Hebrew point the table does not use"},
    {"IW", 0x05C4, 0x05C5, "Hebrew point the table does not use"},
    {"IW", 0x05C7, 0x05C7, "Hebrew point the table does not use"},
    {"IW", 0x05F4, 0x05F4, "gershayim (the table writes the ASCII double quote)"},
    // Serbian quotes names in straight double quotes; „ and “ stand only in
    // the join question (placed there by the character placements).
    {"SR", 0x00AB, 0x00AB, "guillemet (the table quotes in straight double quotes)"},
    {"SR", 0x00BB, 0x00BB, "guillemet (the table quotes in straight double quotes)"},
    {"SR", 0x201D, 0x201D, "right double quotation mark (the table quotes in straight double quotes)"},
};

}  // namespace

// The span takes its length from the array, so a new row reaches callers with no other change. The
// arrays are constant-initialised, so this works even while static objects of other files are
// being set up.
std::span<const PlaceholderRule> PlaceholderRules() { return kPlaceholders; }
std::span<const LineRule> LineRules() { return kLines; }
// For a key found in both lists the row for the language has to win: ADS_VIEW_LEFT in ID is 2 here
// and 3 in LineRules(), and a right text of two lines would fail against the 3.
std::span<const TableLineRule> TableLineRules() { return kTableLines; }
std::span<const EdgeRule> EdgeRules() { return kEdges; }
// As with the line counts, a row here goes before the one in EdgeRules() for the same key.
std::span<const TableEdgeRule> TableEdgeRules() { return kTableEdges; }
std::span<const FigureRule> FigureRules() { return kFigures; }
std::span<const std::string_view> CodesWithoutDoubleBlankStats() { return kNoDoubleBlankStats; }
std::span<const ForbiddenCharacters> ForbiddenCharacterRules() { return kForbidden; }
std::span<const std::string_view> CodesQuotingAsEnglish() { return kQuotingAsEnglish; }
std::span<const std::string_view> CodesWithoutBlankBetweenHan() { return kNoBlankBetweenHan; }
std::span<const std::string_view> CodesInNormalFormC() { return kNormalFormC; }
// One row stands for one number, so a text with two wrapped numbers comes up twice.
std::span<const DirectionWrappedNumber> DirectionWrappedNumbers() { return kDirectionWrapped; }
std::span<const LocationQuotes> LocationQuoteRules() { return kLocationQuotes; }
std::span<const ScriptSpacing> ScriptSpacingRules() { return kScriptSpacing; }
std::span<const MarkPlacement> MarkPlacementRules() { return kMarkPlacements; }
std::span<const LetterSign> LetterSignRules() { return kLetterSigns; }
std::span<const QuotedPlaceholder> QuotedPlaceholderRules() { return kQuotedPlaceholders; }
