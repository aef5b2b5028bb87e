#pragma once
// The two database files: where they lie, how they are opened (created from the delivered
// layout in a new program folder), the one-time upgrade and the option flags.
#include <QString>

#include <functional>

#include "platform/db/database.h"

namespace dbfiles {

inline const QString kMainFile = QStringLiteral("Korvane.mdb");
inline const QString kSystemFile = QStringLiteral("Korvane1.mdb");

// The folder of both files: the shared folder in network mode, else the program folder.
// The folder text is used as it stands.
QString folder(bool network, const QString& sharedFolder, const QString& programDir);

// Opens both files into ls().maindb and ls().sysdb. In local mode a missing file is created
// with the delivered layout; in network mode a missing file is an error. Throws kv::db::Error
// naming the file that failed.
void openDatabases(bool network, const QString& sharedFolder, const QString& programDir);

// Creates a file with the delivered layout ("main" or "system").
kv::db::DatabasePtr createDelivered(const QString& path, const QString& layout);

// Brings both files to the current layout and writes the upgrade mark into the settings file.
// Each step runs only where its field, table or row is missing, so a second run changes
// nothing. Failures other than "already exists" are handed to report, and the next step runs.
// Throws only when the main file has no table xsdk.
void upgrade(kv::db::Database& maindb, kv::db::Database& sysdb, const QString& iniPath,
             const std::function<void(const QString&)>& report);

// Reads the three option flags from option1 into the login state.
void loadOptions();

}  // namespace dbfiles
