// What saving a stock document of 30 lines costs through the document machinery over plain SQL
// on a shop of full size (bench/saveshop.h): the warehouse checks, the number taken from
// maxdh, the header, 30 lines, their ledger rows (two per line for a transfer) and, for opening
// stock, 30 purchase-price updates, in one BEGIN IMMEDIATE ... COMMIT.
//
//   OpeningStock_Program, Stocktaking_Program, Transfer_Program
//       DocumentStore::saveNew with the kind of app/stockdocs/stockkinds.cpp
//   OpeningStock_Raw, Stocktaking_Raw, Transfer_Raw
//       the same rows by statements prepared once, bound and stepped with the C API
//
// Both sides run interleaved on the same connection (bench/saveharness.h); the report ends with
// "program / raw" from the real and the CPU time, goal below 1.50. Use
// --benchmark_repetitions=5 (medians are compared).
#include <sqlite3.h>

#include <QDate>
#include <memory>
#include <string>
#include <vector>

#include "app/documents/documentstore.h"
#include "app/stockdocs/stockkinds.h"
#include "bench/saveharness.h"
#include "bench/saveshop.h"
#include "platform/text/vb.h"

using bench::save::SaveCase;
using bench::save::Statement;
using documents::DocumentHeader;
using documents::DocumentLine;
using documents::DocumentStore;
using kv::text::RoundCents;

namespace {

// With 30 lines shopLines takes products 101, 138 and so on in steps of 37 up to 101 + 37 * 29 =
// 1174, so no product comes twice, and 10 of the lines are in whole packages.
constexpr int kLines = 30;

// The literal statements of one kind for the plain writer.
struct PlainKind {
  // counter is the lp key of the kind's row in maxdh, prefix goes into the document number, and
  // movement is the lp value of its ledger rows.
  std::string counter, prefix, movement;
  std::string head, body;    // the header and lines tables
  // The placeholders must match what save() binds in order: 2 + 5 header texts + 3 = 10 for
  // opening stock and stocktaking, 2 + 7 + 3 = 12 for a transfer.
  const char* insertHeader;  // number, date, then headerTexts, then ja1, ja2, ja3
  const char* insertLine;    // jhdh, cinvcode, cinvname, dw, sl, dj, ja, gk, flag, zc
  bool transfer = false;     // a second ledger row out of the issuing warehouse
  bool price = false;        // the purchase price of each line's product
};

// The plain writer of one kind: its statements prepared once, the document's values as UTF-8.
class PlainDocument {
 public:
  // Converts and rounds everything here, once, so that save() only binds ready values and the
  // timed part holds no text conversion. Later changes to header or lines do not reach this
  // writer.
  PlainDocument(sqlite3* h, const PlainKind& kind, const DocumentHeader& header,
                const std::vector<DocumentLine>& lines)
      : h_(h),
        kind_(kind),
        warehouse_(h, "SELECT 1 FROM warehouse WHERE cwhcode = ? AND trim(cwhname) = ?"),
        counter_(h, "UPDATE maxdh SET maxdh = COALESCE(maxdh, 0) + 1 WHERE lp = ?"),
        serial_(h, "SELECT maxdh FROM maxdh WHERE lp = ?"),
        header_(h, kind.insertHeader),
        line_(h, kind.insertLine),
        ledger_(h,
                "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl, dj, dla, sla) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        price_(h, "UPDATE xpml SET jj = ? WHERE xpbm = ?") {
    auto utf8 = [](const QString& s) { return s.toStdString(); };
    date_ = utf8(header.date.toString(Qt::ISODate));
    whCode_ = utf8(header.warehouseCode);
    whName_ = utf8(header.warehouseName);
    issuingCode_ = utf8(header.issuingWarehouseCode);
    issuingName_ = utf8(header.issuingWarehouseName);
    // The order follows the column list of insertHeader. For a transfer the issuing warehouse
    // fills whcode1 and whname1 and comes before the receiving one in whcode and whname; swapping
    // them would still bind without an error.
    if (kind.transfer)
      headerTexts_ = {utf8(header.handler),
                      utf8(header.maker),
                      utf8(header.checker),
                      issuingCode_,
                      issuingName_,
                      whCode_,
                      whName_};
    else
      headerTexts_ = {utf8(header.supplierCode), utf8(header.maker), utf8(header.checker), whCode_,
                      whName_};
    total_ = RoundCents(header.total);
    // Line is filled by position, so this list must keep the order of its fields: unitsPerPackage
    // lands in gk, flag in flag and byPackage in zc. The money and quantity values are rounded to
    // cents, those three are taken as they are.
    for (const DocumentLine& l : lines)
      lines_.push_back({utf8(l.code), utf8(l.name), utf8(l.unit), RoundCents(l.quantity),
                        RoundCents(l.price), RoundCents(l.amount), l.unitsPerPackage, l.flag,
                        l.byPackage, RoundCents(l.baseQuantity()), RoundCents(l.basePrice()),
                        RoundCents(l.packagePrice())});
  }

  // Writes the whole document in one transaction and returns its number, by which the written and
  // undo statements of the case find the rows again.
  std::string save() {
    bench::save::Transaction t(h_);
    // A transfer looks up two warehouses, the issuing one first; the other kinds look up one. The
    // value read is not used here, the look-up is part of the work being measured.
    if (kind_.transfer) warehouse_.text(issuingCode_).text(issuingName_).value();
    warehouse_.text(whCode_).text(whName_).value();
    // Taken inside the transaction, so the raised counter and the rows that carry the number are
    // committed together.
    const std::string no = bench::raw::takeNumber(h_, counter_.handle(), serial_.handle(),
                                                  kind_.counter, kind_.prefix.c_str());
    header_.text(no).text(date_);
    for (const std::string& s : headerTexts_) header_.text(s);
    // ja1 and ja3 both get the total and ja2 gets 0.
    header_.number(total_).number(0).number(total_).run();
    const std::string& lp = kind_.movement;
    for (const Line& l : lines_) {
      line_.text(no).text(l.code).text(l.name).text(l.unit).number(l.sl).number(l.dj);
      line_.number(l.ja).number(l.gk).number(l.flag).number(l.zc).run();
      // The ledger holds each line twice over: sl and dj in base units, dla and sla with the price
      // and quantity as entered on the line.
      ledger_.text(no).text(date_).text(lp).text(whCode_).text(l.code).text(l.name);
      ledger_.number(l.base).number(l.basePrice).number(l.dj).number(l.sl).run();
      if (kind_.transfer) {
        // The issuing side is booked as a negative sl, not in sl1, so the two rows of a line
        // cancel over all warehouses. A line of 2.25 gives sla 2.25 in the receiving warehouse and
        // -2.25 in the issuing one. This row comes second, and the check reads the ledger in rowid
        // order.
        ledger_.text(no).text(date_).text(lp).text(issuingCode_).text(l.code).text(l.name);
        ledger_.number(-l.base).number(l.basePrice).number(l.dj).number(-l.sl).run();
      }
      if (kind_.price) price_.number(l.packagePrice).text(l.code).run();
    }
    t.commit();
    return no;
  }

 private:
  // The first six numbers are the columns of the lines table; the last three serve the ledger and
  // the purchase price.
  struct Line {
    std::string code, name, unit;
    double sl, dj, ja, gk, flag, zc, base, basePrice, packagePrice;
  };
  sqlite3* h_;
  // Held by reference, so the kind must outlive the writer; the constants below do.
  const PlainKind& kind_;
  Statement warehouse_, counter_, serial_, header_, line_, ledger_, price_;
  std::string date_, whCode_, whName_, issuingCode_, issuingName_;
  std::vector<std::string> headerTexts_;
  double total_ = 0;
  std::vector<Line> lines_;
};

const PlainKind kOpening{"商品初始化",
                         "CSD",
                         "03",
                         "csdk",
                         "csdk1",
                         "INSERT INTO csdk (jhdh, ddate, gxcode, makeer, shr, whcode, whname, ja1, "
                         "ja2, ja3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         "INSERT INTO csdk1 (jhdh, cinvcode, cinvname, dw, sl, dj, ja, gk, flag, "
                         "zc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         false,
                         true};
const PlainKind kStocktaking{"商品盘点",
                             "PDD",
                             "04",
                             "pddk",
                             "pddk1",
                             "INSERT INTO pddk (jhdh, ddate, gxcode, makeer, shr, whcode, whname, "
                             "ja1, ja2, ja3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             "INSERT INTO pddk1 (jhdh, cinvcode, cinvname, dw, sl, dj, ja, gk, "
                             "flag, zc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"};
// The header has two more columns than the other kinds, and cgr, filled from the handler, stands
// where they have gxcode.
const PlainKind kTransfer{"商品调拔单",
                          "TBD",
                          "05",
                          "tbdk",
                          "tbdk1",
                          "INSERT INTO tbdk (jhdh, ddate, cgr, makeer, shr, whcode1, whname1, "
                          "whcode, whname, ja1, ja2, ja3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                          "?, ?)",
                          "INSERT INTO tbdk1 (jhdh, cinvcode, cinvname, dw, sl, dj, ja, gk, flag, "
                          "zc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          true};

// One kind's case: its store and plain writer over the same document.
struct DocumentCase {
  // The program side passes these to saveNew on every run, while the plain writer works from its
  // own converted copy.
  DocumentHeader header;
  std::vector<DocumentLine> lines;
  std::unique_ptr<DocumentStore> store;
  std::unique_ptr<PlainDocument> plain;
  const PlainKind& plainKind;

  DocumentCase(kv::db::Database& db, const documents::DocumentKind& kind, const PlainKind& sql,
               double sign)
      : plainKind(sql) {
    header.date = QDate(2024, 3, 15);
    header.handler = QStringLiteral("张三");
    header.maker = QStringLiteral("admin");
    header.checker = QStringLiteral("李四");
    header.warehouseCode = QStringLiteral("01");
    header.warehouseName = QStringLiteral("仓库1");
    header.issuingWarehouseCode = QStringLiteral("02");
    header.issuingWarehouseName = QStringLiteral("仓库2");
    lines = bench::save::shopLines(kLines, sign);
    header.total = bench::save::totalOf(lines);
    store = std::make_unique<DocumentStore>(db, kind);
    plain = std::make_unique<PlainDocument>(db.handle(), sql, header, lines);
  }

  // The two callbacks capture this, so the DocumentCase must stay in place for as long as the
  // returned SaveCase is used.
  SaveCase saveCase(std::string label, std::string id) {
    const std::string& head = plainKind.head;
    const std::string& body = plainKind.body;
    SaveCase c;
    c.label = std::move(label);
    c.id = std::move(id);
    c.program = [this] {
      const DocumentStore::Result r = store->saveNew(header, lines);
      // A failed save ends the run, since its time would not be that of a whole document.
      if (!r.ok()) {
        std::fprintf(stderr, "program save failed: %s\n", qPrintable(r.detail + r.message));
        std::abort();
      }
      return r.number.toStdString();
    };
    c.raw = [this] { return plain->save(); };
    // Only the transfer's header table has other columns; a further kind with columns of its own
    // needs a branch here.
    const std::string headCols = head == "tbdk"
                                     ? "ddate, cgr, makeer, shr, whcode1, whname1, whcode, whname"
                                     : "ddate, gxcode, makeer, shr, whcode, whname";
    // These read back what a save wrote, leaving out the document number. The ledger query also
    // names sl1, dj1, dj2 and memo, which the plain INSERT leaves to their defaults.
    c.written = {
        "SELECT " + headCols + ", ja1, ja2, ja3 FROM " + head + " WHERE jhdh = ?",
        "SELECT cinvcode, cinvname, dw, sl, dj, ja, gk, flag, zc FROM " + body +
            " WHERE jhdh = ? ORDER BY rowid",
        "SELECT ddate, lp, cwhcode, cinvcode, cinvname, sl, dj, dla, sla, sl1, dj1, dj2, memo "
        "FROM xpmxk WHERE dh = ? ORDER BY rowid",
    };
    if (plainKind.price) {
      c.written.push_back("SELECT xpbm, jj FROM xpml WHERE xpbm IN (SELECT cinvcode FROM " + body +
                          " WHERE jhdh = ?) ORDER BY xpbm");
      // Must come before the DELETE of the lines, because the subquery finds the products through
      // them. The price is set to 0, not to an earlier value.
      c.undo.push_back("UPDATE xpml SET jj = 0 WHERE xpbm IN (SELECT cinvcode FROM " + body +
                       " WHERE jhdh = ?)");
    }
    c.undo.push_back("DELETE FROM " + head + " WHERE jhdh = ?");
    c.undo.push_back("DELETE FROM " + body + " WHERE jhdh = ?");
    c.undo.push_back("DELETE FROM xpmxk WHERE dh = ?");
    // Gives the number back, so the counter does not climb with the repetitions. It is the one
    // undo statement without a placeholder for the number.
    c.undo.push_back("UPDATE maxdh SET maxdh = maxdh - 1 WHERE lp = '" + plainKind.counter + "'");
    return c;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Declared before the cases, so it is destroyed after them and the connection outlasts the
  // statements they prepared on it.
  bench::save::SaveShop shop;
  DocumentCase opening(*shop.db, stockdocs::openingStockKind(), kOpening, 1);
  // Stocktaking alone runs with sign -1, so its document mixes surpluses and shortages.
  DocumentCase stocktaking(*shop.db, stockdocs::stocktakingKind(), kStocktaking, -1);
  DocumentCase transfer(*shop.db, stockdocs::transferKind(), kTransfer, 1);
  const std::vector<SaveCase> cases = {
      opening.saveCase("Save opening stock", "OpeningStock"),
      stocktaking.saveCase("Save stocktaking", "Stocktaking"),
      transfer.saveCase("Save transfer", "Transfer"),
  };
  return bench::save::runSaveCases(argc, argv, shop.db->handle(), cases);
}
