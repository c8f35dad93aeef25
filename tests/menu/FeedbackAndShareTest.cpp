// The feedback mail's subject and link, and the two shares as the share
// service receives them.

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <string>

#include "menu/FeedbackMail.h"
#include "menu/MenuFixture.h"
#include "rules/UnitLabels.h"
#include "services/ShareIntent.h"
#include "support/FreshUserData.h"

namespace {

using qmtest::MenuTest;

// The mail app's side: %XX back to bytes.
std::string PercentDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A percent sign without two characters after it is copied as it stands. If the two are not
    // hex digits, stoi may throw, which fails the test.
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

class Feedback : public FreshUserData {};

TEST_F(Feedback, SubjectAndLinkInEnglish) {
  struct Case {
    std::string playFabId;
    std::string subject;
    std::string link;
  };
  // The device name is expected in lower case while the player id keeps its capitals. In the link,
  // blanks, commas, colons and parentheses are all escaped, for example a comma as %2C.
  const Case cases[] = {
      {"", "Feedback on Quillmere, Google Play v1.2.3, pixel 7",
       "mailto:feedback@quillmere.com?subject=Feedback%20on%20Quillmere%2C%20Google%20Play%20v1.2.3%2C%20pixel%207"},
      // The added text brings its own blank: two before the parenthesis.
      {"A1B2", "Feedback on Quillmere, Google Play v1.2.3, pixel 7  (Player ID: A1B2)",
       "mailto:feedback@quillmere.com?subject=Feedback%20on%20Quillmere%2C%20Google%20Play%20v1.2.3%2C%20pixel%207"
       "%20%20%28Player%20ID%3A%20A1B2%29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playFabId);
    // Set before the subject is built, because FeedbackSubject takes the id from the user data and
    // not as a parameter.
    User().PlayFabId = c.playFabId;
    const std::string subject = FeedbackSubject("1.2.3", "Pixel 7");
    EXPECT_EQ(subject, c.subject);
    EXPECT_EQ(FeedbackLink(subject), c.link);
  }
}

TEST_F(Feedback, NonAsciiSubjectTravelsEncodedAndComesBackUnchanged) {
  User().PlayFabId = "Jürgen Øst, 日本";
  const std::string subject = FeedbackSubject("1.2.3", "Ünïcode Phone+");
  const std::string link = FeedbackLink(subject);
  const std::string prefix = "mailto:feedback@quillmere.com?subject=";
  // rfind with position 0 can match only at the very start, so this tests for a prefix. It is an
  // ASSERT because the cut below relies on it.
  ASSERT_EQ(link.rfind(prefix, 0), 0u);
  const std::string encoded = link.substr(prefix.size());
  for (const char c : encoded) {
    // The cast is needed: passing isalnum a negative char, as the bytes of non-ASCII text can be,
    // is undefined.
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
                       c == '~' || c == '%';
    EXPECT_TRUE(plain) << "left unencoded: " << c;
  }
  EXPECT_NE(encoded.find("%C3%BC"), std::string::npos);  // ü, upper-case hex
  EXPECT_NE(encoded.find("%2B"), std::string::npos);     // a plus is not a blank
  EXPECT_EQ(PercentDecode(encoded), subject);
  EXPECT_NE(subject.find("ünïcode phone+"), std::string::npos);
}

TEST(RootLocaleLowerCase, IgnoresTheCultureOfTheDevice) {
  const icu::Locale saved = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
  ASSERT_TRUE(U_SUCCESS(status));
  EXPECT_EQ(LowerCaseRootLocale("PIXEL 7 PRO IX"), "pixel 7 pro ix");
  EXPECT_EQ(LowerCaseRootLocale("ÉCLAIR Ω"), "éclair ω");
  // The default locale is shared by the whole process. The checks above are EXPECTs, so this line
  // is reached even when one of them fails.
  icu::Locale::setDefault(saved, status);
}

TEST_F(MenuTest, FeedbackButtonHandsTheLinkToTheSystem) {
  StartGame();
  // Read after the start of the game, so that only the tap below counts towards the difference.
  const int taps = Taps();
  const auto result = Run("tap Menu/oPanelSocial/btnFeedback\n");
  ASSERT_TRUE(result.ok) << result.message;
  // Stops the test before element 0 is read from an empty list.
  ASSERT_EQ(Backend().OpenedAddresses().size(), 1u);
  EXPECT_EQ(Backend().OpenedAddresses()[0],
            FeedbackLink("Feedback on Quillmere, Google Play v0.0.0-test, headless"));
  EXPECT_EQ(Taps(), taps + 1);
}

// ---- shares

TEST_F(MenuTest, GameShareSendsItsThreeTexts) {
  StartGame();
  const int taps = Taps();
  const auto result = Run("tap Menu/oPanelSocial/btnShare\n");
  ASSERT_TRUE(result.ok) << result.message;
  ASSERT_EQ(share_->requests.size(), 1u);
  const ShareRequest& sent = share_->requests[0];
  EXPECT_EQ(sent.subject, "Quillmere – a fishing game!");
  EXPECT_EQ(sent.text, GameManager::GetTranslate("SHARE_GAME_DESC"));
  // The comparison above would hold even if both sides lacked the translation; the literal opening
  // shows that real text was sent.
  EXPECT_EQ(sent.text.rfind("🎣 I'm playing Quillmere", 0), 0u);
  EXPECT_EQ(sent.chooserTitle, "Share the game");
  EXPECT_EQ(Taps(), taps + 1);
}

TEST_F(MenuTest, FishShareFillsSubjectAndTextInThePlayersUnits) {
  StartGame();
  struct Case {
    bool metric;
    std::string length;
    std::string weightUnit;
  };
  // 20 cm divided by 2.54 is about 7.87, hence 7.9 in for the imperial round.
  for (const Case& c : {Case{true, "20 cm", " gr."}, Case{false, "7.9 in", " oz"}}) {
    SCOPED_TRACE(c.metric ? "metric" : "imperial");
    GameManager::gUserData.UserMetricSystem = c.metric;
    // Both rounds share one recorder, so it is emptied to make element 0 the request of this
    // round.
    share_->requests.clear();
    const int taps = Taps();
    ShareFishCatch(1, 20);
    ASSERT_EQ(share_->requests.size(), 1u);
    const ShareRequest& sent = share_->requests[0];
    // The weight comes from the same formatter that the share should use, so no number is fixed
    // here. The check of its ending makes sure that the unit setting took effect, which comparing
    // the two texts alone would not show.
    const std::string weight = StaticUtils::PrintWeight(1, 20);
    ASSERT_TRUE(weight.ends_with(c.weightUnit)) << weight;
    EXPECT_EQ(sent.subject, "Fish Wels catfish with a length of " + c.length + " and a weight of " + weight);
    // Only the start of the text, up to the line break, is compared; whatever follows it is left
    // open.
    EXPECT_EQ(sent.text.rfind("🎣 I caught a fish Wels catfish with a length of " + c.length + " and a weight of " +
                                  weight + " in the game Quillmere\n",
                              0),
              0u);
    EXPECT_EQ(sent.chooserTitle, "Share fish");
    EXPECT_EQ(Taps(), taps + 1);
  }
}

}  // namespace
