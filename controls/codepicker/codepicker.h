#pragma once
// The hierarchical code picker control's library, Cobbet.
#include <QString>

namespace codepicker {

// The library's name.
QString libraryTitle();

}  // namespace codepicker
