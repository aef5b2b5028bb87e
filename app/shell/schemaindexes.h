#pragma once
// The indexes and views of the delivered layout, brought to a database file of any age: the
// check at every start creates what is missing and rebuilds what has changed.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/db/database.h"

namespace shell {

// What makes two indexes the same: their table, uniqueness, whether they are partial, and
// their key columns in order (lower case, " desc" after a descending one).
struct IndexShape {
  QString table;
  bool unique = false;
  bool partial = false;
  QStringList columns;
  QString sql;  // the statement that creates it

  bool sameAs(const IndexShape& o) const {
    return table.compare(o.table, Qt::CaseInsensitive) == 0 && unique == o.unique &&
           partial == o.partial && columns == o.columns;
  }
};

// The named indexes of db (automatic ones left out), keyed by lower-case name.
std::map<QString, IndexShape> indexShapes(kv::db::Database& db);

// What a delivered layout ("main" or "system") defines, read by the engine itself from the
// layout's text: its tables in the layout's order with their columns, its views (name and text)
// by name, and its indexes. Read once in a run of the program and kept, as the layout is built
// into it.
struct DeliveredLayout {
  QStringList tables;
  std::map<QString, QStringList> columns;  // of each table, in the layout's order
  std::vector<std::pair<QString, QString>> views;
  std::map<QString, IndexShape> indexes;
};
const DeliveredLayout& deliveredLayout(const QString& layout);

// Brings the indexes of db to those of the layout: one that is missing is created, one of the
// same name but another shape is dropped and created again. Each index is its own savepoint
// inside the caller's transaction; a failure is handed to report, the index is left as it
// was and the next one is done.
void syncIndexes(kv::db::Database& db, const QString& layout,
                 const std::function<void(const QString&)>& report);

// Brings the stored queries (views) of db to those of the layout: one that is missing or holds
// another text is made again from the layout's text. The views named in except are left alone.
void syncViews(kv::db::Database& db, const QString& layout, const QStringList& except = {});

}  // namespace shell
