#pragma once
// One line of a counter slip (a row of `posLines`) and the edits the entry boxes make on it.
//
// A line keeps its values as texts, the way the entry boxes and the items grid show them and
// the text receipt prints them (a price entered from the product is "12.5", an amount is
// always written with two decimals "12.50"). Numbers are read back with kv::text::Val.
//
// Each edit is a pure function of the line and the typed text: it refuses text that is not a
// number (the line stays as it was), otherwise writes the edited value and everything that
// follows from it. The slip (counterslip.h) runs them on its current row and recomputes the
// totals afterwards; the window only shows what changed.
#include <QString>
#include <QStringList>
#include <optional>

namespace counter {

// The columns of `posLines` as numbered by the counter's items grid (for windows that address
// a line by column number); the named fields of CounterLine are the same values.
enum PosColumn : int {
  kPosName = 0,              // cinvname
  kPosPrice = 1,             // dj, unit price as sold (per package on a package line)
  kPosUnit = 2,              // dw
  kPosQuantity = 3,          // sl
  kPosAmount = 4,            // ja, quantity x price, two decimals
  kPosWarehouseCode = 6,     // whcode
  kPosWarehouseName = 7,     // whname
  kPosCode = 8,              // cinvcode
  kPosBrand = 9,             // lp (not stored)
  kPosCost = 11,             // jj, cost per base unit
  kPosFlag = 12,             // flag, the product is sold by package
  kPosUnitsPerPackage = 13,  // gk
  kPosByPackage = 14,        // sz, "1" = this line is sold in whole packages
  kPosDiscount = 15,         // d1, percent ("100" = no discount)
  kPosInvoicedPrice = 16,    // d2, 开单单价
  kPosInvoicedAmount = 17,   // d3, 开单金额 = quantity x invoiced price, two decimals
  kPosListPrice = 18,        // d4, 销售定价
  kPosColumnCount = 21
};

struct CounterLine {
  QString name;             // 0  product name
  QString price;            // 1  unit price as sold
  QString unit;             // 2  unit as sold
  QString quantity;         // 3  quantity as sold (negative on a return)
  QString amount;           // 4  line amount, two decimals
  QString warehouseCode;    // 6
  QString warehouseName;    // 7
  QString code;             // 8  product code
  QString brand;            // 9
  QString cost;             // 11 cost per base unit (purchase price jj / units per package)
  QString flag;             // 12 product flag ("1" = sold by package)
  QString unitsPerPackage;  // 13
  QString byPackage;        // 14 "1" sold in whole packages, else "0"
  QString discount;         // 15 percent
  QString invoicedPrice;    // 16
  QString invoicedAmount;   // 17 two decimals
  QString listPrice;        // 18

  // The text of a `posLines` column (PosColumn; "" for unused columns) and writing it.
  QString column(int col) const;
  void setColumn(int col, const QString& text);

  // The package formulas of the stock documents (documents::DocumentLine).
  bool isByPackage() const;     // byPackage reads as 1
  double packSize() const;      // units per package; 0 (or empty) reads as 1
  double baseQuantity() const;  // quantity x units per package on a package line, else quantity
  double basePrice() const;     // price / units per package on a package line, else price
};

// Whether two texts hold the same value: the same text (blanks around it aside), or the same
// number written otherwise ("2.5" and "2.50").
bool sameValue(const QString& a, const QString& b);
// Whether two lines hold the same values column by column, so that a save would store the
// same rows.
bool sameValues(const CounterLine& a, const CounterLine& b);

// The option flags that decide which prices follow the sale price (login state optkdj, optzk).
struct LineOptions {
  bool invoicedPrices = false;  // optkdj: 开单单价 kept apart from the sale price
  bool discounts = false;  // optzk: 销售定价 and 销售折扣 kept apart from the sale price
};

// What an edit did.
struct EditResult {
  enum class Status {
    Applied,  // the line changed (recompute the totals)
    Ignored,  // nothing to edit: no such line, or the slip is saved / reloaded (inert)
    Refused,  // the text is not a number: show message/title, the line is unchanged
  };
  Status status = Status::Applied;
  QString message;  // Refused: "发现错误!"
  QString title;    // Refused: "系统提示"
  // New text for the price box (销售单价) when the edit recomputed the price.
  std::optional<QString> priceBox;
  // New text for the list-price box (销售定价, two decimals) when the edit set the list price.
  std::optional<QString> listPriceBox;
  // Applied: the line now holds other values than before (an edit that writes what the line
  // already held changes nothing a save would store).
  bool changed = true;
  bool applied() const { return status == Status::Applied; }
};

// Plain number text: shortest form up to 15 significant digits, no trailing zeros ("12.5").
QString plainText(double v);
// Two decimals, "fixed" ("12.50"; never "-0.00").
QString moneyText(double v);

// 销售数量 (Enter): quantity := text; amount := quantity x price; invoiced amount := quantity x
// invoiced price (two decimals each). Text that is not a number is refused.
EditResult editQuantity(CounterLine& line, const QString& text);

// 销售单价 (leaving the box): price := text ("0" when blank); with optzk off the list price
// follows; amount := quantity x price.
EditResult editPrice(CounterLine& line, const QString& text, const LineOptions& options);

// 销售折扣 (Enter): discount := text; price := Int(discount x list price / 100) and
// amount := Int(quantity x discount x list price / 100), both in whole money units, two
// decimals (the counter's whole-unit discount). A positive list price whose discounted price
// would be cut to nothing keeps its cents in price and amount (1.00 at 90: 0.90), so that no
// goods leave free. Invoiced and list prices stay. Sets priceBox.
EditResult editDiscount(CounterLine& line, const QString& text);

// 开单单价 (Enter or leaving the box): invoiced price := the number, two decimals; invoiced
// amount := invoiced price x quantity, two decimals.
EditResult editInvoicedPrice(CounterLine& line, const QString& text);

// 销售定价 (Enter or leaving the box): list price := the number, two decimals; price :=
// discount x list price / 100 rounded to cents; amount := quantity x price. Sets priceBox.
EditResult editListPrice(CounterLine& line, const QString& text);

// The product values the package switch needs (see counterproducts.h for the lookup).
struct PackagePrices {
  QString unit;             // dw
  QString packageUnit;      // dw1
  double price = 0;         // dj, per base unit
  double packagePrice = 0;  // dj1, per package
};

// 整件销售 clicked: to packages -> byPackage "1", unit dw1, price dj1; back -> "0", unit dw,
// price dj; the list price follows the price (the discount is taken from the unit sold);
// prices as plain text; amount := quantity (1 when blank) x price. Quantity and invoiced prices
// stay. Sets priceBox and listPriceBox.
EditResult switchPackage(CounterLine& line, const PackagePrices& product, bool toPackages);

// With optkdj off there is no invoiced price of its own: the invoiced price and amount are the
// line's price and amount. The slip applies it after every edit of a line; with optkdj on the
// line is left as it is.
void invoiceAsSold(CounterLine& line, const LineOptions& options);

// What the entry boxes show for a line (the grid's row selection fills them from it).
struct LineBoxes {
  QString code;                 // 商品编码 Text10
  QString quantity;             // 销售数量 Text11
  QString warehouseCode;        // 出货地点 Text12 tag
  QString warehouseName;        // 出货地点 Text12
  QString price;                // 销售单价 Text16
  QString discount;             // 销售折扣 Text17
  QString invoicedPrice;        // 开单单价 Text21
  QString listPrice;            // 销售定价 Text23
  bool packageChecked = false;  // 整件销售 Check3
  bool packageVisible = false;  // Check3 shown exactly on a package line
};
LineBoxes boxesOf(const CounterLine& line);

// The ten cells of the line's row in the items grid (MSFGd1): 0 name, 1 price, 2 unit,
// 3 quantity, 4 amount, 5 "", 6 list price, 7 discount, 8 invoiced price, 9 invoiced amount.
// Prices and amounts that are numbers are shown with two decimals, quantity and discount as
// held.
QStringList gridRow(const CounterLine& line);

// The row of a saved slip's line as the slip viewer shows it: name, price, unit, quantity and
// amount in their plain form ("12.5"), and an empty sixth cell.
QStringList storedGridRow(const CounterLine& line);
// Column widths of that grid in twips (3140, 1400, 1000, 1000, 1700, 0).
QList<int> storedGridWidths();

// Captions of row 0 of the items grid and the column widths in twips (columns 6/7 are 0
// without optzk, 8/9 without optkdj).
const QStringList& gridCaptions();
QList<int> gridWidths(const LineOptions& options);

}  // namespace counter
