#include "app/counter/posslipprint.h"

#include <QStringList>
#include <cmath>

#include "app/documents/capitalnumerals.h"
#include "app/printing/printdocument.h"
#include "app/printing/prncls.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::Format2;
using kv::text::IsNumeric;
using kv::text::Trim;
using kv::text::Val;

namespace {

constexpr double kLeft = 400;  // left edge of the texts and of the table
constexpr double kCellHeight = 30;
constexpr int kMinimumRows = 12;  // item rows, empty ones filling up

struct Column {
  const char* heading;
  double width;
  const char* align;  // of the item cells; headings are centred
};
const Column kColumns[] = {
    {"商品编码", 1200, "C"}, {"商品名称", 4800, "L"}, {"单位", 800, "C"},
    {"数量", 900, "R"},      {"单价", 1200, "R"},     {"金额", 1400, "R"},
};

// A stored value with two decimals; an empty value stays empty and a text that is no number
// prints as it stands.
QString fixed(const QString& value) {
  const QString t = Trim(value);
  if (t.isEmpty() || !IsNumeric(t)) return t;
  return Format2(Val(t));
}

void rowOfCells(PrnCls& prn, const QStringList& texts, bool heading) {
  for (int i = 0; i < 6; ++i) {
    const Column& c = kColumns[i];
    prn.BoxOut(texts.value(i), c.width,
               heading ? QStringLiteral("C") : QString::fromLatin1(c.align), kCellHeight,
               QStringLiteral("1111"));
  }
  prn.NewLineBG(kCellHeight);
  prn.setCurrentX(kLeft);
}

void headingRow(PrnCls& prn) {
  QStringList headings;
  for (const Column& c : kColumns) headings << QString::fromUtf8(c.heading);
  rowOfCells(prn, headings, true);
}

// Starts a new page with the table's heading row when `height` more twips do not fit.
void makeRoom(PrnCls& prn, double height, bool withHeading) {
  if (prn.CurrentY() + height <= prn.PaperHeight() - 100) return;
  prn.NewPage();
  prn.setCurrentY(100);
  prn.setCurrentX(kLeft);
  if (withHeading) headingRow(prn);
}

}  // namespace

void drawPosSlip(PrnCls& prn, const PosSlipPrint& s) {
  prn.setFontName(QStringLiteral("宋体"));
  prn.setCurrentY(100);
  prn.setFontBold(true);
  prn.setFontSize(18);
  prn.BoxOut(s.company, 10400, QStringLiteral("C"), 30, QStringLiteral("0000"));
  prn.NewLineBG(60);
  prn.BoxOut(s.title, 10400, QStringLiteral("C"), 30, QStringLiteral("0000"));
  prn.NewLineBG(60);

  prn.setCurrentX(kLeft);
  prn.setFontSize(14);
  prn.setFontBold(false);
  prn.PrintPrint(QStringLiteral("日期：") + s.dateText);
  prn.NewLine();
  prn.setCurrentX(kLeft);
  double y = prn.CurrentY();
  prn.PrintPrint(QStringLiteral("客户：") + s.customer);
  prn.setCurrentX(4200);
  prn.setCurrentY(y);
  prn.PrintPrint(QStringLiteral("  电话：") + Trim(s.phone));
  prn.NewLine();
  prn.setCurrentX(kLeft);
  y = prn.CurrentY();
  prn.PrintPrint(QStringLiteral("地址：") + Trim(s.address));
  prn.setCurrentX(8500);
  prn.setCurrentY(y);
  prn.PrintPrint(QStringLiteral("NO：") + s.number);
  prn.NewLine();
  prn.setCurrentX(kLeft);

  // The payment line, when less was paid than the slip's total.
  if (std::fabs(Val(s.totalText)) > std::fabs(Val(s.cashText))) {
    prn.PrintPrint(QStringLiteral("销售金额：") + Trim(s.invoicedTotal) +
                   QStringLiteral("元        已收现金：") + Trim(s.cashText) +
                   QStringLiteral("元        应收金额：") +
                   Format2(Val(s.invoicedTotal) - Val(s.cashText)) + QStringLiteral("元"));
    prn.NewLine();
  }

  prn.setCurrentX(kLeft);
  headingRow(prn);
  const double gap = prn.fields().lineGap;
  const double rowHeight = prn.TextHeight(QStringLiteral("XX的")) + 5 + kCellHeight + gap;
  int printed = 0;
  for (const PosSlipPrintLine& l : s.lines) {
    makeRoom(prn, rowHeight, true);
    rowOfCells(prn,
               {Trim(l.code), Trim(l.name), l.unit, fixed(l.quantity), fixed(l.invoicedPrice),
                fixed(l.invoicedAmount)},
               false);
    ++printed;
  }
  for (; printed < kMinimumRows; ++printed) {
    makeRoom(prn, rowHeight, true);
    rowOfCells(prn, QStringList(6, QString()), false);
  }

  // The total row, the signature row, the footer and the mark stay together.
  const double line = prn.TextHeight(QStringLiteral("AA"));
  const double closing = (prn.TextHeight(QStringLiteral("XX的")) + 5 + 18 + gap) +
                         (line + gap + 16) +
                         (prn.TextHeight(QStringLiteral("XX的")) + 5 + 120 + gap) + 4 * line;
  makeRoom(prn, closing, false);
  prn.BoxOut(QStringLiteral("合计(大写) "), 1600, QStringLiteral("C"), 18, QStringLiteral("1111"));
  prn.BoxOut(documents::CapitalAmount(s.invoicedTotal) + QStringLiteral("    小写：￥") +
                 Trim(s.invoicedTotal) + QStringLiteral("元"),
             8720, QStringLiteral("L"), 18, QStringLiteral("1111"));
  prn.NewLineBG(16);
  prn.setCurrentX(kLeft);
  prn.BoxOut(QStringLiteral("  制单：              送货人：             收货单位签收(盖章)："),
             10330, QStringLiteral("C"), 120, QStringLiteral("1111"));
  prn.NewLine();
  prn.NewLine();
  prn.setCurrentX(800);
  prn.setFontSize(9);
  prn.PrintPrint(QStringLiteral("   ") + s.footer);
  prn.NewLine();
  prn.setCurrentX(100);
  prn.PrintPrint(QStringLiteral("[Tamsworth软件]"));
}

bool printPosSlip(const PosSlipPrint& slip) {
  return printDocument(
      false, [&slip](PrnCls& prn) { drawPosSlip(prn, slip); }, PreviewMode::Modeless, slip.title);
}

}  // namespace counter
