#pragma once
class QApplication;

namespace korvane {
// Runs start-up and, after a successful login, the program's event loop; returns the exit code.
int runProgram(QApplication& app);
}  // namespace korvane
