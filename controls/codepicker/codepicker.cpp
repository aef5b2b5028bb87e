/*
 * Returns the library's name from a literal built into the code.
 */
#include "controls/codepicker/codepicker.h"

namespace codepicker {

QString libraryTitle() { return QStringLiteral("Cobbet"); }

}  // namespace codepicker
