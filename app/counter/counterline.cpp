/*
 * Applies the edits of the entry boxes to one counter line and renders that line for the boxes and
 * grids. An edit of typed text checks the text before it writes, so a refusal leaves the line
 * untouched; it then stores the value and rewrites what depends on it. Numbers live only within a
 * calculation: they are read from the line's texts with Val and written back as text, so the next
 * edit starts from the rounded text. Invoiced values can lag behind a new sale price until
 * invoiceAsSold runs, which is why it belongs after an edit. Package questions go to the stock
 * documents' formulas through a converted copy.
 */
#include "app/counter/counterline.h"

#include <cmath>

#include "app/documents/documentlines.h"
#include "platform/text/titles.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::Format2;
using kv::text::IsNumeric;
using kv::text::Trim;
using kv::text::Val;

namespace {

const QString kNotANumber = QStringLiteral("发现错误!");

EditResult refused() {
  // A fresh EditResult reads as Applied, so the status has to be set here or callers would take
  // the refusal for a change.
  EditResult r;
  r.status = EditResult::Status::Refused;
  r.message = kNotANumber;
  r.title = kv::text::kSystemTitle;
  return r;
}

// A box text the edit may use: a number, or blank when blank is allowed.
bool usable(const QString& text, bool blankAllowed) {
  const QString t = Trim(text);
  // Blank is settled before the number test, so the caller's choice alone decides it.
  if (t.isEmpty()) return blankAllowed;
  return IsNumeric(t);
}

// Whole money units below the value (Int), immune to a product that should be whole but lands
// a hair below it in binary (3 x 100 x 0.07 / 100).
double wholeUnits(double v) { return std::floor(v + 1e-9 * std::max(1.0, std::fabs(v))); }

}  // namespace

QString plainText(double v) { return documents::plainNumber(v); }
QString moneyText(double v) { return Format2(v); }

// Unused numbers inside the range, such as 5, read as empty text, so callers can loop over all
// columns without gaps.
QString CounterLine::column(int col) const {
  switch (col) {
    case kPosName:
      return name;
    case kPosPrice:
      return price;
    case kPosUnit:
      return unit;
    case kPosQuantity:
      return quantity;
    case kPosAmount:
      return amount;
    case kPosWarehouseCode:
      return warehouseCode;
    case kPosWarehouseName:
      return warehouseName;
    case kPosCode:
      return code;
    case kPosBrand:
      return brand;
    case kPosCost:
      return cost;
    case kPosFlag:
      return flag;
    case kPosUnitsPerPackage:
      return unitsPerPackage;
    case kPosByPackage:
      return byPackage;
    case kPosDiscount:
      return discount;
    case kPosInvoicedPrice:
      return invoicedPrice;
    case kPosInvoicedAmount:
      return invoicedAmount;
    case kPosListPrice:
      return listPrice;
    default:
      return {};
  }
}

// Writes the bare text without checking it or recomputing amounts. Text for an unused column is
// dropped, and reading that column back still gives an empty text.
void CounterLine::setColumn(int col, const QString& text) {
  switch (col) {
    case kPosName:
      name = text;
      break;
    case kPosPrice:
      price = text;
      break;
    case kPosUnit:
      unit = text;
      break;
    case kPosQuantity:
      quantity = text;
      break;
    case kPosAmount:
      amount = text;
      break;
    case kPosWarehouseCode:
      warehouseCode = text;
      break;
    case kPosWarehouseName:
      warehouseName = text;
      break;
    case kPosCode:
      code = text;
      break;
    case kPosBrand:
      brand = text;
      break;
    case kPosCost:
      cost = text;
      break;
    case kPosFlag:
      flag = text;
      break;
    case kPosUnitsPerPackage:
      unitsPerPackage = text;
      break;
    case kPosByPackage:
      byPackage = text;
      break;
    case kPosDiscount:
      discount = text;
      break;
    case kPosInvoicedPrice:
      invoicedPrice = text;
      break;
    case kPosInvoicedAmount:
      invoicedAmount = text;
      break;
    case kPosListPrice:
      listPrice = text;
      break;
    default:
      break;
  }
}

bool sameValue(const QString& a, const QString& b) {
  const QString x = Trim(a);
  const QString y = Trim(b);
  if (x == y) return true;
  return IsNumeric(x) && IsNumeric(y) && Val(x) == Val(y);
}

bool sameValues(const CounterLine& a, const CounterLine& b) {
  // Columns 5, 10, 19 and 20 have no field and compare equal as empty texts. A new field is
  // noticed here only once column() returns it.
  for (int col = 0; col < kPosColumnCount; ++col)
    if (!sameValue(a.column(col), b.column(col))) return false;
  return true;
}

namespace {
// The line in the numbers of the stock documents, whose package formulas it shares.
documents::DocumentLine packageLine(const CounterLine& l) {
  // Only these four numbers are carried over, so a shared formula that needs another field would
  // see its default. The copy is temporary; changing it does not reach the line.
  documents::DocumentLine d;
  d.quantity = Val(l.quantity);
  d.price = Val(l.price);
  d.unitsPerPackage = Val(l.unitsPerPackage);
  d.byPackage = Val(l.byPackage);
  return d;
}
}  // namespace

bool CounterLine::isByPackage() const { return packageLine(*this).isByPackage(); }
double CounterLine::packSize() const { return packageLine(*this).packSize(); }
double CounterLine::baseQuantity() const { return packageLine(*this).baseQuantity(); }
double CounterLine::basePrice() const { return packageLine(*this).basePrice(); }

EditResult editQuantity(CounterLine& line, const QString& text) {
  if (!usable(text, false)) return refused();
  line.quantity = Trim(text);
  const double q = Val(line.quantity);
  // Both amounts use the quantity just stored: 3 at price "12.5" and invoiced price "11" gives
  // "37.50" and "33.00".
  line.amount = moneyText(q * Val(line.price));
  line.invoicedAmount = moneyText(q * Val(line.invoicedPrice));
  // The default result means Applied with changed left true; the edit does not compare the line
  // with its former values.
  return {};
}

EditResult editPrice(CounterLine& line, const QString& text, const LineOptions& options) {
  if (!usable(text, true)) return refused();
  const QString t = Trim(text);
  line.price = t.isEmpty() ? QStringLiteral("0") : t;
  // Without separate discounts the list price must equal the sale price, or a later discount
  // calculation would start from an outdated base.
  if (!options.discounts) line.listPrice = line.price;
  line.amount = moneyText(Val(line.quantity) * Val(line.price));
  return {};
}

EditResult editDiscount(CounterLine& line, const QString& text) {
  if (!usable(text, false)) return refused();
  line.discount = Trim(text);
  const double d = Val(line.discount);
  const double list = Val(line.listPrice);
  const double q = Val(line.quantity);
  const double price = d * list / 100;
  // Cut to whole units, unless that would give a cheap line away for nothing.
  const bool keepCents = list > 0 && wholeUnits(price) == 0;
  // The amount is cut once from the full product, not built from the cut price: list price 15.50
  // at 90 for 3 pieces gives 41.85, so 41.00, while the price 13.95 becomes 13.00. The cents test
  // looks at the unit price alone, so 0.80 at 50 for 4 pieces keeps 0.40 and 1.60.
  line.amount = moneyText(keepCents ? q * price : wholeUnits(q * d * list / 100));
  line.price = moneyText(keepCents ? price : wholeUnits(price));
  EditResult r;
  r.priceBox = line.price;
  return r;
}

EditResult editInvoicedPrice(CounterLine& line, const QString& text) {
  if (!usable(text, false)) return refused();
  line.invoicedPrice = moneyText(Val(text));
  // The rounded price is read back, so the amount agrees with the price shown: 1.234 is stored as
  // "1.23", and 100 pieces come to 123.00, not 123.40.
  line.invoicedAmount = moneyText(Val(line.invoicedPrice) * Val(line.quantity));
  return {};
}

EditResult editListPrice(CounterLine& line, const QString& text) {
  if (!usable(text, false)) return refused();
  line.listPrice = moneyText(Val(text));
  // Needs the list price stored just above. Cents survive here, unlike in editDiscount: 12.50 at
  // 90 gives 11.25, and 2 pieces give 22.50.
  line.price = moneyText(Val(line.discount) * Val(line.listPrice) / 100);
  line.amount = moneyText(Val(line.quantity) * Val(line.price));
  EditResult r;
  r.priceBox = line.price;
  return r;
}

// The quantity is not converted: 2 units become 2 packages. Prices come from the product rather
// than a box, so nothing can be refused.
EditResult switchPackage(CounterLine& line, const PackagePrices& product, bool toPackages) {
  line.byPackage = toPackages ? QStringLiteral("1") : QStringLiteral("0");
  line.price = plainText(toPackages ? product.packagePrice : product.price);
  line.listPrice = line.price;
  line.unit = toPackages ? product.packageUnit : product.unit;
  // A blank quantity counts as 1 for the amount only; the line's quantity stays blank.
  const double q = Trim(line.quantity).isEmpty() ? 1 : Val(line.quantity);
  line.amount = moneyText(q * Val(line.price));
  EditResult r;
  r.priceBox = line.price;
  r.listPriceBox = moneyText(Val(line.listPrice));
  return r;
}

void invoiceAsSold(CounterLine& line, const LineOptions& options) {
  // With separate invoiced prices, copying would overwrite what the cashier entered for the
  // invoice.
  if (options.invoicedPrices) return;
  line.invoicedPrice = line.price;
  line.invoicedAmount = line.amount;
}

LineBoxes boxesOf(const CounterLine& line) {
  LineBoxes b;
  b.code = line.code;
  b.quantity = line.quantity;
  b.warehouseCode = line.warehouseCode;
  b.warehouseName = line.warehouseName;
  b.price = line.price;
  b.discount = line.discount;
  b.invoicedPrice = line.invoicedPrice;
  b.listPrice = line.listPrice;
  b.packageChecked = line.isByPackage();
  b.packageVisible = line.isByPackage();
  return b;
}

namespace {
// A price or amount cell: two decimals when the text is a number, else as held.
QString moneyCell(const QString& text) {
  const QString t = Trim(text);
  return IsNumeric(t) ? moneyText(Val(t)) : t;
}
}  // namespace

// The cell order must match gridCaptions and gridWidths, which address the same ten columns by
// position. The sixth cell is a placeholder of width 0.
QStringList gridRow(const CounterLine& line) {
  return {line.name,
          moneyCell(line.price),
          line.unit,
          line.quantity,
          moneyCell(line.amount),
          QString(),
          moneyCell(line.listPrice),
          line.discount,
          moneyCell(line.invoicedPrice),
          moneyCell(line.invoicedAmount)};
}

QStringList storedGridRow(const CounterLine& line) {
  // Reformats numbers only, so a stored "12.50" shows as "12.5", while text that is not a number
  // is shown trimmed.
  const auto plain = [](const QString& text) {
    const QString t = Trim(text);
    return IsNumeric(t) ? plainText(Val(t)) : t;
  };
  return {line.name,          plain(line.price), line.unit, plain(line.quantity),
          plain(line.amount), QString()};
}

QList<int> storedGridWidths() { return {3140, 1400, 1000, 1000, 1700, 0}; }

const QStringList& gridCaptions() {
  static const QStringList captions{QStringLiteral("商品名称"), QStringLiteral("销售单价"),
                                    QStringLiteral("单位"),     QStringLiteral("销售数量"),
                                    QStringLiteral("销售金额"), QString(),
                                    QStringLiteral("销售定价"), QStringLiteral("折扣"),
                                    QStringLiteral("开单单价"), QStringLiteral("开单金额")};
  return captions;
}

QList<int> gridWidths(const LineOptions& options) {
  QList<int> w{3140, 1400, 1000, 1000, 1700, 0, 1000, 600, 1000, 1500};
  // Hidden columns get width 0 instead of being removed, so cell positions stay the same under
  // every option setting.
  if (!options.discounts) w[6] = w[7] = 0;
  if (!options.invoicedPrices) w[8] = w[9] = 0;
  return w;
}

}  // namespace counter
