#pragma once
// The host's own field value, named like the platform's header.
#include <QString>

namespace delivery::db {

using Value = QString;

}  // namespace delivery::db
