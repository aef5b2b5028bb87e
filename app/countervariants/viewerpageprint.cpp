/*
 * Draws the viewer's page slip from top to bottom and hands that drawing to printDocument as a
 * callback. Each step goes on from the print position the one before it left, so the order of the
 * calls is the layout of the page. The values come from the PosSlipPrint passed in.
 */
#include "app/countervariants/viewerpageprint.h"

#include "app/counter/counterpayment.h"
#include "app/printing/printdocument.h"
#include "app/printing/prncls.h"
#include "platform/text/vb.h"

namespace countervariants {

using counter::posSlipFixed;
using kv::text::Trim;

namespace {
constexpr double kLeft = 400;
constexpr double kTop = 100;
constexpr int kMinimumRows = 12;
}  // namespace

void drawViewerSlip(PrnCls& prn, const counter::PosSlipPrint& s) {
  documents::DocumentPagePrint page(prn, kLeft, kTop, counter::posSlipColumns());
  page.title(s.company, QStringLiteral("商品销售单"), 10400, 60);
  page.textLine(QStringLiteral("日期：") + s.dateText);
  // Customer, telephone and number on one line.
  prn.setCurrentX(kLeft);
  // The height is kept and set again before the telephone and the number, because printing moves
  // the position; otherwise the three parts would not share a line.
  const double y = prn.CurrentY();
  prn.PrintPrint(QStringLiteral("客户：") + s.customer);
  prn.setCurrentX(4200);
  prn.setCurrentY(y);
  prn.PrintPrint(QStringLiteral("  电话：") + Trim(s.phone));
  prn.setCurrentX(8500);
  prn.setCurrentY(y);
  prn.PrintPrint(QStringLiteral("NO：") + s.number);
  prn.NewLine();
  prn.setCurrentX(kLeft);
  if (counter::partUnpaid(s.totalText, s.cashText))
    page.textLine(counter::posSlipPaymentLine(s.totalText, s.cashText, s.outstandingText));
  page.headingRow();

  std::vector<QStringList> rows;
  // Takes price and amount, not invoicedPrice and invoicedAmount, so the rows agree with totalText
  // in the closing. posSlipFixed turns a quantity of "2" into "2.00".
  for (const counter::PosSlipPrintLine& l : s.lines)
    rows.push_back({Trim(l.code), Trim(l.name), l.unit, posSlipFixed(l.quantity),
                    posSlipFixed(l.price), posSlipFixed(l.amount)});
  page.rows(rows, kMinimumRows);
  page.closing(
      {.amount = s.totalText,
       .amountWidth = 8740,
       .signatures = QStringLiteral("  制单：               发货人：              收货单位签收："),
       .signaturesWidth = 10360,
       .footer = QStringLiteral("   ") + s.footer});
}

bool printViewerSlip(const counter::PosSlipPrint& slip) {
  // trimmed drops the blank left at the end of the title when the slip has no number.
  return printDocument(
      false, [&slip](PrnCls& prn) { drawViewerSlip(prn, slip); }, PreviewMode::Modeless,
      QStringLiteral("商品销售单 %1").arg(slip.number).trimmed());
}

}  // namespace countervariants
