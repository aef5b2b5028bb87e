/*
 * Carries products through listing, checking, writing and deleting. openProducts supplies the
 * recordset whose Chinese aliases writeProduct and deleteProduct use as field names, so a changed
 * alias must be changed in those functions too. A typed card goes through readProductCard, which
 * fills the ProductEntry that writeProduct stores. A delete reads the stock state before the
 * question and again inside the transaction, and goes ahead only when both readings agree.
 */
#include "app/masterdata/products.h"

#include "app/masterdata/stockreads.h"
#include "platform/db/transaction.h"
#include "platform/text/vb.h"

namespace masterdata {

kv::db::Recordset openProducts(kv::db::Database& db, const QString& categoryCode) {
  return db.openRecordset(
      QStringLiteral("select xpbm as 商品编码,xpname as 商品名称,lp as 品牌,dw as 单位,"
                     "pb as 分类,dj as 销售价,jj as 进价 from xpml where pb = ? order by xpbm"),
      {kv::text::Trim(categoryCode)});
}

std::vector<CodeRow> readCategories(kv::db::Database& db) {
  std::vector<CodeRow> out;
  auto rs = db.openRecordset(QStringLiteral("select pbbm, pbname from pb order by pbbm "));
  for (; !rs.eof(); rs.moveNext()) out.push_back({rs.text(0), rs.text(1)});
  return out;
}

bool productCodeExists(kv::db::Database& db, const QString& code) {
  return db.scalar(QStringLiteral("select count(*) from xpml where xpbm = ?"),
                   {kv::text::Trim(code)})
             .toInt() > 0;
}

// Stops at the first refusal, and *entry is assigned only after the last check, so a refused card
// leaves the caller's entry untouched.
std::optional<ProductRefusal> readProductCard(const ProductCard& card, ProductEntry* entry) {
  using kv::text::Trim;
  struct Required {
    const QString& text;
    ProductBox box;
    const char* message;
  };
  for (const Required& r : {Required{card.code, ProductBox::Code, "商品编码不能为空!"},
                            Required{card.name, ProductBox::Name, "商品名称不能缺少"},
                            Required{card.brand, ProductBox::Brand, "品牌不能缺少"}}) {
    if (Trim(r.text).isEmpty()) return ProductRefusal{r.box, QString::fromUtf8(r.message)};
  }
  if (!card.categoryListed)
    return ProductRefusal{ProductBox::Category, QStringLiteral("请从列表中选择商品分类!")};
  struct Price {
    const QString& text;
    ProductBox box;
    const char* what;
    double* value;
  };
  ProductEntry e;
  for (const Price& p : {Price{card.cost, ProductBox::Cost, "商品进价", &e.cost},
                         Price{card.price, ProductBox::Price, "销售价格", &e.price}}) {
    const QString text = Trim(p.text);
    // Blank text skips the number check and becomes 0, while a text such as "abc" is refused with
    // the caption of its box in the message.
    if (!text.isEmpty() && !kv::text::IsNumeric(text))
      return ProductRefusal{p.box, QString::fromUtf8(p.what) + QStringLiteral("必须是数字!")};
    *p.value = text.isEmpty() ? 0 : kv::text::Val(text);
  }
  // The texts are copied as typed, because trimming above served only the checks. writeProduct
  // trims code, name and brand when it stores them; unit and category are stored unchanged.
  e.code = card.code;
  e.name = card.name;
  e.brand = card.brand;
  e.unit = card.unit;
  e.category = card.category;
  *entry = e;
  return std::nullopt;
}

void writeProduct(kv::db::Recordset& products, bool adding, const ProductEntry& e) {
  try {
    if (adding) {
      products.addNew();
    } else {
      products.edit();
    }
    products.setValue(QStringLiteral("商品编码"), kv::text::Trim(e.code));
    products.setValue(QStringLiteral("商品名称"), kv::text::Trim(e.name));
    products.setValue(QStringLiteral("销售价"), e.price);
    products.setValue(QStringLiteral("进价"), e.cost);
    products.setValue(QStringLiteral("品牌"), kv::text::Trim(e.brand));
    products.setValue(QStringLiteral("单位"), e.unit);
    products.setValue(QStringLiteral("分类"), e.category);
    products.update();
  } catch (...) {
    // The exception may come from addNew or edit itself, so a pending change is cancelled only
    // when there is one.
    if (products.editing()) products.cancelUpdate();
    throw;
  }
  if (adding) products.moveLast();
}

// Each warehouse row is judged alone, not the total: quantities 5 and -5 give NonZero although
// they add up to 0.
StockState productStock(kv::db::Database& db, const QString& code) {
  const std::vector<WarehouseStock> rows = stockByWarehouse(db, code);
  if (rows.empty()) return StockState::NoRows;
  for (const WarehouseStock& r : rows)
    if (r.quantity != 0) return StockState::NonZero;
  return StockState::AllZero;
}

// AllZero puts a warning before the question that the code is already in use; any other state
// gives the question alone. The code " A1 " appears as [A1].
QString deleteQuestion(StockState state, const QString& code) {
  const QString prefix = state == StockState::AllZero
                             ? QStringLiteral("此商品编码已开始使用，但库存数为零！")
                             : QString();
  return prefix + QStringLiteral("是否删除[") + kv::text::Trim(code) +
         QStringLiteral("] 商品信息！");
}

DeleteOutcome deleteProduct(kv::db::Database& db, kv::db::Recordset& products,
                            const std::function<int(const QString&)>& ask) {
  const QString code = products.text(products.fieldIndex(QStringLiteral("商品编码")));
  const StockState stock = productStock(db, code);
  if (stock == StockState::NonZero) return DeleteOutcome::Refused;
  // The question waits for a person: no transaction is open meanwhile, so other workstations
  // keep saving. What was asked about is checked again inside the transaction.
  if (ask(deleteQuestion(stock, code)) != 6) return DeleteOutcome::Declined;
  kv::db::Transaction tx(db);
  // The states are compared, not the rows. If the user was asked under NoRows and a zero row has
  // appeared since, the state is now AllZero, whose question reads differently, so the answer no
  // longer counts.
  if (productStock(db, code) != stock) return DeleteOutcome::Changed;
  static const char* const kLineTables[] = {"xpmxk", "xsdk1", "tbdk1", "jhdk1", "pddk1", "csdk1"};
  // A table name cannot be a bound parameter, so it is put into the text, but it comes only from
  // the constant array above. The product code is bound.
  for (const char* table : kLineTables)
    db.execute(QStringLiteral("delete from %1 where cinvcode = ?").arg(QLatin1String(table)),
               {code});
  products.remove();
  tx.commit();
  return DeleteOutcome::Deleted;
}

}  // namespace masterdata
