// What the sales counter's core costs over the bare sqlite3 C API.
//
//   Save           SavePosSlip of a 20-line credit slip: the customer check, the number taken
//                  from maxdh, header, 20 lines, 20 ledger rows, the receivable and its log row,
//                  in one BEGIN IMMEDIATE ... COMMIT; by turns (bench::alternate) with the same
//                  statements prepared once, bound and stepped with the C API
//   Lookup         CounterProducts::byCode among 100,000 products (a random code each time),
//                  by turns with the same SELECT prepared once with the C API, reset after
//                  each row
//
// Both sides of a pair run in the same process on the same file and connection (a main
// database created with the delivered layout and upgraded: the same indexes and pragmas,
// synchronous=FULL, rollback journal), over a history of 20,000 slips. After each save
// (outside the timing) the slip just written is deleted again. The report ends with
// "counter / raw" from the real and the CPU time; the goal of both is below 1.50 (a person waits
// on each at the till). The real time
// of a save includes the fsyncs of COMMIT and is noisy: use --benchmark_repetitions=N on a busy
// machine (the median ratio is given).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <QTime>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/counter/counterproducts.h"
#include "app/counter/countersave.h"
#include "app/shell/dbfiles.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/db/transaction.h"
#include "platform/text/vb.h"

using counter::CounterLine;
using counter::CounterProduct;
using counter::CounterSlip;
using counter::SaveResult;
using kv::text::Val;

namespace {

constexpr int kLines = 20;
constexpr int kProducts = 100000;
constexpr int kHistorySlips = 20000;
// A wrong size here would not change the time per lookup in the report, since the batch time is
// divided by it again.
constexpr int kLookupBatch = 64;

using bench::raw::check;

// Pads to six digits: 37 becomes SP000037 and the last product, 100000, still fits as SP100000.
QString productCode(int i) { return QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0')); }

// Depends on i alone, so the slip and the table filled later agree on a product without reading it
// back. For i = 37 the price is 2.5 + 7 * 0.1 = 3.2, the package price 55 + 7 = 62, and the flag
// 0, as 37 is not divisible by 4.
CounterProduct product(int i) {
  CounterProduct p;
  p.code = productCode(i);
  p.name = QStringLiteral("康师傅红烧牛肉面 120g 第%1款").arg(i);
  p.unit = QStringLiteral("袋");
  p.packageUnit = QStringLiteral("箱");
  p.price = 2.5 + (i % 10) * 0.1;
  p.packagePrice = 55 + i % 10;
  p.unitsPerPackage = 24;
  p.flag = i % 4 == 0 ? 1 : 0;
  p.purchasePrice = 40;
  return p;
}

// The slip both sides save: a known customer buying 20 products on credit, 30.00 paid.
CounterSlip makeSlip() {
  CounterSlip slip({true, true});
  slip.startNew(QStringLiteral("XSD0000001"), QDate(2024, 3, 15), QStringLiteral("收银员甲"),
                QStringLiteral("01"), QStringLiteral("总仓"));
  slip.header.customerCode = QStringLiteral("K0001");
  slip.header.customerName = QStringLiteral("东方食品批发公司");
  slip.header.telephone = QStringLiteral("13800001111");
  slip.header.address = QStringLiteral("北京路1号");
  for (int i = 1; i <= kLines; ++i) {
    // Takes products 37, 74 and so on up to 740, twenty different ones that all lie within the
    // 100,000 of the table.
    const int row = slip.appendLine(counter::lineFromProduct(product(i * 37), "01", "总仓"));
    // The quantities run 2, 3, 4, 5, 1 and then repeat.
    slip.setQuantity(row, QString::number(1 + i % 5));
    // Rows made for i = 3, 6, 9, 12, 15 and 18 get a discount, so the slip mixes lines with and
    // without one.
    if (i % 3 == 0) slip.setDiscount(row, QStringLiteral("95"));
  }
  slip.header.cash = QStringLiteral("30");
  return slip;
}

// The raw side: the statements of the save, prepared once; values as the save binds them.
class RawSaver {
 public:
  // One slip line with its texts in UTF-8 and its figures parsed, ready to be bound without
  // conversion.
  struct Line {
    std::string code, name, unit, whCode, whName;
    double sl, dj, ja, jj, flag, gk, sz, sl1, dj1, d1, d2, d3, d4;
  };

  // Does all conversion, rounding and preparing up front, so that save has little more to do than
  // bind and step. The connection must outlive this object, whose statements belong to it.
  RawSaver(sqlite3* h, const CounterSlip& slip) : h_(h) {
    using kv::text::RoundCents;
    const counter::SlipHeader& s = slip.header;
    date_ = s.date.toString(Qt::ISODate).toStdString();
    code_ = s.customerCode.toStdString();
    name_ = s.customerName.toStdString();
    // The blanks added here and to other texts below are part of the stored values. verify
    // compares these columns exactly, so dropping a blank on this side alone would stop the
    // benchmark.
    maker_ = s.cashier.toStdString() + "  ";
    tel_ = s.telephone.toStdString();
    address_ = s.address.toStdString() + " ";
    total_ = RoundCents(Val(s.total));
    cash_ = RoundCents(Val(s.cash));
    // What is left to pay, taken from two rounded amounts and rounded again: a total of 100.00
    // with 30.00 paid leaves 70.00.
    outstanding_ = RoundCents(total_ - cash_);
    for (const CounterLine& l : slip.posLines()) {
      // The values must follow the member order of Line. All figures are doubles, so two swapped
      // ones would still compile and land in the wrong columns.
      lines_.push_back({l.code.toStdString(), l.name.toStdString(), l.unit.toStdString(),
                        l.warehouseCode.toStdString(), l.warehouseName.toStdString(),
                        Val(l.quantity), Val(l.price), Val(l.amount), Val(l.cost), Val(l.flag),
                        Val(l.unitsPerPackage), Val(l.byPackage), l.baseQuantity(), l.basePrice(),
                        Val(l.discount), Val(l.invoicedPrice), Val(l.invoicedAmount),
                        Val(l.listPrice)});
    }
    prep(customer_, "SELECT 1 FROM kf WHERE trim(kfname) = ? LIMIT 1");
    // COALESCE lets a counter row that holds null start at 1; without it null + 1 would stay null.
    prep(counter_, "UPDATE maxdh SET maxdh = COALESCE(maxdh, 0) + 1 WHERE lp = ?");
    // Reads the number back after the update above, so the two belong in one transaction.
    prep(serial_, "SELECT maxdh FROM maxdh WHERE lp = ?");
    prep(header_,
         "INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, makeer, ja1, ja2, ja3, xsname, ttime, "
         "tel1, kfderr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    prep(bill_,
         "INSERT INTO ap_bill (cvouchid, cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, "
         "irmoney, cflag, tel1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    prep(billLog_,
         "INSERT INTO ap_billmx (cvouchid, cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, "
         "ismoney, cvouch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    prep(line_,
         "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl, dj, dw, ja, whcode, whname, jj, flag, "
         "gk, sz, sl1, dj1, d1, d2, d3, d4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
         "?, ?, ?, ?)");
    // The column sl is not written here, although verify compares it; both sides must therefore
    // leave the same value in it.
    prep(ledger_,
         "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl1, dj1, dj2, memo) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  }
  ~RawSaver() {
    // Finalizing a null statement does nothing, so this also holds for one that was never
    // prepared.
    for (sqlite3_stmt* st :
         {customer_, counter_, serial_, header_, bill_, billLog_, line_, ledger_})
      sqlite3_finalize(st);
  }
  // A copy would hold the same statement pointers and finalize them a second time.
  RawSaver(const RawSaver&) = delete;
  RawSaver& operator=(const RawSaver&) = delete;

  // Returns the number written.
  std::string save(const std::string& ttime) {
    // Static, so that these texts are built at the first save and not again in the timed ones.
    static const std::string counterName = "商品销售单", memo = "销售", type = "03", ar = "AR",
                             movement = "02";
    // A statement that was stepped must be reset before new values can be bound; the same goes for
    // the other resets in this method.
    reset(customer_);
    text(customer_, 1, name_);
    const int known = sqlite3_step(customer_);
    // A row means that the customer exists. The check stands before BEGIN, so an unknown name is
    // found before a number is taken.
    if (known != SQLITE_ROW) check(h_, known, SQLITE_ROW, "the customer is unknown");

    // IMMEDIATE takes the write lock at once, so no other connection can write between raising the
    // counter and reading it.
    check(h_, sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK, "begin");
    const std::string no = bench::raw::takeNumber(h_, counter_, serial_, counterName, "XSD");

    reset(header_);
    // Counts the placeholders: five texts take 1 to 5, three amounts 6 to 8 and four texts 9 to
    // 12, which fills the twelve columns of the insert.
    int i = 1;
    // The list holds pointers, so going through the texts copies none of them.
    for (const std::string* s :
         std::initializer_list<const std::string*>{&no, &date_, &code_, &name_, &maker_})
      text(header_, i++, *s);
    for (double d : {total_, cash_, outstanding_}) sqlite3_bind_double(header_, i++, d);
    const std::string tel1 = tel_ + " ";
    for (const std::string* s :
         std::initializer_list<const std::string*>{&memo, &ttime, &tel1, &address_})
      text(header_, i++, *s);
    check(h_, sqlite3_step(header_), SQLITE_DONE, "header");

    // Three differently padded texts: one blank after the customer code, two after the telephone
    // and two after the number. They are named variables so that they live until the steps below
    // are done.
    const std::string cdwcode = code_ + " ", billTel = tel_ + "  ", cvouch = no + "  ";
    reset(bill_);
    i = 1;
    for (const std::string* s :
         std::initializer_list<const std::string*>{&no, &type, &date_, &cdwcode, &name_, &memo})
      text(bill_, i++, *s);
    // Placeholders 7 and 8, the full amount and the open rest; the two texts after them take 9 and
    // 10.
    sqlite3_bind_double(bill_, i++, total_);
    sqlite3_bind_double(bill_, i++, outstanding_);
    text(bill_, i++, ar);
    text(bill_, i++, billTel);
    check(h_, sqlite3_step(bill_), SQLITE_DONE, "receivable");
    reset(billLog_);
    i = 1;
    for (const std::string* s :
         std::initializer_list<const std::string*>{&no, &type, &date_, &cdwcode, &name_, &memo})
      text(billLog_, i++, *s);
    sqlite3_bind_double(billLog_, i++, total_);
    // The amount paid, worked back from total and rest. Rounding removes the tiny remainder a
    // subtraction of doubles can leave.
    sqlite3_bind_double(billLog_, i++, kv::text::RoundCents(total_ - outstanding_));
    text(billLog_, i++, cvouch);
    check(h_, sqlite3_step(billLog_), SQLITE_DONE, "receivable log");

    // Writes a sales line and then its ledger row, in the order of the slip. Both statements are
    // used again for the next line.
    for (const Line& l : lines_) {
      reset(line_);
      text(line_, 1, no);
      text(line_, 2, l.code);
      text(line_, 3, l.name);
      sqlite3_bind_double(line_, 4, l.sl);
      sqlite3_bind_double(line_, 5, l.dj);
      text(line_, 6, l.unit);
      sqlite3_bind_double(line_, 7, l.ja);
      text(line_, 8, l.whCode);
      text(line_, 9, l.whName);
      // The first nine placeholders are bound by hand above; the ten figures in the list take 10
      // to 19.
      i = 10;
      for (double d : {l.jj, l.flag, l.gk, l.sz, l.sl1, l.dj1, l.d1, l.d2, l.d3, l.d4})
        sqlite3_bind_double(line_, i++, d);
      check(h_, sqlite3_step(line_), SQLITE_DONE, "line");

      reset(ledger_);
      i = 1;
      for (const std::string* s : std::initializer_list<const std::string*>{
               &no, &date_, &movement, &l.whCode, &l.code, &l.name})
        text(ledger_, i++, *s);
      // The ledger gets the base quantity and base price, not the quantity and price as entered on
      // the line; jj goes into dj2.
      for (double d : {l.sl1, l.dj1, l.jj}) sqlite3_bind_double(ledger_, i++, d);
      text(ledger_, i++, memo);
      check(h_, sqlite3_step(ledger_), SQLITE_DONE, "ledger");
    }
    // Ends the transaction opened above; until here none of the rows is visible to other
    // connections.
    check(h_, sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "commit");
    return no;
  }

 private:
  // Takes the member by reference, so that the prepared statement ends up in it.
  void prep(sqlite3_stmt*& st, const char* sql) { bench::raw::prepare(h_, st, sql); }
  static void reset(sqlite3_stmt* st) { bench::raw::reset(st); }
  static void text(sqlite3_stmt* st, int i, const std::string& s) { bench::raw::text(st, i, s); }

  sqlite3* h_;
  std::string date_, code_, name_, maker_, tel_, address_;
  double total_ = 0, cash_ = 0, outstanding_ = 0;
  std::vector<Line> lines_;
  sqlite3_stmt *customer_ = nullptr, *counter_ = nullptr, *serial_ = nullptr, *header_ = nullptr,
               *bill_ = nullptr, *billLog_ = nullptr, *line_ = nullptr, *ledger_ = nullptr;
};

// The shop: products, customers and a history of slips, shared by every benchmark.
struct Shop {
  QTemporaryDir dir;
  kv::db::DatabasePtr sysdb, db;  // after dir: closed before the folder goes
  // Initialised before the constructor body runs, where fill needs the customer name and RawSaver
  // the whole slip.
  CounterSlip slip = makeSlip();
  // A fixed time, so that both sides write the same ttime and the rows can be compared.
  const QTime now{9, 30, 5};
  // Declared after db and so destroyed before it: the statements are finalized while their
  // connection is still open.
  std::unique_ptr<RawSaver> raw;

  // The order matters: the tables must exist and be upgraded before they are filled, and the
  // statements can be prepared only when their tables are there. verify comes last, as it saves
  // with both sides.
  Shop() {
    if (!dir.isValid()) {
      std::fprintf(stderr, "cannot create a temporary folder\n");
      std::abort();
    }
    db = shell::createDelivered(dir.filePath(shell::kMainFile), QStringLiteral("main"));
    sysdb = shell::createDelivered(dir.filePath(shell::kSystemFile), QStringLiteral("system"));
    shell::upgradeDatabases(*db, *sysdb, dir.filePath(QStringLiteral("data.ini")),
                            [](const QString& e) { std::fprintf(stderr, "%s\n", qPrintable(e)); });
    fill();
    raw = std::make_unique<RawSaver>(db->handle(), slip);
    verify();
  }

  void fill() {
    // One transaction for the whole set-up. The history alone takes 20,000 * 11 = 220,000 inserts,
    // and outside a transaction each would be a commit with its own sync to disk.
    kv::db::Transaction tx(*db);
    db->execute(QStringLiteral("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')"));
    for (int i = 1; i <= kProducts; ++i) {
      const CounterProduct p = product(i);
      db->execute(QStringLiteral("INSERT INTO xpml (xpbm, xpname, dw, dw1, dj, dj1, sl, flag, "
                                 "lp, jj) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '康师傅', ?)"),
                  {p.code, p.name, p.unit, p.packageUnit, p.price, p.packagePrice,
                   p.unitsPerPackage, p.flag, p.purchasePrice});
    }
    // Customer 1 gets the name on the slip, which the raw side's check for a known customer looks
    // for. The others are filler, so that the table has a realistic size.
    for (int i = 1; i <= 2000; ++i)
      db->execute(QStringLiteral("INSERT INTO kf (kfbm, kfname, tel) VALUES (?, ?, ?)"),
                  {QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')),
                   i == 1 ? slip.header.customerName : QStringLiteral("客户单位%1").arg(i),
                   QStringLiteral("1380000%1").arg(i, 4, 10, QLatin1Char('0'))});
    // The history: 20,000 slips of five lines with their ledger rows.
    for (int s = 1; s <= kHistorySlips; ++s) {
      // The prefix XSH keeps the history apart from the XSD numbers of the saved slips, so remove
      // cannot hit a history row.
      const QString no = QStringLiteral("XSH%1").arg(s, 7, 10, QLatin1Char('0'));
      // Thirty slips to a day by whole-number division, the first day having 29. Slip 20,000 falls
      // 666 days after the start, still before the date of the measured slip.
      const QDate day = QDate(2022, 1, 1).addDays(s / 30);
      db->execute(QStringLiteral("INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, ja1, ja2) "
                                 "VALUES (?, ?, '99999', '客户', 50, 50)"),
                  {no, day});
      for (int k = 0; k < 5; ++k) {
        // Spreads the lines over the products: slip 1 takes 8, 21, 34, 47 and 60. The remainder
        // plus 1 stays within 1 to 100,000, so the code exists.
        const QString code = productCode(1 + (s * 7 + k * 13) % kProducts);
        db->execute(QStringLiteral("INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl, dj, ja) "
                                   "VALUES (?, ?, '商品', 1, 10, 10)"),
                    {no, code});
        db->execute(QStringLiteral("INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, sl1) "
                                   "VALUES (?, ?, '02', '01', ?, 1)"),
                    {no, day, code});
      }
    }
    tx.commit();
  }

  QString saveCounter() {
    // Saves a copy, so that the slip kept for all runs stays as it was built.
    CounterSlip s = slip;
    const SaveResult r = counter::SavePosSlip(
        *db, s, [] { return true; }, now);
    if (!r.saved()) {
      std::fprintf(stderr, "counter save failed: %s\n", qPrintable(r.detail));
      std::abort();
    }
    return r.number;
  }

  // Both sides write the same rows.
  void verify() {
    // Both slips are in the file at the same time, under different numbers, so that SQL can
    // compare them.
    const QString a = saveCounter();
    const QString b =
        QString::fromStdString(raw->save(now.toString(QStringLiteral("HH:mm:ss")).toStdString()));
    struct Table {
      const char* table;
      const char* key;
      const char* columns;
    };
    // The columns to compare, per table, with the column that holds the slip's number. The number
    // differs between the two slips, so the key is left out, and so is cvouch of ap_billmx, which
    // contains it too.
    const Table tables[] = {
        {"xsdk", "xsdh", "ddate, kfbm, kfname, makeer, ja1, ja2, ja3, xsname, ttime, tel1, kfderr"},
        {"xsdk1", "xsdh",
         "cinvcode, cinvname, sl, dj, dw, ja, whcode, whname, jj, flag, gk, sz, sl1, dj1, d1, d2, "
         "d3, d4"},
        {"xpmxk", "dh", "ddate, lp, cwhcode, cinvcode, cinvname, sl, sl1, dj1, dj2, memo"},
        {"ap_bill", "cvouchid",
         "cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, irmoney, "
         "cflag, tel1"},
        {"ap_billmx", "cvouchid", "cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, ismoney"},
    };
    for (const Table& t : tables) {
      const QString select =
          QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
              .arg(QLatin1String(t.columns), QLatin1String(t.table), QLatin1String(t.key));
      // Counts the rows of the first slip that the second lacks. The two placeholders take the
      // numbers in the order in which they are passed. EXCEPT works on distinct rows, which is why
      // the row counts are compared as well.
      const QString both = QStringLiteral("SELECT count(*) FROM (") + select +
                           QStringLiteral(" EXCEPT ") + select + QStringLiteral(")");
      const QString count = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                                .arg(QLatin1String(t.table), QLatin1String(t.key));
      const qint64 rows = db->scalar(count, {a}).toInt();
      // No rows at all counts as a failure, since two empty results would otherwise agree. The
      // difference is taken in both directions because EXCEPT shows just what the first side has
      // in excess.
      if (rows == 0 || rows != db->scalar(count, {b}).toInt() ||
          db->scalar(both, {a, b}).toInt() != 0 || db->scalar(both, {b, a}).toInt() != 0) {
        std::fprintf(stderr, "counter and raw saves wrote different rows in %s\n", t.table);
        std::abort();
      }
    }
    // Takes both slips back, so that the timed runs start from the history alone.
    remove(a);
    remove(b);
  }

  // Clears the five tables that a save inserts into. The counter in maxdh is not turned back, so
  // the next save takes a new number.
  void remove(const QString& number) {
    db->execute(QStringLiteral("DELETE FROM xsdk WHERE xsdh = ?"), {number});
    db->execute(QStringLiteral("DELETE FROM xsdk1 WHERE xsdh = ?"), {number});
    db->execute(QStringLiteral("DELETE FROM xpmxk WHERE dh = ?"), {number});
    db->execute(QStringLiteral("DELETE FROM ap_bill WHERE cvouchid = ?"), {number});
    db->execute(QStringLiteral("DELETE FROM ap_billmx WHERE cvouchid = ?"), {number});
  }
};

Shop& shop() {
  // Built at the first call and shared from then on. The benchmarks call this before their timed
  // part, so the long set-up does not count.
  static Shop s;
  return s;
}

// The counter's save and the hand-written one by turns (bench::alternate), each slip taken
// back untimed.
void Save(benchmark::State& state) {
  Shop& s = shop();
  const std::string ttime = s.now.toString(QStringLiteral("HH:mm:ss")).toStdString();
  // Set by whichever side had its turn and read by the clean-up, which thus deletes the slip just
  // written.
  QString saved;
  bench::alternate(
      state,
      [&] {
        // A fresh copy for each turn, so that no change made by a save is carried into the next.
        // Copying is part of the counter's turn.
        CounterSlip slip = s.slip;
        const SaveResult r = counter::SavePosSlip(
            *s.db, slip, [] { return true; }, s.now);
        if (!r.saved()) state.SkipWithError("counter save failed");
        saved = r.number;
      },
      [&] { saved = QString::fromStdString(s.raw->save(ttime)); }, [&] { s.remove(saved); });
  // An iteration covers one turn of each side, so 2 * 20 = 40 lines.
  state.SetItemsProcessed(state.iterations() * 2 * kLines);
}

std::vector<QString> randomCodes() {
  // The fixed seed gives the same codes in each run on the same library, which keeps runs
  // comparable.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pick(1, kProducts);
  std::vector<QString> codes;
  // 4096 is a power of two, so that the readers can wrap their index with & 4095 instead of a
  // division.
  for (int i = 0; i < 4096; ++i) codes.push_back(productCode(pick(rng)));
  return codes;
}

// The raw side of a lookup: the same SELECT prepared once, reset after its row is read (as a
// program must, not to keep the read lock while the counter waits for the next code).
class RawLookup {
 public:
  explicit RawLookup(sqlite3* h) {
    // The order of the selected columns is the order of the indexes in find. If a code occurs more
    // than once, min(rowid) picks the row with the lowest rowid, so at most one row comes back.
    check(h,
          sqlite3_prepare_v2(h,
                             "SELECT xpbm, xpname, dw, dw1, dj, dj1, sl, flag, lp, jj FROM xpml "
                             "WHERE rowid = (SELECT min(rowid) FROM xpml WHERE xpbm = ?)",
                             -1, &st_, nullptr),
          SQLITE_OK, "prepare lookup");
  }
  ~RawLookup() { sqlite3_finalize(st_); }
  // A copied object would finalize the same statement again.
  RawLookup(const RawLookup&) = delete;
  RawLookup& operator=(const RawLookup&) = delete;

  bool find(const std::string& code, CounterProduct& p) {
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so code must stay
    // unchanged until the step is done. The length is given in bytes, not characters.
    sqlite3_bind_text(st_, 1, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(st_) == SQLITE_ROW;
    // For an unknown code p is left untouched and false is returned.
    if (found) {
      p.code = text(0);
      p.name = text(1);
      p.unit = text(2);
      p.packageUnit = text(3);
      p.price = sqlite3_column_double(st_, 4);
      p.packagePrice = sqlite3_column_double(st_, 5);
      p.unitsPerPackage = sqlite3_column_double(st_, 6);
      p.flag = sqlite3_column_double(st_, 7);
      p.brand = text(8);
      p.purchasePrice = sqlite3_column_double(st_, 9);
    }
    // Comes after the columns are read, because the text pointers SQLite hands out are no longer
    // valid after a reset.
    sqlite3_reset(st_);
    return found;
  }

 private:
  QString text(int col) {
    // Makes a copy of the UTF-8 text; a null column gives a null string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, col)));
  }
  sqlite3_stmt* st_ = nullptr;
};

// CounterProducts::byCode and the raw lookup by turns (bench::alternate), each turn a batch of
// kLookupBatch random codes, so that the clock is read seldom beside lookups of microseconds.
void Lookup(benchmark::State& state) {
  Shop& s = shop();
  // Made once and used for all turns, like the prepared statement beside it.
  counter::CounterProducts products(*s.db);
  RawLookup raw(s.db->handle());
  const std::vector<QString> codes = randomCodes();
  std::vector<std::string> rawCodes;
  // Converted ahead of the timing, so the raw side starts from UTF-8 while the counter gets its
  // QString.
  for (const QString& c : codes) rawCodes.push_back(c.toStdString());
  // Separate positions, so that both sides go through the same sequence of codes from the start.
  size_t i = 0, j = 0;
  bench::alternate(
      state,
      [&] {
        for (int k = 0; k < kLookupBatch; ++k) {
          // The mask wraps the index: 4095 is followed by 0 again, so after 64 batches of 64 the
          // codes repeat.
          auto p = products.byCode(codes[i++ & 4095]);
          if (!p) state.SkipWithError("product not found");
          // Keeps the compiler from dropping a lookup whose result is not used otherwise.
          benchmark::DoNotOptimize(p);
        }
      },
      [&] {
        for (int k = 0; k < kLookupBatch; ++k) {
          // A new product for each lookup, so that building its strings is part of the raw side's
          // time too.
          CounterProduct p;
          if (!raw.find(rawCodes[j++ & 4095], p)) state.SkipWithError("product not found");
          benchmark::DoNotOptimize(p);
        }
      });
  // One batch for each side per iteration: 2 * 64 = 128 lookups.
  state.SetItemsProcessed(state.iterations() * 2 * kLookupBatch);
}

// Runs for at least two seconds, which evens out single slow saves.
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Lookup)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  // The names Save and Lookup must match the functions registered above, or the report finds no
  // times for them.
  bench::RatioReporter reporter("counter / raw",
                                {{"Save 20-line credit slip", "Save", "", " (goal: below 1.50)"},
                                 {"Lookup by code", "Lookup", "", " (goal: below 1.50)"}},
                                [](std::ostream& out, const bench::RatioReporter& r) {
                                  // Our side's share of a turn of both, a lookup of the batch.
                                  const double both = r.realTime("Lookup");
                                  const double ratio = r.ratio("Lookup");
                                  // A negative value stands for a missing result; the extra line
                                  // is then left out.
                                  if (both < 0 || ratio < 0) return;
                                  // With ratio = counter / raw, the counter's share of the joint
                                  // time is ratio / (1 + ratio). If a turn of both takes 320 us at
                                  // a ratio of 1.5, the counter has 192 us, which is 3.0 us for
                                  // each of the 64 lookups.
                                  const double lookup = both * ratio / (1 + ratio) / kLookupBatch;
                                  char line[128];
                                  std::snprintf(line, sizeof line,
                                                "Lookup by code among %d products: %.1f us each\n",
                                                kProducts, lookup);
                                  out << line;
                                });
  return bench::runWithRatios(argc, argv, reporter);
}
