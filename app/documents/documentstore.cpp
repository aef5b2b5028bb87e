/*
 * Stores, changes, deletes and reads the documents of one kind. The constructor builds the SQL
 * texts once from the DocumentKind, and the operations bind values to them by position, so the
 * column order there and the order of the values in write must stay the same. A save is one
 * transaction: checks, the number, the header, then each line with its ledger rows and purchase
 * price. A change first reads what must survive, deletes the stored rows and inserts them again
 * under the same number. Saving and removing report database errors in their Result, while the
 * reading methods let them through.
 */
#include "app/documents/documentstore.h"

#include <exception>
#include <utility>

#include "app/documents/documentnumber.h"
#include "app/documents/numbercell.h"
#include "app/shell/firstproductrow.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/text/titles.h"
#include "platform/text/vb.h"

namespace documents {

using kv::db::Value;
using kv::text::RoundCents;
using kv::text::Trim;

namespace {

// The count comes from the column list itself, so columns and marks agree: 3 gives "?,?,?".
QString placeholders(int n) {
  QStringList marks;
  for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
  return marks.join(u',');
}

// Party names are stored trimmed, the form in which check compares them; other texts are stored as
// entered.
Value headerValue(const DocumentHeader& h, HeaderField f) {
  switch (f) {
    case HeaderField::Date:
      return Value(h.date);
    case HeaderField::PaidInFull:
      return Value(h.paidInFull);
    case HeaderField::SupplierName:
    case HeaderField::CustomerName:
    case HeaderField::WarehouseName:
    case HeaderField::IssuingWarehouseName:
      return Value(Trim(h.text(f)));
    default:
      return Value(h.text(f));
  }
}

void setHeaderField(DocumentHeader& h, HeaderField f, const Value& v) {
  if (f == HeaderField::Date) {
    h.date = v.toDate();
  } else if (f == HeaderField::PaidInFull) {
    h.paidInFull = v.toBool();
  } else {
    h.setText(f, v.toString());
  }
}

// The value a line stores for a field: texts as they are, quantity, price and amount rounded
// to cents, the package figures as they are.
Value lineValue(const DocumentLine& l, LineField f) {
  // The field table supplies a member pointer, so one path serves all fields. A price of 3.14159
  // is stored as 3.14, while units per package keep all their digits. A field with neither member
  // gives an empty Value.
  const LineFieldInfo& info = lineFieldInfo(f);
  if (info.text) return Value(l.*info.text);
  if (info.number) return Value(info.cents ? RoundCents(l.*info.number) : l.*info.number);
  return Value();
}

void setLineField(DocumentLine& l, LineField f, const Value& v) {
  const LineFieldInfo& info = lineFieldInfo(f);
  if (info.text) l.*info.text = v.toString();
  if (info.number) l.*info.number = v.toDouble();
}

DocumentStore::Result refused(const QString& message, const QString& title = QString()) {
  DocumentStore::Result r;
  r.outcome = DocumentStore::Outcome::Refused;
  r.message = message;
  r.title = title;
  return r;
}

DocumentStore::Result failure(const QString& message, const QString& detail) {
  DocumentStore::Result r;
  r.outcome = DocumentStore::Outcome::Failed;
  r.message = message;
  r.title = kv::text::kSystemTitle;
  r.detail = detail;
  return r;
}

}  // namespace

DocumentStore::Result DocumentStore::noNumber() const { return refused(kind_.captions.noNumber); }

DocumentStore::DocumentStore(kv::db::Database& db, const DocumentKind& kind)
    : db_(db), kind_(kind) {
  const QString& head = kind_.headerTable;
  const QString& num = kind_.numberColumn;
  const QString& lines = kind_.lineTable;

  QStringList headerCols;
  for (const HeaderColumn& c : kind_.headerColumns) headerCols << c.column;
  // Total, paid and outstanding, in the order in which write appends them after the kind's own
  // columns; the kept columns come last.
  headerCols << QStringLiteral("ja1") << QStringLiteral("ja2") << QStringLiteral("ja3");
  headerCols << kind_.keptHeaderColumns;
  insertHeader_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(head, headerCols.join(u','), placeholders(int(headerCols.size())));

  // The number column leads, then the grid's stored columns in grid order. lineFields_ records the
  // same order for binding in write and for reading in load.
  QStringList lineCols{num};
  for (const LineGridColumn& c : kind_.lines.columns) {
    if (c.field == LineField::None) continue;
    lineFields_.push_back(c.field);
    lineCols << QString::fromLatin1(lineFieldInfo(c.field).column);
  }
  // Copied before the derived and kept columns are added, and without the number, so that column i
  // of the lines query in load is lineFields_[i].
  QStringList storedCols = lineCols.mid(1);
  if (kind_.lineBaseQuantity) lineCols << QStringLiteral("sl1");
  if (kind_.lineSoldFigures) lineCols << QStringLiteral("sl1") << QStringLiteral("dj1");
  lineCols << kind_.keptLineColumns;
  insertLine_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(lines, lineCols.join(u','), placeholders(int(lineCols.size())));
  insertLedger_ = QStringLiteral(
      "INSERT INTO xpmxk (dh,ddate,lp,cwhcode,cinvcode,cinvname,sl,dj,dla,sla,sl1,dj1) "
      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
  // A code stored twice: the price goes to the row every reader takes, the other keeps its own.
  updatePrice_ = QStringLiteral("UPDATE xpml SET jj = ? WHERE " KORVANE_FIRST_ROW_OF_CODE);

  deleteHeader_ = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(head, num);
  deleteLines_ = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(lines, num);
  // Ledger rows are found by number alone, without the movement type, so two kinds must not share
  // a number.
  deleteLedger_ = QStringLiteral("DELETE FROM xpmxk WHERE dh = ?");
  // What the stored header has paid, and which part of it the paid mark paid (its total).
  bool hasPaidMark = false;
  for (const HeaderColumn& c : kind_.headerColumns)
    if (c.field == HeaderField::PaidInFull) hasPaidMark = true;
  // A kind without a paid mark selects the constant 0 in its place; write can then read three
  // columns for every kind, and the mark reads as not set.
  selectPaid_ = QStringLiteral("SELECT ja1, ja2, %3 FROM %1 WHERE %2 = ?")
                    .arg(head, num, hasPaidMark ? QStringLiteral("fk") : QStringLiteral("0"));

  for (const HeaderColumn& c : kind_.headerColumns)
    if (c.field == HeaderField::Date) hasDate_ = true;
  selectHeader_ = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(head, num);
  selectLines_ =
      QStringLiteral("SELECT %3 FROM %1 WHERE %2 = ?").arg(lines, num, storedCols.join(u','));
  headersOfDate_ = QStringLiteral("SELECT * FROM %1 WHERE ddate = ? ORDER BY %2").arg(head, num);
  allHeaders_ = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(head, num);
  headerByNumber_ = selectHeader_;
  // This text and the next stay empty when the kind keeps nothing, which write takes as the sign
  // to skip the query.
  if (!kind_.keptHeaderColumns.empty())
    selectKeptHeader_ = QStringLiteral("SELECT %3 FROM %1 WHERE %2 = ?")
                            .arg(head, num, kind_.keptHeaderColumns.join(u','));
  // The fixed order matters because write pairs stored and new lines by position.
  if (!kind_.keptLineColumns.empty())
    selectKeptLines_ = QStringLiteral("SELECT cinvcode, %3 FROM %1 WHERE %2 = ? ORDER BY rowid")
                           .arg(lines, num, kind_.keptLineColumns.join(u','));
}

std::optional<DocumentStore::Result> DocumentStore::refusal(const QString& number) {
  const QString message = refusalOf(number);
  if (message.isEmpty()) return std::nullopt;
  Result r;
  r.outcome = Outcome::Refused;
  r.number = number;
  r.message = message;
  return r;
}

// An empty text means that the change is allowed, also when the kind has no such rule.
QString DocumentStore::refusalOf(const QString& number) {
  if (!kind_.changeRefusal) return QString();
  return kind_.changeRefusal(db_, Trim(number));
}

// Each party needs a name. If its rule names a table, the code and the name must also stand
// together in one row there, so a valid code with another party's name is refused. The first rule
// that fails ends the check and names the field to focus.
DocumentStore::Result DocumentStore::check(const DocumentHeader& header) {
  for (const PartyRule& rule : kind_.parties) {
    const QString name = Trim(header.text(rule.nameField));
    const QString code = Trim(header.text(rule.codeField));
    QString message;
    if (name.isEmpty()) {
      message = rule.blankMessage;
    } else if (rule.table.isEmpty()) {
      // The name is enough.
    } else if (code.isEmpty() ||
               db_.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND trim(%3) = ?")
                              .arg(rule.table, rule.codeColumn, rule.nameColumn),
                          {code, name})
                   .isNull()) {
      message = rule.unknownMessage;
    }
    if (!message.isEmpty()) {
      Result r = refused(message);
      r.focus = rule.nameField;
      return r;
    }
  }
  return Result{};
}

// Goes from the parties to the first line, the date, the number cells and the total, and stops at
// the first refusal, so the user sees one message at a time.
DocumentStore::Result DocumentStore::check(const EnteredDocument& entered) {
  Result r = check(entered.header);
  if (!r.ok()) return r;
  const LineGrid& grid = kind_.lines;
  const std::vector<QStringList>& rows = entered.rows;
  // Row 0 holds the captions, so the first line is rows[1] and a grid with fewer than two rows has
  // none.
  if (!kind_.firstLineMissing.isEmpty() &&
      (rows.size() < 2 || Trim(rows[1].value(grid.column(LineField::Code))).isEmpty()))
    return refused(kind_.firstLineMissing);
  if (hasDate_ && !entered.header.date.isValid()) {
    r = refused(QStringLiteral("请输入正确的日期！"), kv::text::kSystemTitle);
    r.focus = HeaderField::Date;
    return r;
  }
  // A cell that is not wholly a number would be stored as its leading number, or as 0 when it
  // is too large for an amount: it is refused instead.
  for (int row = 1; row < static_cast<int>(rows.size()); ++row) {
    const QStringList& cells = rows[static_cast<size_t>(row)];
    // Rows without a code are not saved, so whatever stands in their number cells does not block
    // the save.
    if (!isLineRow(cells, grid)) continue;
    for (LineField f : {LineField::Quantity, LineField::Price, LineField::Amount}) {
      const int col = grid.column(f);
      if (const auto refusal = numberCellRefusal(cells.value(col))) {
        r = refused(*refusal, kv::text::kSystemTitle);
        r.cell = GridCell{row, col};
        return r;
      }
    }
  }
  if (const auto refusal = numberCellRefusal(entered.totalCell))
    return refused(*refusal, kv::text::kSystemTitle);
  return r;
}

// The lines are converted before the check, but the cells go along in entered, and write refuses
// bad ones before it stores anything.
DocumentStore::Result DocumentStore::saveNew(const EnteredDocument& entered) {
  return write(entered.header, linesFromRows(entered.rows, kind_.lines), true, &entered);
}

DocumentStore::Result DocumentStore::saveChange(const EnteredDocument& entered) {
  return write(entered.header, linesFromRows(entered.rows, kind_.lines), false, &entered);
}

// Without grid cells only the party rules are checked; the date and the numbers are the caller's
// responsibility.
DocumentStore::Result DocumentStore::saveNew(const DocumentHeader& header,
                                             const std::vector<DocumentLine>& lines) {
  return write(header, lines, true);
}

DocumentStore::Result DocumentStore::saveChange(const DocumentHeader& header,
                                                const std::vector<DocumentLine>& lines) {
  return write(header, lines, false);
}

// Runs three separate statements, so it belongs inside the caller's transaction; otherwise a
// failure between them would leave part of a document behind.
void DocumentStore::deleteRows(const QString& number) {
  const kv::db::Params p{number};
  db_.execute(deleteHeader_, p);
  db_.execute(deleteLines_, p);
  db_.execute(deleteLedger_, p);
}

DocumentStore::Result DocumentStore::write(const DocumentHeader& header,
                                           const std::vector<DocumentLine>& lines, bool isNew,
                                           const EnteredDocument* entered) {
  if (!isNew && Trim(header.number).isEmpty()) return noNumber();
  try {
    kv::db::Transaction t(db_);
    // The checks run inside the transaction and before a number is taken, so a refused document
    // uses up no serial.
    Result r = entered ? check(*entered) : check(header);
    if (!r.ok()) return r;  // rolled back: nothing was written

    // Payments booked against the document since it was saved (by the payables window) are
    // kept; what the paid mark paid goes with the mark.
    double paid = 0;
    // Sized to the kept columns from the start, so the insert gets its full count of values even
    // when nothing is read into it, as for a new document.
    kv::db::Params keptHeader(static_cast<size_t>(kind_.keptHeaderColumns.size()));
    std::vector<std::pair<QString, kv::db::Params>> keptLines;
    if (isNew) {
      r.number = takeNumber(db_, kind_);
    } else {
      r.number = Trim(header.number);
      if (std::optional<Result> refused = refusal(r.number)) return *refused;
      if (!selectKeptHeader_.isEmpty()) {
        kv::db::Query stored(db_, selectKeptHeader_, {r.number});
        if (stored.next())
          for (size_t i = 0; i < keptHeader.size(); ++i)
            keptHeader[i] = stored.value(static_cast<int>(i));
      }
      if (!selectKeptLines_.isEmpty()) {
        kv::db::Query stored(db_, selectKeptLines_, {r.number});
        while (stored.next()) {
          kv::db::Params values;
          for (int i = 0; i < kind_.keptLineColumns.size(); ++i)
            values.push_back(stored.value(i + 1));
          // The trimmed code is stored beside the values, so that they can be given back only to a
          // line of the same product.
          keptLines.emplace_back(Trim(stored.value(0).toString()), std::move(values));
        }
      }
      {
        kv::db::Query stored(db_, selectPaid_, {r.number});
        // Must be read before deleteRows removes the header. With a stored total of 500, 700 paid
        // and the mark set, 200 remain as separate payments; without the mark all 700 remain.
        if (stored.next())
          paid = stored.number(1) - (stored.value(2).toBool() ? stored.number(0) : 0.0);
      }
      deleteRows(r.number);
    }

    // The total comes from the header, not from adding up the lines. If 200 remain from before and
    // the new total is 600, the paid mark gives 800 paid and -200 outstanding; without the mark it
    // is 200 paid and 400 outstanding.
    const double total = RoundCents(header.total);
    if (header.paidInFull) paid += total;
    paid = RoundCents(paid);
    kv::db::Params hp;
    hp.reserve(kind_.headerColumns.size() + 3);
    // The number stored is the one settled above, never the text in the header, which for a new
    // document may be only a preview.
    for (const HeaderColumn& c : kind_.headerColumns)
      hp.push_back(c.field == HeaderField::Number ? Value(r.number) : headerValue(header, c.field));
    hp.push_back(total);
    hp.push_back(paid);
    hp.push_back(RoundCents(total - paid));
    hp.insert(hp.end(), keptHeader.begin(), keptHeader.end());
    db_.execute(insertHeader_, hp);

    const Value number(r.number);
    const Value date(header.date);
    const Value movement(kind_.movement);
    kv::db::Params lp, gp;
    for (size_t n = 0; n < lines.size(); ++n) {
      const DocumentLine& line = lines[n];
      // Started afresh for each line and filled in the order of the insert's columns: number, grid
      // fields, derived figures, kept columns.
      lp = {number};
      for (LineField f : lineFields_) lp.push_back(lineValue(line, f));
      // The derived quantity is in base units: 3 packages of 12 are stored as 36.
      if (kind_.lineBaseQuantity) lp.push_back(RoundCents(line.baseQuantity()));
      if (kind_.lineSoldFigures) {
        lp.push_back(RoundCents(line.quantity));
        lp.push_back(RoundCents(line.price));
      }
      // Kept values carry over only when the same position still holds the same product. A new
      // document has no kept lines, so each of its kept columns starts at 0.
      const bool sameProduct = n < keptLines.size() && keptLines[n].first == Trim(line.code);
      for (int i = 0; i < kind_.keptLineColumns.size(); ++i)
        lp.push_back(sameProduct ? keptLines[n].second[static_cast<size_t>(i)] : Value(0.0));
      db_.execute(insertLine_, lp);

      // The kind decides how many ledger rows a line makes, possibly none; their figures are
      // stored as it returns them, without rounding here.
      for (const LedgerRow& row : kind_.ledgerRows(header, line)) {
        gp = {number, date,   movement, row.warehouseCode, line.code, line.name,
              row.sl, row.dj, row.dla,  row.sla,           row.sl1,   row.dj1};
        db_.execute(insertLedger_, gp);
      }
      // The kind may have no price rule, or the rule may give no price for this line; the
      // product's price then stays as it is. When a product stands on several lines, the last
      // price given wins.
      if (kind_.purchasePrice) {
        if (const std::optional<double> price = kind_.purchasePrice(line))
          db_.execute(updatePrice_, {*price, line.code});
      }
    }
    t.commit();
    return r;
  } catch (const std::exception& e) {
    // By the time the handler runs, the transaction object has been destroyed without a commit, so
    // nothing of the save remains, not even the serial taken.
    return failure(kind_.captions.saveFailed, QString::fromUtf8(e.what()));
  }
}

DocumentStore::Result DocumentStore::remove(const QString& number) {
  if (Trim(number).isEmpty()) return noNumber();
  try {
    kv::db::Transaction t(db_);
    Result r;
    r.number = Trim(number);
    if (std::optional<Result> refused = refusal(r.number)) return *refused;
    // The header, lines and ledger rows go, but the counter is not set back and purchase prices
    // written by the save stay as they are.
    deleteRows(r.number);
    t.commit();
    return r;
  } catch (const std::exception& e) {
    return failure(kind_.captions.deleteFailed, QString::fromUtf8(e.what()));
  }
}

DocumentHeader DocumentStore::headerFromRecord(const kv::db::Recordset& rs) const {
  DocumentHeader h;
  for (const HeaderColumn& c : kind_.headerColumns) {
    // Columns are looked up by name because the header queries select all of them; one that the
    // recordset lacks leaves the field at its default.
    const int i = rs.fieldIndex(c.column);
    if (i >= 0) setHeaderField(h, c.field, rs.value(i));
  }
  auto number = [&](const char* name) {
    const int i = rs.fieldIndex(QString::fromLatin1(name));
    return i >= 0 ? rs.number(i) : 0.0;
  };
  h.total = number("ja1");
  h.paid = number("ja2");
  h.outstanding = number("ja3");
  return h;
}

// An unknown number gives nullopt, while a header without lines gives a document with an empty
// list. Only the grid's fields are read back, not the derived or kept columns.
std::optional<StoredDocument> DocumentStore::load(const QString& number) {
  kv::db::Recordset rs = db_.openRecordset(selectHeader_, {Trim(number)});
  if (rs.eof()) return std::nullopt;
  StoredDocument doc;
  doc.header = headerFromRecord(rs);
  kv::db::Query q(db_, selectLines_, {Trim(number)});
  while (q.next()) {
    DocumentLine l;
    for (int i = 0; i < static_cast<int>(lineFields_.size()); ++i)
      setLineField(l, lineFields_[static_cast<size_t>(i)], q.value(i));
    doc.lines.push_back(std::move(l));
  }
  return doc;
}

kv::db::Recordset DocumentStore::openHeaderList(const QDate& workdate) {
  // For a kind that lists all its documents the work date is ignored.
  if (kind_.listScope == HeaderListScope::All) return db_.openRecordset(allHeaders_);
  return openHeadersOfDate(workdate);
}

kv::db::Recordset DocumentStore::openHeadersOfDate(const QDate& date) {
  return db_.openRecordset(headersOfDate_, {Value(date)});
}

// An unknown number is no error here: the recordset is simply empty.
kv::db::Recordset DocumentStore::openHeaderByNumber(const QString& number) {
  return db_.openRecordset(headerByNumber_, {Trim(number)});
}

}  // namespace documents
