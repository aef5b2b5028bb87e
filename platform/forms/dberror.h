#pragma once
// Database work a window starts: a failure shows the engine's text as a message; a refused
// write whose cause the user can act on gets the program's own.
#include <QString>
#include <functional>

#include "platform/forms/prompter.h"

namespace kv::db {
class Error;
}

namespace kv::forms {

// Runs work; a database error shows its text under title and gives false.
bool runShowingDbError(const std::function<void()>& work, const QString& title = kSystemTitle);

// The message for a write the database refused. Where the cause is one the user can act on
// (another workstation holds the file, the disk is full, the file or its folder is read-only)
// it is the program's own, naming the cause and what was not done (notDone, as
// "本次金额没有记入"); for any other failure it is the engine's text.
QString writeFailureText(const kv::db::Error& e, const QString& notDone);

}  // namespace kv::forms
