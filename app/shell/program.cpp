#include <QApplication>
#include <QFont>
#include <QScreen>

#include "app/shell/frmasplash.h"
#include "app/shell/frmdw.h"
#include "app/shell/frmlogin.h"
#include "app/shell/loginstate.h"
#include "app/shell/startup.h"
#include "platform/forms/application.h"
#include "platform/forms/prompter.h"

namespace shell {

int runProgram(QApplication& app, const QString& programDir) {
  kv::forms::prepareApplication();
  QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 10));
  QSize screen(800, 600);
  if (QScreen* sc = QGuiApplication::primaryScreen()) screen = sc->size();
  try {
    prepareStart(programDir, screen);
  } catch (const StartupError& e) {
    kv::forms::PlainMsg(e.text());
    return 1;
  }

  {
    frmaSplash splash;
    splash.exec();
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
