#pragma once
// A shop of full size for the benchmarks, generated in a temporary folder with the delivered
// layout and upgraded (the same indexes and pragmas as a customer's file): 10,000 products in
// 50 categories, 5 warehouses, 2,000 customers, 200,000 slips of four lines, 20,000 purchase
// receipts of ten lines from 20 suppliers (a fifth of them still unpaid) and 1,000,000 ledger
// rows (the slips' 800,000 sales and the receipts' 200,000 lines); a shop asked for more lines
// a slip has that many more slip lines and sales rows. Products sell as in a shop, a few best
// sellers taking a large share; the picks ask for products as the counter meets them.
// Generated in about ten seconds: the big tables are filled without their indexes, which are
// then built in one pass each from their own definitions.
#include <sqlite3.h>

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/shell/dbfiles.h"
#include "bench/rawsqlite.h"

namespace bench::shop {

inline constexpr int kProducts = 10000;
inline constexpr int kCustomers = 2000;
inline constexpr int kSlips = 200000;
inline constexpr int kLinesPerSlip = 4;
inline constexpr int kReceiptLines = 200000;
inline constexpr int kWarehouses = 5;
inline constexpr int kPicks = 4096;

inline std::string productCode(int i) {
  char s[16];
  std::snprintf(s, sizeof s, "SP%06d", i);
  return s;
}
inline std::string twoDigits(int i) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d", i);
  return s;
}
inline std::string customerName(int i) {
  char s[32];
  std::snprintf(s, sizeof s, "华联超市%04d", i);
  return s;
}
inline std::string number(const char* prefix, int i) {
  char s[24];
  std::snprintf(s, sizeof s, "%s%07d", prefix, i);
  return s;
}

// A product as sales meet them: product 1 sells most, the tail little.
inline int popularProduct(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  return 1 + std::min(kProducts - 1, static_cast<int>(kProducts * std::pow(u(rng), 2.5)));
}
// Most goods leave the main warehouse.
inline int someWarehouse(std::mt19937& rng) {
  std::uniform_int_distribution<int> w(1, 10);
  const int r = w(rng);
  return r <= 6 ? 1 : r - 5;
}

// One prepared statement of the generator, bound column by column.
class Insert {
 public:
  Insert(sqlite3* h, const char* sql) : h_(h) { bench::raw::prepare(h, st_, sql); }
  ~Insert() { sqlite3_finalize(st_); }
  Insert(const Insert&) = delete;
  Insert& operator=(const Insert&) = delete;
  Insert& text(const std::string& s) {
    sqlite3_bind_text(st_, ++i_, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Insert& number(double d) {
    sqlite3_bind_double(st_, ++i_, d);
    return *this;
  }
  void run() {
    bench::raw::check(h_, sqlite3_step(st_), SQLITE_DONE, sqlite3_sql(st_));
    sqlite3_reset(st_);
    i_ = 0;
  }

 private:
  sqlite3* h_;
  sqlite3_stmt* st_ = nullptr;
  int i_ = 0;
};

inline void exec(sqlite3* h, const std::string& sql) {
  bench::raw::check(h, sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK,
                    sql.c_str());
}

class FullShop {
 public:
  QTemporaryDir dir;
  kv::db::DatabasePtr sysdb, db;  // after dir: closed before the folder goes
  double generationSeconds = 0;
  std::vector<std::string> picks;  // product codes as the counter meets them
  struct Sale {
    std::string code, customer;
  };
  // Product and customer name for the recent-sales lookup: half of them a sale that exists.
  std::vector<Sale> sales;

  const int linesPerSlip;

  explicit FullShop(int slipLines = kLinesPerSlip) : linesPerSlip(slipLines) {
    if (!dir.isValid()) {
      std::fprintf(stderr, "cannot create a temporary folder\n");
      std::abort();
    }
    QElapsedTimer clock;
    clock.start();
    db = shell::createDelivered(dir.filePath(shell::kMainFile), QStringLiteral("main"));
    sysdb = shell::createDelivered(dir.filePath(shell::kSystemFile), QStringLiteral("system"));
    shell::upgradeDatabases(*db, *sysdb, dir.filePath(QStringLiteral("data.ini")),
                            [](const QString& e) { std::fprintf(stderr, "%s\n", qPrintable(e)); });
    fill();
    generationSeconds = static_cast<double>(clock.elapsed()) / 1000;
  }

 private:
  void fill() {
    sqlite3* h = db->handle();
    std::mt19937 rng(11);
    std::vector<std::string> indexes;
    {
      sqlite3_stmt* st = nullptr;
      bench::raw::prepare(h, st,
                          "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS "
                          "NOT NULL AND tbl_name IN ('xpmxk', 'xsdk', 'xsdk1', 'jhdk', 'jhdk1')");
      std::vector<std::string> names;
      while (sqlite3_step(st) == SQLITE_ROW) {
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      }
      sqlite3_finalize(st);
      for (const std::string& n : names) exec(h, "DROP INDEX " + n);
    }
    exec(h, "BEGIN IMMEDIATE");
    {
      Insert category(h, "INSERT INTO pb (pbbm, pbname) VALUES (?, ?)");
      for (int c = 1; c <= 10; ++c) {
        category.text(twoDigits(c)).text("大类" + std::to_string(c)).run();
        for (int k = 1; k <= 5; ++k)
          category.text(twoDigits(c) + twoDigits(k))
              .text("小类" + std::to_string(c) + "-" + std::to_string(k))
              .run();
      }
      Insert warehouse(h, "INSERT INTO warehouse (cwhcode, cwhname) VALUES (?, ?)");
      for (int w = 1; w <= kWarehouses; ++w)
        warehouse.text(twoDigits(w)).text("仓库" + std::to_string(w)).run();
      Insert product(h,
                     "INSERT INTO xpml (xpbm, xpname, lp, pb, dw, dw1, sl, flag, dj, dj1, jj) "
                     "VALUES (?, ?, ?, ?, '个', '箱', ?, ?, ?, ?, ?)");
      for (int i = 1; i <= kProducts; ++i) {
        const int c = i % 50;
        product.text(productCode(i))
            .text("商品" + std::to_string(i) + " 标准装")
            .text("品牌" + std::to_string(i % 20))
            .text(twoDigits(1 + c / 5) + twoDigits(1 + c % 5))
            .number(i % 3 == 0 ? 12 : 1)
            .number(i % 5 == 0 ? 1 : 0)
            .number(2 + i % 50)
            .number(24 + 12 * (i % 50))
            .number(20 + i % 40)
            .run();
      }
      Insert customer(h, "INSERT INTO kf (kfbm, kfname, tel) VALUES (?, ?, ?)");
      for (int k = 1; k <= kCustomers; ++k)
        customer.text(number("K", k)).text(customerName(k)).text(number("138", k)).run();

      Insert slip(h,
                  "INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, makeer, ja1, ja2, ja3, xsname, "
                  "ttime) VALUES (?, ?, ?, ?, '收银员', ?, ?, 0, '销售', '10:00:00')");
      Insert line(h,
                  "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dw, sl, dj, ja, whcode, whname, "
                  "jj, flag, gk, sz, sl1, dj1, d1, d2, d3, d4) "
                  "VALUES (?, ?, ?, '个', ?, ?, ?, ?, ?, 2, 0, 1, 0, ?, ?, 100, ?, ?, ?)");
      Insert sale(h,
                  "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl1, dj1, "
                  "dj2, memo) VALUES (?, ?, '02', ?, ?, ?, ?, ?, 2, '销售')");
      std::uniform_int_distribution<int> quantity(1, 6), regular(1, kCustomers), walkIn(1, 10);
      const QDate first(2021, 1, 1);
      for (int s = 1; s <= kSlips; ++s) {
        const std::string no = number("XSD", s);
        const std::string day = first.addDays(s / 200).toString(Qt::ISODate).toStdString();
        const bool named = walkIn(rng) > 4;
        const int who = regular(rng);
        double total = 0;
        for (int k = 0; k < linesPerSlip; ++k) {
          const int p = popularProduct(rng);
          const std::string code = productCode(p), name = "商品" + std::to_string(p) + " 标准装";
          const std::string wh = twoDigits(someWarehouse(rng));
          const double q = quantity(rng), price = 2 + p % 50;
          total += q * price;
          line.text(no).text(code).text(name).number(q).number(price).number(q * price);
          line.text(wh).text("仓库").number(q).number(price);
          line.number(price).number(q * price).number(price).run();
          sale.text(no).text(day).text(wh).text(code).text(name).number(q).number(price).run();
          if (named && k == 0 && sales.size() < kPicks / 2)
            sales.push_back({code, customerName(who)});
        }
        slip.text(no).text(day).text(named ? number("K", who) : "99999");
        slip.text(named ? customerName(who) : "客户").number(total).number(total).run();
      }
      Insert receipt(h,
                     "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl, dj, "
                     "dla, sla) VALUES (?, ?, '01', ?, ?, ?, ?, 20, 20, ?)");
      std::uniform_int_distribution<int> packs(2, 10);
      for (int r = 0; r < kReceiptLines; ++r) {
        const int p = popularProduct(rng);
        const double q = 12.0 * packs(rng);
        receipt.text(number("JHD", 1 + r / 10))
            .text(first.addDays(r / 200).toString(Qt::ISODate).toStdString())
            .text(twoDigits(someWarehouse(rng)))
            .text(productCode(p))
            .text("商品" + std::to_string(p) + " 标准装")
            .number(q)
            .number(q)
            .run();
      }
      // The receipts behind those ledger rows: a case of twelve at 240.00, one supplier and one
      // way of paying a receipt.
      exec(h,
           "INSERT INTO jhdk1 (jhdh, cinvcode, cinvname, dw, sl, dj, ja, sl1) "
           "SELECT dh, cinvcode, cinvname, '箱', sl / 12, 240, sl * dj, sl FROM xpmxk "
           "WHERE lp = '01' ORDER BY rowid");
      exec(h,
           "INSERT INTO jhdk (jhdh, ddate, gxcode, gxname, xsname, whcode, ja1, ja2, ja3) "
           "SELECT dh, ddate, 'G' || (n % 20), '供应商' || (n % 20), '赊购', '01', a, "
           "CASE WHEN n % 5 = 0 THEN 0 ELSE a END, CASE WHEN n % 5 = 0 THEN a ELSE 0 END FROM "
           "(SELECT dh, min(ddate) AS ddate, CAST(substr(dh, 4) AS INTEGER) AS n, "
           "sum(sl * dj) AS a FROM xpmxk WHERE lp = '01' GROUP BY dh)");
    }
    for (const std::string& sql : indexes) exec(h, sql);
    exec(h, "COMMIT");

    for (int i = 0; i < kPicks; ++i) picks.push_back(productCode(popularProduct(rng)));
    // Half the lookups find a sale of the customer, half ask for any product and customer.
    std::uniform_int_distribution<int> anyone(1, kCustomers);
    while (sales.size() < kPicks)
      sales.push_back({productCode(popularProduct(rng)), customerName(anyone(rng))});
  }
};

}  // namespace bench::shop
