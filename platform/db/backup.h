#pragma once
// A consistent copy of an open database written to a new file while the database stays open,
// through the engine's online backup.
#include <QString>

#include "platform/db/database.h"

namespace kv::db {

// Copies every page of source's main database into a file at targetPath. The copy is written
// beside the target under a temporary name, flushed to disk and then renamed over the target,
// so a failure leaves no half-written file and an existing target as it was. The new file is
// readable and writable by its owner only. Throws Error (with the engine's result code when it
// has one) when the copy cannot be written.
void backupTo(Database& source, const QString& targetPath);

}  // namespace kv::db
