/*
 * Keeps the slip's lines, header and state flags consistent while a sale is entered. Single-value
 * line edits go through editLine, which works on a copy and stores it when the edit applies;
 * changes to the line store end in RecalcPosTotals, so the header totals follow the lines.
 * editable() guards entry and edits, while setLines and the lifecycle methods work without it
 * because they are what sets up or closes a slip.
 */
#include "app/counter/counterslip.h"

#include "app/counter/counterproducts.h"
#include "platform/text/titles.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::Format2;
using kv::text::ToCents;
using kv::text::Trim;
using kv::text::Val;

// Rows count from 1 and the vector from 0: row 1 is element 0, and row 0 or a row past the last
// line gives nullptr.
const CounterLine* CounterSlip::line(int row) const {
  if (row < 1 || row > lineCount()) return nullptr;
  return &posLines_[static_cast<size_t>(row - 1)];
}

CounterLine* CounterSlip::line(int row) {
  if (row < 1 || row > lineCount()) return nullptr;
  return &posLines_[static_cast<size_t>(row - 1)];
}

int CounterSlip::appendLine(const CounterLine& l) {
  if (!editable()) return 0;
  posLines_.push_back(l);
  RecalcPosTotals();
  return lineCount();
}

int CounterSlip::replaceLine(int row, const CounterLine& l) {
  CounterLine* target = line(row);
  if (!target || !editable()) return 0;
  *target = l;
  if (trackChanges) isDirty = true;
  RecalcPosTotals();
  return row;
}

// Works on a locked slip too and leaves isNewSlip and isDirty as they are; the caller sets the
// state, for example with markReloaded.
void CounterSlip::setLines(std::vector<CounterLine> lines) {
  posLines_ = std::move(lines);
  RecalcPosTotals();
}

bool CounterSlip::holds(int row, int col, const QString& text) const {
  const CounterLine* l = line(row);
  return l && sameValue(l->column(col), text);
}

// Runs one edit on a copy of the line, so a refused edit leaves the stored line and the totals
// untouched. The amounts are checked after the edit because a valid quantity and a valid price can
// still multiply to an amount out of range.
template <typename F>
EditResult CounterSlip::editLine(int row, F&& edit) {
  CounterLine* l = line(row);
  if (!l || !editable()) {
    EditResult r;
    r.status = EditResult::Status::Ignored;
    return r;
  }
  CounterLine copy = *l;
  EditResult r = edit(copy);
  // Amounts beyond what an amount holds would read as 0: refused like text that is no number.
  if (r.applied() &&
      (kv::text::ValOutOfRange(copy.amount) || kv::text::ValOutOfRange(copy.invoicedAmount))) {
    r = EditResult{};
    r.status = EditResult::Status::Refused;
    r.message = QStringLiteral("发现错误!");
    r.title = kv::text::kSystemTitle;
  }
  if (r.applied()) {
    // Must come before the comparison, so that changed also covers invoiced values that follow the
    // edit.
    invoiceAsSold(copy, options_);
    r.changed = !sameValues(copy, *l);
    *l = std::move(copy);
    if (trackChanges) isDirty = true;
    RecalcPosTotals();
  }
  return r;
}

EditResult CounterSlip::setQuantity(int row, const QString& text) {
  return editLine(row, [&](CounterLine& l) { return editQuantity(l, text); });
}

EditResult CounterSlip::setPrice(int row, const QString& text) {
  return editLine(row, [&](CounterLine& l) { return editPrice(l, text, options_); });
}

EditResult CounterSlip::setDiscount(int row, const QString& text) {
  return editLine(row, [&](CounterLine& l) { return editDiscount(l, text); });
}

EditResult CounterSlip::setInvoicedPrice(int row, const QString& text) {
  return editLine(row, [&](CounterLine& l) { return editInvoicedPrice(l, text); });
}

EditResult CounterSlip::setListPrice(int row, const QString& text) {
  return editLine(row, [&](CounterLine& l) { return editListPrice(l, text); });
}

EditResult CounterSlip::setPackage(int row, const PackagePrices& product, bool toPackages) {
  return editLine(row, [&](CounterLine& l) { return switchPackage(l, product, toPackages); });
}

EditResult CounterSlip::setRecentSale(int row, const RecentSale& sale) {
  return editLine(row, [&](CounterLine& l) {
    EditResult r;
    r.priceBox = applyRecentSale(l, sale);
    return r;
  });
}

// Does not use editLine: the header's warehouse has to change even when row holds no line, and no
// amount depends on it.
EditResult CounterSlip::setWarehouse(int row, const QString& code, const QString& name) {
  EditResult r;
  if (!editable()) {
    r.status = EditResult::Status::Ignored;
    return r;
  }
  header.warehouseCode = code;
  header.warehouseName = name;
  if (CounterLine* l = line(row)) {
    l->warehouseCode = code;
    l->warehouseName = name;
    if (trackChanges) isDirty = true;
  }
  return r;
}

qint64 CounterSlip::totalCents() const {
  qint64 cents = 0;
  for (const CounterLine& l : posLines_)
    if (!Trim(l.amount).isEmpty()) cents += ToCents(Val(l.amount));
  return cents;
}

// Each amount is turned into whole cents before adding, so no binary remainder builds up over many
// lines: 12.30 and 0.45 add as 1230 + 45 = 1275 and give "12.75". A line whose amount is blank is
// left out of both sums, its invoiced amount included.
void CounterSlip::RecalcPosTotals() {
  qint64 total = 0, invoiced = 0;
  for (const CounterLine& l : posLines_) {
    if (Trim(l.amount).isEmpty()) continue;
    total += ToCents(Val(l.amount));
    invoiced += ToCents(Val(l.invoicedAmount));
  }
  header.total = Format2(static_cast<double>(total) / 100.0);
  header.invoicedTotal = Format2(static_cast<double>(invoiced) / 100.0);
}

// With a total of 100.00, cash 60 and card and voucher "0", 40 is left outstanding. If a box is
// refused, the earlier outstanding value stays in the header.
PaymentOutcome CounterSlip::settleCash() {
  if (!editable()) {
    PaymentOutcome out;
    out.status = PaymentOutcome::Status::Ignored;
    out.outstanding = header.outstanding;
    return out;
  }
  PaymentOutcome out = outstandingOf(header.total, header.cash, header.card, header.voucher);
  if (out.status == PaymentOutcome::Status::Applied) header.outstanding = out.outstanding;
  return out;
}

void CounterSlip::startNew(const QString& provisionalNumber, const QDate& date,
                           const QString& cashier, const QString& warehouseCode,
                           const QString& warehouseName) {
  posLines_.clear();
  // Copied before the header is reset, which would wipe them. For the same reason the arguments
  // must not refer to strings inside header.
  const QString keptWarehouseCode = header.warehouseCode;
  const QString keptWarehouseName = header.warehouseName;
  header = SlipHeader{};
  header.number = provisionalNumber;
  header.date = date;
  header.cashier = cashier;
  header.customerCode = kWalkInCode;
  header.customerName = kWalkInName;
  if (!warehouseCode.isEmpty()) {
    header.warehouseCode = warehouseCode;
    header.warehouseName = warehouseName;
  } else {
    header.warehouseCode = keptWarehouseCode;
    header.warehouseName = keptWarehouseName;
  }
  RecalcPosTotals();
  loadedNumber.clear();
  trackChanges = false;
  isDirty = false;
  isNewSlip = true;
}

// editable() holds if either flag is set, so both have to be cleared to lock the slip.
void CounterSlip::markSaved(const QString& number) {
  header.number = number;
  isNewSlip = false;
  isDirty = false;
  trackChanges = false;
}

// Takes loadedNumber from the header, so the header must be filled with the loaded slip first.
void CounterSlip::markReloaded() {
  loadedNumber = header.number;
  isNewSlip = false;
  isDirty = false;
  trackChanges = false;
}

}  // namespace counter
