#pragma once
// Document numbers: the kind's prefix and a serial zero-padded to 7 digits ("JHD0000042"); a
// serial of more digits is written in full ("JHD10000000"). The serial is the kind's counter
// row in table maxdh (lp = the kind's counter name, maxdh = the last serial used) plus one.
#include <QString>
#include <QtGlobal>
#include <optional>

#include "platform/db/conditions.h"
#include "platform/db/database.h"

namespace documents {

struct DocumentKind;

// prefix + serial padded with zeros to 7 digits.
QString formatDocumentNumber(const QString& prefix, qint64 serial);

// The last serial of a counter row, 0 when the row is missing.
qint64 lastSerial(kv::db::Database& db, const QString& counterName);

// The number a new document would get now (counter + 1), for showing while it is entered.
// Writes nothing: the number is taken, and may come out different, when the document is saved.
QString previewNumber(kv::db::Database& db, const DocumentKind& kind);

// Takes the next serial of a counter row for good: one atomic
// "UPDATE maxdh SET maxdh = maxdh + 1 WHERE lp = ?" and the serial read back; a missing
// counter row is created (with serial 1). Call it inside the save's transaction, so that a
// failed save gives the serial back. Throws kv::db::Error. (The quotation numbers itself with
// the bare serial.)
qint64 takeSerial(kv::db::Database& db, const QString& counterName);

// Takes the next number of a kind for good: its prefix and takeSerial of its counter row.
QString takeNumber(kv::db::Database& db, const DocumentKind& kind);

// The condition a query window puts on a document number typed into its number box, on
// `column`. A text (trimmed) of 1 to 6 characters is the end of a number: as the only condition
// (none added before it) it means exactly prefix + the text zero-padded to 7 digits
// ("42" -> "JHD0000042"); after other conditions it matches the numbers ending with it (the
// text escaped). An empty or longer text adds nothing.
void addNumberCondition(kv::db::Conditions& conditions, kv::db::FixedSql column,
                        const QString& prefix, const QString& typed);

}  // namespace documents
