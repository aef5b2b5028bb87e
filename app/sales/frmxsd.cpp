/*
 * Fits the shared document window to the grid sales slip by laying out the header and overriding
 * the base class's hooks, while columns, checks and ledger rules come from gridSlipKind().
 * Customer and warehouse are party lists made by the base class. The sales method is a combo made
 * here, so showing, clearing and reading it are done in this class's own overrides. While no slip
 * is being entered, the lists and their pickers are disabled.
 */
#include "app/sales/frmxsd.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/counter/counterproducts.h"
#include "app/documents/documentlines.h"
#include "app/masterdata/masterlists.h"
#include "app/sales/customerpicker.h"
#include "app/sales/frmxsdlq.h"
#include "app/sales/gridslipkind.h"
#include "app/sales/gridslipprint.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/system/services.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

using documents::DocumentHeader;
using documents::HeaderField;
using documents::LineField;
using kv::forms::CodeNameCombo;
using kv::forms::kSystemTitle;
using kv::text::Trim;

Frmxsd::Frmxsd(QWidget* parent) : documents::DocumentWindow(sales::gridSlipKind(), parent) {
  setObjectName(QStringLiteral("Frmxsd"));

  QLineEdit* number = headerBox(0, HeaderField::Number, QStringLiteral("xsdh"));
  headerBox(1, HeaderField::Date, QStringLiteral("ddate"));
  headerBox(2, HeaderField::Maker, QStringLiteral("makeer"));
  headerBox(3, HeaderField::Checker, QStringLiteral("shr"));
  QLineEdit* memo = headerBox(4, HeaderField::Memo, QStringLiteral("memo"));
  QLineEdit* time = headerBox(5, HeaderField::Time, QStringLiteral("ttime"));

  // The combo made by hand below needs the same parent as the boxes that the base class made.
  QWidget* host = number->parentWidget();
  customer_ = partyList(HeaderField::CustomerName, QStringLiteral("Combo1_0"));
  warehouse_ = partyList(HeaderField::WarehouseName, QStringLiteral("Combo1_1"));
  method_ = new CodeNameCombo(host);
  headerCombo(method_, QStringLiteral("Combo2"));

  command2_ = addNumberDateRow(warehouse_, QStringLiteral("出货仓库："));
  command3_ = pickerButton(QStringLiteral("Command3"));
  connect(command3_, &QPushButton::clicked, this,
          [this] { sales::pickCustomerInto(customer_, this); });
  QGridLayout* g = headerLayout();
  g->addWidget(caption(QStringLiteral("客户：")), 1, 0);
  g->addLayout(withButton(customer_, command3_), 1, 1, 1, 3);
  g->addWidget(caption(QStringLiteral("销售方式：")), 1, 4);
  g->addWidget(method_, 1, 5);
  g->addWidget(caption(QStringLiteral("备注：")), 2, 0);
  g->addWidget(memo, 2, 1, 1, 3);
  g->addWidget(caption(QStringLiteral("制单时间：")), 2, 4);
  g->addWidget(time, 2, 5);
  for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);

  addMakerCheckerFooter();
  setEntering(false);

  resize(760, 600);
  // Loading comes last. Virtual calls made from here already reach this class's overrides, and
  // those use the combos and buttons without null tests.
  load();
}

QStringList Frmxsd::customerCodes() const { return customer_->codes(); }
QStringList Frmxsd::warehouseCodes() const { return warehouse_->codes(); }
QStringList Frmxsd::methodCodes() const { return method_->codes(); }

void Frmxsd::fillLists() {
  kv::db::Database& db = *ls().maindb;
  warehouse_->addEntries(masterdata::warehouseList(db));
  customer_->addEntries(masterdata::customerList(db));
  method_->addEntries(masterdata::salesMethodList(db));
  // Filling a list must not leave an entry looking chosen, so all three start without a choice.
  for (CodeNameCombo* c : {customer_, warehouse_, method_}) c->clearChoice();
}

void Frmxsd::showHeaderExtras(const kv::db::Recordset* current) {
  // Without a slip the sales method keeps what it showed.
  if (!current) return;
  // The slip's row is read for the method's name, not for a code, so the entry is shown by name.
  method_->showName(current->value(QStringLiteral("xsname")).toString());
}

// A new slip starts with the first sales method, if the list has one. The time is set here from
// the system clock and is not among the fields that gridSlipKind() lets the user edit.
void Frmxsd::clearHeaderForNew() {
  method_->clearChoice();
  if (method_->count() > 0) method_->setCurrentIndex(0);
  box(HeaderField::Time)
      ->setText(kv::sys::clock().now().time().toString(QStringLiteral("HH:mm:ss")));
}

void Frmxsd::entryStarted() { setEntering(true); }
void Frmxsd::entryEnded() { setEntering(false); }

void Frmxsd::setEntering(bool entering) {
  // The casts give the braced list one element type; with three different pointer types the loop
  // would not compile.
  for (QWidget* w : {static_cast<QWidget*>(customer_), static_cast<QWidget*>(warehouse_),
                     static_cast<QWidget*>(method_), static_cast<QWidget*>(command2_),
                     static_cast<QWidget*>(command3_)})
    w->setEnabled(entering);
}

DocumentHeader Frmxsd::readHeader() const {
  DocumentHeader h = DocumentWindow::readHeader();
  // The base class knows nothing of this combo, so without this line a slip would be saved without
  // its method. The text on view is taken, not the code.
  h.method = method_->currentText();
  return h;
}

// Runs for the quantity column, which gridSlipKind() names as the checked field. It returns
// nothing, so it can tell the user about a shortage but cannot itself refuse the number. The
// warehouse is examined first because stock is held per warehouse.
void Frmxsd::checkCell(int row, const QString& typed) {
  if (Trim(warehouse_->currentText()).isEmpty()) {
    kv::forms::ShowMsg(QStringLiteral("出货仓库没有录入!"));
    return;
  }
  bool listed = false;
  const QString warehouse = warehouse_->chosenCode(&listed);
  if (!listed) return;  // a warehouse typed that the list lacks has no stock to compare
  // The column is asked of the kind, not written as a number, so this still finds the code if the
  // grid layout changes.
  const QString product = Trim(linesGrid()->textMatrix(row, kind().lines.column(LineField::Code)));
  try {
    if (const auto warning = counter::CounterProducts(*ls().maindb)
                                 .stockWarning(warehouse, product, kv::text::Val(typed)))
      kv::forms::ShowMsg(*warning, kSystemTitle);
  } catch (const kv::db::Error&) {
    // A warning only: a stock that cannot be read warns of nothing.
  }
}

void Frmxsd::printBill() {
  // The flag is used up here: it skips this one call, and the next 打印 prints again.
  if (toPreview == 1) {  // 预览: the slip is printed on the port only
    toPreview = 0;
    return;
  }
  sales::GridSlipText slip;
  slip.number = box(HeaderField::Number)->text();
  slip.date = kv::text::readDate(box(HeaderField::Date)->text());
  // The slip carries a real date, not the text of the box, so an unreadable date stops the print
  // before anything is sent.
  if (!slip.date.isValid()) {
    kv::forms::ShowMsg(QStringLiteral("请输入正确的日期！"), kSystemTitle);
    return;
  }
  slip.time = box(HeaderField::Time)->text();
  slip.method = method_->currentText();
  slip.customer = customer_->currentText();
  slip.remark = box(HeaderField::Memo)->text();
  slip.maker = box(HeaderField::Maker)->text();
  const kv::forms::FlexGrid* lines = linesGrid();
  const documents::LineGrid& grid = kind().lines;
  // Row 0 is skipped, and each later row is passed on as six texts, an empty row included. Their
  // order is fixed by the inner list: code at 0, quantity at 3, amount at 5. PrintGridSlip gets no
  // field names, so a change of order here has to be matched there.
  for (int r = 1; r < lines->rows(); ++r) {
    QStringList cells;
    for (LineField f : {LineField::Code, LineField::Name, LineField::Unit, LineField::Quantity,
                        LineField::Price, LineField::Amount})
      cells << lines->textMatrix(r, grid.column(f));
    slip.lines.push_back(cells);
  }
  // The total is read from the totals grid, which uses the same column positions as the lines; it
  // is not added up again.
  slip.total = totalsGrid()->textMatrix(0, grid.column(LineField::Amount));
  QString message;
  if (!sales::PrintGridSlip(slip, &message)) kv::forms::ShowMsg(message, kSystemTitle);
}

void Frmxsd::openQuery() {
  // The window is passed twice, as the target that receives the pick and as the dialog's parent.
  // The result of exec() is not needed, since the query hands the slip over before it closes.
  Frmxsdlq query(this, this);
  query.exec();
}
