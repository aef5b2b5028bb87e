#include "tests/support/shelltest.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "app/shell/dbfiles.h"
#include "app/shell/frmdate.h"
#include "app/shell/passwords.h"
#include "platform/forms/windowregistry.h"

namespace kv::test {
namespace {

// Every test program on the program's test ground hashes passwords at the least cost
// libsodium allows: the tests make and check many hashes, and none is about their strength.
const bool kCheapHashes = [] {
  shell::setHashCost(shell::minimumHashCost());
  return true;
}();

}  // namespace

void ShellTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  shell::resetLoginState();
  installDatePicker();  // as the program does at its start
  ls().programDir = dir.path();
  ls().iniPath = dir.filePath("data.ini");
  ls().helpFile = dir.filePath("Korvane.chm");
  shell::openDatabases(false, QString(), dir.path());
  shell::upgradeDatabases(*ls().maindb, *ls().sysdb, ls().iniPath,
                          [](const QString& e) { ADD_FAILURE() << e.toStdString(); });
}

void ShellTest::TearDown() {
  // Windows closed during the test are deleted later; let that happen before the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  kv::forms::closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  shell::resetLoginState();
}

void ShellTest::addUser(const QString& name, const QString& password,
                        const std::vector<int>& areas) {
  ls().sysdb->execute("INSERT INTO user (username, password) VALUES (?, ?)",
                      {name, shell::hashPassword(password)});
  for (int area = 0; area < 12; ++area) {
    const bool allowed = std::find(areas.begin(), areas.end(), area) != areas.end();
    ls().sysdb->execute("INSERT INTO righta (username, menu, righta) VALUES (?, ?, ?)",
                        {name.trimmed(), area, allowed ? 1 : 0});
  }
}

void ShellTest::addClearTextUser(const QString& name, const QString& password) {
  ls().sysdb->execute("INSERT INTO user (username, password) VALUES (?, ?)", {name, password});
}

void ShellTest::addCompany(const QString& name, const QString& tel, const QString& fax) {
  ls().sysdb->execute("INSERT INTO usedw (dwbm, dwname, tel, fax) VALUES ('01', ?, ?, ?)",
                      {name, tel, fax});
}

void ShellTest::loginAs(const QString& name, const QDate& workdate) {
  ls().curuser = name;
  ls().workdate = workdate;
}

}  // namespace kv::test
