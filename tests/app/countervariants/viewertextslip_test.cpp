// The viewer's box-drawn text slip, byte for byte.
#include "app/countervariants/viewertextslip.h"

#include <gtest/gtest.h>

#include "app/documents/boxtext.h"
#include "platform/text/codepage.h"

namespace {

// Line by line, readable where they differ.
std::vector<std::string> lines(const QByteArray& bytes) {
  // Each line ends in a line break, so the split leaves one empty string at the end, on both sides
  // of a comparison alike.
  std::vector<std::string> out;
  for (const QString& l : kv::text::fromGbk(bytes).split("\r\n")) out.push_back(l.toStdString());
  return out;
}

using countervariants::TextSlip;
using countervariants::textSlipBytes;
namespace bt = documents::boxtext;

// A private-use character two cells wide. Cells are filled with it, and a plain blank makes up an
// odd rest.
const QString F(QChar(0xE7FE));
// With F each repeat covers two cells, whereas b counts single cells.
QString n(int count, const QString& s) { return s.repeated(count); }
QString b(int count) { return QString(count, u' '); }

// One line of the expected document: control bytes, then the text in code page 936.
QByteArray line(const QByteArray& prefix, const QString& text = {}) {
  return prefix + bt::gbk(text) + "\r\n";
}
// The ending is part of the result, so a search for k(...) in the output also checks where the
// line stops.
QByteArray k(const QString& text = {}) { return line(bt::kLineStart, text); }

// Inner widths are 14, 36, 8, 8, 8 and 12 cells; with seven frame characters of two cells each the
// table is 100 cells across.
const QString kSeparator = "├───────┼──────────────────┼────┼────┼────┼──────┤";
// The empty row that follows the last article. Its fifth cell is made of filler where its
// neighbours have blanks, which tells it from the row printed for a blank code.
const QString kEmptyB = "│" + F + b(8) + n(2, F) + "│" + n(5, F) + b(16) + n(5, F) + "│" + b(8) +
                        "│" + b(8) + "│" + n(4, F) + "│" + b(12) + "│";

TextSlip oneLineSlip() {
  TextSlip s;
  s.company = " 测试商店 ";
  s.number = "XSD0000007";
  s.dateText = "2024-03-15";
  s.customer = "张三";
  s.phone = "138";
  s.total = "100";
  s.cash = "40";
  s.outstanding = "60";
  s.lines = {{"AB123", "可口可乐", "瓶", "2", "50", "100.00"}};
  return s;
}

TEST(ViewerTextSlip, OneLineSlipByteForByte) {
  QByteArray expected;
  expected += line(bt::kChineseMode);
  expected += line(bt::kChineseFont);
  expected += line(bt::kLargeOn + bt::gbk(b(14) + "测试商店") + bt::kLargeOff);
  expected += line(bt::kLargeOn + bt::gbk(b(21) + "商品销售单") + bt::kLargeOff);
  expected += line(bt::kFs, b(40) + QString(26, u'=') + b(11) + "单号：XSD0000007");
  expected += line(bt::kFs);
  // The month is padded with a blank, not a zero: 03 becomes " 3".
  expected += line(bt::kFs, "   开单日期： 2024年 3月 15日 ");
  expected += k("  客户名称： 张三" + b(22) + "电话：138" + b(7));
  expected += k("  销售金额：100元" + b(18) + "已收现金：40元" + b(10) + "应收金额：60元");
  expected += k("┌───────┬──────────────────┬────┬────┬────┬──────┐");
  expected += k("│ 商 品 编 码  │      商    品    名    称" + F + "  " + F +
                "    │ 单  位 │ 数  量 │ 单  价 │  金    额" + F + "│");
  expected += k(kSeparator);
  // The code cell shows the filling: AB123 takes 5 of 14 cells, four fillers take 8 and one blank
  // the last. Numbers are filled on the left instead.
  expected += k("│AB123" + n(4, F) + " │可口可乐" + n(14, F) + "│" + n(3, F) + "瓶│" + n(3, F) +
                " 2│" + n(3, F) + "50│" + n(4, F) + " 100│");
  // A single article is followed by four empty rows, each under its own separator.
  for (int i = 0; i < 4; ++i) {
    expected += k(kSeparator);
    expected += k(kEmptyB);
  }
  expected += k("├─────┬─┴──────────────────┴────┴────┴────┴──────┤");
  // The words take 26 of the 60 cells, the other 34 being 17 fillers.
  expected +=
      k("│  合  计  │(大写)壹佰零拾零元零角零分" + n(17, F) + "│" + n(6, F) + " (小写)100│");
  expected += k("└─────┴──────────────────────────────┴───────────┘");
  expected += k("   数量点清，出门不负责，如有质量问题协同厂家解决。");
  expected += k();
  expected += k("   收货人：" + b(25) + "发货人： ");
  for (int i = 0; i < 14; ++i) expected += k();

  // The decoded lines come first so that a difference can be read; the comparison of raw bytes
  // then settles it.
  EXPECT_EQ(lines(textSlipBytes(oneLineSlip())), lines(expected));
  EXPECT_EQ(textSlipBytes(oneLineSlip()), expected);
  // The filler is one double-byte character of the code page.
  EXPECT_EQ(bt::gbk(F), QByteArray("\xA9\xA1"));
}

TEST(ViewerTextSlip, RowsTotalsAndTheAmountsLineFollowTheSlip) {
  TextSlip paid = oneLineSlip();
  // Outstanding stays at 60 from the starting slip, so the amounts line disappears although that
  // field is still filled.
  paid.cash = "100";
  paid.total = "0";
  paid.lines = {{"", "", "", "", "", ""},
                {"A", "甲", "个", "1", "1", "1"},
                {"B", "乙", "个", "1", "1", "1"},
                {"C", "丙", "个", "1", "1", "1"}};
  const QByteArray bytes = textSlipBytes(paid);
  EXPECT_FALSE(bytes.contains(bt::gbk(u"销售金额")));  // the cash covers the total
  // A blank code gives the other empty row; four lines get no empty rows of their own.
  const QString emptyA = "│" + F + b(8) + n(2, F) + "│" + n(5, F) + b(16) + n(5, F) + "│" + b(8) +
                         "│" + b(8) + "│" + b(8) + "│" + n(2, F) + b(2) + n(3, F) + "│";
  EXPECT_TRUE(bytes.contains(k(emptyA)));
  EXPECT_FALSE(bytes.contains(k(kEmptyB)));
  // One separator above each of the four rows; an added empty row would bring a fifth.
  EXPECT_EQ(bytes.count(k(kSeparator)), 4);
  // A total of 0: no words, 64 blanks.
  EXPECT_TRUE(bytes.contains(k("│  合  计  │" + b(64) + "│" + n(7, F) + " (小写)0│")));
}

}  // namespace
