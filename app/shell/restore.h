#pragma once
// Putting a logged copy back in place of the main database file. Only a copy that the backup
// log lists, and that is a sound database of the program, ever replaces the main file; the
// replacement is atomic, so a refused or failed restore leaves the main file as it was.
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/database.h"

namespace shell {

// A copy listed in the backup log.
struct LoggedCopy {
  QString date;  // ddate as stored
  QString file;  // path and file name, each without surrounding blanks, joined
};

// The copies of the log, newest first, at most limit of them.
std::vector<LoggedCopy> loggedCopies(kv::db::Database& sysdb, int limit);

// Whether file names a copy that the log lists (compared as cleaned absolute paths).
bool isLogged(kv::db::Database& sysdb, const QString& file);

enum class RestoreOutcome {
  Restored,   // the main file is the copy now
  NoFile,     // no file named
  NotLogged,  // the file is not a logged copy
  NotSound,   // the file does not open, fails the integrity check or lacks the main tables
  Declined,   // the user said no to the replacement
  Busy,       // other windows that use the main file are still open
  Failed,     // the file could not be copied or put in place, or anything else went wrong
};

// The answer of the question asked just before the main file is replaced.
enum class RestoreAnswer {
  Go,        // replace it
  Declined,  // the user said no
  Busy,      // other windows that use the main file could not be closed
};

struct RestoreResult {
  RestoreOutcome outcome = RestoreOutcome::Failed;
  int code = 0;    // error number of a failure
  QString detail;  // what went wrong, for a failure or a refusal (for the error output only)
};

// Replaces the main database file by the logged copy named by file (surrounding blanks
// removed). The copy is first copied beside the main file and checked there; confirm is asked
// only then, just before the main file is replaced, and is where the caller closes whatever
// still uses the main file. ls().maindb is closed only for the replacement itself and is open
// again afterwards, on the restored file (brought to the current layout) after Restored and on
// the untouched main file otherwise. Never throws.
RestoreResult restoreMainFile(const QString& file, const std::function<RestoreAnswer()>& confirm);

}  // namespace shell
