#pragma once
// The two database files: where they lie, how they are opened (created from the delivered
// layout in a new program folder), the upgrade check and the option flags.
#include <QString>
#include <functional>

#include "platform/db/database.h"

namespace shell {

inline const QString kMainFile = QStringLiteral("Korvane.mdb");
inline const QString kSystemFile = QStringLiteral("Korvane1.mdb");

// The folder of both files: the shared folder in network mode, else the program folder.
// The folder text is used as it stands.
QString databaseFolder(bool network, const QString& sharedFolder, const QString& programDir);

// Opens both files into ls().maindb and ls().sysdb. In local mode a missing file, or one that
// holds no table at all (an empty file), is created with the delivered layout; in network mode
// either is an error. A file or folder that cannot be written is refused here, before any
// save could fail on it. Throws kv::db::Error naming the file that failed.
void openDatabases(bool network, const QString& sharedFolder, const QString& programDir);

// Creates a file with the delivered layout ("main" or "system"), replacing what is there.
kv::db::DatabasePtr createDelivered(const QString& path, const QString& layout);

// The text of a delivered layout ("main" or "system").
QString layoutText(const QString& layout);

// What db lacks of the delivered layout ("main" or "system"): the first table missing, in the
// layout's order (column empty), else the first column missing of a table it holds; both empty
// when it has them all. The upgrade adds columns and tables of its own, never these.
struct MissingLayoutPart {
  QString table;
  QString column;
  bool any() const { return !table.isEmpty(); }
};
MissingLayoutPart missingDeliveredPart(kv::db::Database& db, const QString& layout);

// The upgrade check, run at every start: brings both files to the current layout (fields,
// tables, the statement query, rows and every index of the delivered layouts), each step only
// where what it adds is missing or has changed, all in one transaction per file; then writes
// the upgrade mark into the settings file. A failed step is handed to report and undone, and
// the next step runs. Throws when either file lacks a delivered table or column (the message
// names the file, the table and the column) or the work cannot be committed; the mark is then
// not written.
void upgradeDatabases(kv::db::Database& maindb, kv::db::Database& sysdb, const QString& iniPath,
                      const std::function<void(const QString&)>& report);

// Reads the three option flags from option1 into the login state.
void loadOptions();

}  // namespace shell
