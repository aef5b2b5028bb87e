/*
 * Sets up the shared StockWindow for opening stock, gives it print captions, then loads it.
 */
#include "app/stockdocs/frmjhd1.h"

#include "app/stockdocs/stockkinds.h"

Frmjhd1::Frmjhd1(QWidget* parent) : StockWindow(stockdocs::openingStockKind(), false, parent) {
  setObjectName(QStringLiteral("Frmjhd1"));
  setPrintCaptions(
      {QStringLiteral("期初数量"), QStringLiteral("期初单价"), QStringLiteral("期初金额")});
  load();
}
