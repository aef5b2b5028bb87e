#include "app/purchase/receiptprint.h"

#include <QDate>

#include "app/documents/capitalnumerals.h"
#include "app/documents/documentlines.h"
#include "app/printing/prncls.h"
#include "platform/text/vb.h"

namespace purchase {

using kv::text::Format2;
using kv::text::Trim;
using kv::text::Val;

namespace {

constexpr double kTop = 288;     // first CurrentY of a page (0.2 inch)
constexpr double kTableX = 200;  // left edge of the table
constexpr double kCellHeight = 30;
constexpr int kMinimumRows = 12;  // line rows, empty ones filling up

struct Column {
  const char* heading;
  double width;
  const char* align;  // of the line cells; headings are centred
};
const Column kColumns[] = {
    {"商品编码", 1800, "C"}, {"商品名称", 4800, "C"}, {"单位", 800, "C"},
    {"数量", 1000, "R"},     {"单价", 1200, "R"},     {"金额", 1400, "R"},
};

void rowOfCells(PrnCls& prn, const QStringList& texts, bool heading) {
  for (int i = 0; i < 6; ++i) {
    const Column& c = kColumns[i];
    prn.BoxOut(texts.value(i), c.width,
               heading ? QStringLiteral("C") : QString::fromLatin1(c.align), kCellHeight,
               QStringLiteral("1111"));
  }
  prn.NewLineBG(kCellHeight);
  prn.setCurrentX(kTableX);
}

// Title lines, date, supplier and number, and the table's heading row.
void heading(PrnCls& prn, const ReceiptPrintData& d) {
  prn.setFontName(QStringLiteral("宋体"));
  prn.setCurrentY(kTop);
  prn.setFontBold(true);
  prn.setFontSize(18);
  prn.BoxOut(d.company, 10800, QStringLiteral("C"), kCellHeight, QStringLiteral("0000"));
  prn.NewLineBG(kCellHeight);
  prn.setFontBold(true);
  prn.setFontSize(18);
  prn.BoxOut(QStringLiteral("商品进货单"), 10800, QStringLiteral("C"), kCellHeight,
             QStringLiteral("0000"));
  prn.NewLineBG(kCellHeight);
  prn.setFontSize(14);
  prn.setFontBold(false);
  prn.BoxOut(receiptDateLine(d.dateText), 10800, QStringLiteral("C"), kCellHeight,
             QStringLiteral("0000"));
  prn.NewLine();
  prn.setCurrentX(kTableX);
  const double y = prn.CurrentY();
  prn.PrintPrint(QStringLiteral("供应商名称：") + Trim(d.supplier));
  prn.setCurrentX(8500);
  prn.setCurrentY(y);
  prn.PrintPrint(QStringLiteral("NO：") + d.number);
  prn.NewLine();
  prn.setCurrentX(kTableX);
  QStringList headings;
  for (const Column& c : kColumns) headings << QString::fromUtf8(c.heading);
  rowOfCells(prn, headings, true);
}

// Starts a new page with the heading when `height` more twips do not fit on this one.
void makeRoom(PrnCls& prn, const ReceiptPrintData& d, double height) {
  if (prn.CurrentY() + height <= prn.PaperHeight() - kTop) return;
  prn.NewPage();
  heading(prn, d);
}

}  // namespace

QString receiptDateLine(const QString& dateText) {
  const QString t = Trim(dateText);
  QDate date = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
  if (!date.isValid()) date = QDate::fromString(t, QStringLiteral("yyyy-M-d"));
  if (!date.isValid()) return QStringLiteral(" ") + t;
  return QStringLiteral(" %1年 %2月 %3日 ").arg(date.year()).arg(date.month()).arg(date.day());
}

void drawReceipt(PrnCls& prn, const ReceiptPrintData& d) {
  heading(prn, d);
  const double gap = prn.fields().lineGap;
  const double rowHeight = prn.TextHeight(QStringLiteral("XX的")) + 5 + kCellHeight + gap;

  int printed = 0;
  for (const QStringList& cells : d.rows) {
    const QString code = Trim(cells.value(documents::kColCode));
    if (code.isEmpty()) continue;
    makeRoom(prn, d, rowHeight);
    rowOfCells(
        prn,
        {code, Trim(cells.value(documents::kColName)), Trim(cells.value(documents::kColUnit)),
         Format2(Val(cells.value(documents::kColQuantity))),
         Format2(Val(cells.value(documents::kColPrice))),
         Format2(Val(cells.value(documents::kColAmount)))},
        false);
    ++printed;
  }
  for (; printed < kMinimumRows; ++printed) {
    makeRoom(prn, d, rowHeight);
    rowOfCells(prn, QStringList(6, QString()), false);
  }

  // The total row, the signature row and the mark stay together.
  const double line = prn.TextHeight(QStringLiteral("AA"));
  const double closing = (prn.TextHeight(QStringLiteral("XX的")) + 5 + 18 + gap) +
                         (line + gap + 16) +
                         (prn.TextHeight(QStringLiteral("XX的")) + 5 + 120 + gap) + 3 * line;
  makeRoom(prn, d, closing);
  prn.BoxOut(QStringLiteral("合计(大写) "), 1600, QStringLiteral("C"), 18, QStringLiteral("1111"));
  prn.BoxOut(documents::CapitalAmount(d.totalText) + QStringLiteral("    小写：￥") +
                 Trim(d.totalText) + QStringLiteral("元"),
             9400, QStringLiteral("L"), 18, QStringLiteral("1111"));
  prn.NewLineBG(16);
  prn.setCurrentX(kTableX);
  prn.BoxOut(QStringLiteral("  制单：               收货人：              收货单位签收："), 11000,
             QStringLiteral("C"), 120, QStringLiteral("1111"));
  prn.NewLine();
  prn.NewLine();
  prn.setFontSize(9);
  prn.NewLine();
  prn.setCurrentX(100);
  prn.PrintPrint(QStringLiteral("[Tamsworth软件]"));
}

}  // namespace purchase
