#pragma once
// Saving, changing, deleting and loading the documents of one kind. Each write is one
// transaction (BEGIN IMMEDIATE ... COMMIT): a new document takes its number inside it, a
// change replaces header, lines and ledger rows under the same number, and any failure rolls
// everything back (the counter too), so a stored document is never half written or lost.
//
// The window reads its boxes and grid into an EnteredDocument, calls saveNew/saveChange/remove,
// and when the outcome is not Done shows Result::message through ShowMsg(message, title) and
// puts the cursor where the result names. A caller that holds lines already (DocumentLines,
// a blank code left out, see linesFromRows) saves them with the header alone.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "app/documents/documentheader.h"
#include "app/documents/documentkind.h"
#include "app/documents/documentlines.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace documents {

struct StoredDocument {
  DocumentHeader header;            // every column of the kind's headerColumns, ja1..ja3
  std::vector<DocumentLine> lines;  // in stored order
};

// A cell of the lines grid: row 1 is the first line.
struct GridCell {
  int row = 0;
  int col = 0;
};

// What a document window holds when it saves: the header read from its boxes, the rows of its
// lines grid as texts (row 0 the caption row, one text per column of the kind's grid) and the
// text of the totals cell of the amount column.
struct EnteredDocument {
  DocumentHeader header;
  std::vector<QStringList> rows;
  QString totalCell;
};

class DocumentStore {
 public:
  enum class Outcome {
    Done,     // written (or deleted) and committed
    Refused,  // a check failed before anything was written (message, title, focus or cell)
    Failed,   // the database refused a statement; everything rolled back (message, detail)
  };
  struct Result {
    Outcome outcome = Outcome::Done;
    QString number;   // the document's number (the one taken for a new document)
    QString message;  // the text to show; empty when Done
    // Title for ShowMsg: "" for a party or first-line refusal, "系统提示" for the others and for
    // a failure.
    QString title;
    std::optional<HeaderField> focus;  // Refused: the box or list to give the focus
    std::optional<GridCell> cell;      // Refused: the cell of the lines grid to go to
    QString detail;                    // Failed: the engine's text (not for the user)
    bool ok() const { return outcome == Outcome::Done; }
  };

  // The kind must outlive the store.
  DocumentStore(kv::db::Database& db, const DocumentKind& kind);

  // The checks of a save, in this order; the first that fails refuses it:
  //   each PartyRule in order: a blank name (blankMessage), a code not in its table with that
  //     name (unknownMessage); focus on the rule's name field;
  //   the kind's firstLineMissing: no code in line 1 (blank title, nothing to focus);
  //   a kind with a date column: no date ("请输入正确的日期！", focus on the date box);
  //   the quantity, price and amount cells of each line with a code, line by line: a text that
  //     is not blank nor wholly a number in range (numberCellRefusal; the cell to go to);
  //   the totals cell, by the same rule.
  // The party rules read the database: saveNew and saveChange make these checks inside their
  // write transaction. Done when the document passes.
  Result check(const EnteredDocument& entered);
  // The party rules alone (what a save of lines already read checks).
  Result check(const DocumentHeader& header);

  // Saves a new document: check, take the number, write header (ja1 = total rounded,
  // ja2 = total when paid in full else 0, ja3 = ja1 - ja2), lines, ledger rows (kind's hook)
  // and purchase prices (kind's hook), all in one transaction. header.number is ignored.
  Result saveNew(const DocumentHeader& header, const std::vector<DocumentLine>& lines);
  // The same for what a window holds: every check above, then its lines (linesFromRows).
  Result saveNew(const EnteredDocument& entered);

  // Saves a change of the stored document header.number: check, then in one transaction delete
  // its header, lines and ledger rows and write them anew under the same number. ja2 keeps the
  // payments booked since the save (stored ja2 less the stored total when the stored header was
  // paid in full) and adds the new total when paid in full; ja3 = ja1 - ja2. A blank number is
  // refused (captions.noNumber): no document is written without a number.
  Result saveChange(const DocumentHeader& header, const std::vector<DocumentLine>& lines);
  Result saveChange(const EnteredDocument& entered);

  // Why the stored document of a number may not be changed or deleted (the kind's
  // changeRefusal; empty when it may). The window asks before an entry starts; the save and
  // the delete ask again inside their transaction.
  QString refusalOf(const QString& number);

  // Deletes header, lines and ledger rows of a number in one transaction. Purchase prices stay.
  // A blank number is refused as by saveChange.
  Result remove(const QString& number);

  // The stored document of a number (trimmed), or nullopt when there is none.
  std::optional<StoredDocument> load(const QString& number);

  // Header lists for the window's Data1: the list of the kind's scope (the documents of the
  // working date, or all of them) ordered by number; the documents of a date ordered by
  // number; and the one document of a number (the hand-over of the query window). Updatable
  // recordsets over the header table.
  kv::db::Recordset openHeaderList(const QDate& workdate);
  kv::db::Recordset openHeadersOfDate(const QDate& date);
  kv::db::Recordset openHeaderByNumber(const QString& number);
  // The header fields of a recordset's current record (as load() fills them).
  DocumentHeader headerFromRecord(const kv::db::Recordset& rs) const;

  const DocumentKind& kind() const { return kind_; }

 private:
  // entered (when given) is checked in full, else the header's party rules.
  Result write(const DocumentHeader& header, const std::vector<DocumentLine>& lines, bool isNew,
               const EnteredDocument* entered = nullptr);
  Result noNumber() const;
  std::optional<Result> refusal(const QString& number);
  void deleteRows(const QString& number);

  kv::db::Database& db_;
  const DocumentKind& kind_;
  // Statements built once from the kind's table and column names (never from input).
  QString insertHeader_, insertLine_, insertLedger_, updatePrice_;
  QString deleteHeader_, deleteLines_, deleteLedger_, selectPaid_;
  QString selectHeader_, selectLines_, headersOfDate_, allHeaders_, headerByNumber_;
  QString selectKeptHeader_, selectKeptLines_;
  std::vector<LineField> lineFields_;  // the stored fields of the kind's grid, in grid order
  bool hasDate_ = false;               // the kind stores a date
};

}  // namespace documents
