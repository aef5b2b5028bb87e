#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QScreen>
#include <QWindow>

#include "app/shell/frmasplash.h"
#include "app/shell/frmdw.h"
#include "app/shell/frmlogin.h"
#include "app/shell/loginstate.h"
#include "app/shell/startup.h"
#include "platform/forms/application.h"
#include "platform/forms/prompter.h"

namespace shell {

namespace {

// Lets the window system put the window on screen and paint it before work that holds the
// event loop for a while.
void waitUntilShown(QWidget& w) {
  QElapsedTimer waited;
  waited.start();
  do {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  } while (!(w.windowHandle() && w.windowHandle()->isExposed()) && waited.elapsed() < 500);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

int runProgram(QApplication& app, const QString& programDir) {
  kv::forms::prepareApplication();
  QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 10));
  QSize screen(800, 600);
  if (QScreen* sc = QGuiApplication::primaryScreen()) screen = sc->size();
  {
    // The splash is on screen while the databases are made ready: the first start on files
    // of an earlier layout builds indexes for some seconds.
    frmaSplash splash;
    splash.setModal(true);
    splash.show();
    waitUntilShown(splash);
    try {
      prepareStart(programDir, screen);
    } catch (const StartupError& e) {
      splash.close();
      kv::forms::PlainMsg(e.text());
      return 1;
    }
    if (splash.isVisible()) splash.exec();
  }
  try {
    if (ls().sysdb->scalar(QStringLiteral("select count(*) from usedw")).toInt() == 0) {
      Frmdw company;
      company.exec();
    }
    Frmlogin login;
    login.prepareForStartup();
    login.exec();
    if (!login.succeeded()) return 0;
  } catch (const kv::db::Error& e) {
    kv::forms::PlainMsg(e.text());
    return 1;
  }
  return app.exec();
}

}  // namespace shell
