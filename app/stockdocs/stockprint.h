#pragma once
// The printed stock adjustment documents (opening stock, stocktaking, transfer): company and
// title, the date line, the warehouse (both warehouses and the handler for a transfer) and the
// number, a boxed table of the lines filled up to 12 rows, the total in capital numerals and in
// figures, the signature row and the maker's mark. Lines that do not fit a page continue on the
// next one under the heading row repeated.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class PrnCls;

namespace stockdocs {

// What the print reads from the document window.
struct StockPrintData {
  QString company;    // curdw
  QString title;      // "商品初始化", "商品盘点", "商品调拔单"
  QString dateText;   // the date box
  QString number;     // the number box
  QString warehouse;  // the receiving warehouse box (入货仓库 / 收货仓库)
  // A transfer: the issuing warehouse box and the handler box.
  std::optional<QString> issuing;
  QString handler;
  // Captions of the quantity, price and amount columns.
  QStringList figureCaptions = {QStringLiteral("数量"), QStringLiteral("单价"),
                                QStringLiteral("金额")};
  std::vector<QStringList> rows;  // lines grid rows 1 to the last, cells of columns 0 to 9
  QString totalText;              // totals row, column 6
};

// Draws the document with prn, already started on its target.
void drawStockDocument(PrnCls& prn, const StockPrintData& d);

}  // namespace stockdocs
