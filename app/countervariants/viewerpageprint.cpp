#include "app/countervariants/viewerpageprint.h"

#include <cmath>

#include "app/printing/printdocument.h"
#include "app/printing/prncls.h"
#include "platform/text/vb.h"

namespace countervariants {

using counter::posSlipFixed;
using kv::text::Trim;
using kv::text::Val;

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
  if (std::fabs(Val(s.totalText)) > std::fabs(Val(s.cashText)))
    page.textLine(QStringLiteral("销售金额：") + Trim(s.totalText) +
                  QStringLiteral("元        已收现金：") + Trim(s.cashText) +
                  QStringLiteral("元        应收金额：") + Trim(s.outstandingText) +
                  QStringLiteral("元"));
  page.headingRow();

  std::vector<QStringList> rows;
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
  return printDocument(
      false, [&slip](PrnCls& prn) { drawViewerSlip(prn, slip); }, PreviewMode::Modeless,
      QStringLiteral("商品销售单 %1").arg(slip.number).trimmed());
}

}  // namespace countervariants
