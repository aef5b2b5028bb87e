#pragma once
// The titles of the program's message boxes. They are texts: the widget-free parts of the
// program that hand a message to their window (a refusal with its title) name them without
// reaching into the message boxes.
#include <QString>

namespace kv::text {

// The program's title, used by the plain message boxes.
inline const QString kProgramTitle = QStringLiteral("Korvane");
// The title of the program's messages, and of a box given no title of its own.
inline const QString kSystemTitle = QStringLiteral("系统提示");

}  // namespace kv::text
