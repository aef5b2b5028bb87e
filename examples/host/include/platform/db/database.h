#pragma once
// The host's own database layer, named like the platform's header: the libraries' headers
// include the platform by the install's own path and never take this one for it.
#include <QString>

#include "platform/db/error.h"
#include "platform/db/recordset.h"

namespace delivery::db {

struct Database {
  QString path;
  Recordset open(const QString& query) const { return {query, 0}; }
};

}  // namespace delivery::db
