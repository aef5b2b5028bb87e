/*
 * Finds products for typed text and turns a product row into cell texts for a document line.
 * lookupProduct supplies the rows, the two fill functions build a fresh line from one, and
 * switchPackage recomputes the unit, price and amount of an existing line. Nothing here touches
 * the grid; callers get plain structs to write.
 */
#include "app/documents/productlookup.h"

#include "platform/text/vb.h"

namespace documents {

using kv::text::Trim;

namespace {

// jj / sl with sl 0 read as 1; nullopt when either is missing.
std::optional<double> basePrice(const masterdata::ProductRow& p) {
  if (!p.purchasePrice || !p.unitsPerPackage) return std::nullopt;
  // Zero would divide by zero, so it counts as one unit: a price of 24 with 12 units gives 2, with
  // 0 units 24.
  const double k = *p.unitsPerPackage == 0 ? 1 : *p.unitsPerPackage;
  return *p.purchasePrice / k;
}

QString priceText(const std::optional<double>& v, NumberStyle style) {
  return v ? formatNumber(*v, style) : QString();
}

}  // namespace

bool shouldLookUp(const QString& typed, int minChars) { return Trim(typed).size() >= minChars; }

LookupResult lookupProduct(kv::db::Database& db, const QString& typed, bool byName) {
  const QString text = Trim(typed);
  LookupResult r;
  // A code match returns at once, even if the text also occurs in product names.
  if (auto p = productByCode(db, text)) {
    r.kind = LookupResult::Kind::One;
    r.hits.push_back(std::move(*p));
    return r;
  }
  if (!byName) return r;
  for (masterdata::ProductRow& p : masterdata::productsByNamePart(db, text))
    r.hits.push_back(std::move(p));
  // Without hits the kind stays None.
  if (r.hits.size() == 1)
    r.kind = LookupResult::Kind::One;
  else if (r.hits.size() > 1)
    r.kind = LookupResult::Kind::Several;
  return r;
}

LineFill fillFromProduct(const masterdata::ProductRow& p, NumberStyle priceStyle) {
  LineFill f;
  f.code = p.code;
  f.name = p.name;
  f.quantity = QStringLiteral("1");
  // With price 24 and 12 units, the package branch fills 24 and the other fills 2.
  if (p.byPackage()) {
    f.unit = p.packageUnit;
    f.unitsPerPackage = plainNumber(p.unitsPerPackage.value_or(1));
    f.flag = f.byPackage = QStringLiteral("1");
    f.packageChecked = f.packageVisible = true;
    f.price = priceText(p.purchasePrice, priceStyle);
  } else {
    f.unitsPerPackage = QStringLiteral("1");
    f.flag = f.byPackage = QStringLiteral("0");
    f.unit = p.unit;
    f.price = priceText(basePrice(p), priceStyle);
  }
  return f;
}

LineFill saleFillFromProduct(const masterdata::ProductRow& p, NumberStyle priceStyle) {
  LineFill f;
  f.code = p.code;
  f.name = p.name;
  f.unit = p.unit;
  f.quantity = QStringLiteral("1");
  f.price = priceText(p.salePrice, priceStyle);
  return f;
}

PackageSwitch switchPackage(const masterdata::ProductRow& p, bool toPackages,
                            const QString& quantityText) {
  PackageSwitch s;
  std::optional<double> price;
  if (toPackages) {
    s.byPackage = QStringLiteral("1");
    s.unit = p.packageUnit;
    price = p.purchasePrice;
  } else {
    s.byPackage = QStringLiteral("0");
    s.unit = p.unit;
    price = basePrice(p);
  }
  s.price = priceText(price, NumberStyle::Plain);
  // A missing price counts as 0 here although its cell stays empty. Quantity "3" at 24 gives 72.
  s.amount = plainNumber(kv::text::Val(quantityText) * price.value_or(0));
  return s;
}

}  // namespace documents
