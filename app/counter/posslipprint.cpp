/*
 * Lays out the counter's page slip and sends it to printing. printPosSlip hands printDocument a
 * function that calls drawPosSlip, which draws from top to bottom: title, customer data, payment
 * line where needed, item table and closing. The order of the calls is the order on the page.
 */
#include "app/counter/posslipprint.h"

#include <QStringList>

#include "app/counter/counterpayment.h"
#include "app/documents/documentpageprint.h"
#include "app/printing/printdocument.h"
#include "app/printing/prncls.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::Format2;
using kv::text::IsNumeric;
using kv::text::Trim;
using kv::text::Val;

namespace {

constexpr double kLeft = 400;     // left edge of the texts and of the table
constexpr double kTop = 100;      // first CurrentY of a page, and the room kept at its foot
constexpr int kMinimumRows = 12;  // item rows, empty ones filling up

}  // namespace

// The widths add up to 10300. drawPosSlip fills its cells by position, so a column moved here must
// be moved there too.
std::vector<documents::PageColumn> posSlipColumns() {
  return {{QStringLiteral("商品编码"), 1200, QStringLiteral("C")},
          {QStringLiteral("商品名称"), 4800, QStringLiteral("L")},
          {QStringLiteral("单位"), 800, QStringLiteral("C")},
          {QStringLiteral("数量"), 900, QStringLiteral("R")},
          {QStringLiteral("单价"), 1200, QStringLiteral("R")},
          {QStringLiteral("金额"), 1400, QStringLiteral("R")}};
}

// Empty text is returned before Val can turn it into a zero, and text that is no number is printed
// as it is, only trimmed.
QString posSlipFixed(const QString& value) {
  const QString t = Trim(value);
  if (t.isEmpty() || !IsNumeric(t)) return t;
  return Format2(Val(t));
}

QString posSlipPaymentLine(const QString& sold, const QString& cash, const QString& unpaid) {
  return QStringLiteral("销售金额：") + Trim(sold) + QStringLiteral("元        已收现金：") +
         Trim(cash) + QStringLiteral("元        应收金额：") + Trim(unpaid) + QStringLiteral("元");
}

void drawPosSlip(PrnCls& prn, const PosSlipPrint& s) {
  documents::DocumentPagePrint page(prn, kLeft, kTop, posSlipColumns());
  page.title(s.company, s.title, 10400, 60);
  page.textLine(QStringLiteral("日期：") + s.dateText);
  page.textPair(QStringLiteral("客户：") + s.customer, 4200,
                QStringLiteral("  电话：") + Trim(s.phone));
  page.textPair(QStringLiteral("地址：") + Trim(s.address), 8500,
                QStringLiteral("NO：") + s.number);
  // Printed only for a slip paid in part. The rest is worked out from the invoiced total: 500
  // invoiced and 200 in cash leave 300.
  if (partUnpaid(s.totalText, s.cashText))
    page.textLine(posSlipPaymentLine(s.invoicedTotal, s.cashText,
                                     Format2(Val(s.invoicedTotal) - Val(s.cashText))));
  page.headingRow();

  std::vector<QStringList> rows;
  // Six cells in the order of posSlipColumns, with the invoiced price and amount.
  for (const PosSlipPrintLine& l : s.lines)
    rows.push_back({Trim(l.code), Trim(l.name), l.unit, posSlipFixed(l.quantity),
                    posSlipFixed(l.invoicedPrice), posSlipFixed(l.invoicedAmount)});
  // A slip of 3 lines gets 9 empty rows, so short slips keep the same table height.
  page.rows(rows, kMinimumRows);

  page.closing({.amount = s.invoicedTotal,
                .amountWidth = 8720,
                .signatures = QStringLiteral(
                    "  制单：              送货人：             收货单位签收(盖章)："),
                .signaturesWidth = 10330,
                .footer = QStringLiteral("   ") + s.footer});
}

bool printPosSlip(const PosSlipPrint& slip) {
  // Both values are filled in at once, so a percent sign in the title is not taken for a
  // placeholder. Trimming removes the blank left at the end when the slip has no number.
  return printDocument(
      false, [&slip](PrnCls& prn) { drawPosSlip(prn, slip); }, PreviewMode::Modeless,
      QStringLiteral("%1 %2").arg(slip.title, slip.number).trimmed());
}

}  // namespace counter
