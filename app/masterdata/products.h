#pragma once
// The product table work of the product list, the product picker and the product card: the
// list of one category under the captions the grid shows and the card writes, the code check,
// the write of one product, and the delete with its stock check and cascade.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/masterdata/categorytree.h"
#include "platform/db/recordset.h"

namespace masterdata {

// Captions of the product list's columns, in grid order.
inline const QStringList kProductCaptions = {QStringLiteral("商品编码"), QStringLiteral("商品名称"),
                                             QStringLiteral("品牌"),     QStringLiteral("单位"),
                                             QStringLiteral("分类"),     QStringLiteral("销售价"),
                                             QStringLiteral("进价")};

// The products of a category (its code without surrounding blanks), by product code; an
// updatable recordset over xpml whose fields carry the captions above.
kv::db::Recordset openProducts(kv::db::Database& db, const QString& categoryCode);

// Every category in code order, as the card lists them.
std::vector<CodeRow> readCategories(kv::db::Database& db);

// Whether xpml holds the product code (blanks around it removed).
bool productCodeExists(kv::db::Database& db, const QString& code);

// A product as the card writes it.
struct ProductEntry {
  QString code, name, brand, unit, category;
  double price = 0;  // 销售价, per base unit
  double cost = 0;   // 进价
};
// The product card's boxes as typed, with the category box read as the code of the listed
// category it names.
struct ProductCard {
  QString code, name, brand, unit;
  bool categoryListed = false;  // the category box's text names a listed category
  QString category;             // that category's code
  QString cost, price;          // 进价, 销售价
};
// The box a refusal sends the user back to.
enum class ProductBox { Code, Name, Brand, Category, Cost, Price };
struct ProductRefusal {
  ProductBox box;
  QString message;
};
// Checks a card before it is written, in this order: a code, a name and a brand (each not
// blank), a listed category, then 进价 and 销售价 as numbers (a blank price reads 0). The
// first refusal comes back; without one, *entry holds the product to write.
std::optional<ProductRefusal> readProductCard(const ProductCard& card, ProductEntry* entry);

// Adds a product to the list (then current) or changes its current one. Throws kv::db::Error
// when the database refuses; the list is then as it was.
void writeProduct(kv::db::Recordset& products, bool adding, const ProductEntry& e);

enum class StockState { NoRows, AllZero, NonZero };
// The product's stock rows over all warehouses (codes compared without regard to case).
StockState productStock(kv::db::Database& db, const QString& code);

enum class DeleteOutcome { Deleted, Refused, Declined, Changed };
// The question asked before a delete, given the stock state (NoRows or AllZero).
QString deleteQuestion(StockState state, const QString& code);
// Told when the stock of a product changed between the question and the delete.
inline const QString kStockChangedText =
    QStringLiteral("此商品的库存已经变动，没有删除！请重新删除。");
// Deletes the current product of the list: the stock check (Refused while any warehouse holds
// stock of it), the question (ask returns 6 for Yes; anything else is Declined), asked while no
// transaction is open; then in one transaction the stock check again (Changed, and nothing
// deleted, when the stock state is no longer the one asked about), its ledger rows, its lines
// in the sales, transfer, purchase, stocktaking and opening-stock documents, and the product
// row itself. A database failure rolls everything back and throws kv::db::Error.
DeleteOutcome deleteProduct(kv::db::Database& db, kv::db::Recordset& products,
                            const std::function<int(const QString&)>& ask);

}  // namespace masterdata
