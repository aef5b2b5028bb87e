#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/shell/frmmain.h"
#include "app/shell/loginstate.h"
#include "app/shell/passwords.h"
#include "app/shell/startup.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/fakes.h"
#include "tests/support/scriptedprompter.h"

namespace {

// Plays the user through a first start in an empty program folder: splash, company record,
// login creating the first user, main window; records the windows in the order they came.
TEST(Program, FirstStartGoesFromSplashThroughCompanyAndLoginToTheMainWindow) {
  QTemporaryDir dir;
  shell::resetLoginState();
  kv::test::ScopedPrompter prompter;
  prompter->answers = {6};  // create the first user
  kv::test::ScopedClock clock;
  QStringList seen;

  QTimer driver;
  driver.setInterval(10);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<frmmain*>(top)) {
          seen << "frmmain";
          top->close();
        }
      return;
    }
    const QString name = w->metaObject()->className();
    if (!seen.isEmpty() && seen.last() == name) return;
    seen << name;
    if (name == "frmaSplash") {
      QTest::keyClick(w, Qt::Key_A);
    } else if (name == "Frmdw") {
      w->findChild<QLineEdit*>("Text1_1")->setText("测试商店");
      w->findChild<QPushButton*>("Command1")->click();
    } else if (name == "Frmlogin") {
      w->findChild<QComboBox*>("Combo2")->setEditText(" admin ");
      w->findChild<QLineEdit*>("Text2")->setText("pw");
      QTest::mouseClick(w->findChild<QLabel*>("Label10_0"), Qt::LeftButton);
    }
  });
  driver.start();
  const int rc = shell::runProgram(*qApp, dir.path());
  driver.stop();

  EXPECT_EQ(rc, 0);
  EXPECT_EQ(seen, QStringList({"frmaSplash", "Frmdw", "Frmlogin", "frmmain"}));
  EXPECT_EQ(ls().curuser, "admin");
  EXPECT_EQ(ls().sysdb->scalar("SELECT dwname FROM usedw").toString(), "测试商店");
  const QString stored = ls().sysdb->scalar("SELECT password FROM user").toString();
  EXPECT_TRUE(shell::passwordMatches(stored, "PW"));
  EXPECT_EQ(ls().sysdb->scalar("SELECT sum(righta) FROM righta WHERE username='admin'").toInt(),
            12);
  kv::forms::closeAll();
  shell::resetLoginState();
}

}  // namespace
