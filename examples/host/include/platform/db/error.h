#pragma once
// The host's own database error, named like the platform's header.
#include <QString>

namespace delivery::db {

struct Error {
  QString text;
};

}  // namespace delivery::db
