/*
 * Pins down how delimited text is cut up: picking a piece by position, splitting into a part
 * before and after a character, and counting a character. The cases lean on odd positions, absent
 * separators and empty input.
 */
#include "controls/codepicker/textsplit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "controls/codepicker/clspublic.h"

using namespace codepicker;

TEST(CodePickerText, GetAnyStringTakesThePieceAroundTheSeparator) {
  struct Case {
    int at;
    const char* piece;
  };
  const QString s = QStringLiteral("01|食品|2");
  // Positions count from 1, but 0 also gives the first piece, and -1 or a position past the end
  // gives the last, so 7 on three pieces yields "2".
  for (const auto& c :
       {Case{-1, "2"}, Case{0, "01"}, Case{1, "01"}, Case{2, "食品"}, Case{3, "2"}, Case{7, "2"}}) {
    EXPECT_EQ(GetAnyString(s, c.at, "|"), QString::fromUtf8(c.piece)) << c.at;
  }
  EXPECT_EQ(GetAnyString("no separator", 2, "|"), "no separator");
  EXPECT_EQ(GetAnyString("", 1, "|"), "");
  EXPECT_EQ(GetAnyString(" a , b ", 2), " b ");  // pieces are not trimmed
  EXPECT_THROW(GetAnyString(s, -2, "|"), std::out_of_range);
  // Position 0 is accepted above, so it is the two-character separator that throws here.
  EXPECT_THROW(GetAnyString("a||b", 0, "||"), std::out_of_range);
}

TEST(CodePickerText, SplitAtCharTrimsTheTextAndItsPieces) {
  QString s = QStringLiteral("  code , name  ");
  EXPECT_EQ(SplitAtChar(s, SplitBefore, ','), "code");
  EXPECT_EQ(s, "code , name");  // the caller's text is trimmed in place
  EXPECT_EQ(SplitAtChar(s, SplitAfter, ','), "name");
  QString plain = QStringLiteral(" whole ");
  EXPECT_EQ(SplitAtChar(plain, SplitBefore, ','), "whole");
  EXPECT_EQ(SplitAtChar(plain, SplitAfter, ','), "");
  EXPECT_EQ(SplitAtChar(plain, 7, ','), "");
}

TEST(CodePickerText, CharactersAreCountedOneAtATime) {
  EXPECT_EQ(RetCharNum("a,b,c", ","), 2);
  EXPECT_EQ(RetCharNum("abc", ","), 0);
  EXPECT_EQ(RetCharNum("a,,b", ",,"), 0);
  EXPECT_EQ(clsPublic::RetValue(QVariant()), QVariant(QString()));
  EXPECT_EQ(clsPublic::RetValue(0), QVariant(0));
}
