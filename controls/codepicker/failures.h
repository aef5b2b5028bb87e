#pragma once
// What the picker's parts share: the root's key and the one way a failure is shown.
#include <QString>

namespace codepicker {

// The key of the root node; every other key is this followed by a code.
inline const QString kRootKey = QStringLiteral("R");

// Shows a failure's description in a box with the critical-stop icon and no title of its own.
void showFailure(const QString& description);

}  // namespace codepicker
