/*
 * Draws the receipt page by page through DocumentPagePrint, working in twips. drawReceipt() draws
 * the head and the heading row of the first page itself, registers the head for the following
 * pages, and only then sends the rows, which may run over a page end. The closing part with the
 * total follows the last row.
 */
#include "app/purchase/receiptprint.h"

#include <QDate>

#include "app/documents/documentlines.h"
#include "app/documents/documentpageprint.h"
#include "app/printing/prncls.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace purchase {

using kv::text::Trim;

namespace {

constexpr double kTop = 288;      // first CurrentY of a page (0.2 inch)
constexpr double kTableX = 200;   // left edge of the table
constexpr int kMinimumRows = 12;  // line rows, empty ones filling up

// The widths add up to 11000 twips; from the left edge at 200 the table reaches to 11200.
std::vector<documents::PageColumn> columns() {
  return {{QStringLiteral("商品编码"), 1800, QStringLiteral("C")},
          {QStringLiteral("商品名称"), 4800, QStringLiteral("C")},
          {QStringLiteral("单位"), 800, QStringLiteral("C")},
          {QStringLiteral("数量"), 1000, QStringLiteral("R")},
          {QStringLiteral("单价"), 1200, QStringLiteral("R")},
          {QStringLiteral("金额"), 1400, QStringLiteral("R")}};
}

// Title lines, date, supplier and number: the head of every page.
void head(documents::DocumentPagePrint& page, const ReceiptPrintData& d) {
  PrnCls& prn = page.prn();
  page.title(d.company, QStringLiteral("商品进货单"), 10800, 30);
  prn.BoxOut(receiptDateLine(d.dateText), 10800, QStringLiteral("C"), 30, QStringLiteral("0000"));
  prn.NewLine();
  page.textPair(QStringLiteral("供应商名称：") + Trim(d.supplier), 8500,
                QStringLiteral("NO：") + d.number);
}

}  // namespace

QString receiptDateLine(const QString& dateText) {
  const QString t = Trim(dateText);
  const QDate date = kv::text::readDate(t);
  // An empty text gives a single blank, so the date line is still printed.
  if (!date.isValid()) return QStringLiteral(" ") + t;
  return QStringLiteral(" %1年 %2月 %3日 ").arg(date.year()).arg(date.month()).arg(date.day());
}

void drawReceipt(PrnCls& prn, const ReceiptPrintData& d) {
  documents::DocumentPagePrint page(prn, kTableX, kTop, columns());
  head(page, d);
  page.headingRow();
  // Has to be set before rows(), which can start new pages. The lambda's references stay valid
  // because the drawing ends within this function.
  page.repeatHead([&] { head(page, d); });

  page.rows(documents::printedLines(d.rows), kMinimumRows);

  page.closing(documents::stockDocumentClosing(d.totalText));
}

}  // namespace purchase
