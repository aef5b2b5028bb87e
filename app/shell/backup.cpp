/*
 * Names the copies of the main file and keeps their count in the system database. The number from
 * nextBackupSerial goes into copyFileName, and logCopy moves the counter on; until that commits,
 * the same number and so the same file name come back.
 */
#include "app/shell/backup.h"

#include "app/shell/dbfiles.h"
#include "app/shell/loginstate.h"
#include "platform/db/transaction.h"
#include "platform/text/vb.h"

namespace shell {

bool isNetworkMode() {
  const QString& sh = ls().ssh;
  return kv::text::IsNumeric(sh) && kv::text::Val(sh) != 0;
}

QString mainFilePath() { return joinPath(ls().programDir, kMainFile); }

QString copyFileName(qint64 serial) {
  return QStringLiteral("Korvanebak") + QString::number(serial) + QStringLiteral(".mdb");
}

QString joinPath(const QString& folder, const QString& fileName) {
  if (folder.endsWith(QLatin1Char('/'))) return folder + fileName;
  return folder + QLatin1Char('/') + fileName;
}

qint64 nextBackupSerial(kv::db::Database& sysdb) {
  return sysdb.scalar(QStringLiteral("SELECT cs FROM cs1")).toInt();
}

// A counter that is NULL or has no row reads as 0, so the copy just logged was number 0, and both
// cases leave the counter at 1.
void logCopy(kv::db::Database& sysdb, const QDate& day, const QString& folder,
             const QString& fileName) {
  kv::db::Transaction t(sysdb);
  sysdb.execute(QStringLiteral("INSERT INTO bak1 (ddate, path, filename) VALUES (?, ?, ?)"),
                {day, folder, fileName});
  // The counter row comes with the system file; one that went missing is made again.
  if (sysdb.execute(QStringLiteral("UPDATE cs1 SET cs = COALESCE(cs, 0) + 1")) == 0)
    sysdb.execute(QStringLiteral("INSERT INTO cs1 (cs) VALUES (1)"));
  t.commit();
}

}  // namespace shell
