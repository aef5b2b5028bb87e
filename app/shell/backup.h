#pragma once
// Copies of the main database file: where the main file lies, the numbered names of the
// copies, the counter of the next copy (table cs1) and the log of the copies (table bak1).
#include <QDate>
#include <QString>

#include "platform/db/database.h"

namespace shell {

// Network mode as backup and restore see it: the setting "sh" read as a number is not 0; a
// value that is no number counts as local mode. Both refuse to work in network mode.
bool isNetworkMode();

// The main database file in the program folder, the one that backups copy and restores replace.
QString mainFilePath();

// "Korvanebak" + serial + ".mdb".
QString copyFileName(qint64 serial);

// A folder and a file name joined by one separator (none added after a trailing one).
QString joinPath(const QString& folder, const QString& fileName);

// The number of the next copy: cs of the counter row, 0 when the row is missing.
qint64 nextBackupSerial(kv::db::Database& sysdb);

// Logs a copy written on day into folder under fileName and raises the counter by one, both
// in one transaction. Throws kv::db::Error, and then neither is changed.
void logCopy(kv::db::Database& sysdb, const QDate& day, const QString& folder,
             const QString& fileName);

}  // namespace shell
