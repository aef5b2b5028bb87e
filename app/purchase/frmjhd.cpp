/*
 * Builds the header of the receipt window on the shared document window and adds what this kind of
 * document has of its own: three combos and a paid mark. The constructor creates the widgets, lays
 * them out and calls load() last. The overrides then carry the method and the paid mark between
 * the current header row, the widgets and the DocumentHeader. Printing copies the texts shown on
 * screen into a plain struct, so it does not read the stored receipt.
 */
#include "app/purchase/frmjhd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/documents/documentlines.h"
#include "app/masterdata/listpickers.h"
#include "app/masterdata/masterlists.h"
#include "app/printing/printdocument.h"
#include "app/purchase/frmjhdlq.h"
#include "app/purchase/purchasekind.h"
#include "app/purchase/receiptprint.h"
#include "app/shell/frmdate.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

using documents::DocumentHeader;
using documents::HeaderField;
using kv::text::Trim;

Frmjhd::Frmjhd(QWidget* parent) : documents::DocumentWindow(purchase::purchaseKind(), parent) {
  setObjectName(QStringLiteral("Frmjhd"));

  QLineEdit* number = headerBox(0, HeaderField::Number, QStringLiteral("jhdh"));
  headerBox(1, HeaderField::Date, QStringLiteral("ddate"));
  QLineEdit* handler = headerBox(2, HeaderField::Handler, QStringLiteral("cgr"));
  headerBox(3, HeaderField::Maker, QStringLiteral("makeer"));
  headerBox(4, HeaderField::Checker, QStringLiteral("shr"));

  // Widgets made here take the number box's parent, so they share one container with the boxes the
  // base class makes.
  QWidget* host = number->parentWidget();
  supplier_ = partyList(HeaderField::SupplierName, QStringLiteral("Combo1_0"));
  warehouse_ = partyList(HeaderField::WarehouseName, QStringLiteral("Combo1_1"));
  method_ = new QComboBox(host);
  method_->setEditable(true);
  // Text typed into the combo stays out of its list; without this Enter would add it as an item.
  method_->setInsertPolicy(QComboBox::NoInsert);
  headerCombo(method_, QStringLiteral("Combo1_2"));
  combo1_[0] = supplier_;
  combo1_[1] = warehouse_;
  combo1_[2] = method_;
  check2_ = kv::forms::named<QCheckBox>(host, QStringLiteral("Check2"), QStringLiteral("已付款"));
  // Stays disabled until entryStarted() enables it.
  check2_->setEnabled(false);

  addNumberDateRow(combo1_[1]);
  QPushButton* command3 = pickerButton(QStringLiteral("Command3"));
  connect(command3, &QPushButton::clicked, this, &Frmjhd::pickHandler);
  QGridLayout* g = headerLayout();
  g->addWidget(caption(QStringLiteral("供应商：")), 1, 0);
  g->addWidget(combo1_[0], 1, 1, 1, 3);
  g->addWidget(caption(QStringLiteral("经手人：")), 1, 4);
  g->addLayout(withButton(handler, command3), 1, 5);
  g->addWidget(caption(QStringLiteral("进货方式：")), 2, 0);
  g->addWidget(combo1_[2], 2, 1);
  auto* checks = new QHBoxLayout;
  checks->addWidget(packageBox());
  checks->addSpacing(12);
  checks->addWidget(check2_);
  checks->addStretch(1);
  g->addLayout(checks, 2, 2, 1, 4);
  for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);

  addMakerCheckerFooter();

  resize(760, 600);
  // Comes last because fillLists() and showHeaderExtras() use the combos and the check box without
  // a null test.
  load();
}

QStringList Frmjhd::supplierCodes() const { return supplier_->codes(); }

QStringList Frmjhd::warehouseCodes() const { return warehouse_->codes(); }

void Frmjhd::fillLists() {
  kv::db::Database& db = *ls().maindb;
  warehouse_->addEntries(masterdata::warehouseList(db));
  supplier_->addEntries(masterdata::supplierList(db));
  method_->addItems(masterdata::salesMethodNames(db));
  // Qt makes the first item current when an empty combo is filled. Without this reset the window
  // would show a supplier, warehouse and method that nobody chose.
  for (QComboBox* c : combo1_) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
}

// Without a current row the paid mark and the method keep what they show.
void Frmjhd::showHeaderExtras(const kv::db::Recordset* current) {
  if (!current) return;
  check2_->setChecked(current->value(QStringLiteral("fk")).toBool());
  method_->setEditText(current->value(QStringLiteral("xsname")).toString());
}

void Frmjhd::entryStarted() { check2_->setEnabled(true); }

// The base reads the header first; the method and the paid mark are then set from this window's
// own widgets.
DocumentHeader Frmjhd::readHeader() const {
  DocumentHeader h = DocumentWindow::readHeader();
  h.method = method_->currentText();
  h.paidInFull = check2_->isChecked();
  return h;
}

void Frmjhd::printBill() {
  purchase::ReceiptPrintData d;
  d.company = ls().curdw;
  d.dateText = box(HeaderField::Date)->text();
  d.supplier = combo1_[0]->currentText();
  d.number = box(HeaderField::Number)->text();
  d.rows = lineTexts(1);
  d.totalText = totalsGrid()->textMatrix(0, documents::kColAmount);
  // The lambda holds d by reference, so drawing has to be over before this method returns; the
  // preview is therefore modal. trimmed() drops the trailing blank of the job title when the
  // number is empty.
  printDocument(
      toPreview == 1, [&d](PrnCls& prn) { purchase::drawReceipt(prn, d); }, PreviewMode::Modal,
      QStringLiteral("%1 %2").arg(kind().captions.printTitle, d.number).trimmed());
}

// This window is both target and parent, so a pick lands here and not in the default instance.
// exec() returns once the dialog has closed, which lets it live on the stack.
void Frmjhd::openQuery() {
  Frmjhdlq query(this, this);
  query.exec();
}
