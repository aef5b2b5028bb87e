// The purchase receipt's box-drawn text print, byte for byte.
#include "app/purchase/receipttext.h"

#include <gtest/gtest.h>

#include "app/documents/boxtext.h"
#include "platform/text/codepage.h"

namespace {

// Line by line, readable where they differ.
std::vector<std::string> lines(const QByteArray& bytes) {
  std::vector<std::string> out;
  for (const QString& l : kv::text::fromGbk(bytes).split("\r\n")) out.push_back(l.toStdString());
  return out;
}

namespace bt = documents::boxtext;

const QString P = "▒";  // stands for the pad character in the expected texts
QString b(int count) { return QString(count, u' '); }
QString p(int count) { return QString(P).repeated(count); }

// One expected line: control bytes, then the text in code page 936 with the pad character.
QByteArray line(const QByteArray& prefix, const QString& text = {}) {
  QByteArray out = prefix;
  // Each P between two parts becomes one kPad: p(3) splits into four empty parts and so gives
  // three pads. An empty text gives one empty part, leaving just the prefix and the line end.
  const QStringList parts = text.split(P);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) out += bt::kPad;
    out += bt::gbk(parts[i]);
  }
  return out + "\r\n";
}
QByteArray k(const QString& text = {}) { return line(bt::kLineStart, text); }

TEST(ReceiptText, ReceiptOfTwoLinesByteForByte) {
  purchase::ReceiptTextData d;
  d.company = "测试商店";
  d.number = "JHD0000012";
  d.dateText = "2024-03-05";
  d.supplier = "东方食品";
  d.warehouse = "总仓";
  d.purchaser = "李四";
  d.maker = "王";
  // Grid cells: fixed, code, name, unit, quantity, price, amount, ...
  d.rows = {{"", "P1", "可乐", "箱", "2", "40.00", "80.00"},
            {"", "", "", "", "", "", ""},  // rows without a code are left out
            {"", "P22", "饼干", "包", "10", "2.50", "25.00"}};
  d.totalText = "105.00";

  const QString sep = "├───────┼──────────────────┼───┼─────┼──────┼──────┤";
  const QString empty =
      "│" + p(7) + "│" + p(18) + "│" + p(3) + "│" + p(5) + "│" + p(6) + "│" + p(6) + "│";
  QByteArray expected;
  expected += line(bt::kChineseMode);
  expected += line(bt::kChineseFont);
  // The title goes into the prefix because kLargeOff must follow it, and line() puts its text
  // after all control bytes.
  expected += line(bt::kLargeOn + bt::gbk(b(16) + "测试商店") + bt::kLargeOff);
  expected += line(bt::kLargeOn + bt::gbk(b(17) + "商品进货单") + bt::kLargeOff);
  expected += line(bt::kFs, b(33) + QString(26, u'=') + b(18) + "单号：JHD0000012");
  // Month and day lose their leading zero to a blank: 03 prints as " 3".
  expected += line(bt::kFs, b(36) + " 2024年 3月 5日 ");
  expected += k("  供应商名称：东方食品" + b(35) + "收货仓库：总仓");
  expected += k("┌───────┬──────────────────┬───┬─────┬──────┬──────┐");
  expected += k("│商品编码" + p(3) + "│商品名称" + p(14) + "│单位" + p(1) + "│进货数量" + p(1) +
                "│进货单价" + p(2) + "│进货金额" + p(2) + "│");
  expected += k(sep);
  expected += k("│P1" + p(6) + "│可乐" + p(16) + "│" + p(2) + "箱│" + p(4) + " 2│" + p(3) +
                " 40.00│" + p(3) + " 80.00│");
  expected += k(sep);
  // A pad is as wide as one box dash, two columns. The code cell has 7 dashes, 14 columns: P22
  // takes 3, five pads 10, and a single blank fills the odd column left.
  expected += k("│P22" + p(5) + " │饼干" + p(16) + "│" + p(2) + "包│" + p(4) + "10│" + p(4) +
                "2.50│" + p(3) + " 25.00│");
  // Two product rows and three empty ones make five; the row without a code takes up none of them.
  for (int i = 0; i < 3; ++i) {
    expected += k(sep);
    expected += k(empty);
  }
  expected += k("├───────┴──────────────────┴───┴─────┴──────┴──────┤");
  // The amount in words keeps its zero places: 105.00 is 壹佰 零拾 伍元 零角 零分. The 26 pads bring the
  // line to the 100 columns between the side borders.
  expected += k("│  合  计  (大写)壹佰零拾伍元零角零分" + p(26) + "(小写)105.00│");
  expected += k("└──────────────────────────────────────────────────┘");
  expected += k("   采购人员：李四 制单: 王      审核：            收货员：");
  expected += k();
  expected += k();

  EXPECT_EQ(lines(purchase::receiptTextBytes(d)), lines(expected));
  // The decoded lines above make a difference readable; this comparison holds the bytes
  // themselves, control codes included.
  EXPECT_EQ(purchase::receiptTextBytes(d), expected);
}

}  // namespace
