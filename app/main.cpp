#include <QApplication>

#include "app/counter/counterwindows.h"
#include "app/masterdata/masterdatawindows.h"
#include "app/purchase/purchasewindows.h"
#include "app/shell/shellwindows.h"
#include "app/shell/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Each subsystem tells the main window how its windows open.
  registerShellWindows();
  registerMasterDataWindows();
  registerPurchaseWindows();
  registerCounterWindows();
  return shell::runProgram(app, QCoreApplication::applicationDirPath());
}
