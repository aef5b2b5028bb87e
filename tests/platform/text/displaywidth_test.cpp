#include "platform/text/displaywidth.h"

#include <gtest/gtest.h>

#include "platform/text/codepage.h"

using namespace kv::text;

TEST(AnsiLen, CountsTwoForDoubleByteCharacters) {
  const struct {
    QString text;
    int width;
  } cases[] = {
      {QString(), 0},
      {QStringLiteral("abc"), 3},
      {QStringLiteral("商品"), 4},
      {QStringLiteral("a商"), 3},
      {QStringLiteral("商品A1"), 6},
      {QStringLiteral("，（）"), 6},        // full-width punctuation
      {QStringLiteral("\u3000"), 2},        // full-width blank
      {QStringLiteral("┌─┐│"), 8},          // box drawing of text printouts
      {QStringLiteral("\uE7FE"), 2},        // receipt pad character, A9 A1
      {QStringLiteral("a\U0001F600b"), 3},  // not in the code page: one column
      {QStringLiteral("\u20AC"), 1},        // euro sign is the single byte 0x80
  };
  for (const auto& c : cases) EXPECT_EQ(AnsiLen(c.text), c.width) << c.text.toStdString();
}

TEST(AnsiLen, MatchesCodePageLengthOverWholeIdeographBlock) {
  QString all;
  for (char16_t u = 0x4E00; u <= 0x9FA5; ++u) all.append(QChar(u));
  EXPECT_EQ(AnsiLen(all), 2 * all.size());
  EXPECT_EQ(toGbk(all).size(), 2 * all.size());
}

TEST(CodePage, PadCharacterAndEuroRoundTrip) {
  const QString s = QStringLiteral("\uE7FE\u20AC");
  EXPECT_EQ(toGbk(s), QByteArray("\xA9\xA1\x80"));
  EXPECT_EQ(fromGbk(toGbk(s)), s);
}

TEST(CutGbk, NeverSplitsATwoByteCharacter) {
  const QByteArray shangPin = toGbk(QStringLiteral("商品"));  // C9 CC C6 B7
  const struct {
    QByteArray in;
    int max;
    QByteArray out;
  } cases[] = {
      {"abc", 2, "ab"},
      {"abc", 3, "abc"},
      {"abc", 10, "abc"},
      {"abc", 0, ""},
      {"abc", -1, ""},
      {shangPin, 3, shangPin.left(2)},
      {shangPin, 1, ""},
      {"a" + shangPin, 2, "a"},
      {"a" + shangPin, 4, "a" + shangPin.left(2)},
      {"\x81\x5D"
       "b",
       1, ""},  // the trail byte may look like ASCII (']')
      {"\xC9\x0A"
       "b",
       1, "\xC9"},  // a lead byte without a trail byte stands alone
      {"ab\xC9", 3, "ab\xC9"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cutGbk(c.in, c.max), c.out) << c.in.toHex().constData() << " / " << c.max;
}
