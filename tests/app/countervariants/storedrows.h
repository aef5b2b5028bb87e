#pragma once
// Every row of the tables a sales slip is stored in (and the customers and the numbering), as
// text, for finding a database unchanged.
#include <QStringList>

#include "platform/db/database.h"
#include "tests/support/rowtexts.h"

namespace countervariants::test {

inline QStringList storedSlipRows(kv::db::Database& db) {
  QStringList out;
  for (const char* sql :
       {"SELECT * FROM xsdk ORDER BY xsdh", "SELECT * FROM xsdk1 ORDER BY rowid",
        "SELECT * FROM xpmxk ORDER BY rowid", "SELECT * FROM ap_bill ORDER BY rowid",
        "SELECT * FROM ap_billmx ORDER BY rowid", "SELECT * FROM kf ORDER BY rowid",
        "SELECT * FROM maxdh ORDER BY rowid"}) {
    out << kv::test::rows(db, sql);
  }
  return out;
}

}  // namespace countervariants::test
