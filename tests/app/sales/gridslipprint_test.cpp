// The grid sales slip's text print: golden bytes of a two-line slip, the pads of its product
// columns, the capitals of its total place by place, and the totals the form cannot hold.
#include "app/sales/gridslipprint.h"

#include <gtest/gtest.h>

#include "app/documents/boxtext.h"
#include "tests/support/fakeport.h"

namespace {

using namespace sales;

// Two-byte pad, so one P fills two print columns. Where a field has an odd number of columns left,
// the expected line adds one plain blank.
const QByteArray P("\xA9\xA1", 2);
const QByteArray CRLF("\r\n");
const QByteArray FS("\x1C");
const QByteArray FSK("\x1C\x4B");

QByteArray cp936(const char* utf8) { return documents::boxtext::gbk(QString::fromUtf8(utf8)); }
QByteArray b(int n) { return QByteArray(n, ' '); }
QByteArray pads(int n) { return P.repeated(n); }

// Each field tests one rule: the date prints as 3 and 5 without leading zeros, the customer loses
// its outer blanks while the method keeps its trailing one, and the ten-letter code is cut to
// eight. The total is text given by the caller and equals 12.5 + 123.45, without the line that has
// no code.
GridSlipText twoLineSlip() {
  GridSlipText s;
  s.number = "XSD0000012";
  s.date = QDate(2024, 3, 5);
  s.time = "09:30";
  s.method = "现金 ";
  s.customer = " 王记 ";
  s.remark = "送货";
  s.maker = "李";
  s.lines = {{"A1234", "可口乐", "瓶", "3", "4.1666", "12.5"},
             {"", "无编号", "", "1", "1", "1"},  // no code: not printed
             {"ABCDEFGHIJ", "Tea", "x", "10", "12.345", "123.45"}};
  s.total = "135.95";
  return s;
}

TEST(GridSlipPrint, TwoLineSlipGivesTheseBytes) {
  const std::optional<QByteArray> bytes = gridSlipBytes(twoLineSlip());
  ASSERT_TRUE(bytes);

  QByteArray want;
  auto line = [&](const QByteArray& x) { want += x + CRLF; };
  line(QByteArray("\x1C\x26", 2));
  // The explicit length 3 is needed because the last byte is zero; without it the array would end
  // before that byte.
  line(QByteArray("\x1C\x6B\x00", 3) + b(86) + "XSD0000012");
  line(FS);
  line(FS);
  line(FS + b(32) + "2024" + b(3) + "3" + b(3) + "5" + b(6) + "09:30" + b(15) +
       cp936("销售方式：现金 "));
  line(FS);
  line(FSK + b(17) + cp936("王记") + b(54));
  line(FS);
  line(QByteArray("\x1B\x32", 2));
  // lead 4 | code 8 | 2 | name 34 | unit 4 | quantity 8 | 4 | price 8 | 1 | amount 12 right | 12
  line(FS);
  // The name column adds up as 6 bytes of 可口乐 plus 14 pads of 2, which makes 34. The pads stand
  // before the amount, which pushes it to the right edge of its 12 columns.
  line(FSK + b(4) + "A1234" + P + " " + b(2) + cp936("可口乐") + pads(14) + cp936("瓶") + P + "3" +
       pads(3) + " " + b(4) + "4.1666" + P + b(1) + pads(4) + "12.5" + b(12));
  line(FS);
  line(FSK + b(4) + "ABCDEFGH" + b(2) + "Tea" + pads(15) + " " + "x" + P + " " + "10" + pads(3) +
       b(4) + "12.345" + P + b(1) + pads(3) + "123.45" + b(12));
  // Two of the six line pairs are used, so four empty ones follow. The line without a code takes
  // no pair.
  for (int i = 0; i < 4; ++i) {
    line(FS);
    line(FSK);
  }
  line(QByteArray("\x1C\x1B\x30", 3));
  // Nine capitals are printed: seven whole places filled with 零 from the left, then two for the
  // cents.
  line(FSK + b(22) + cp936("零   零   零   零   壹   叁   伍   玖  伍  ") + b(13) + "135.95" +
       b(2));
  line(FSK + b(1));
  line(FSK + b(22) + cp936("送货"));
  line(FSK + b(1));
  line(FSK + b(1));
  line(FSK + b(54) + cp936("李"));
  for (int i = 0; i < 14; ++i) line(FSK);
  // Comparing hex text makes a mismatch readable byte by byte.
  EXPECT_EQ(bytes->toHex(' '), want.toHex(' '));
  // Code page 936, not UTF-8: 王 is CD F5.
  EXPECT_TRUE(bytes->contains(QByteArray("\xCD\xF5", 2)));
}

TEST(GridSlipPrint, TableKeepsAtLeastSixLinePairs) {
  GridSlipText s = twoLineSlip();
  s.maker.clear();
  const QByteArray few = *gridSlipBytes(s);
  // The pattern matches bare lines alone; a line with even one blank between FSK and the line end
  // is not counted.
  EXPECT_EQ(few.count(FSK + CRLF), 4 + 14);       // four empty pairs, the 14 closing lines
  EXPECT_TRUE(few.contains(FSK + b(64) + CRLF));  // an empty maker: 54 + 10 blanks

  s.lines.assign(8, QStringList{"C1", "n", "u", "1", "1", "1"});
  const QByteArray many = *gridSlipBytes(s);
  EXPECT_EQ(many.count(FSK + CRLF), 14);  // eight pairs, no empty one
  EXPECT_EQ(many.count(FSK + b(4) + "C1"), 8);

  s.lines.clear();
  s.total = "0";
  const QByteArray none = *gridSlipBytes(s);
  EXPECT_EQ(none.count(FSK + CRLF), 6 + 14);
}

TEST(GridSlipPrint, TotalCapitalsByPlace) {
  struct Case {
    const char* total;
    const char* want;  // after the lead blanks, before the 13 blanks and the figures
    int lead;
  };
  // The gaps after the last two capitals depend on the decimals written in the total: 3 and 3
  // blanks for none, 3 and 2 for one, 2 and 2 for two. A minus sign puts 负 and a blank, three
  // bytes, in front, so the lead shrinks from 22 to 19 and the digits keep their columns.
  const Case cases[] = {
      {"1234.5", "零   零   零   壹   贰   叁   肆   伍   零  ", 22},
      {"100.05", "零   零   零   零   壹   零   零   零  伍  ", 22},
      {"12", "零   零   零   零   零   壹   贰   零   零   ", 22},
      {"-12.5", "负 零   零   零   零   零   壹   贰   伍   零  ", 19},
      {"", "零   零   零   零   零   零   零   零   零   ", 22},
      {"9999999.99", "玖   玖   玖   玖   玖   玖   玖   玖  玖  ", 22},
  };
  for (const Case& c : cases) {
    const std::optional<QByteArray> got = gridSlipTotalLine(QString::fromUtf8(c.total));
    ASSERT_TRUE(got) << c.total;
    EXPECT_EQ(got->toHex(' '),
              (b(c.lead) + cp936(c.want) + b(13) + QByteArray(c.total) + b(2)).toHex(' '))
        << c.total;
  }
}

TEST(GridSlipPrint, TotalsBeyondSevenPlacesAreRefusedNotPrinted) {
  kv::test::ScopedPort port;
  // Eight whole digits are one too many, with or without a sign. The refusal comes before the port
  // is opened, as the empty list at the end shows.
  for (const char* total : {"10000000", "12345678.5", "-10000000"}) {
    EXPECT_FALSE(gridSlipTotalLine(total)) << total;
    GridSlipText s = twoLineSlip();
    s.total = total;
    QString message;
    EXPECT_FALSE(PrintGridSlip(s, &message));
    EXPECT_EQ(message, "合计金额超出打印格式");
  }
  EXPECT_TRUE(port->opened.isEmpty());
}

TEST(GridSlipPrint, GoesToLpt1OrSaysWhyNot) {
  kv::test::ScopedPort port;
  const GridSlipText s = twoLineSlip();
  QString message;
  ASSERT_TRUE(PrintGridSlip(s, &message));
  EXPECT_EQ(port->opened, QStringList{"LPT1"});
  EXPECT_EQ(port->bytes, *gridSlipBytes(s));
  // The port must be closed again after a successful print.
  EXPECT_FALSE(port->isOpen);

  port->failWrite = true;
  EXPECT_FALSE(PrintGridSlip(s, &message));
  EXPECT_EQ(message, "销售单打印失败：端口不可用");
}

}  // namespace
