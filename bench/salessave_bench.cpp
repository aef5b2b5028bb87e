// What the sales saves outside the counter cost over plain SQL on a shop of full size
// (bench/saveshop.h), each one transaction:
//
//   Quotation_Program   QuotationStore::saveNew: a quotation of 30 lines under the next serial
//   GridSlip_Program    DocumentStore::saveNew with the grid slip kind: the warehouse check, the
//                       number, the header, 30 lines and 30 ledger rows
//   ResaveSlip_Program  the slip editor's resaveSlip of a 20-line credit slip with a receipt
//                       booked: the receipts read, header, lines, receivable, its log row and
//                       the ledger rows deleted and written again under the same number
//   *_Raw               the same rows by statements prepared once, bound and stepped with the
//                       C API
//
// Both sides run interleaved on the same connection (bench/saveharness.h); the report ends with
// "program / raw" from the real and the CPU time, goal below 1.50. Use
// --benchmark_repetitions=5 (medians are compared).
#include <sqlite3.h>

#include <QDate>
#include <QTime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/counter/counterproducts.h"
#include "app/counter/countersave.h"
#include "app/countervariants/slipresave.h"
#include "app/documents/documentstore.h"
#include "app/reports/receivables.h"
#include "app/sales/gridslipkind.h"
#include "app/sales/quotation.h"
#include "bench/saveharness.h"
#include "bench/saveshop.h"
#include "platform/text/vb.h"

using bench::save::SaveCase;
using bench::save::Statement;
using documents::DocumentLine;
using kv::text::RoundCents;
using kv::text::Val;

namespace {

// Both the quotation and the grid slip take this many lines from shopLines, and each plain writer
// derives its rows from those same lines, so changing it keeps the two sides equal. A grid slip
// then writes 1 header, 30 lines and 30 ledger rows. The re-save case has its own count.
constexpr int kLines = 30;
const QDate kDate(2024, 3, 15);

// Returns a string that owns its bytes. Statement::text binds in place, so a result must be stored
// in a member, a static or a local that lives until the statement has run, not passed as a
// temporary in a chain that runs later.
std::string utf8(const QString& s) { return s.toStdString(); }

// Ends the process instead of returning, so a save that was refused or broke off is not counted as
// a fast one, and callers may use the result after the check without another branch.
[[noreturn]] void failed(const char* what, const QString& detail) {
  std::fprintf(stderr, "%s failed: %s\n", what, qPrintable(detail));
  std::abort();
}

// --- Save quotation --------------------------------------------------------------------------

struct QuotationCase {
  // The program saves this same object on each iteration. The plain writer's values are parsed
  // back from its formatted fields in the constructor, so both sides start from the same rounded
  // figures.
  sales::Quotation quotation;
  sales::QuotationStore store;
  // Must stay declared before the statements: members are initialised in declaration order, and
  // each statement is prepared on this handle.
  sqlite3* h;
  Statement counter, serial, header, line;
  // One bj1 row converted ahead of time, so the plain side's timing holds only binding and
  // stepping, with no text conversion.
  struct Line {
    std::string name, unit, memo;
    double sl, dj, ja;
  };
  std::vector<Line> lines;
  std::string customer, date;
  double total = 0;

  explicit QuotationCase(kv::db::Database& db)
      : store(db),
        h(db.handle()),
        counter(h, "UPDATE maxdh SET maxdh = COALESCE(maxdh, 0) + 1 WHERE lp = ?"),
        serial(h, "SELECT maxdh FROM maxdh WHERE lp = ?"),
        header(h, "INSERT INTO bj (dh, kfname, ddate, ja) VALUES (?, ?, ?, ?)"),
        line(h,
             "INSERT INTO bj1 (dh, xpname, xpdw, sl, dj, ja, memo) VALUES (?, ?, ?, ?, ?, ?, ?)") {
    quotation.date = kDate.toString(Qt::ISODate);
    quotation.customer = QStringLiteral("华联超市0001");
    for (const DocumentLine& l : bench::save::shopLines(kLines))
      quotation.lines.push_back({l.name, l.unit, documents::plainNumber(l.quantity),
                                 documents::plainNumber(l.price), kv::text::Format2(l.amount),
                                 QStringLiteral("含税")});
    // Needs the lines filled in first, since the total is summed from their formatted amounts.
    quotation.total = sales::quotationTotals(quotation.lines).amount;
    customer = utf8(quotation.customer);
    date = utf8(quotation.date);
    total = Val(quotation.total);
    // The plain side stores the remark with one space appended. verify compares column text
    // exactly, so that space counts as part of the row.
    for (const sales::QuotationLine& l : quotation.lines)
      lines.push_back({utf8(l.name), utf8(l.unit), utf8(l.remark) + " ", Val(l.quantity),
                       Val(l.price), Val(l.amount)});
  }

  // Raises the counter first and reads it afterwards inside one immediate transaction, so the
  // number read is the one just taken. A counter at 41 becomes 42 and the quotation gets "42"; a
  // NULL counter is treated as 0 and gives "1".
  std::string plain() {
    // Static because the statements bind the text in place and it has to outlive both runs below.
    static const std::string lp = utf8(sales::kQuotationCounter);
    // Transaction has no destructor that rolls back, so a normal return has to pass through
    // commit(); otherwise the next BEGIN IMMEDIATE on this connection would fail.
    bench::save::Transaction t(h);
    counter.text(lp).run();
    // value() returns a double, and std::to_string on it would give "42.000000". Rounding to an
    // integer first gives "42".
    const std::string no = std::to_string(std::llround(serial.text(lp).value()));
    header.text(no).text(customer).text(date).number(total).run();
    // run() sets the bind position back to zero, so the next round starts at the first parameter
    // again. The order of the calls has to follow the column list of the INSERT.
    for (const Line& l : lines)
      line.text(no)
          .text(l.name)
          .text(l.unit)
          .number(l.sl)
          .number(l.dj)
          .number(l.ja)
          .text(l.memo)
          .run();
    t.commit();
    return no;
  }

  // The lambdas capture this, so the object must stay alive until the benchmarks have run. The
  // undo list deletes the rows and lowers the counter by one, so each write takes the same number
  // again: 41 goes to 42 and back to 41. The lines are read back by rowid, which makes their order
  // part of the comparison.
  SaveCase saveCase() {
    return {
        .label = "Save quotation",
        .id = "Quotation",
        .program =
            [this] {
              const sales::QuotationStore::Result r = store.saveNew(quotation);
              if (!r.ok) failed("quotation save", r.message);
              return utf8(r.number);
            },
        .raw = [this] { return plain(); },
        .written = {"SELECT kfname, ddate, ja FROM bj WHERE dh = ?",
                    "SELECT xpname, xpdw, sl, dj, ja, memo FROM bj1 WHERE dh = ? ORDER BY rowid"},
        .undo = {"DELETE FROM bj WHERE dh = ?", "DELETE FROM bj1 WHERE dh = ?",
                 "UPDATE maxdh SET maxdh = maxdh - 1 WHERE lp = '报价单'"}};
  }
};

// --- Save grid slip --------------------------------------------------------------------------

struct GridSlipCase {
  documents::DocumentHeader header;
  std::vector<DocumentLine> lines;
  documents::DocumentStore store;
  sqlite3* h;
  Statement warehouse, counter, serial, insertHeader, insertLine, ledger;
  // Nine texts that fill parameters 3 to 11 of insertHeader, after the number and the date and
  // before the three amounts.
  std::vector<std::string> texts;  // maker .. warehouse name, in the header statement's order
  std::string date, whCode, whName;
  double total = 0;
  struct Line {
    std::string code, name, unit;
    double sl, dj, ja;
  };
  // The plain writer's converted copy of lines; the program's side is given lines itself.
  std::vector<Line> plainLines;

  explicit GridSlipCase(kv::db::Database& db)
      : store(db, sales::gridSlipKind()),
        h(db.handle()),
        warehouse(h, "SELECT 1 FROM warehouse WHERE cwhcode = ? AND trim(cwhname) = ?"),
        counter(h, "UPDATE maxdh SET maxdh = COALESCE(maxdh, 0) + 1 WHERE lp = ?"),
        serial(h, "SELECT maxdh FROM maxdh WHERE lp = ?"),
        insertHeader(h,
                     "INSERT INTO xsdk (xsdh, ddate, makeer, shr, memo, ttime, kfbm, kfname, "
                     "xsname, whcode, whname, ja1, ja2, ja3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?)"),
        insertLine(h,
                   "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dw, sl, dj, ja, sl1, dj1) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        ledger(h,
               "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl1, dj1) "
               "VALUES (?, ?, '02', ?, ?, ?, ?, ?)") {
    header.date = kDate;
    header.maker = QStringLiteral("admin");
    header.checker = QStringLiteral("李四");
    header.memo = QStringLiteral("送货上门");
    // A fixed text and not the clock: ttime is one of the columns compared, and the plain side
    // binds it from this same field.
    header.time = QStringLiteral("10:30:00");
    header.customerCode = QStringLiteral("K0001");
    header.customerName = QStringLiteral("华联超市0001");
    header.method = QStringLiteral("销售");
    header.warehouseCode = QStringLiteral("01");
    header.warehouseName = QStringLiteral("仓库1");
    lines = bench::save::shopLines(kLines);
    header.total = bench::save::totalOf(lines);
    // The order here must match makeer, shr, memo, ttime, kfbm, kfname, xsname, whcode, whname in
    // the INSERT. As all nine are texts, a swap would still bind without an error and only show up
    // when verify compares the rows.
    for (const QString& s :
         {header.maker, header.checker, header.memo, header.time, header.customerCode,
          header.customerName, header.method, header.warehouseCode, header.warehouseName})
      texts.push_back(utf8(s));
    date = utf8(kDate.toString(Qt::ISODate));
    whCode = utf8(header.warehouseCode);
    whName = utf8(header.warehouseName);
    total = RoundCents(header.total);
    // Quantity, price and amount are each rounded to cents here, before any timing, so plain() can
    // bind them as they are.
    for (const DocumentLine& l : lines)
      plainLines.push_back({utf8(l.code), utf8(l.name), utf8(l.unit), RoundCents(l.quantity),
                            RoundCents(l.price), RoundCents(l.amount)});
  }

  std::string plain() {
    bench::save::Transaction t(h);
    // The result is dropped; the query is run so that plain SQL also pays for the warehouse check.
    // value() expects a row, so the code and trimmed name must exist in the shop.
    warehouse.text(whCode).text(whName).value();
    // Gets the bare statement handles, so the bind positions kept by Statement are not touched.
    // The serial's name has to be the one the undo list lowers, or the numbers would climb from
    // write to write.
    const std::string no =
        bench::raw::takeNumber(h, counter.handle(), serial.handle(), "商品销售单", "XSD");
    insertHeader.text(no).text(date);
    for (const std::string& s : texts) insertHeader.text(s);
    // ja1, ja2 and ja3 get the total, 0 and the total. The re-save case fills the same columns
    // with total, cash and outstanding, so this slip is stored with nothing paid.
    insertHeader.number(total).number(0).number(total).run();
    for (const Line& l : plainLines) {
      // The bind position carries over from one C++ statement to the next until run(). Quantity
      // and price are bound twice, first for sl and dj and then for sl1 and dj1.
      insertLine.text(no).text(l.code).text(l.name).text(l.unit).number(l.sl).number(l.dj);
      insertLine.number(l.ja).number(l.sl).number(l.dj).run();
      ledger.text(no).text(date).text(whCode).text(l.code).text(l.name).number(l.sl).number(l.dj);
      ledger.run();
    }
    t.commit();
    return no;
  }

  // The SELECTs also read columns the plain INSERTs leave out, such as tel1, jj or dla. Since
  // verify compares type as well as value, the program has to leave the same NULL or default
  // there, not just the same figures in the columns both sides fill.
  SaveCase saveCase() {
    return {
        .label = "Save grid slip",
        .id = "GridSlip",
        .program =
            [this] {
              const documents::DocumentStore::Result r = store.saveNew(header, lines);
              if (!r.ok()) failed("grid slip save", r.detail + r.message);
              return utf8(r.number);
            },
        .raw = [this] { return plain(); },
        .written =
            {"SELECT ddate, kfbm, kfname, makeer, ja1, ja2, ja3, xsname, ttime, tel1, whcode, "
             "whname, "
             "memo, shr, kfderr FROM xsdk WHERE xsdh = ?",
             "SELECT cinvcode, cinvname, dw, sl, dj, ja, whcode, whname, jj, flag, gk, sz, sl1, "
             "dj1, "
             "d1, d2, d3, d4 FROM xsdk1 WHERE xsdh = ? ORDER BY rowid",
             "SELECT ddate, lp, cwhcode, cinvcode, cinvname, sl, dj, dla, sla, sl1, dj1, dj2, memo "
             "FROM xpmxk WHERE dh = ? ORDER BY rowid"},
        .undo = {"DELETE FROM xsdk WHERE xsdh = ?", "DELETE FROM xsdk1 WHERE xsdh = ?",
                 "DELETE FROM xpmxk WHERE dh = ?",
                 "UPDATE maxdh SET maxdh = maxdh - 1 WHERE lp = '商品销售单'"}};
  }
};

// --- Re-save slip ----------------------------------------------------------------------------

counter::CounterProduct product(int i) {
  // The values follow from i alone, so each run of the benchmark builds the same slip.
  counter::CounterProduct p;
  p.code = QString::fromStdString(bench::shop::productCode(i));
  p.name = QStringLiteral("商品%1 标准装").arg(i);
  p.unit = QStringLiteral("个");
  p.packageUnit = QStringLiteral("箱");
  p.price = 2 + i % 50;
  // Equals 12 times the unit price for any i, even where a package holds one unit. For i = 111 the
  // remainder is 11, which gives a price of 13, a package price of 156 and, as 111 divides by 3,
  // 12 units per package.
  p.packagePrice = 24 + 12 * (i % 50);
  p.unitsPerPackage = i % 3 == 0 ? 12 : 1;
  p.flag = i % 5 == 0 ? 1 : 0;
  p.purchasePrice = 20 + i % 40;
  return p;
}

struct ResaveCase {
  static constexpr int kSlipLines = 20;
  kv::db::Database& db;
  sqlite3* h;
  counter::CounterSlip slip{{true, true}};  // as the editor holds it: loaded, then changed
  // Set once from the counter save in the constructor; both writers then replace the slip under
  // this number.
  QString number;
  // Given to resaveSlip and also turned into the plain side's ttime, "11:45:00", so the two
  // headers agree whatever the clock says.
  const QTime now{11, 45, 0};
  Statement receipts, deleteHeader, deleteLines, deleteBill, deleteBillLog, deleteLedger,
      insertHeader, insertBill, insertBillLog, insertLine, insertLedger;
  // Filled by position in prepareValues, so the order of these thirteen numbers must match the
  // initialiser there.
  struct Line {
    std::string code, name, unit, whCode, whName;
    double sl, dj, ja, jj, flag, gk, sz, sl1, dj1, d1, d2, d3, d4;
  };
  std::vector<Line> lines;
  std::string no, date, code, name, maker, tel1, kfderr, cdwcode, billTel, cvouch, ttime;
  double total = 0, cash = 0, outstanding = 0;

  // Unlike the other two cases, this one writes to the shop while being built: a sale and a
  // receipt, which stay there for the whole run as the starting point of each re-save.
  explicit ResaveCase(kv::db::Database& database)
      : db(database),
        h(db.handle()),
        receipts(h,
                 "SELECT count(*), coalesce(sum(ismoney), 0) FROM ap_billmx "
                 "WHERE cvouchtype = '04' AND cvouch = ?"),
        deleteHeader(h, "DELETE FROM xsdk WHERE xsdh = ?"),
        deleteLines(h, "DELETE FROM xsdk1 WHERE xsdh = ?"),
        deleteBill(h, "DELETE FROM ap_bill WHERE cvouchid = ?"),
        deleteBillLog(h, "DELETE FROM ap_billmx WHERE cvouchid = ?"),
        deleteLedger(h, "DELETE FROM xpmxk WHERE lp = '02' AND dh = ?"),
        insertHeader(h,
                     "INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, makeer, ja1, ja2, ja3, xsname, "
                     "ttime, tel1, kfderr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '销售', ?, ?, ?)"),
        insertBill(
            h,
            "INSERT INTO ap_bill (cvouchid, cvouchtype, ddate, cdwcode, cdwname, cmemo, "
            "imoney, irmoney, cflag, tel1) VALUES (?, '03', ?, ?, ?, '销售', ?, ?, 'AR', ?)"),
        insertBillLog(h,
                      "INSERT INTO ap_billmx (cvouchid, cvouchtype, ddate, cdwcode, cdwname, "
                      "cmemo, imoney, ismoney, cvouch) VALUES (?, '03', ?, ?, ?, '销售', ?, ?, ?)"),
        insertLine(h,
                   "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl, dj, dw, ja, whcode, whname, "
                   "jj, flag, gk, sz, sl1, dj1, d1, d2, d3, d4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        insertLedger(h,
                     "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl1, dj1, "
                     "dj2, memo) VALUES (?, ?, '02', ?, ?, ?, ?, ?, ?, '销售')") {
    // A credit sale of the counter, then a receipt booked against it by the receivables window.
    slip.startNew(QStringLiteral("XSD0000000"), kDate, QStringLiteral("收银员甲"),
                  QStringLiteral("01"), QStringLiteral("仓库1"));
    slip.header.customerCode = QStringLiteral("K0001");
    slip.header.customerName = QString::fromStdString(bench::shop::customerName(1));
    slip.header.telephone = QStringLiteral("13800001111");
    slip.header.address = QStringLiteral("北京路1号");
    for (int i = 1; i <= kSlipLines; ++i) {
      const int row =
          slip.appendLine(counter::lineFromProduct(product(i * 37), "01", QStringLiteral("仓库1")));
      slip.setQuantity(row, QString::number(1 + i % 5));
      if (i % 3 == 0) slip.setDiscount(row, QStringLiteral("95"));
    }
    // Only 30 is paid in cash; the rest stays outstanding, which leaves a receivable for the
    // receipt to be booked against.
    slip.header.cash = QStringLiteral("30");
    const counter::SaveResult saved = counter::SavePosSlip(
        db, slip, [] { return true; }, QTime(9, 30, 0));
    if (!saved.saved()) failed("counter save", saved.detail);
    // The number comes from the save's result, not from the one handed to startNew.
    number = saved.number;
    reports::OpenAmount sale;
    sale.party = slip.header.customerName;
    sale.number = number;
    if (!reports::postReceipt(db, sale, 2000, kDate)) failed("receipt", number);
    // The editor loads it and changes a quantity.
    slip.isNewSlip = false;
    slip.isDirty = true;
    slip.trackChanges = true;
    slip.loadedNumber = number;
    // The loop above only set quantities from 1 to 5, so 7 is a real change and the slip written
    // again differs from the one first saved.
    slip.setQuantity(2, QStringLiteral("7"));
    // Must come before prepareValues, which copies the header's total and the line amounts for the
    // plain writer.
    slip.RecalcPosTotals();
    prepareValues();
  }

  // Turns the changed slip into bound values once, outside the timing. The trailing spaces differ
  // by column: the same telephone gets one space for xsdk and two for ap_bill, and verify compares
  // them exactly. It appends to lines, so a second call would double the slip's rows.
  void prepareValues() {
    const counter::SlipHeader& s = slip.header;
    no = utf8(number);
    date = utf8(s.date.toString(Qt::ISODate));
    code = utf8(s.customerCode);
    name = utf8(s.customerName);
    maker = utf8(s.cashier) + "  ";
    tel1 = utf8(s.telephone) + " ";
    kfderr = utf8(s.address) + " ";
    cdwcode = code + " ";
    billTel = utf8(s.telephone) + "  ";
    cvouch = no + "  ";
    ttime = utf8(now.toString(QStringLiteral("HH:mm:ss")));
    total = RoundCents(Val(s.total));
    cash = RoundCents(Val(s.cash));
    // Rounded again because subtracting two doubles can leave a tiny binary remainder.
    outstanding = RoundCents(total - cash);
    for (const counter::CounterLine& l : slip.posLines())
      lines.push_back({utf8(l.code), utf8(l.name), utf8(l.unit), utf8(l.warehouseCode),
                       utf8(l.warehouseName), Val(l.quantity), Val(l.price), Val(l.amount),
                       Val(l.cost), Val(l.flag), Val(l.unitsPerPackage), Val(l.byPackage),
                       l.baseQuantity(), l.basePrice(), Val(l.discount), Val(l.invoicedPrice),
                       Val(l.invoicedAmount), Val(l.listPrice)});
  }

  std::string plain() {
    bench::save::Transaction t(h);
    receipts.text(no);
    if (sqlite3_step(receipts.handle()) != SQLITE_ROW) failed("receipts", QString());
    // Column 1 is the sum of the receipts; coalesce makes it 0 when none are booked.
    // Statement::value() only returns column 0, so the row is read through the handle.
    const double received = sqlite3_column_double(receipts.handle(), 1);
    sqlite3_reset(receipts.handle());
    // Subtracts in cents so the balance carries no binary remainder: 5000.10 outstanding less 2000
    // received is 500010 - 200000 = 300010, or 3000.10.
    const double stillOpen =
        double(kv::text::ToCents(outstanding) - kv::text::ToCents(RoundCents(received))) / 100.0;
    // The old rows go before the new ones are written under the same number; in the other order
    // the deletes would remove the new rows too. Receipts are looked up by cvouch while
    // deleteBillLog matches cvouchid, so a receipt filed under its own cvouchid stays. The list
    // holds pointers because a Statement cannot be copied.
    for (Statement* d : {&deleteHeader, &deleteLines, &deleteBill, &deleteBillLog, &deleteLedger})
      d->text(no).run();
    insertHeader.text(no).text(date).text(code).text(name).text(maker);
    insertHeader.number(total).number(cash).number(outstanding).text(ttime).text(tel1);
    insertHeader.text(kfderr).run();
    // The bill carries the full total in imoney and, in irmoney, what is still open after the
    // receipts.
    insertBill.text(no).text(date).text(cdwcode).text(name).number(total).number(stillOpen);
    insertBill.text(billTel).run();
    insertBillLog.text(no).text(date).text(cdwcode).text(name).number(total);
    // The log row records only the part paid at the sale, without later receipts: total less
    // outstanding, here the 30 in cash.
    insertBillLog.number(RoundCents(total - outstanding)).text(cvouch).run();
    for (const Line& l : lines) {
      insertLine.text(no).text(l.code).text(l.name).number(l.sl).number(l.dj).text(l.unit);
      insertLine.number(l.ja).text(l.whCode).text(l.whName);
      // Ten numbers in the order of the columns jj to d4; a change to the INSERT's column list has
      // to be repeated here.
      for (double d : {l.jj, l.flag, l.gk, l.sz, l.sl1, l.dj1, l.d1, l.d2, l.d3, l.d4})
        insertLine.number(d);
      insertLine.run();
      // The ledger takes the base quantity and base price (sl1, dj1), not the quantity and price
      // as entered, and the line's cost goes into dj2.
      insertLedger.text(no).text(date).text(l.whCode).text(l.code).text(l.name).number(l.sl1);
      insertLedger.number(l.dj1).number(l.jj).run();
    }
    t.commit();
    return no;
  }

  SaveCase saveCase() {
    return {
        .label = "Re-save slip",
        .id = "ResaveSlip",
        .program =
            [this] {
              // Each iteration works on a fresh copy, so whatever resaveSlip does to its argument,
              // the next one starts from the same changed slip. The copy is part of the program's
              // timed work.
              counter::CounterSlip s = slip;
              const counter::SaveResult r = countervariants::resaveSlip(
                  db, s, number, [] { return true; }, now);
              // A refusal may be absent, so its message is only read when there is one.
              if (!r.saved())
                failed("re-save", r.detail + (r.refusal ? r.refusal->message : QString()));
              return utf8(r.number);
            },
        .raw = [this] { return plain(); },
        .written =
            {"SELECT xsdh, ddate, kfbm, kfname, makeer, ja1, ja2, ja3, xsname, ttime, tel1, kfderr "
             "FROM xsdk WHERE xsdh = ?",
             "SELECT cinvcode, cinvname, sl, dj, dw, ja, whcode, whname, jj, flag, gk, sz, sl1, "
             "dj1, "
             "d1, d2, d3, d4 FROM xsdk1 WHERE xsdh = ? ORDER BY rowid",
             "SELECT cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, irmoney, cflag, tel1 "
             "FROM ap_bill WHERE cvouchid = ?",
             "SELECT cvouchid, cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, ismoney, cvouch "
             "FROM ap_billmx WHERE cvouchid = ?1 OR cvouch = ?1 ORDER BY cvouchtype",
             "SELECT ddate, lp, cwhcode, cinvcode, cinvname, sl, sl1, dj1, dj2, memo FROM xpmxk "
             "WHERE dh = ? ORDER BY rowid"},
        .undo = {}};  // the same rows again: nothing to undo
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Declared first so that it is destroyed last: the cases hold statements prepared on its
  // connection, and these have to be finalized while it is still open.
  bench::save::SaveShop shop;
  QuotationCase quotation(*shop.db);
  GridSlipCase gridSlip(*shop.db);
  ResaveCase resave(*shop.db);
  // The entries call back into the three objects above, and the registered benchmarks keep
  // references to the entries, so both must live until runSaveCases returns.
  const std::vector<SaveCase> cases = {quotation.saveCase(), gridSlip.saveCase(),
                                       resave.saveCase()};
  return bench::save::runSaveCases(argc, argv, shop.db->handle(), cases);
}
