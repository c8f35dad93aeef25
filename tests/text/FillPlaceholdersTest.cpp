/*
 * Pins how FillPlaceholders replaces named placeholders in a template: in one pass over the
 * template, with inserted values left alone and unmatched text kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/FillPlaceholders.h"

namespace {

TEST(FillPlaceholders, FillsEveryOccurrence) {
  EXPECT_EQ(FillPlaceholders("{1} and {1}, {2}", {{"{1}", "a"}, {"{2}", "b"}}), "a and a, b");
  EXPECT_EQ(FillPlaceholders("{Name} caught {Cnt} ({Wht})",
                             {{"{Name}", "Ann"}, {"{Cnt}", "3"}, {"{Wht}", "1.2 kg"}}),
            "Ann caught 3 (1.2 kg)");
}

TEST(FillPlaceholders, AFilledValueIsNeverFilledAgain) {
  // A nickname that reads like a placeholder must come out as typed, in
  // whichever order the placeholders are listed.
  EXPECT_EQ(FillPlaceholders("{Name}: {1}", {{"{Name}", "{1}"}, {"{1}", "5"}}), "{1}: 5");
  EXPECT_EQ(FillPlaceholders("{Name}: {1}", {{"{1}", "5"}, {"{Name}", "{1}"}}), "{1}: 5");
  EXPECT_EQ(FillPlaceholders("{1}{2}", {{"{1}", "{2}"}, {"{2}", "{1}"}}), "{2}{1}");
  // The value contains its own placeholder, so filling the result again would grow it without end.
  EXPECT_EQ(FillPlaceholders("{1}", {{"{1}", "{1}{1}"}}), "{1}{1}");
}

TEST(FillPlaceholders, UnfilledAndPlainTextStayAsWritten) {
  EXPECT_EQ(FillPlaceholders("{0} of {1}", {{"{1}", "x"}}), "{0} of x");
  EXPECT_EQ(FillPlaceholders("no braces", {{"{1}", "x"}}), "no braces");
  EXPECT_EQ(FillPlaceholders("", {{"{1}", "x"}}), "");
  EXPECT_EQ(FillPlaceholders("{1", {{"{1}", "x"}}), "{1");
  // Only the inner {1} matches; the outer braces are plain text and stay.
  EXPECT_EQ(FillPlaceholders("{{1}}", {{"{1}", "x"}}), "{x}");
  EXPECT_EQ(FillPlaceholders(" {1}\n", {{"{1}", ""}}), " \n");
  // An empty placeholder name must match nothing, though a plain substring search finds it at
  // every position.
  EXPECT_EQ(FillPlaceholders("ab", {{"", "x"}}), "ab");
  EXPECT_EQ(FillPlaceholders("Привет, {Name}!", {{"{Name}", "Ёж"}}), "Привет, Ёж!");
}

}  // namespace
