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

int Fpos::currentRow() const { return msfgd1_->row(); }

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
          text_[10]->clear();
        } else {
          text_[10]->setFocus();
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
          text_[10]->setFocus();
          text_[10]->clear();
          return;
        }
        break;
      }
    }

    // A warehouse box emptied by the selection of an empty row: the slip's warehouse.
    QString warehouseCode = text_[12]->property("Tag").toString();
    QString warehouseName = text_[12]->text();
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
    msfgd1_->setRow(row);
    showLineInBoxes(row);
    showTotals();
    if (text_[10]->hasFocus()) text_[10]->setSelection(0, 20);

    recentSalePrompt(row);
    warnStock(quantityForStock());
  } catch (const kv::db::Error& e) {
    reportDatabaseError(e);
  }
}

void Fpos::recentSalePrompt(int row) {
  if (!counter::offersRecentSale(mode_.recentSaleAlways ? 1 : ls().optscj, text_[8]->text()))
    return;
  const CounterLine* line = slip_.line(row);
  if (!line) return;
  const auto sale = products_->recentSale(line->code, Trim(text_[8]->text()));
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
  const double quantity = Val(text_[11]->text());
  const CounterLine* line = slip_.line(currentRow());
  if (check3_->isChecked() && line) return line->packSize() * quantity;
  return quantity;
}

void Fpos::warnStock(double quantity) {
  const QString code = Trim(text_[10]->text());
  if (code.isEmpty()) return;
  const auto warning =
      products_->stockWarning(Trim(text_[12]->property("Tag").toString()), code, quantity);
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
  if (r.priceBox) text_[16]->setText(*r.priceBox);
  if (r.listPriceBox) text_[23]->setText(*r.listPriceBox);
  filling_ = false;
  return true;
}

void Fpos::quantityEnter() {
  const QString typed = text_[11]->text();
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
  moveOn(text_[11]);
}

void Fpos::warehouseKey(int key) {
  if (!slip_.editable()) return;
  if (key == Qt::Key_F3) {
    pickWarehouse();
    text_[12]->setFocus();
    return;
  }
  if (Trim(text_[10]->text()).isEmpty()) return;
  try {
    warnStock(quantityForStock());
  } catch (const kv::db::Error& e) {
    reportDatabaseError(e);
  }
  text_[10]->setFocus();
}

void Fpos::priceLeft(int row, const QString& text) { applyEdit(slip_.setPrice(row, text), row); }

void Fpos::discountEnter() {
  const int row = currentRow();
  if (applyEdit(slip_.setDiscount(row, text_[17]->text()), row)) moveOn(text_[17]);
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
  const bool toPackages = check3_->isChecked();
  bool applied = false;
  try {
    if (const auto product = products_->byCode(Trim(text_[10]->text()))) {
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
  const QSignalBlocker block(check3_);
  check3_->setChecked(line && line->isByPackage());
}

void Fpos::cashEnter() {
  if (!slip_.editable()) {
    moveOn(text_[14]);
    return;
  }
  readHeader();
  const counter::PaymentOutcome out = slip_.settleCash();
  if (out.status == counter::PaymentOutcome::Status::Refused) {
    if (out.refusal) ShowMsg(out.refusal->message, out.refusal->title);
    return;
  }
  filling_ = true;
  text_[15]->setText(slip_.header.outstanding);
  filling_ = false;
  moveOn(text_[14]);
}
