// Product entry at the counter and the edits of a line through the entry boxes.
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/counter/counterproducts.h"
#include "app/counter/fpos.h"
#include "app/counter/frmre.h"
#include "app/masterdata/frmsel1.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/text/vb.h"

using counter::CounterLine;
using counter::CounterProduct;
using counter::EditResult;
using kv::forms::kSystemTitle;
using kv::forms::ShowMsg;
using kv::text::IsNumeric;
using kv::text::Trim;
using kv::text::Val;

namespace {

const QString kErrorTitle = QStringLiteral("错误信息");

void reportDatabaseError(const kv::db::Error& e) {
  ShowMsg(QStringLiteral("读取数据出现错误：") + e.text(), kErrorTitle);
}

}  // namespace

int Fpos::currentRow() const { return linesGrid_->row(); }

void Fpos::productEntry(const QString& typed) {
  const QString text = Trim(typed);
  if (!slip_.editable()) return;
  // An empty code is no entry, but where Enter asks for one it is reported like a wrong one.
  if (text.isEmpty() && !mode_.entryOnEnter) return;
  try {
    std::optional<CounterProduct> product;
    counter::ProductLookup found;
    if (mode_.entryByName) {
      found = products_->lookup(text);
    } else if (auto p = products_->byCode(text)) {
      found.kind = counter::ProductLookup::Kind::One;
      found.hits.push_back(*p);
    }
    switch (found.kind) {
      case counter::ProductLookup::Kind::None:
        ShowMsg(mode_.productMissMessage, kSystemTitle);
        if (mode_.missEmptiesCode) {
          box_.productCode->clear();
        } else {
          box_.productCode->setFocus();
        }
        return;
      case counter::ProductLookup::Kind::One:
        product = found.hits.front();
        break;
      case counter::ProductLookup::Kind::Several: {
        std::vector<masterdata::ProductCandidate> candidates;
        for (const CounterProduct& p : found.hits) candidates.push_back({p.name, p.unit});
        ls().selbm.clear();
        ShowProductChooser(candidates, nullptr, -1, this);
        if (!ls().selbm.isEmpty()) product = products_->byName(ls().selbm);
        if (!product) {
          ShowMsg(counter::kProductNotFound, kSystemTitle);
          box_.productCode->setFocus();
          box_.productCode->clear();
          return;
        }
        break;
      }
    }

    // A warehouse box emptied by the selection of an empty row: the slip's warehouse.
    QString warehouseCode = box_.warehouse->property("Tag").toString();
    QString warehouseName = box_.warehouse->text();
    if (Trim(warehouseCode).isEmpty()) {
      warehouseCode = slip_.header.warehouseCode;
      warehouseName = slip_.header.warehouseName;
    }
    const CounterLine line = counter::lineFromProduct(*product, warehouseCode, warehouseName);
    // Where Enter takes the code, the product replaces the line it was typed over.
    const int current = currentRow();
    const int row = mode_.entryOnEnter && slip_.line(current) ? slip_.replaceLine(current, line)
                                                              : slip_.appendLine(line);
    if (row == 0) return;
    codeChanged_ = false;
    if (slip_.trackChanges) {
      setButton(kSave, true);
      setButton(kCancel, true);
    }
    showLine(row);
    linesGrid_->setRow(row);
    showLineInBoxes(row);
    showTotals();
    if (box_.productCode->hasFocus()) box_.productCode->setSelection(0, 20);

    recentSalePrompt(row);
    warnStock(quantityForStock());
  } catch (const kv::db::Error& e) {
    reportDatabaseError(e);
  }
}

void Fpos::recentSalePrompt(int row) {
  if (!counter::offersRecentSale(mode_.recentSaleAlways ? 1 : ls().optscj,
                                 box_.customerName->text()))
    return;
  const CounterLine* line = slip_.line(row);
  if (!line) return;
  const auto sale = products_->recentSale(line->code, Trim(box_.customerName->text()));
  if (!sale) return;
  ls().usescj = 0;
  Frmre prompt(sale->promptRow(), this);
  prompt.exec();
  if (ls().usescj != 1) return;
  if (!slip_.setRecentSale(row, *sale).applied()) return;
  showLine(row);
  showLineInBoxes(row);
  showTotals();
}

double Fpos::quantityForStock() const {
  const double quantity = Val(box_.quantity->text());
  const CounterLine* line = slip_.line(currentRow());
  if (packageCheck_->isChecked() && line) return line->packSize() * quantity;
  return quantity;
}

void Fpos::warnStock(double quantity) {
  const QString code = Trim(box_.productCode->text());
  if (code.isEmpty()) return;
  const auto warning =
      products_->stockWarning(Trim(box_.warehouse->property("Tag").toString()), code, quantity);
  if (warning) ShowMsg(*warning, kSystemTitle);
}

bool Fpos::applyEdit(const EditResult& r, int row) {
  switch (r.status) {
    case EditResult::Status::Ignored:
      return true;
    case EditResult::Status::Refused: {
      ShowMsg(r.message, r.title);
      // The line is unchanged: its boxes show it again, ready to be typed over (when another
      // line was chosen meanwhile, they show that one already).
      if (row == currentRow()) showLineInBoxes(row);
      if (auto* focused = qobject_cast<QLineEdit*>(focusWidget())) focused->selectAll();
      return false;
    }
    case EditResult::Status::Applied:
      break;
  }
  showLine(row);
  showTotals();
  if (slip_.trackChanges && r.changed) {
    // Any change of a loaded slip may be saved; a value written again is no change.
    setButton(kSave, true);
    setButton(kCancel, true);
  }
  // A box left by a click on another line was edited for the line left: the boxes now show the
  // line clicked, whose prices they keep.
  if (row != currentRow()) return true;
  filling_ = true;
  if (r.priceBox) box_.price->setText(*r.priceBox);
  if (r.listPriceBox) box_.listPrice->setText(*r.listPriceBox);
  filling_ = false;
  return true;
}

void Fpos::quantityEnter() {
  const QString typed = box_.quantity->text();
  try {
    // The stock is checked whatever the state of the slip, in base units on a package line.
    if (IsNumeric(typed)) warnStock(quantityForStock());
  } catch (const kv::db::Error& e) {
    reportDatabaseError(e);
  }
  if (slip_.editable()) {
    const int row = currentRow();
    if (!applyEdit(slip_.setQuantity(row, typed), row)) return;
  }
  moveOn(box_.quantity);
}

void Fpos::warehouseKey(int key) {
  if (!slip_.editable()) return;
  if (key == Qt::Key_F3) {
    pickWarehouse();
    box_.warehouse->setFocus();
    return;
  }
  if (Trim(box_.productCode->text()).isEmpty()) return;
  try {
    warnStock(quantityForStock());
  } catch (const kv::db::Error& e) {
    reportDatabaseError(e);
  }
  box_.productCode->setFocus();
}

void Fpos::priceLeft(int row, const QString& text) { applyEdit(slip_.setPrice(row, text), row); }

void Fpos::discountEnter() {
  const int row = currentRow();
  if (applyEdit(slip_.setDiscount(row, box_.discount->text()), row)) moveOn(box_.discount);
}

void Fpos::discountLeft(int row, const QString& text) {
  applyEdit(slip_.setDiscount(row, text), row);
}

bool Fpos::invoicedPriceEdit(int row, const QString& text) {
  return applyEdit(slip_.setInvoicedPrice(row, text), row);
}

bool Fpos::listPriceEdit(int row, const QString& text) {
  return applyEdit(slip_.setListPrice(row, text), row);
}

void Fpos::packageClicked() {
  const int row = currentRow();
  const bool toPackages = packageCheck_->isChecked();
  bool applied = false;
  try {
    if (const auto product = products_->byCode(Trim(box_.productCode->text()))) {
      const EditResult r = slip_.setPackage(row, product->packagePrices(), toPackages);
      applied = r.status == EditResult::Status::Applied && applyEdit(r, row);
      if (r.status == EditResult::Status::Refused) applyEdit(r, row);
    }
  } catch (const kv::db::Error& e) {
    reportDatabaseError(e);
  }
  if (applied) return;
  // Nothing changed: the box shows the line's state again.
  const CounterLine* line = slip_.line(row);
  const QSignalBlocker block(packageCheck_);
  packageCheck_->setChecked(line && line->isByPackage());
}

void Fpos::cashEnter() {
  if (!slip_.editable()) {
    moveOn(box_.cash);
    return;
  }
  readHeader();
  const counter::PaymentOutcome out = slip_.settleCash();
  if (out.status == counter::PaymentOutcome::Status::Refused) {
    if (out.refusal) ShowMsg(out.refusal->message, out.refusal->title);
    return;
  }
  filling_ = true;
  box_.outstanding->setText(slip_.header.outstanding);
  filling_ = false;
  moveOn(box_.cash);
}
