/*
 * Reads products, earlier sales, stock and customers from the database and turns a product into a
 * counter line. Typed text goes through lookup; the chosen product becomes a line in
 * lineFromProduct, and a sale found by recentSale can then be laid over that line with
 * applyRecentSale. Missing product numbers get their defaults once, when the row is converted,
 * whereas missing values of an earlier sale stay optional so that they can be told from zero. The
 * class holds only a reference to the database, which must outlive it.
 */
#include "app/counter/counterproducts.h"

#include "app/counter/salesslipkind.h"
#include "app/documents/documentlines.h"
#include "app/documents/documentnumber.h"
#include "app/masterdata/productrow.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::Trim;
using kv::text::Val;

namespace {

// The counter's reading of a missing number: sl 1, the prices 0.
CounterProduct counterProduct(masterdata::ProductRow&& row) {
  // Defaults replace missing values only; a stored 0 for units per package stays 0 and is dealt
  // with by packSize when the cost is divided. The texts are moved out, so the row must not be
  // used afterwards.
  CounterProduct p;
  p.code = std::move(row.code);
  p.name = std::move(row.name);
  p.unit = std::move(row.unit);
  p.packageUnit = std::move(row.packageUnit);
  p.price = row.salePrice.value_or(0);
  p.packagePrice = row.packageSalePrice.value_or(0);
  p.unitsPerPackage = row.unitsPerPackage.value_or(1);
  p.flag = row.flag;
  p.brand = std::move(row.brand);
  p.purchasePrice = row.purchasePrice.value_or(0);
  return p;
}

std::optional<CounterProduct> counterProduct(std::optional<masterdata::ProductRow>&& row) {
  if (!row) return std::nullopt;
  return counterProduct(std::move(*row));
}

std::optional<double> optionalNumber(const kv::db::Recordset& q, int col) {
  // Keeps NULL apart from 0: applyRecentSale skips a missing value but writes a zero.
  if (q.isNull(col)) return std::nullopt;
  return q.number(col);
}

QString optionalText(const std::optional<double>& v) { return v ? plainText(*v) : QString(); }

}  // namespace

CounterLine lineFromProduct(const CounterProduct& p, const QString& warehouseCode,
                            const QString& warehouseName) {
  CounterLine l;
  const bool byPackage = p.byPackage();
  const double price = byPackage ? p.packagePrice : p.price;
  // Borrowed only for packSize, which reads 0 units per package as 1 and so keeps the cost
  // division defined.
  documents::DocumentLine package;
  package.unitsPerPackage = p.unitsPerPackage;
  l.name = p.name;
  l.price = plainText(price);
  l.unit = byPackage ? p.packageUnit : p.unit;
  l.quantity = QStringLiteral("1");
  // The quantity is 1, so the amount is the price itself: 12.5 gives price "12.5" and amount
  // "12.50".
  l.amount = moneyText(price);
  l.warehouseCode = warehouseCode;
  l.warehouseName = warehouseName;
  l.code = p.code;
  l.brand = p.brand;
  // The purchase price is for a whole package while the line's cost is per base unit: 120 for a
  // package of 12 gives "10", also on a line sold by package.
  l.cost = plainText(p.purchasePrice / package.packSize());
  l.flag = plainText(p.flag);
  l.unitsPerPackage = plainText(p.unitsPerPackage);
  l.byPackage = byPackage ? QStringLiteral("1") : QStringLiteral("0");
  l.discount = QStringLiteral("100");
  // At discount 100 the sale, list and invoiced prices coincide, so all three start from the same
  // text.
  l.invoicedPrice = l.price;
  l.invoicedAmount = l.amount;
  l.listPrice = l.price;
  return l;
}

QStringList RecentSale::promptRow() const {
  return {productName, optionalText(listPrice), optionalText(discount), optionalText(price),
          optionalText(invoicedPrice)};
}

bool offersRecentSale(int optscj, const QString& customerName) {
  // An empty name still gets the prompt; recentSale then looks through the slips of all named
  // customers.
  return optscj == 1 && customerName != kWalkInName;
}

// The quantity stays as it is. For 3 pieces at "10", an earlier price of 9.5 without an invoiced
// price gives amount "28.50", while the invoiced amount stays at "30.00" from the line's own "10".
// The returned box text is "9.50" although the line holds "9.5".
QString applyRecentSale(CounterLine& line, const RecentSale& sale) {
  const double q = Val(line.quantity);
  if (sale.price) line.price = plainText(*sale.price);
  if (sale.discount) line.discount = plainText(*sale.discount);
  if (sale.invoicedPrice) line.invoicedPrice = plainText(*sale.invoicedPrice);
  if (sale.listPrice) line.listPrice = plainText(*sale.listPrice);
  line.amount = moneyText(q * Val(line.price));
  line.invoicedAmount = moneyText(q * Val(line.invoicedPrice));
  return moneyText(Val(line.price));
}

ProductLookup CounterProducts::lookup(const QString& typed) {
  const QString text = Trim(typed);
  ProductLookup r;
  // Blank text ends here with kind None, so it never reaches the name search.
  if (text.isEmpty()) return r;
  // A code match wins outright, even when the same text also occurs in product names.
  if (auto p = byCode(text)) {
    r.kind = ProductLookup::Kind::One;
    r.hits.push_back(std::move(*p));
    return r;
  }
  for (masterdata::ProductRow& p : masterdata::productsByNamePart(db_, text))
    r.hits.push_back(counterProduct(std::move(p)));
  // With no hits the kind keeps its initial None, so callers can rely on kind without checking the
  // list.
  if (r.hits.size() == 1)
    r.kind = ProductLookup::Kind::One;
  else if (r.hits.size() > 1)
    r.kind = ProductLookup::Kind::Several;
  return r;
}

std::optional<CounterProduct> CounterProducts::byCode(const QString& code) {
  return counterProduct(masterdata::productByCode(db_, code));
}

std::optional<CounterProduct> CounterProducts::byName(const QString& name) {
  return counterProduct(masterdata::productByName(db_, name));
}

// The join supplies the customer name, which is on the slip and not on its lines. Escaping makes %
// and _ in a name match literally, and a blank name becomes a pattern that matches every name
// except NULL. Within one slip the higher rowid wins, so a product listed twice yields the line
// with the later rowid.
std::optional<RecentSale> CounterProducts::recentSale(const QString& productCode,
                                                      const QString& customerName) {
  // Ordered by the line's own slip number: the index (cinvcode, xsdh) then gives the lines of
  // the product newest first, without sorting them all.
  kv::db::Recordset q = db_.openRecordset(
      QStringLiteral("SELECT xsdk1.cinvname, xsdk1.d4, xsdk1.d1, xsdk1.dj, xsdk1.d2 "
                     "FROM xsdk1 INNER JOIN xsdk ON xsdk.xsdh = xsdk1.xsdh "
                     "WHERE xsdk1.cinvcode = ? AND xsdk.kfname LIKE ? ESCAPE '\\' "
                     "ORDER BY xsdk1.xsdh DESC, xsdk1.rowid DESC LIMIT 1"),
      {Trim(productCode), u'%' + kv::db::likeEscape(Trim(customerName)) + u'%'});
  if (q.eof()) return std::nullopt;
  RecentSale s;
  s.productName = q.text(0);
  s.listPrice = optionalNumber(q, 1);
  s.discount = optionalNumber(q, 2);
  s.price = optionalNumber(q, 3);
  s.invoicedPrice = optionalNumber(q, 4);
  return s;
}

std::optional<double> CounterProducts::stockOnHand(const QString& warehouseCode,
                                                   const QString& productCode) {
  // The stock rows of the stored query vvxpzk (incoming minus outgoing ledger quantities of the
  // warehouse and product), read from the ledger through its index: the stored query would
  // total the whole ledger first, at every product entry.
  const kv::db::Value v =
      db_.scalar(QStringLiteral("SELECT sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) FROM xpmxk "
                                "WHERE cwhcode = ? AND cinvcode = ?"),
                 {Trim(warehouseCode), Trim(productCode)});
  // A sum over no rows is NULL, and coalesce turns missing quantities into 0, so NULL here means
  // that the ledger has no rows for this warehouse and product.
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

std::optional<QString> CounterProducts::stockWarning(const QString& warehouseCode,
                                                     const QString& productCode, double quantity) {
  const auto stock = stockOnHand(warehouseCode, productCode);
  // The quantity must be in base units like the stock, so 2 packages of 12 are passed as 24. Stock
  // of 5 raises no warning for 5 but does for 6, and a product without ledger rows raises none.
  if (stock && *stock < quantity) return kStockShort;
  return std::nullopt;
}

std::optional<std::pair<QString, QString>> CounterProducts::firstWarehouse() {
  kv::db::Query q(db_, QStringLiteral("SELECT cwhcode, cwhname FROM warehouse LIMIT 1"));
  if (!q.next()) return std::nullopt;
  return std::make_pair(q.text(0), q.text(1));
}

QString CounterProducts::provisionalNumber() {
  return documents::previewNumber(db_, salesSlipKind());
}

// A blank name part returns every customer whose name is not NULL. The fields are filled by
// position, so the SELECT order has to match the order of the members of Customer.
std::vector<CounterProducts::Customer> CounterProducts::customersByName(const QString& namePart) {
  std::vector<Customer> out;
  kv::db::Query q(db_,
                  QStringLiteral("SELECT kfbm, kfname, tel, aderr FROM kf "
                                 "WHERE kfname LIKE ? ESCAPE '\\'"),
                  {u'%' + kv::db::likeEscape(Trim(namePart)) + u'%'});
  while (q.next()) out.push_back({q.text(0), q.text(1), q.text(2), q.text(3)});
  return out;
}

}  // namespace counter
