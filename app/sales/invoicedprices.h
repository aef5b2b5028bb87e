#pragma once
// The customer invoiced-price query (客户开单价查询) without its window: the sales slip lines of
// the customers whose name contains a text, with the price entered on the slip and the
// invoiced price, optionally of one product and from a start date on.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace kv::db {
class Database;
}

namespace sales {

struct InvoicedPriceCriteria {
  QString customer;                    // part of the customer's name, trimmed; required
  std::optional<QString> productCode;  // one product, by its code
  std::optional<QDate> from;           // slips dated on or after
};

struct InvoicedPriceRow {
  QDate date;                      // 销售日期
  QString code, name;              // 商品编码, 商品名称
  std::optional<double> price;     // 销售单价, the price entered on the slip
  std::optional<double> invoiced;  // 开单价
};

// The lines in the order the database gives them. The customer text is matched as it stands:
// quotes and % are plain characters.
std::vector<InvoicedPriceRow> findInvoicedPrices(kv::db::Database& db,
                                                 const InvoicedPriceCriteria& criteria);

// The code of a product typed by hand: the product with that code, else the one with exactly
// that name; nullopt when there is none.
std::optional<QString> productCodeOf(kv::db::Database& db, const QString& typed);

// The cells of one result row: the date as yyyy-MM-dd, the prices as plain numbers (empty
// when the field holds no value).
QStringList invoicedPriceCells(const InvoicedPriceRow& row);

}  // namespace sales
