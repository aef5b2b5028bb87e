/*
 * Builds the text receipt as bytes: a large heading, number and date, the customer line, a boxed
 * table, the totals row and the closing texts. The box holds together only because each cell is
 * filled to a fixed width, counted with AnsiLen, where a Chinese character takes two cells and a
 * Latin one takes one. Lines are added to one TextDocument in print order, and its bytes are
 * returned at the end.
 */
#include "app/countervariants/viewertextslip.h"

#include <QDate>

#include "app/counter/counterline.h"
#include "app/counter/counterpayment.h"
#include "app/documents/boxtext.h"
#include "app/documents/capitalnumerals.h"
#include "platform/text/dates.h"
#include "platform/text/displaywidth.h"
#include "platform/text/vb.h"

namespace countervariants {

namespace bt = documents::boxtext;
using kv::text::AnsiLen;
using kv::text::IsNumeric;
using kv::text::Trim;
using kv::text::Val;

namespace {

constexpr QChar kFiller(0xE7FE);
constexpr int kMinimumRows = 5;

QString blanks(int n) { return QString(n, u' '); }
QString fillers(int n) { return QString(n, kFiller); }

// What fills a text n cells wide up to w cells: fillers for the even part, a blank for an odd
// remainder; nothing for a text as wide as the cell or wider.
QString fillFor(const QString& text, int width) {
  // A filler covers two cells. "A1234" in a cell of 14 leaves 9, giving four fillers and one
  // blank; "12.5" in a cell of 8 leaves 4, giving two fillers.
  const int rest = width - AnsiLen(text);
  if (rest <= 0) return {};
  return fillers(rest / 2) + (rest % 2 ? QStringLiteral(" ") : QString());
}

// A number as Basic's Str writes it: a blank in place of the sign of a positive number.
QString str(int v) { return v < 0 ? QString::number(v) : u' ' + QString::number(v); }

// A line's number in its plain form ("2", "12.5"); text that is no number stays as it is.
QString plain(const QString& value) {
  const QString t = Trim(value);
  // Trailing zeros go this way: "2.00" prints as "2".
  return IsNumeric(t) ? counter::plainText(Val(t)) : t;
}

const QString kBar = QStringLiteral("│");
// A stroke is two cells wide, so the columns are 14, 36, 8, 8, 8 and 12 cells. The caption, the
// empty rows and lineRow have to keep these widths, or the vertical bars no longer meet the rules.
const QString kTop = QStringLiteral("┌───────┬──────────────────┬────┬────┬────┬──────┐");
const QString kSeparator = QStringLiteral("├───────┼──────────────────┼────┼────┼────┼──────┤");
const QString kBeforeTotals = QStringLiteral("├─────┬─┴──────────────────┴────┴────┴────┴──────┤");
const QString kBottom = QStringLiteral("└─────┴──────────────────────────────┴───────────┘");

QString captionRow() {
  const QString b = QStringLiteral(" ");
  return kBar + b + u'商' + b + u'品' + b + u'编' + b + u'码' + blanks(2) + kBar + blanks(6) +
         u'商' + blanks(4) + u'品' + blanks(4) + u'名' + blanks(4) + u'称' + kFiller + blanks(2) +
         kFiller + blanks(4) + kBar + b + u'单' + blanks(2) + u'位' + b + kBar + b + u'数' +
         blanks(2) + u'量' + b + kBar + b + u'单' + blanks(2) + u'价' + b + kBar + blanks(2) +
         u'金' + blanks(4) + u'额' + kFiller + kBar;
}

// Used for a slip line without a code, while emptyRowB pads a short slip. Both have the same
// column widths and differ only in where fillers and blanks stand in the price and amount cells.
QString emptyRowA() {
  return kBar + kFiller + blanks(8) + fillers(2) + kBar + fillers(5) + blanks(16) + fillers(5) +
         kBar + blanks(8) + kBar + blanks(8) + kBar + blanks(8) + kBar + fillers(2) + blanks(2) +
         fillers(3) + kBar;
}

QString emptyRowB() {
  return kBar + kFiller + blanks(8) + fillers(2) + kBar + fillers(5) + blanks(16) + fillers(5) +
         kBar + blanks(8) + kBar + blanks(8) + kBar + fillers(4) + kBar + blanks(12) + kBar;
}

// Code and name get their fill on the right, unit and numbers on the left, which aligns the
// numbers to the right edge. A quantity of "2" becomes three fillers, a blank and the digit.
QString lineRow(const TextSlipLine& l) {
  const QString c = Trim(l.code);
  const QString m = Trim(l.name);
  const QString u = Trim(l.unit);
  const QString q = plain(l.quantity);
  const QString p = plain(l.price);
  const QString a = plain(l.amount);
  return kBar + c.left(14) + fillFor(c, 14) + kBar + m + fillFor(m, 36) + kBar + fillFor(u, 8) + u +
         kBar + fillFor(q, 8) + q + kBar + fillFor(p, 8) + p + kBar + fillFor(a, 12) + a + kBar;
}

}  // namespace

QByteArray textSlipBytes(const TextSlip& s) {
  bt::TextDocument doc;
  doc.addLargeHead(blanks(14) + Trim(s.company), blanks(21) + QStringLiteral("商品销售单"));
  doc.addLine(bt::kFs + bt::gbk(blanks(40) + QString(26, u'=') + blanks(11) +
                                QStringLiteral("单号：") + s.number));
  doc.addLine(bt::kFs);
  const QDate d = kv::text::readDate(Trim(s.dateText));
  // str puts a blank before each positive part, so 15 March 2024 prints as " 2024年 3月 15日".
  doc.addLine(bt::kFs + bt::gbk(QStringLiteral("   开单日期：") + str(d.year()) + u'年' +
                                str(d.month()) + u'月' + str(d.day()) + QStringLiteral("日 ")));

  // Set only after the number and date lines, which bring bt::kFs themselves.
  doc.setLinePrefix(bt::kLineStart);
  doc.addText(QStringLiteral("  客户名称： ") + Trim(s.customer) + blanks(22) +
              QStringLiteral("电话：") + Trim(s.phone) + blanks(7));
  if (counter::partUnpaid(s.total, s.cash))
    doc.addText(QStringLiteral("  销售金额：") + Trim(s.total) + u'元' + blanks(18) +
                QStringLiteral("已收现金：") + Trim(s.cash) + u'元' + blanks(10) +
                QStringLiteral("应收金额：") + Trim(s.outstanding) + u'元');
  doc.addText(kTop);
  doc.addText(captionRow());
  for (const TextSlipLine& l : s.lines) {
    doc.addText(kSeparator);
    // A blank code makes the whole row empty, whatever the other fields of the line hold. The
    // separator goes before each row, so the last row is closed by kBeforeTotals instead.
    doc.addText(Trim(l.code).isEmpty() ? emptyRowA() : lineRow(l));
  }
  // Up to five rows in all; a slip of four lines or more gets no empty row.
  const int count = static_cast<int>(s.lines.size());
  // With no lines this adds five empty rows. With three lines k runs over 3 and 4 and adds two;
  // with four lines the first condition already fails, and the table stays at four rows.
  for (int k = count; count < kMinimumRows - 1 && k < kMinimumRows; ++k) {
    doc.addText(kSeparator);
    doc.addText(emptyRowB());
  }
  doc.addText(kBeforeTotals);

  const QString f = Trim(s.total);
  const QString head = kBar + QStringLiteral("  合  计  ") + kBar;
  // The amount is filled on the left to 16 cells and the label takes 6, so the figures cell is 22
  // wide: "230" gets six fillers and a blank before the label.
  const QString figures = kBar + fillFor(f, 16) + QStringLiteral("(小写)") + f + kBar;
  // Only a total above zero is written in capital numerals; a zero or a refund shows its figures
  // alone.
  if (Val(s.total) > 0) {
    const QString words = documents::CapitalAmount(s.total);
    doc.addText(head + QStringLiteral("(大写)") + words + fillFor(words, 54) + figures);
  } else {
    doc.addText(head + blanks(64) + figures);
  }
  doc.addText(kBottom);
  doc.addText(QStringLiteral("   数量点清，出门不负责，如有质量问题协同厂家解决。"));
  doc.addLine();
  doc.addText(QStringLiteral("   收货人：") + blanks(25) + QStringLiteral("发货人： "));
  // Blank lines after the last text feed the paper on before the next print.
  for (int i = 0; i < 14; ++i) doc.addLine();
  return doc.bytes();
}

}  // namespace countervariants
