// The counter's text receipt: golden bytes of a two-line slip, the padding of its columns, and
// the port that cannot print.
#include "app/counter/counterreceipt.h"

#include <gtest/gtest.h>

#include "app/counter/counterproducts.h"
#include "app/documents/boxtext.h"
#include "tests/support/fakeport.h"

namespace {

using namespace counter;

// One pad is two bytes and fills two cells of a column, so an odd remainder needs a single blank
// as well.
const QByteArray P("\xA9\xA1", 2);
const QByteArray CRLF("\r\n");
const QByteArray FS("\x1C");
// Text that follows is joined on as a separate literal. Written in the same one, a first character
// such as the C of "C01" would be read as a further digit of the hex escape.
const QByteArray FSK("\x1C\x4B");

// Chinese titles through the code page converter (checked on its own with the box-text
// pieces); control bytes, pads and ASCII are spelled out.
QByteArray cp936(const char* utf8) { return documents::boxtext::gbk(QString::fromUtf8(utf8)); }

// Lines are numbered from 1 and must be appended before their quantity can be set. The amounts are
// 3 x 12.5 = 37.50 and 2 x 30 = 60.00, which gives the total of 97.50.
CounterSlip twoLineSlip() {
  CounterSlip slip;
  slip.startNew("XSD0000042", QDate(2024, 3, 5), "王", "01", "总仓");
  CounterProduct cola;
  cola.code = "C01";
  cola.name = "可乐";
  cola.unit = "瓶";
  cola.price = 12.5;
  slip.appendLine(lineFromProduct(cola, "01", "总仓"));
  slip.setQuantity(1, "3");
  // The copy keeps the unit and any other field that is not set again below.
  CounterProduct beer = cola;
  beer.code = "B12";
  beer.name = "啤酒 大瓶";
  beer.price = 30;
  slip.appendLine(lineFromProduct(beer, "01", "总仓"));
  slip.setQuantity(2, "2");
  return slip;
}

TEST(CounterReceipt, TwoLineSlipGivesTheseBytes) {
  const CounterSlip slip = twoLineSlip();
  ASSERT_EQ(slip.header.invoicedTotal, "97.50");
  const QByteArray bytes = receiptBytes(slip, {"韩记商店", " ", QTime(9, 30, 5)});

  QByteArray want;
  auto line = [&](const QByteArray& b) { want += b + CRLF; };
  line(QByteArray("\x1C\x26", 2));
  // The length is spelled out because the sequence ends in a zero byte, where a plain C string
  // would stop.
  line(QByteArray("\x1C\x6B\x00", 3));
  line(QByteArray("\x1C\x57\x01", 3) + "          " + cp936("韩记商店") +
       QByteArray("\x1C\x57\x00", 3));
  line(QByteArray("\x1C\x57\x01", 3) + "            " + cp936("商品销售单") +
       QByteArray("\x1C\x57\x00", 3));
  line(FS + "     ==========================" + " ");
  line(FS + " " + cp936("单号：") + "XSD0000042");
  // Month and day are padded with a blank to two places, while the time keeps its leading zero.
  line(FS + "       " + " 2024" + cp936("年") + " 3" + cp936("月") + " 5" + cp936("日 ") +
       "09:30:05");
  line(FS + " ========================================");
  line(FSK + cp936("  商品名称(编码)   单价   数量   金额") + P);
  // Each product takes two rows: the name alone, then code, price, quantity and amount.
  line(FSK + cp936("可乐"));
  // code 18 cells | price 8 | quantity 6 | amount 8, right aligned
  line(FSK + "C01" + P + P + P + P + P + P + P + " " + "12.5" + P + P + "3" + P + P + " " + P +
       " " + "37.50");
  line(FSK + cp936("啤酒 大瓶"));
  // Counted in cells, the code is 3 + 14 + 1 = 18, the price 2 + 6 = 8, the quantity 1 + 4 + 1 = 6
  // and the amount 2 + 1 + 5 = 8.
  line(FSK + "B12" + P + P + P + P + P + P + P + " " + "30" + P + P + P + "2" + P + P + " " + P +
       " " + "60.00");
  line(FS + " ========================================");
  line(FSK + cp936("  合  计  ") + P + "97.50");
  line(FSK + cp936("  合  计  ") + P + "97.50");
  // The closing text gets three blanks in front, so the context's single blank makes four.
  line(FSK + "    ");
  for (int i = 0; i < 4; ++i) line(FSK);
  // Comparing as hex makes a failure show the differing bytes, which control codes and code page
  // text would hide.
  EXPECT_EQ(bytes.toHex(' '), want.toHex(' '));
  // The Chinese text really is code page 936 (not UTF-8): 商 is C9 CC.
  EXPECT_TRUE(bytes.contains(QByteArray("\xC9\xCC", 2)));
}

TEST(CounterReceipt, ColumnsArePaddedWithTheDoubleWidthPad) {
  // The cut is the number of characters kept, and -1 means the value is not cut.
  struct Case {
    const char* value;
    int width;
    bool right;
    int cut;
    QByteArray want;
  };
  // "ABC" leaves 15 of 18 cells: seven pads and a blank. The fill is reckoned from the uncut
  // length, so 16 characters get one pad although only 14 are printed. Beyond the width only an
  // odd difference still adds a blank: 19 characters get one, 20 none. Values are trimmed first,
  // right alignment puts the fill in front, and 汉字 counts as its four bytes.
  const Case cases[] = {
      {"ABC", 18, false, 14, "ABC" + P + P + P + P + P + P + P + " "},
      {"ABCDEFGHIJKLMNOP", 18, false, 14, "ABCDEFGHIJKLMN" + P},  // cut, padded as if whole
      {"ABCDEFGHIJKLMNOPQRS", 18, false, 14, QByteArray("ABCDEFGHIJKLMN ")},  // wider, odd
      {"ABCDEFGHIJKLMNOPQRST", 18, false, 14, QByteArray("ABCDEFGHIJKLMN")},  // wider, even
      {"12.5", 8, false, -1, "12.5" + P + P},
      {"10", 6, false, -1, "10" + P + P},
      {" 7 ", 6, false, -1, "7" + P + P + " "},
      {"125", 8, true, -1, P + P + " " + "125"},
      {"123456789", 8, true, -1, QByteArray(" 123456789")},
      {"汉字", 8, false, -1, QByteArray("\xBA\xBA\xD7\xD6", 4) + P + P},
  };
  for (const Case& c : cases)
    EXPECT_EQ(receiptColumn(QString::fromUtf8(c.value), c.width, c.right, c.cut).toHex(' '),
              c.want.toHex(' '))
        << c.value;
}

TEST(CounterReceipt, SlipWithoutLinesPrintsHeadAndFoot) {
  CounterSlip slip;
  slip.startNew("XSD0000001", QDate(2024, 3, 15), "王", "", "");
  const QByteArray bytes = receiptBytes(slip, {"店", "谢谢惠顾", QTime(8, 0)});
  // These are nine rows of head, four of foot and four feeds; each product line would add two
  // more.
  EXPECT_EQ(bytes.count(CRLF), 17);
  EXPECT_TRUE(bytes.contains(FSK + cp936("   谢谢惠顾") + CRLF));
}

TEST(CounterReceipt, GoesToLpt1OrSaysWhyNot) {
  // The fake takes the place of the port for as long as this object lives and records what is
  // sent.
  kv::test::ScopedPort port;
  const CounterSlip slip = twoLineSlip();
  const ReceiptContext ctx{"韩记商店", " ", QTime(9, 30)};
  QString message;
  ASSERT_TRUE(PrintPosReceipt(slip, ctx, &message));
  EXPECT_EQ(port->opened, QStringList{"LPT1"});
  EXPECT_EQ(port->bytes, receiptBytes(slip, ctx));
  // The port has to be closed after success and after a failed write alike, or it would stay open
  // for the next receipt.
  EXPECT_FALSE(port->isOpen);

  port->failWrite = true;
  EXPECT_FALSE(PrintPosReceipt(slip, ctx, &message));
  EXPECT_EQ(message, "小票打印失败：端口不可用");
  EXPECT_FALSE(port->isOpen);
}

}  // namespace
