#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/shell/dbfiles.h"
#include "app/shell/frmasplash.h"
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

// Records, for every splash shown, whether the databases were open by then.
class SplashWatch : public QObject {
 public:
  QList<bool> databasesOpenAtShow;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && qobject_cast<frmaSplash*>(o))
      databasesOpenAtShow << (ls().maindb != nullptr);
    return false;
  }
};

// The splash is on screen before the databases are opened and upgraded (which takes seconds
// on the first start over files of an earlier layout); a start that cannot go on closes it and
// names the cause.
TEST(Program, SplashShowsWhileTheDataIsPreparedAndGoesWhenTheStartFails) {
  QTemporaryDir dir;
  shell::resetLoginState();
  kv::test::ScopedPrompter prompter;
  SplashWatch watch;
  qApp->installEventFilter(&watch);
  QTimer driver;
  driver.setInterval(10);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  driver.start();
  EXPECT_EQ(shell::runProgram(*qApp, dir.path()), 0);  // login closed

  shell::resetLoginState();
  shell::createDelivered(dir.filePath("Korvane1.mdb"), "system")->execute("DROP TABLE usedw");
  EXPECT_EQ(shell::runProgram(*qApp, dir.path()), 1);
  driver.stop();
  qApp->removeEventFilter(&watch);

  EXPECT_EQ(watch.databasesOpenAtShow, QList<bool>({false, false}));
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.contains("usedw")) << prompter->boxes[0].text.toStdString();
  EXPECT_TRUE(prompter->boxes[0].text.contains(dir.filePath("Korvane1.mdb")));
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && qobject_cast<frmaSplash*>(top));
  shell::resetLoginState();
}

}  // namespace
