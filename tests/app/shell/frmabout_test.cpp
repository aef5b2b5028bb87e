#include "app/shell/frmabout.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/shell/loginstate.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/shelltest.h"

namespace {

class AboutWindowTest : public kv::test::ShellTest {
 protected:
  // Windows closed during the test are deleted later; delete them before the next test.
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShellTest::TearDown();
  }
  frmAbout& open() { return kv::forms::showDefault<frmAbout>(); }
  static void sysInfo(frmAbout& w) {
    QTest::mouseClick(w.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
  }
};

TEST_F(AboutWindowTest, NamesTheSystemAndTheCompany) {
  struct Case {
    const char* company;
    const char* description;
  };
  for (const Case c : {Case{"甲公司", "此软件使用权属于:甲公司"}, Case{"", "此软件使用权属于:"}}) {
    // The company is set before the window opens, and the window is closed at the end of each
    // round, so the next round shows the new name. An empty company leaves the bare prefix.
    ls().curdw = QString::fromUtf8(c.company);
    frmAbout& w = open();
    EXPECT_EQ(w.windowTitle(), "关于 进销存管理系统");
    EXPECT_EQ(w.findChild<QLabel*>("lblTitle")->text(), "进销存系统 ");
    EXPECT_EQ(w.findChild<QLabel*>("lblDescription")->text(), QString::fromUtf8(c.description));
    w.close();
  }
}

TEST_F(AboutWindowTest, EnterAndEscClose) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    frmAbout& w = open();
    QTest::keyClick(&w, key);
    // Closing must take the window out of the registry at once, although the object itself is
    // deleted later.
    EXPECT_FALSE(kv::forms::isLoaded<frmAbout>()) << key;
  }
}

TEST_F(AboutWindowTest, SystemInformationStartsAProgramFoundOnTheMachine) {
  // Just the second candidate is installed, so the button has to pass over the first one and go on
  // searching.
  const QString second = frmAbout::sysInfoPrograms().at(1);
  launcher->programs[second] = "/usr/bin/" + second;
  frmAbout& w = open();
  sysInfo(w);
  ASSERT_EQ(launcher->starts.size(), 1u);
  EXPECT_EQ(launcher->starts[0].program, "/usr/bin/" + second);
  EXPECT_TRUE(launcher->starts[0].args.isEmpty());
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(AboutWindowTest, SystemInformationUnavailable) {
  frmAbout& w = open();
  sysInfo(w);  // nothing installed
  launcher->programs[frmAbout::sysInfoPrograms().at(0)] = "/opt/x";
  launcher->result = false;
  sysInfo(w);  // found but does not start
  // One message for the program that was not found and one for the program that was found but
  // failed to start, both with the same text.
  EXPECT_EQ(prompter->texts(), QStringList({"此时系统信息不可用", "此时系统信息不可用"}));
  EXPECT_EQ(prompter->box(0).title, "Korvane");
  EXPECT_EQ(prompter->box(0).style, kv::forms::MsgOk);
  EXPECT_TRUE(kv::forms::isLoaded<frmAbout>());
}

}  // namespace
