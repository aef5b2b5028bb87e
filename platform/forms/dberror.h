#pragma once
// Database work a window starts: a failure shows the engine's text as a message.
#include <QString>
#include <functional>

#include "platform/forms/prompter.h"

namespace kv::forms {

// Runs work; a database error shows its text under title and gives false.
bool runShowingDbError(const std::function<void()>& work, const QString& title = kSystemTitle);

}  // namespace kv::forms
