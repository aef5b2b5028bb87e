#pragma once
// The quotation on paper and in a workbook: the print, 34 lines a page with the totals and the
// page line on every page, each page a print document of its own; and the workbook holding the
// company, the title, the customer, the lines grid and the totals.
#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class PrnCls;

namespace kv::wb {
class Workbook;
}

namespace sales {

struct QuotationSheet {
  QString company;                // curdw
  QString date;                   // the date box, yyyy-MM-dd
  QString customer;               // the customer box
  std::vector<QStringList> grid;  // the lines grid, heading row first, six cells a row
  QList<int> widths;              // the grid's column widths, twips
  QString totalQuantity;          // the totals row's cells 2 and 4
  QString totalAmount;
  QString footer;  // sfilter
};

// Draws page `page` of `pages` with the rows of that page (34, padded).
void drawQuotationPage(PrnCls& prn, const QuotationSheet& q, const std::vector<QStringList>& rows,
                       int page, int pages);
// Prints every page on the printer; false after a printer error (already shown).
bool printQuotation(const QuotationSheet& q);

// Cells (1,3) company, (2,3) "商品报价单", (3,1) "客户：" and the customer; the grid from row 4;
// the totals one row below it in columns 1, 3 and 5; the sheet columns as wide as the grid's.
void writeQuotationWorkbook(kv::wb::Workbook& book, const QuotationSheet& q,
                            const std::function<void(int)>& progress = {});

}  // namespace sales
