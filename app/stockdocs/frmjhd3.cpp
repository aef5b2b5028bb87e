/*
 * Binds the shared stock window to the transfer kind; its modal query gets this window as target.
 */
#include "app/stockdocs/frmjhd3.h"

#include "app/stockdocs/frmjhd3lq.h"
#include "app/stockdocs/stockkinds.h"

Frmjhd3::Frmjhd3(QWidget* parent) : StockWindow(stockdocs::transferKind(), true, parent) {
  setObjectName(QStringLiteral("Frmjhd3"));
  load();
}

void Frmjhd3::openQuery() {
  Frmjhd3lq query(this, this);
  query.exec();
}
