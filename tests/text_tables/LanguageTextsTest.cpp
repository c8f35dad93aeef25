// What the callers make of each language's texts: the counted words, the glued
// level-up line, the filled statistics and catch lines, the clock. A language
// whose table is registered is read from its table; until then its pinned
// texts stand in, so the cases hold the pins to the same results.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "shell/GameManager.h"
#include "text/FillPlaceholders.h"
#include "text/TranslateNumbers.h"
#include "text/tables/TextRules.h"
#include "support/LanguageTexts.h"
#include "text/tables/TextTables.h"

namespace {

// An empty optional means that no text was found for the language and key; Counted turns that into
// a test failure.
std::optional<std::string> TextOf(std::string_view code, std::string_view key) {
    return qmtest::LanguageText(code, key);
}

// gtest builds a new fixture for each test, so the language is saved before the body runs and put
// back after it. Without that, a language set by Speak would leak into whatever test runs next in
// the process.
class LanguageTexts : public testing::Test {
 protected:
    // Runs even when an ASSERT or GTEST_SKIP leaves the body early, which a reset at the end of a
    // test would not.
    ~LanguageTexts() override { GameManager::gUserData.UserLanguage = saved_; }
    void Speak(std::string_view code) { GameManager::gUserData.UserLanguage = std::string(code); }

    // The word a caller writes after the count: the family's three forms, chosen
    // by the player's language.
    std::string Counted(std::string_view code, std::string_view family, int count) {
        // TranslateNumbers is given no language, so the global has to be set before the call; the
        // code passed to TextOf picks the words but not the rule.
        Speak(code);
        const std::string prefix = "CNT_" + std::string(family) + "_";
        // The suffixes are sample counts for the three forms, as in Russian 1 монета, 2 монеты, 5
        // монет. They are not the counts themselves: 21 also takes the word under "_1".
        const auto one = TextOf(code, prefix + "1");
        const auto few = TextOf(code, prefix + "2");
        const auto many = TextOf(code, prefix + "5");
        // ASSERT macros need a function that returns void, so the failure is recorded by hand. The
        // empty word then fails the caller's comparison too, and the remaining cases still run.
        if (!one || !few || !many) {
            ADD_FAILURE() << code << " has no " << prefix << " words";
            return {};
        }
        return StaticUtils::TranslateNumbers(count, *one, *few, *many);
    }

 private:
    // Kept as an optional so that a language that was unset before the test is unset again
    // afterwards.
    std::optional<std::string> saved_ = GameManager::gUserData.UserLanguage;
};

// Each row lists counts that must give the same word, so they are grouped by the word and not by
// the form it comes from.
TEST_F(LanguageTexts, CountedWordsFollowEachLanguagesRule) {
    struct Case {
        const char* code;
        const char* family;
        // Only a view of an array that lives as long as the cases table; a Case copied out of the
        // test would be left with a dangling list.
        std::initializer_list<int> counts;
        const char* word;
    };
    // The counts sit where the rules turn. In Russian 21 and 101 go back to the first form, while
    // 11, 14 and 111 take the third although they end like 1 and 4. Arabic has a word of its own
    // for 2 and expects the same plural for 0, 3, 11 and even -2. Turkish and Japanese expect one
    // word for all the counts listed.
    const Case cases[] = {
        {"AR", "COIN", {1}, "عملة"},
        {"AR", "COIN", {2}, "عملتان"},
        {"AR", "COIN", {0, 3, 10, 11, -2}, "عملات"},
        {"AR", "DAY", {2}, "يومان"},
        {"AR", "PEARL", {5}, "لآلئ"},
        {"AZ", "COIN", {0, 1, 2, 5, 11, 21}, "sikkə"},
        {"BG", "COIN", {1}, "монета"},
        {"BG", "COIN", {0, 2, 5, 11, 21}, "монети"},
        {"CS", "DAY", {1, 21}, "den"},
        {"CS", "DAY", {2, 4, 22}, "dny"},
        {"CS", "DAY", {0, 5, 11, 14, 111}, "dní"},
        {"CS", "COIN", {5}, "mincí"},
        {"DA", "DAY", {1}, "dag"},
        {"DA", "DAY", {0, 2, 5, 11, 21}, "dage"},
        {"DE", "PEARL", {1}, "pearl"},
        {"DE", "PEARL", {0, 2, 5, 11, 21}, "perlen"},
        {"EL", "PEARL", {1}, "μαργαριτάρι"},
        {"EL", "PEARL", {0, 2, 5, 11, 21}, "μαργαριτάρια"},
        {"ES", "COIN", {1}, "moneda"},
        {"ES", "COIN", {0, 2, 5, 11}, "monedas"},
        {"FI", "DAY", {1}, "päivä"},
        {"FI", "DAY", {0, 5, 21}, "päivää"},
        {"FR", "COIN", {1}, "pièce"},
        {"FR", "COIN", {0, 2, 5, 11, 21}, "pièces"},
        {"HI", "COIN", {1, 2, 5, 0}, "सिक्का"},
        {"HR", "COIN", {1, 21, 101}, "novčić"},
        {"HR", "COIN", {2, 3, 4, 22, 0, 5, 11, 12, 14, 111, 112}, "novčića"},
        {"HR", "PEARL", {11}, "bisera"},
        {"HU", "COIN", {0, 1, 2, 5, 21}, "érme"},
        {"HU", "PEARL", {1, 3}, "gyöngy"},
        {"ID", "DAY", {0, 1, 2, 5, 11}, "hari"},
        {"IT", "COIN", {1}, "moneta"},
        {"IT", "COIN", {0, 2, 5, 11, 21}, "monete"},
        {"IW", "COIN", {1}, "מטבע"},
        {"IW", "COIN", {0, 2, 11, 21}, "מטבעות"},
        {"IW", "DAY", {5}, "ימים"},
        {"JP", "COIN", {0, 1, 2, 5, 11, 21}, "コイン"},
        {"JP", "DAY", {1, 7}, "日"},
        {"KK", "COIN", {0, 1, 2, 5, 11, 21}, "тиын"},
        {"KK", "PEARL", {1, 4}, "маржан"},
        {"KR", "COIN", {0, 1, 2, 5, 11, 21}, "코인"},
        {"MS", "COIN", {1, 2, 5, 21}, "syiling"},
        {"NL", "COIN", {1}, "munt"},
        {"NL", "COIN", {0, 2, 5, 11}, "munten"},
        {"NO", "DAY", {1}, "dag"},
        {"NO", "DAY", {0, 2, 5, 21}, "dager"},
        // Polish takes the truncating remainder: 12 to 14 and 112 are "many".
        {"PL", "COIN", {1}, "moneta"},
        {"PL", "COIN", {2, 3, 4, 22}, "monety"},
        {"PL", "COIN", {0, 5, 11, 12, 13, 14, 112}, "monet"},
        {"PL", "PEARL", {24}, "perły"},
        {"PT", "COIN", {1}, "moeda"},
        {"PT", "COIN", {0, 2, 5, 11, 21, 22}, "moedas"},
        {"RO", "COIN", {1}, "monedă"},
        {"RO", "COIN", {0, 2, 5, 11, 21}, "monede"},
        {"RU", "COIN", {1, 21, 31, 101}, "монета"},
        {"RU", "COIN", {2, 3, 4, 22, 104}, "монеты"},
        {"RU", "COIN", {0, 5, 11, 12, 14, 20, 25, 111, 114}, "монет"},
        {"UA", "COIN", {1, 21, 101}, "монета"},
        {"UA", "COIN", {2, 4, 22}, "монети"},
        {"UA", "COIN", {0, 5, 11, 14, 111}, "монет"},
        {"SK", "COIN", {1, 21}, "minca"},
        {"SK", "COIN", {2, 4, 22}, "mince"},
        {"SK", "COIN", {0, 5, 11, 14, 111}, "mincí"},
        {"SR", "COIN", {1, 21, 101}, "новчић"},
        {"SR", "COIN", {2, 5, 11, 14}, "новчића"},
        {"SV", "DAY", {0, 2, 5, 21}, "dagar"},
        {"TL", "COIN", {1}, "coin"},
        {"TL", "COIN", {0, 2, 5, 11, 21, 22}, "coins"},
        {"TL", "PEARL", {1, 2}, "perlas"},
        {"TR", "COIN", {0, 1, 2, 5, 11, 21}, "jeton"},
        {"TH", "COIN", {0, 1, 2, 5, 21}, "เหรียญ"},
        {"VI", "COIN", {0, 1, 2, 5, 21}, "xu"},
        {"UZ", "COIN", {0, 1, 2, 5, 21}, "tanga"},
        {"ZH", "COIN", {0, 1, 2, 5, 21}, "金币"},
    };
    for (const Case& c : cases) {
        for (int count : c.counts) {
            EXPECT_EQ(Counted(c.code, c.family, count), c.word) << c.code << " " << c.family << " " << count;
        }
    }
}

// The join adds no blank before the level, yet the expected line reads "a 5!", so MSG_LEVEL_UP
// must end with a blank of its own. Trimming that text would glue the number to the word before
// it.
TEST_F(LanguageTexts, TheLevelUpLineGluesTheLevelBetweenItsTwoTexts) {
    const auto start = TextOf("ES", "MSG_LEVEL_UP");
    const auto bonus = TextOf("ES", "MSG_LEVEL_UP_BONUS");
    // Stops here on a missing text, since dereferencing an empty optional below would be
    // undefined.
    ASSERT_TRUE(start && bonus);
    // The caller's join: the text, the level, "! " and the bonus line.
    EXPECT_EQ(*start + "5" + "! " + *bonus,
              "¡Felicidades! Tu nivel de pescador ha aumentado a 5! ¡Y obtienes la misma cantidad de monedas de "
              "bonificación!");
}

// The callers' joins over the Russian texts, as its table's examples give them.
TEST_F(LanguageTexts, RussianJoinsReadAsOneLine) {
    // A missing text becomes a visible marker with its key, so the comparison fails and shows
    // which key is absent.
    const auto text = [](const char* key) { return TextOf("RU", key).value_or("<missing " + std::string(key) + ">"); };
    EXPECT_EQ(text("MSG_LEVEL_UP") + "5" + "! " + text("MSG_LEVEL_UP_BONUS"),
              "Поздравляем! Ваш разряд рыбака увеличился до 5! И Вы получаете столько же бонусных монет!");
    // One blank before "Суп": the question's own trailing one.
    EXPECT_EQ(text("SOUP_USE_CONFIRM") + text("SOUP") + " \"" + text("SOUP_POWER") + "\"? " + text("SHOP_SOUP_POWER_DESC"),
              "Вы действительно хотите съесть Суп \"Сила\"? Легче вытаскивать крупную рыбу. Действует 1 игровой день.");
    const std::string views = FillPlaceholders(text("ADS_VIEW_LEFT"), {{"{1}", "3"}});
    // Without a line break, find returns npos and substr gives the whole text; the count below
    // then fails, since it wants two breaks, that is three lines.
    EXPECT_EQ(views.substr(0, views.find('\n')), "или ещё 3");
    EXPECT_EQ(std::count(views.begin(), views.end(), '\n'), 2);
}

// The double blanks sit in the French text itself, because the call supplies just the figures.
// Collapsing them in the table changes what the player sees.
TEST_F(LanguageTexts, TournamentStatisticsKeepTheirTwoBlanks) {
    const auto stat = TextOf("FR", "TOURNAMENTS_STAT");
    ASSERT_TRUE(stat);
    EXPECT_EQ(FillPlaceholders(*stat, {{"{1}", "12"}, {"{2}", "5"}, {"{3}", "1"}}),
              "Tournois : 12  Victoires : 5  Égalités : 1");
}

// The same three figures as a fill, but with single blanks expected: the spacing belongs to each
// language's text and can't be assumed by a caller.
TEST_F(LanguageTexts, RussianStatisticsPartTheirFiguresWithSingleBlanks) {
    const auto stat = TextOf("RU", "TOURNAMENTS_STAT");
    ASSERT_TRUE(stat);
    EXPECT_EQ(FillPlaceholders(*stat, {{"{1}", "12"}, {"{2}", "5"}, {"{3}", "2"}}), "Турниры: 12 Победы: 5 Ничьи: 2");
}

// Compares positions in the filled line, so the wording stays free. The player is {3}, which means
// that these texts must put {3} ahead of {1} and {2}; the placeholder numbers say nothing about
// the order.
TEST_F(LanguageTexts, TheCatchLineNamesThePlayerFirst) {
    for (const char* code : {"AR", "BG", "DE", "EL", "HI", "ID", "PT", "SK", "SR", "SV", "TH", "TL", "TR"}) {
        const auto caught = TextOf(code, "TOURNAMENT_CAUGHT");
        // ASSERT leaves the whole test, so the languages after a failing one aren't checked in
        // that run.
        ASSERT_TRUE(caught) << code;
        const std::string line = FillPlaceholders(*caught, {{"{1}", "FISH"}, {"{2}", "WEIGHT"}, {"{3}", "PLAYER"}});
        const std::size_t player = line.find("PLAYER");
        ASSERT_NE(player, std::string::npos) << code;
        EXPECT_LT(player, line.find("FISH")) << code << ": " << line;
        EXPECT_LT(player, line.find("WEIGHT")) << code << ": " << line;
    }
}

// Spanish and Indonesian expect the time first, Arabic and Hebrew the day first. The hour is a
// number that the clock pads, 7 to "07", while the minutes are handed over as ready text.
TEST_F(LanguageTexts, TheClockPutsTheWeekdayWhereTheLanguageReadsIt) {
    for (const char* code : {"ES", "AR", "ID", "IW"}) {
        // The skip returns from the test at once, so it has to come before the clock fields are
        // changed; later it would jump over the resets at the end.
        if (FindTextTable(code) == nullptr) {
            GTEST_SKIP() << code << " has no table yet; the clock reads the table itself";
        }
    }
    GameManager::iGameHours = 7;
    GameManager::sGameMinutes = "40";
    GameManager::iGameDayOfWeek = 4;
    Speak("ES");
    EXPECT_EQ(GameManager::GetGameTime(true, false), "07:40, Jueves");
    Speak("AR");
    const std::string arabic = GameManager::GetGameTime(true, false);
    // The weekday's word is taken from the texts, so this line holds just the order and the ", "
    // between the two parts.
    EXPECT_EQ(arabic, *TextOf("AR", "DAY_THURDAY") + ", 07:40");
    GameManager::iGameHours = 8;
    GameManager::sGameMinutes = "10";
    GameManager::iGameDayOfWeek = 1;
    Speak("ID");
    EXPECT_EQ(GameManager::GetGameTime(true, false), "08:10, Senin");
    // Hebrew reads the short day name first, one letter and the geresh.
    Speak("IW");
    // The second argument, false in the calls above, asks for the short day name.
    EXPECT_EQ(GameManager::GetGameTime(true, true), "\u05D1\u05F3, 08:10");
    // The fixture restores the language but not the clock, so these globals are put back by hand
    // for the tests that follow.
    GameManager::iGameHours = 0;
    GameManager::sGameMinutes.clear();
    GameManager::iGameDayOfWeek = 0;
}

}  // namespace
