#include "app/shell/dbfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "app/shell/firstproductrow.h"
#include "app/shell/loginstate.h"
#include "app/shell/schemaindexes.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "platform/ini/profile.h"

namespace shell {

using kv::db::Database;
using kv::db::Error;

QString databaseFolder(bool network, const QString& sharedFolder, const QString& programDir) {
  return network ? sharedFolder : programDir;
}

QString layoutText(const QString& layout) {
  QFile f(QStringLiteral(":/schema/%1.sql").arg(layout));
  if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("missing layout %1").arg(layout));
  return QString::fromUtf8(f.readAll());
}

namespace {

// Whether the file or folder may be written: the system lets this user write it, and it is
// not marked read-only for everyone (which an administrator's account would ignore).
bool writable(const QString& path) {
  const QFileInfo info(path);
  constexpr auto anyWrite =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return info.isWritable() && (info.permissions() & anyWrite);
}

// The engine keeps its journal beside the file, so the folder must be writable too.
void requireWritableFolder(const QString& path) {
  const QString dir = QFileInfo(path).absolutePath();
  if (QFileInfo(dir).isDir() && !writable(dir))
    throw Error(QStringLiteral("数据库文件 %1 所在的文件夹不能写入，程序不能保存数据。").arg(path));
}

void requireWritableFile(const QString& path) {
  if (!writable(path))
    throw Error(QStringLiteral("数据库文件 %1 是只读文件，程序不能保存数据。").arg(path));
}

bool holdsNoTable(Database& db) {
  return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() == 0;
}

kv::db::DatabasePtr openOrCreate(const QString& path, bool network, const QString& layout) {
  requireWritableFolder(path);
  kv::db::DatabasePtr db;
  if (QFileInfo::exists(path)) {
    db = Database::open(path);
    if (!holdsNoTable(*db)) {
      requireWritableFile(path);
      return db;
    }
    db.reset();
    if (network) throw Error(QStringLiteral("数据库文件是空的：%1").arg(path));
  } else if (network) {
    return Database::open(path);  // fails, naming the file
  }
  return createDelivered(path, layout);
}

}  // namespace

kv::db::DatabasePtr createDelivered(const QString& path, const QString& layout) {
  // Built beside the final name and moved into place, so a failure leaves no half file.
  const QString tmp = path + QStringLiteral(".new");
  QFile::remove(tmp);
  {
    auto db = Database::open(tmp, Database::Mode::CreateIfMissing);
    try {
      kv::db::Transaction t(*db);
      db->executeScript(layoutText(layout));
      t.commit();
    } catch (...) {
      db.reset();
      QFile::remove(tmp);
      throw;
    }
  }
  // Replaces an empty file of that name in one step.
  if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
    QFile::remove(tmp);
    throw Error(QStringLiteral("无法建立数据库文件：%1").arg(path));
  }
  return Database::open(path);
}

void openDatabases(bool network, const QString& sharedFolder, const QString& programDir) {
  const QString dir = databaseFolder(network, sharedFolder, programDir);
  ls().maindb = openOrCreate(dir + QLatin1Char('/') + kMainFile, network, QStringLiteral("main"));
  ls().sysdb =
      openOrCreate(dir + QLatin1Char('/') + kSystemFile, network, QStringLiteral("system"));
}

namespace {

using Report = std::function<void(const QString&)>;

// One step of the upgrade, a savepoint in the file's transaction: a step that fails is undone
// and reported, and the next step runs.
void step(Database& db, const Report& report, const std::function<void()>& work) {
  try {
    kv::db::Transaction savepoint(db);
    work();
    savepoint.commit();
  } catch (const Error& e) {
    report(QStringLiteral("%1: %2").arg(db.path(), e.text()));
  }
}

void addColumn(Database& db, const QString& table, const QString& column, const QString& type) {
  if (!db.columnExists(table, column))
    db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, type));
}

const QString kVkfdj = QStringLiteral(
    "CREATE VIEW vkfdj AS "
    "SELECT xsdk.xsdh, xsdk.ddate, xsdk.kfname, xsdk.xsname, xsdk1.cinvcode, xsdk1.sl, "
    "xsdk1.dj, xsdk1.ja, pb.pbname, xpml.xpname, xsdk1.sl1, xsdk1.dj1, xpml.lp, xsdk1.memo, "
    "xsdk1.d1, xsdk1.d2, xsdk1.d3, xsdk1.d4 "
    "FROM ((xsdk INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh) "
    "INNER JOIN xpml ON xsdk1.cinvcode = xpml.xpbm AND " KORVANE_FIRST_PRODUCT_ROW
    ") INNER JOIN pb ON xpml.pb = pb.pbbm");

void upgradeSystemFile(Database& sysdb, const Report& report) {
  step(sysdb, report, [&] {
    if (!sysdb.tableExists("option1"))
      sysdb.executeScript(
          "CREATE TABLE option1 (d1 INTEGER DEFAULT 0, d2 INTEGER DEFAULT 0);"
          "CREATE UNIQUE INDEX option1_d1 ON option1 (d1);");
  });
  // The three options, off, where a row is missing; stored values are kept.
  step(sysdb, report, [&] {
    for (int n = 0; n < 3; ++n)
      sysdb.execute(
          "INSERT INTO option1 (d1, d2) SELECT ?, 0 WHERE NOT EXISTS "
          "(SELECT 1 FROM option1 WHERE d1 = ?)",
          {n, n});
  });
  syncIndexes(sysdb, QStringLiteral("system"), report);
}

void upgradeMainFile(Database& maindb, const Report& report) {
  step(maindb, report, [&] { addColumn(maindb, "xsdk", "kfderr", "TEXT"); });
  step(maindb, report, [&] {
    for (const char* c : {"D1", "D2", "D3", "D4"}) addColumn(maindb, "xsdk1", c, "REAL DEFAULT 0");
  });
  step(maindb, report, [&] { addColumn(maindb, "jhdk", "fk", "INTEGER DEFAULT 0"); });
  step(maindb, report, [&] { addColumn(maindb, "xsdk1", "memo", "TEXT"); });
  // The stored queries of the layout, made again where the file holds another text of one.
  step(maindb, report,
       [&] { syncViews(maindb, QStringLiteral("main"), {QStringLiteral("vkfdj")}); });
  // The statement query with the line fields, made again only when it is not that one.
  step(maindb, report, [&] {
    const QString current =
        maindb.scalar("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = 'vkfdj'")
            .toString();
    if (current == kVkfdj) return;
    maindb.execute("DROP VIEW IF EXISTS vkfdj");
    maindb.execute(kVkfdj);
  });
  step(maindb, report, [&] {
    if (!maindb.tableExists("bj"))
      maindb.executeScript(
          "CREATE TABLE bj (dh TEXT, kfname TEXT, ddate TEXT, ja REAL DEFAULT 0);"
          "CREATE UNIQUE INDEX bj_dh ON bj (dh);");
  });
  step(maindb, report, [&] {
    if (!maindb.tableExists("bj1"))
      maindb.executeScript(
          "CREATE TABLE bj1 (dh TEXT, xpname TEXT, xpdw TEXT, dj REAL DEFAULT 0, "
          "ja REAL DEFAULT 0, sl REAL DEFAULT 0, memo TEXT);"
          "CREATE INDEX bj1_dh ON bj1 (dh);");
  });
  // The quotation counter starts at 0 once; an existing counter keeps its value.
  step(maindb, report, [&] {
    maindb.execute(
        "INSERT INTO maxdh (lp, maxdh) SELECT '报价单', 0 WHERE NOT EXISTS "
        "(SELECT 1 FROM maxdh WHERE lp = '报价单')");
  });
  syncIndexes(maindb, QStringLiteral("main"), report);
}

}  // namespace

MissingLayoutPart missingDeliveredPart(Database& db, const QString& layout) {
  const DeliveredLayout& delivered = deliveredLayout(layout);
  for (const QString& table : delivered.tables)
    if (!db.tableExists(table)) return {table, QString()};
  for (const QString& table : delivered.tables) {
    const QStringList present = db.columnNames(table);
    for (const QString& column : delivered.columns.at(table))
      if (!present.contains(column, Qt::CaseInsensitive)) return {table, column};
  }
  return {};
}

namespace {

// A file that lacks a delivered table or column is named with it.
void requireDeliveredLayout(Database& db, const QString& layout, const QString& fileName) {
  const MissingLayoutPart missing = missingDeliveredPart(db, layout);
  if (!missing.any()) return;
  if (missing.column.isEmpty())
    throw Error(QStringLiteral("%1缺少表 %2：%3").arg(fileName, missing.table, db.path()));
  throw Error(QStringLiteral("%1的表 %2 缺少字段 %3：%4")
                  .arg(fileName, missing.table, missing.column, db.path()));
}

}  // namespace

void upgradeDatabases(Database& maindb, Database& sysdb, const QString& iniPath,
                      const Report& report) {
  requireDeliveredLayout(maindb, QStringLiteral("main"), QStringLiteral("主数据库"));
  requireDeliveredLayout(sysdb, QStringLiteral("system"), QStringLiteral("系统数据库"));

  kv::db::Transaction mainWork(maindb);
  kv::db::Transaction systemWork(sysdb);
  upgradeMainFile(maindb, report);
  upgradeSystemFile(sysdb, report);
  systemWork.commit();
  mainWork.commit();
  // Only now is the layout complete in both files.
  kv::ini::WriteIniString("sh", "option", "1", iniPath);
}

void loadOptions() {
  kv::db::Recordset rs = ls().sysdb->openRecordset(QStringLiteral("select *  from option1"));
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    const int d1 = static_cast<int>(rs["d1"].toInt());
    const int d2 = static_cast<int>(rs["d2"].toInt());
    if (d1 == 0)
      ls().optkdj = d2;
    else if (d1 == 1)
      ls().optzk = d2;
    else if (d1 == 2)
      ls().optscj = d2;
  }
}

}  // namespace shell
