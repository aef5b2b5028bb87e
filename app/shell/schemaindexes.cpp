/*
 * Compares an open database with a model that the engine builds in memory from the layout text,
 * and changes the schema only where the two differ. deliveredLayout supplies the wanted side to
 * both sync functions. indexShapes reads both sides of the index comparison, so names and columns
 * are normalized alike. Views are compared by their exact stored text, indexes by shape.
 */
#include "app/shell/schemaindexes.h"

#include <algorithm>

#include "app/shell/dbfiles.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace shell {

using kv::db::Database;

std::map<QString, IndexShape> indexShapes(Database& db) {
  // Only the schema is read: no table is scanned, however large.
  auto rs = db.openRecordset(QStringLiteral(
      "SELECT m.name, m.tbl_name, m.sql, l.\"unique\", l.partial, x.name, x.\"desc\" "
      "FROM sqlite_master AS m "
      "JOIN pragma_index_list(m.tbl_name) AS l ON l.name = m.name "
      "JOIN pragma_index_xinfo(m.name) AS x ON x.key = 1 "
      "WHERE m.type = 'index' AND m.sql IS NOT NULL "
      "ORDER BY m.name, x.seqno"));
  std::map<QString, IndexShape> shapes;
  for (; !rs.eof(); rs.moveNext()) {
    IndexShape& s = shapes[rs.text(0).toLower()];
    if (s.table.isEmpty()) {
      s.table = rs.text(1);
      s.sql = rs.text(2);
      s.unique = rs.number(3) != 0;
      s.partial = rs.number(4) != 0;
    }
    // An expression has no column name, so a placeholder keeps its position among the key columns.
    QString column = rs.isNull(5) ? QStringLiteral("<expr>") : rs.text(5).toLower();
    if (rs.number(6) != 0) column += QStringLiteral(" desc");
    s.columns << column;
  }
  return shapes;
}

const DeliveredLayout& deliveredLayout(const QString& layout) {
  // Adding an entry to a std::map does not move the others, so references returned earlier stay
  // valid.
  static std::map<QString, DeliveredLayout> read;
  const auto found = read.find(layout);
  if (found != read.end()) return found->second;
  auto db = Database::open(QStringLiteral(":memory:"), Database::Mode::CreateIfMissing);
  db->executeScript(layoutText(layout));
  DeliveredLayout made;
  auto rs = db->openRecordset(QStringLiteral(
      "SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY rowid"));
  for (; !rs.eof(); rs.moveNext()) {
    if (rs.text(0) == QStringLiteral("table")) {
      made.tables << rs.text(1);
      made.columns[rs.text(1)] = db->columnNames(rs.text(1));
    } else {
      made.views.emplace_back(rs.text(1), rs.text(2));
    }
  }
  std::sort(made.views.begin(), made.views.end());
  made.indexes = indexShapes(*db);
  return read.emplace(layout, std::move(made)).first->second;
}

void syncViews(Database& db, const QString& layout, const QStringList& except) {
  for (const auto& [name, sql] : deliveredLayout(layout).views) {
    if (except.contains(name, Qt::CaseInsensitive)) continue;
    const QString present =
        db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?"),
                  {name})
            .toString();
    if (present == sql) continue;
    db.execute(QStringLiteral("DROP VIEW IF EXISTS \"%1\"").arg(name));
    db.execute(sql);
  }
}

void syncIndexes(Database& db, const QString& layout,
                 const std::function<void(const QString&)>& report) {
  const auto present = indexShapes(db);
  for (const auto& [name, wanted] : deliveredLayout(layout).indexes) {
    const auto found = present.find(name);
    if (found != present.end() && found->second.sameAs(wanted)) continue;
    try {
      // The savepoint is left before the handler runs, so a failed create also undoes the drop.
      kv::db::Transaction step(db);
      if (found != present.end()) db.execute(QStringLiteral("DROP INDEX \"%1\"").arg(name));
      db.execute(wanted.sql);
      step.commit();
    } catch (const kv::db::Error& e) {
      report(QStringLiteral("%1: %2").arg(db.path(), e.text()));
    }
  }
}

}  // namespace shell
