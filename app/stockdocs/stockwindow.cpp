/*
 * Builds the header area of the stock windows and collects what their print needs. The constructor
 * first creates the boxes and warehouse lists, then places them in the grid, with one more row for
 * a transfer. issuing_ stays null for the other kinds, and the later methods go by that pointer to
 * tell a transfer. printBill reads the texts as they stand in the window.
 */
#include "app/stockdocs/stockwindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/documents/documentlines.h"
#include "app/masterdata/masterlists.h"
#include "app/printing/printdocument.h"
#include "app/shell/loginstate.h"
#include "app/stockdocs/stockprint.h"
#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/flexgrid.h"

namespace stockdocs {

using documents::HeaderField;

StockWindow::StockWindow(const documents::DocumentKind& kind, bool transfer, QWidget* parent)
    : documents::DocumentWindow(kind, parent), transfer_(transfer) {
  headerBox(0, HeaderField::Number, QStringLiteral("jhdh"));
  headerBox(1, HeaderField::Date, QStringLiteral("ddate"));
  // Box 2 changes its meaning with the kind: the handler of a transfer, otherwise the supplier
  // code, which is created but hidden further down.
  QLineEdit* third = transfer ? headerBox(2, HeaderField::Handler, QStringLiteral("cgr"))
                              : headerBox(2, HeaderField::SupplierCode, QStringLiteral("gxcode"));
  headerBox(3, HeaderField::Maker, QStringLiteral("makeer"));
  headerBox(4, HeaderField::Checker, QStringLiteral("shr"));

  if (transfer) {
    issuing_ = partyList(HeaderField::IssuingWarehouseName, QStringLiteral("Combo1_0"));
    receiving_ = partyList(HeaderField::WarehouseName, QStringLiteral("Combo1_1"));
  } else {
    // The object name Combo1_0 belongs to the receiving list here, but to the issuing list in a
    // transfer.
    receiving_ = partyList(HeaderField::WarehouseName, QStringLiteral("Combo1_0"));
  }

  addNumberDateRow(receiving_);
  QGridLayout* g = headerLayout();
  // Row 0 holds number and date. A transfer fills row 1 with issuing warehouse and handler, which
  // moves the package box to row 2.
  int packageRow = 1;
  if (transfer) {
    QPushButton* command3 = pickerButton(QStringLiteral("Command3"));
    connect(command3, &QPushButton::clicked, this, &StockWindow::pickHandler);
    g->addWidget(caption(QStringLiteral("出货仓库：")), 1, 0);
    g->addWidget(issuing_, 1, 1);
    g->addWidget(caption(QStringLiteral("经手人：")), 1, 2);
    g->addLayout(withButton(third, command3), 1, 3);
    packageRow = 2;
  } else {
    third->hide();  // the supplier code: nothing fills it
  }
  auto* checks = new QHBoxLayout;
  checks->addWidget(packageBox());
  checks->addStretch(1);
  g->addLayout(checks, packageRow, 0, 1, 6);
  for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);

  addMakerCheckerFooter();

  resize(760, 600);
}

QStringList StockWindow::warehouseCodes() const { return receiving_->codes(); }

QStringList StockWindow::issuingWarehouseCodes() const {
  return issuing_ ? issuing_->codes() : QStringList();
}

void StockWindow::fillLists() {
  const std::vector<masterdata::CodeRow> list = masterdata::warehouseList(*ls().maindb);
  for (kv::forms::CodeNameCombo* c : {issuing_, receiving_}) {
    // Without a transfer there is no issuing list, so its entry in the loop is null.
    if (!c) continue;
    c->addEntries(list);
    // Comes after the entries are added, so that filling the lists leaves no warehouse chosen.
    c->clearChoice();
  }
}

void StockWindow::printBill() {
  StockPrintData d;
  d.company = ls().curdw;
  d.title = kind().captions.printTitle;
  d.dateText = box(HeaderField::Date)->text();
  d.number = box(HeaderField::Number)->text();
  d.warehouse = receiving_->currentText();
  if (issuing_) {
    // Setting the optional, even to an empty text, is what makes the print use the transfer head.
    d.issuing = issuing_->currentText();
    d.handler = box(HeaderField::Handler)->text();
  }
  d.rows = lineTexts(1);
  d.totalText = totalsGrid()->textMatrix(0, documents::kColAmount);
  // An empty list keeps the default captions of StockPrintData.
  if (!figureCaptions_.isEmpty()) d.figureCaptions = figureCaptions_;
  printDocument(
      toPreview == 1, [&d](PrnCls& prn) { drawStockDocument(prn, d); }, PreviewMode::Modeless,
      QStringLiteral("%1 %2").arg(d.title, d.number).trimmed());
}

}  // namespace stockdocs
