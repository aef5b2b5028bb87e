#pragma once
// The host's own rows of a query, named like the platform's header.
#include <QString>

namespace delivery::db {

struct Recordset {
  QString query;
  int count = 0;
};

}  // namespace delivery::db
