#include "app/documents/boxtext.h"

#include <gtest/gtest.h>

#include "platform/text/codepage.h"
#include "platform/text/displaywidth.h"

using namespace documents::boxtext;

namespace {

// Code page 936 bytes, written out so the expectations do not depend on the conversion.
const QByteArray P("\xA9\xA1");
const QByteArray kBianMa("\xB1\xE0\xC2\xEB");    // 编码
const QByteArray kJinE("\xBD\xF0\xB6\xEE");      // 金额
const QByteArray kShangPin("\xC9\xCC\xC6\xB7");  // 商品

QByteArray rep(const QByteArray& b, int n) { return b.repeated(n); }

int cellsOf(const QByteArray& line) { return kv::text::AnsiLen(kv::text::fromGbk(line)); }

}  // namespace

TEST(BoxText, CellsAreFilledWithPadAndABlankForAnOddRest) {
  const struct {
    QString value;
    int width;
    Align align;
    QByteArray out;
  } cases[] = {
      {"12.5", 8, Align::Left, "12.5" + rep(P, 2)},
      {"10", 6, Align::Left, "10" + rep(P, 2)},
      {"abc", 8, Align::Left, "abc" + rep(P, 2) + " "},
      {"  abc  ", 8, Align::Left, "abc" + rep(P, 2) + " "},  // blanks around are dropped
      {"125", 8, Align::Right, rep(P, 2) + " 125"},
      {QStringLiteral("商品"), 6, Align::Left, kShangPin + P},
      {QStringLiteral("商品"), 5, Align::Left, kShangPin + " "},
      {QStringLiteral("商品x"), 8, Align::Right, P + " " + kShangPin + "x"},
      {"", 4, Align::Left, rep(P, 2)},
      {"7", 8, Align::Left, "7" + rep(P, 3) + " "},
      {QStringLiteral("商品"), 4, Align::Left, kShangPin},
      // Wider than the cell: written whole, a blank for an odd overflow.
      {"ABCDEFGHIJ", 8, Align::Left, "ABCDEFGHIJ"},
      {"ABCDEFGHI", 8, Align::Left, "ABCDEFGHI "},
      {"ABCDEFGHI", 8, Align::Right, " ABCDEFGHI"},
      // Centred between blanks, the odd one after.
      {QStringLiteral("商"), 4, Align::Centre, " \xC9\xCC "},
      {"a", 4, Align::Centre, " a  "},
      {"abcdef", 4, Align::Centre, "abcdef"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cell(c.value, c.width, c.align).toHex(' '), c.out.toHex(' '))
        << c.value.toStdString() << " in " << c.width;
  }
}

TEST(BoxText, FillCountsTheWidthItIsGiven) {
  // A code cut to its first 14 characters is still filled as if whole.
  EXPECT_EQ(fill(3, 18), rep(P, 7) + " ");
  EXPECT_EQ(fill(16, 18), P);
  EXPECT_EQ(fill(19, 18), QByteArray(" "));
  EXPECT_EQ(fill(20, 18), QByteArray());
}

TEST(BoxText, TwoColumnTableInBytes) {
  const Column columns[] = {{8, Align::Left}, {6, Align::Right}};
  TextDocument doc;
  doc.addLine(kChineseMode);
  doc.setLinePrefix(kLineStart);
  doc.addTable(columns, {QStringLiteral("编码"), QStringLiteral("金额")},
               {{QStringLiteral(" A1 "), QStringLiteral("12.5")}}, 2);
  doc.addLine(rule(columns, Rule::Bottom));

  const QByteArray H("\xA9\xA4"), V("\xA9\xA6"), K("\x1C\x4B"), E("\r\n");
  const QByteArray expected =
      QByteArray("\x1C\x26") + E + K + "\xA9\xB0" + rep(H, 4) + "\xA9\xD0" + rep(H, 3) +
      "\xA9\xB4" + E +                                       // ┌────┬───┐
      K + V + kBianMa + rep(P, 2) + V + kJinE + P + V + E +  // captions
      K + "\xA9\xC0" + rep(H, 4) + "\xA9\xE0" + rep(H, 3) + "\xA9\xC8" + E +  // ├────┼───┤
      K + V + "A1" + rep(P, 3) + V + P + "12.5" + V + E +                     // the row
      K + "\xA9\xC0" + rep(H, 4) + "\xA9\xE0" + rep(H, 3) + "\xA9\xC8" + E + K + V + rep(P, 4) + V +
      rep(P, 3) + V + E +  // an empty row up to two
      K + "\xA9\xB8" + rep(H, 4) + "\xA9\xD8" + rep(H, 3) + "\xA9\xBC" + E;  // └────┴───┘
  EXPECT_EQ(doc.bytes().toHex(' '), expected.toHex(' '));
}

TEST(BoxText, EveryLineOfATableSpansItsWidth) {
  // The purchase receipt's columns (104 cells across) and the sales slip's (100 cells).
  const std::vector<std::vector<Column>> tables = {
      {{14}, {36}, {6}, {10}, {12}, {12}},
      {{8}, {48}, {4, Align::Centre}, {6, Align::Right}, {8, Align::Right}, {12, Align::Right}},
  };
  const int across[] = {104, 100};
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const auto& columns = tables[t];
    EXPECT_EQ(innerWidth(columns) + 4, across[t]);
    for (Rule kind : {Rule::Top, Rule::Separator, Rule::Bottom, Rule::Closing, Rule::Opening})
      EXPECT_EQ(cellsOf(rule(columns, kind)), across[t]);
    const QStringList values = {QStringLiteral("690123"), QStringLiteral("农夫山泉 550ml"),
                                QStringLiteral("瓶"),     QStringLiteral("3"),
                                QStringLiteral("1.5"),    QStringLiteral("4.50")};
    EXPECT_EQ(cellsOf(row(columns, values)), across[t]);
    EXPECT_EQ(cellsOf(row(columns, {})), across[t]);
  }
  // A row across the whole table between a closing and a bottom rule lines up with them.
  const Column whole[] = {{innerWidth(tables[0])}};
  EXPECT_EQ(cellsOf(row(whole, {QStringLiteral("(大写)壹元零角零分")})), 104);
  EXPECT_EQ(cellsOf(rule(whole, Rule::Bottom)), 104);
}

TEST(BoxText, OddWidthsKeepTheFrameAligned) {
  const Column columns[] = {{5}, {3}};
  EXPECT_EQ(rule(columns, Rule::Top),
            QByteArray("\xA9\xB0\xA9\xA4\xA9\xA4 \xA9\xD0\xA9\xA4 \xA9\xB4"));
  EXPECT_EQ(cellsOf(row(columns, {QStringLiteral("ab"), QStringLiteral("x")})),
            cellsOf(rule(columns, Rule::Top)));
}
