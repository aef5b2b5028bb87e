#pragma once
// A fresh program folder with both databases in the current layout, a fresh login state,
// and scripted boxes, clock and launcher: the ground of every test of the windows.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/shell/loginstate.h"
#include "tests/support/fakes.h"
#include "tests/support/scriptedprompter.h"

namespace kv::test {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds a user with a hashed password and the given rights (areas allowed; others refused).
  void addUser(const QString& name, const QString& password, const std::vector<int>& areas);
  // Adds a user whose password is stored as clear text, as older data holds it.
  void addClearTextUser(const QString& name, const QString& password);
  void addCompany(const QString& name, const QString& tel = QString(),
                  const QString& fax = QString());
  // Logs the user in without the login window.
  void loginAs(const QString& name, const QDate& workdate = QDate(2024, 3, 15));

  QTemporaryDir dir;
  ScopedPrompter prompter;
  ScopedClock clock;
  ScopedLauncher launcher;
};

}  // namespace kv::test
