#pragma once
// What product entry at the counter reads: the product of a typed code, barcode or name part,
// the line it becomes, the customer's last price for it (recent-sales prompt), the stock
// warning, the first warehouse, the provisional slip number, and customers by name part.
// Every typed text is a bound parameter; name parts are LIKE-escaped.
#include <QString>
#include <optional>
#include <vector>

#include "app/counter/counterline.h"
#include "platform/db/database.h"

namespace counter {

// A product row (xpml) as the counter uses it (masterdata/productrow.h reads it): a missing sl
// reads 1, a missing price 0.
struct CounterProduct {
  QString code;                // xpbm (also the barcode)
  QString name;                // xpname
  QString unit;                // dw, base unit
  QString packageUnit;         // dw1
  double price = 0;            // dj, sale price per base unit
  double packagePrice = 0;     // dj1, sale price per package
  double unitsPerPackage = 1;  // sl
  double flag = 0;             // 1 = sold by package
  QString brand;               // lp
  double purchasePrice = 0;    // jj, purchase price of one package
  bool byPackage() const { return flag == 1; }
  PackagePrices packagePrices() const { return {unit, packageUnit, price, packagePrice}; }
};

struct ProductLookup {
  enum class Kind { None, One, Several };
  Kind kind = Kind::None;
  std::vector<CounterProduct> hits;  // One: the product; Several: every hit, in query order
};

// A new line from a product: price dj (dj1 by package), unit dw (dw1), quantity "1", amount,
// discount "100", invoiced and list price = price, cost = jj / sl, package flags, and the
// warehouse the counter's box holds.
CounterLine lineFromProduct(const CounterProduct& p, const QString& warehouseCode,
                            const QString& warehouseName);

// The customer's earlier sale of a product (the last line on the highest slip number).
struct RecentSale {
  QString productName;                  // cinvname
  std::optional<double> listPrice;      // d4
  std::optional<double> discount;       // d1
  std::optional<double> price;          // dj
  std::optional<double> invoicedPrice;  // d2
  // Row 1 of the prompt "最近的销售": name, list price, discount, price, invoiced price
  // (plain number text; empty for a missing value).
  QStringList promptRow() const;
};

// Whether product entry offers the prompt: optscj on and a customer name other than "客户".
bool offersRecentSale(int optscj, const QString& customerName);

// Accepting the prompt: price, discount, invoiced and list price of the line become the earlier
// sale's (a missing value keeps the line's), amounts follow. The slip applies it to a line
// (CounterSlip::setRecentSale) and recomputes the totals. Returns the new price box text.
QString applyRecentSale(CounterLine& line, const RecentSale& sale);

inline const QString kStockShort = QStringLiteral("库存数量少于销售数量!");
inline const QString kProductNotFound = QStringLiteral("商品编码录入错误！");

class CounterProducts {
 public:
  explicit CounterProducts(kv::db::Database& db) : db_(db) {}

  // The exact code (or barcode) first; only when none, the names containing the text.
  ProductLookup lookup(const QString& typed);
  std::optional<CounterProduct> byCode(const QString& code);  // its first stored row
  std::optional<CounterProduct> byName(const QString& name);  // exact name, the first one

  // The customer's last sale of the product: slips whose customer name contains the name part
  // (every named slip when it is blank), the line on the highest slip number.
  std::optional<RecentSale> recentSale(const QString& productCode, const QString& customerName);

  // Stock on hand of a product in a warehouse in base units (the sl of vvxpzk: incoming minus
  // outgoing quantities of the ledger); nullopt when the ledger has no rows of the warehouse
  // and product.
  std::optional<double> stockOnHand(const QString& warehouseCode, const QString& productCode);
  // "库存数量少于销售数量!" when stock rows exist and hold less than the quantity.
  std::optional<QString> stockWarning(const QString& warehouseCode, const QString& productCode,
                                      double quantity);

  // The first warehouse (code, name); nullopt when the table is empty.
  std::optional<std::pair<QString, QString>> firstWarehouse();
  // The number a new slip shows now ("XSD" + the counter + 1); nothing is taken.
  QString provisionalNumber();

  // Customers whose name contains the text (code, name, telephone, address), in table order.
  struct Customer {
    QString code, name, telephone, address;
  };
  std::vector<Customer> customersByName(const QString& namePart);

 private:
  kv::db::Database& db_;
};

}  // namespace counter
