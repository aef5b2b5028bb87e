/*
 * Checks the conversion between Unicode text and GBK bytes in both directions, and what becomes of
 * a character GBK lacks.
 */
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

using namespace kv::text;

TEST(CodePage, RoundTripsChineseAndAscii) {
  const QString s = QStringLiteral("商品A1");
  const QByteArray gbk = toGbk(s);
  // Two Chinese characters of two bytes each and two ASCII letters of one make 6.
  EXPECT_EQ(gbk.size(), 6);
  EXPECT_EQ(static_cast<unsigned char>(gbk[0]), 0xC9);  // 商 = C9 CC
  EXPECT_EQ(fromGbk(gbk), s);
}

TEST(CodePage, UnmappableCharacterBecomesQuestionMark) {
  EXPECT_EQ(toGbk(QStringLiteral("a\U0001F600b")), QByteArray("a?b"));
}
