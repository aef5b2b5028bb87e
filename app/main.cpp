/*
 * Creates the Qt application and registers all windows before the shell starts running.
 */
#include <QApplication>

#include "app/program/allwindows.h"
#include "app/shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  registerAllWindows();
  return shell::runProgram(app, QCoreApplication::applicationDirPath());
}
