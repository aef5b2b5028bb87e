/*
 * Draws a stock document page by page through the shared page printer. drawStockDocument sets up
 * the columns, draws the head and the heading row, then the lines and the closing part. The same
 * head function serves the first page and the later ones. Whether issuing is set decides between
 * the transfer head and the single-warehouse head.
 */
#include "app/stockdocs/stockprint.h"

#include "app/documents/documentlines.h"
#include "app/documents/documentpageprint.h"
#include "app/printing/prncls.h"
#include "app/purchase/receiptprint.h"
#include "platform/text/vb.h"

namespace stockdocs {

using kv::text::Trim;

namespace {

constexpr double kTop = 288;       // first CurrentY of a page (0.2 inch)
constexpr double kTableX = 200;    // left edge of the table
constexpr double kNumberX = 8500;  // "NO：" on the last header line
constexpr int kMinimumRows = 12;   // line rows, empty ones filling up

// The widths add up to 11000. value() yields an empty caption when fewer than three figures are
// given, so a short list does not fail.
std::vector<documents::PageColumn> columns(const QStringList& figures) {
  return {{QStringLiteral("商品编码"), 1800, QStringLiteral("C")},
          {QStringLiteral("商品名称"), 4800, QStringLiteral("C")},
          {QStringLiteral("单位"), 800, QStringLiteral("C")},
          {figures.value(0), 1000, QStringLiteral("R")},
          {figures.value(1), 1200, QStringLiteral("R")},
          {figures.value(2), 1400, QStringLiteral("R")}};
}

// Title lines, date, warehouses and number: the head of every page.
void head(documents::DocumentPagePrint& page, const StockPrintData& d) {
  PrnCls& prn = page.prn();
  page.title(d.company, d.title, 10800, 30);
  prn.BoxOut(purchase::receiptDateLine(d.dateText), 10800, QStringLiteral("C"), 30,
             QStringLiteral("0000"));
  prn.NewLine();
  const QString number = QStringLiteral("NO：") + d.number;
  // The presence of the value counts, not its text: a transfer with a blank issuing box still gets
  // both warehouse captions.
  if (d.issuing) {
    page.textLine(QStringLiteral("出货仓库：") + Trim(*d.issuing) +
                  QStringLiteral("                                    收货仓库：") + d.warehouse);
    page.textPair(QStringLiteral("经手人：") + Trim(d.handler), kNumberX, number);
  } else {
    page.textPair(QStringLiteral("入货仓库：") + Trim(d.warehouse), kNumberX, number);
  }
}

}  // namespace

void drawStockDocument(PrnCls& prn, const StockPrintData& d) {
  documents::DocumentPagePrint page(prn, kTableX, kTop, columns(d.figureCaptions));
  head(page, d);
  page.headingRow();
  // Has to be set before the rows are drawn, since they may already run on to a second page.
  page.repeatHead([&] { head(page, d); });

  page.rows(documents::printedLines(d.rows), kMinimumRows);

  page.closing(documents::stockDocumentClosing(d.totalText));
}

}  // namespace stockdocs
