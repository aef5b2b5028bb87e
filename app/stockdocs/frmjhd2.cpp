/*
 * Binds the shared stock window to the stocktaking kind and runs its query as a modal dialog.
 */
#include "app/stockdocs/frmjhd2.h"

#include "app/purchase/frmjhdlq.h"
#include "app/stockdocs/stockkinds.h"

Frmjhd2::Frmjhd2(QWidget* parent) : StockWindow(stockdocs::stocktakingKind(), false, parent) {
  setObjectName(QStringLiteral("Frmjhd2"));
  load();
}

void Frmjhd2::openQuery() {
  Frmjhdlq query(nullptr, this);
  query.exec();
}
