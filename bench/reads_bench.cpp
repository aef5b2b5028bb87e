// What the big reads of a shop cost at full size, beside the best plain SQL giving the same rows
// through the bare sqlite3 C API, on the same connection in the same run.
//
//   Statement     the customer statement of the walk-in customer "客户" (the biggest: two
//                 slips in five) for the year 2022, sales::statementRows against its rows read
//                 slip-first by hand
//   RankProduct   the sales ranking by product for 2022 (reports::openStatistics with the
//                 ranking's grouping 按型号), read whole, against the lines summed per product
//                 and joined to their products by hand
//   RankCustomer  the ranking by customer for 2022
//   Receivables   every customer's open credit sales (reports::listReceivables)
//   Payables      every supplier's open purchase receipts (reports::listPayables)
//
// On the shop of bench/fullshop.h with four lines a slip (its 20,000 purchase receipts, a
// fifth of them unpaid), to which 40,000 credit sales (ap_bill), a fifth of them open, are
// added. Both sides give the same rows (to the cent) before anything is timed. Each benchmark
// runs its two sides by turns; the report ends with "program / raw", the goal is below 1.20.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/reports/payables.h"
#include "app/reports/receivables.h"
#include "app/reports/salesranking.h"
#include "app/sales/statement.h"
#include "bench/fullshop.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/db/recordset.h"

using bench::raw::check;
using bench::shop::FullShop;

namespace {

const char* const kYearFrom = "2022-01-01";
const char* const kYearTo = "2022-12-31";
const char* const kCustomer = "客户";

// What a side read: its rows and the sum of one amount column, in cents.
struct Result {
  long long rows = 0;
  long long cents = 0;
  bool operator==(const Result&) const = default;
};

long long cents(double v) { return std::llround(v * 100); }

// One hand-written statement, run whole: every row read into plain values, the amount column
// summed.
class RawRead {
 public:
  RawRead(sqlite3* h, const char* sql, int amountColumn) : h_(h), amount_(amountColumn) {
    bench::raw::prepare(h, st_, sql);
  }
  ~RawRead() { sqlite3_finalize(st_); }
  RawRead(const RawRead&) = delete;
  RawRead& operator=(const RawRead&) = delete;

  Result run(const std::vector<std::string>& params) {
    bench::raw::reset(st_);
    for (size_t i = 0; i < params.size(); ++i)
      bench::raw::text(st_, static_cast<int>(i + 1), params[i]);
    Result r;
    std::vector<std::string> cells(static_cast<size_t>(sqlite3_column_count(st_)));
    int rc;
    while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
      for (size_t c = 0; c < cells.size(); ++c) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, int(c)));
        cells[c].assign(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st_, int(c))));
      }
      ++r.rows;
      r.cents += cents(sqlite3_column_double(st_, amount_));
    }
    check(h_, rc, SQLITE_DONE, sqlite3_sql(st_));
    return r;
  }

 private:
  sqlite3* h_;
  int amount_;
  sqlite3_stmt* st_ = nullptr;
};

// The statement's lines slip-first through the customer index, by slip number.
const char* const kStatementSql =
    "SELECT xsdk.ddate, xsdk.xsdh, xpml.xpname, xsdk1.sl1, xsdk1.d2, xsdk1.d3, xsdk1.memo "
    "FROM xsdk CROSS JOIN xsdk1 ON xsdk1.xsdh = xsdk.xsdh "
    "CROSS JOIN xpml ON xpml.xpbm = xsdk1.cinvcode CROSS JOIN pb ON pb.pbbm = xpml.pb "
    "WHERE xsdk.kfname = ?1 AND xsdk.ddate >= ?2 AND xsdk.ddate < ?3 "
    "ORDER BY xsdk.xsdh, xsdk1.rowid";
const char* const kRankProductSql =
    "SELECT t.code, coalesce(xpml.xpname, t.name) AS n, sum(t.q), sum(t.a) FROM "
    "(SELECT xsdk1.cinvcode AS code, xsdk1.cinvname AS name, sum(xsdk1.sl1) AS q, "
    "sum(xsdk1.ja) AS a FROM xsdk INDEXED BY xsdk_ddate CROSS JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh "
    "WHERE xsdk.ddate >= ?1 AND xsdk.ddate < ?2 GROUP BY xsdk1.cinvcode, xsdk1.cinvname) AS t "
    "LEFT JOIN xpml ON t.code = xpml.xpbm GROUP BY t.code, n "
    "ORDER BY round(sum(t.a) * 100) DESC, t.code, n COLLATE GBK";
const char* const kRankCustomerSql =
    "SELECT xsdk.kfname, sum(xsdk1.sl1), sum(xsdk1.ja) FROM xsdk INDEXED BY xsdk_ddate "
    "CROSS JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh WHERE xsdk.ddate >= ?1 AND xsdk.ddate < ?2 "
    "GROUP BY xsdk.kfname ORDER BY round(sum(xsdk1.ja) * 100) DESC, xsdk.kfname COLLATE GBK";
const char* const kReceivablesSql =
    "SELECT cdwname, ddate, cvouchid, imoney, irmoney FROM ap_bill WHERE irmoney <> 0 "
    "ORDER BY cdwname COLLATE GBK, cvouchid";
const char* const kPayablesSql =
    "SELECT gxname, ddate, jhdh, ja1, ja2, ja3 FROM jhdk WHERE ja3 <> 0 "
    "ORDER BY gxname COLLATE GBK, jhdh";

struct Shop : FullShop {
  Shop() {
    addOpenAmounts();
    verify();
  }
  RawRead statement{db->handle(), kStatementSql, 5};
  RawRead rankProduct{db->handle(), kRankProductSql, 3};
  RawRead rankCustomer{db->handle(), kRankCustomerSql, 2};
  RawRead receivables{db->handle(), kReceivablesSql, 4};
  RawRead payables{db->handle(), kPayablesSql, 5};

  // The rows as the statement window gets them; timed alone, as the window reads no amount
  // back from its texts.
  sales::StatementRows programStatementRows() {
    return sales::statementRows(
        *db, {QString::fromUtf8(kCustomer), QDate::fromString(kYearFrom, Qt::ISODate),
              QDate::fromString(kYearTo, Qt::ISODate)});
  }
  // Their lines and amounts, to compare with the raw side's.
  Result programStatement() {
    const auto rows = programStatementRows();
    Result r;
    for (const auto& row : rows)
      if (!row[1].isEmpty()) {
        ++r.rows;
        r.cents += cents(row[5].toDouble());
      }
    return r;
  }
  Result rawStatement() { return statement.run({kCustomer, kYearFrom, "2023-01-01"}); }
  Result programRanking(reports::RankingBy by) {
    kv::db::Conditions c;
    c.addFilter("ddate", kv::db::FilterTag::DateFrom, QString::fromLatin1(kYearFrom));
    c.addFilter("ddate", kv::db::FilterTag::DateTo, QString::fromLatin1(kYearTo));
    const auto& g = reports::rankingGroupings()[by];
    kv::db::Recordset rs = reports::openStatistics(*db, g, c);
    Result r;
    for (; !rs.eof(); rs.moveNext(), ++r.rows) r.cents += cents(rs.number(g.summed[1]));
    return r;
  }
  Result rawRanking(RawRead& read) { return read.run({kYearFrom, "2023-01-01"}); }
  static Result fromList(const reports::OpenAmountList& list) {
    Result r;
    for (const reports::OpenAmount& a : list.rows) ++r.rows, r.cents += a.open;
    return r;
  }
  Result programReceivables() { return fromList(reports::listReceivables(*db, {})); }
  Result programPayables() { return fromList(reports::listPayables(*db, std::nullopt)); }

  void addOpenAmounts();
  void verify();
};

// Credit sales of the named customers, a fifth still open.
void Shop::addOpenAmounts() {
  sqlite3* h = db->handle();
  bench::shop::exec(h, "BEGIN IMMEDIATE");
  bench::shop::exec(
      h,
      "INSERT INTO ap_bill (cvouchid, cvouchtype, ddate, cdwcode, cdwname, imoney, irmoney) "
      "SELECT xsdh, '01', ddate, kfbm, kfname, ja1, CASE WHEN rowid % 5 = 0 THEN ja1 / 2 "
      "ELSE 0 END FROM xsdk WHERE kfname <> '客户' AND rowid % 3 = 0");
  bench::shop::exec(h, "COMMIT");
}

void Shop::verify() {
  const struct {
    const char* name;
    Result ours, theirs;
  } pairs[] = {
      {"statement", programStatement(), rawStatement()},
      {"ranking by product", programRanking(reports::RankByProduct), rawRanking(rankProduct)},
      {"ranking by customer", programRanking(reports::RankByCustomer), rawRanking(rankCustomer)},
      {"receivables", programReceivables(), receivables.run({})},
      {"payables", programPayables(), payables.run({})},
  };
  for (const auto& p : pairs)
    if (!(p.ours == p.theirs) || p.ours.rows == 0) {
      std::fprintf(stderr,
                   "program and raw %s differ: %lld rows %lld cents, %lld rows %lld cents\n",
                   p.name, p.ours.rows, p.ours.cents, p.theirs.rows, p.theirs.cents);
      std::abort();
    }
}

Shop& shop() {
  static Shop s;
  return s;
}

// Our side and the raw side by turns (bench::alternate), on the same connection.
template <typename Ours, typename Raw>
void byTurns(benchmark::State& state, Ours ours, Raw raw) {
  Shop& s = shop();
  bench::alternate(
      state, [&] { benchmark::DoNotOptimize(ours(s)); }, [&] { benchmark::DoNotOptimize(raw(s)); });
}

void Statement(benchmark::State& st) {
  byTurns(
      st, [](Shop& s) { return s.programStatementRows().size(); },
      [](Shop& s) { return s.rawStatement(); });
}
void RankProduct(benchmark::State& st) {
  byTurns(
      st, [](Shop& s) { return s.programRanking(reports::RankByProduct); },
      [](Shop& s) { return s.rawRanking(s.rankProduct); });
}
void RankCustomer(benchmark::State& st) {
  byTurns(
      st, [](Shop& s) { return s.programRanking(reports::RankByCustomer); },
      [](Shop& s) { return s.rawRanking(s.rankCustomer); });
}
void Receivables(benchmark::State& st) {
  byTurns(
      st, [](Shop& s) { return s.programReceivables(); },
      [](Shop& s) { return s.receivables.run({}); });
}
void Payables(benchmark::State& st) {
  byTurns(
      st, [](Shop& s) { return s.programPayables(); }, [](Shop& s) { return s.payables.run({}); });
}

BENCHMARK(Statement)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RankProduct)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RankCustomer)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Receivables)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Payables)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter("program / raw",
                                {{"Statement of a customer, a year", "Statement", "", goal},
                                 {"Ranking by product, a year", "RankProduct", "", goal},
                                 {"Ranking by customer, a year", "RankCustomer", "", goal},
                                 {"Receivables list", "Receivables", "", goal},
                                 {"Payables list", "Payables", "", goal}});
  return bench::runWithRatios(argc, argv, reporter);
}
