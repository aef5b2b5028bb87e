#pragma once
// The product row (xpml) that a typed code, barcode or name gives a document line or the
// counter: one reader for every window that fills a line from a product.
//
// A text field that holds nothing reads ""; a number field that holds no number (null or blank
// text) is missing, and each use says what a missing number means (the counter reads sl as 1
// and the prices as 0, a purchase line leaves its price cell empty); flag reads 0 when missing.
// A code stored twice gives its first stored row (firstproductrow.h). Every text is a bound
// parameter; the statements are fixed texts, prepared once and kept by the connection.
#include <QString>
#include <optional>
#include <vector>

#include "platform/db/database.h"

namespace masterdata {

struct ProductRow {
  QString code;                            // xpbm (also the barcode)
  QString name;                            // xpname
  QString unit;                            // dw, base unit
  QString packageUnit;                     // dw1
  QString brand;                           // lp
  std::optional<double> salePrice;         // dj, per base unit
  std::optional<double> packageSalePrice;  // dj1, per package
  std::optional<double> unitsPerPackage;   // sl
  std::optional<double> purchasePrice;     // jj, price of one package
  double flag = 0;                         // 1 = handled in whole packages
  bool byPackage() const { return flag == 1; }
  bool operator==(const ProductRow&) const = default;
};

// The first stored product of exactly this code (blanks around it removed).
std::optional<ProductRow> productByCode(kv::db::Database& db, const QString& code);
// The first product, in table order, of exactly this name.
std::optional<ProductRow> productByName(kv::db::Database& db, const QString& name);
// The products whose name contains the text (typed wildcards match themselves), in table order.
std::vector<ProductRow> productsByNamePart(kv::db::Database& db, const QString& part);

}  // namespace masterdata
