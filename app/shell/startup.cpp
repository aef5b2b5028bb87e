#include "app/shell/startup.h"

#include <QApplication>

namespace korvane {
int runProgram(QApplication& app) { return app.exec(); }
}  // namespace korvane
