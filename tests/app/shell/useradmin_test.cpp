/*
 * Runs shell::UserAdmin against the test database: logins, the first user, adding, changing and
 * deleting users, rights, password changes and the option rows. Tests seed rows through helpers or
 * plain SQL, call UserAdmin and read the tables back, so that both the returned outcome and what
 * was stored are checked. Triggers that abort one kind of write stand for a failing database and
 * show whether a failed call leaves the earlier rows as they were. Many expectations rest on names
 * being compared without case, and passwords without case or outer blanks.
 */
#include "app/shell/useradmin.h"

#include <gtest/gtest.h>

#include "app/shell/loginstate.h"
#include "app/shell/passwords.h"
#include "app/shell/rights.h"
#include "platform/db/recordset.h"
#include "tests/support/shelltest.h"

namespace {

class UserAdminTest : public kv::test::ShellTest {
 protected:
  // A new object for each call, so what one step leaves for the next is read from the database and
  // not from a member.
  shell::UserAdmin admin() { return shell::UserAdmin(*ls().sysdb); }
  kv::db::Database& db() { return *ls().sysdb; }

  qint64 idOf(const QString& name) {
    return db().scalar("SELECT userid FROM user WHERE username = ?", {name}).toInt();
  }
  QString storedPassword(const QString& name) {
    return db().scalar("SELECT password FROM user WHERE username = ?", {name}).toString();
  }
  // The names come in the order users() gives, which the tests rely on: the delete test expects
  // "keep" before "A", the order of creation and not of the alphabet.
  QStringList userNames() {
    QStringList out;
    for (const shell::UserAdmin::User& u : admin().users()) out << u.username;
    return out;
  }
  // Every rights row as "name:menu=value", in area order.
  QStringList rightsRows() {
    QStringList out;
    // The save test needs menu to sort as a number, with area 10 after 9 and not after 1.
    auto rs =
        db().openRecordset("SELECT username, menu, righta FROM righta ORDER BY username, menu");
    for (; !rs.eof(); rs.moveNext())
      out << QString("%1:%2=%3").arg(rs.text(0)).arg(rs.text(1)).arg(rs.text(2));
    return out;
  }
  // A row trigger fires only when a statement touches a row, so a DELETE must have something to
  // delete before it can fail. RAISE(ABORT) undoes just the failing statement; earlier writes of
  // the same transaction go away only if the caller rolls back, and that is what the tests look
  // for. The trigger's name follows from the arguments, as in fail_righta_INSERT, and a test can
  // drop it by that name.
  void failOn(const QString& table, const QString& event) {
    db().execute(QString("CREATE TRIGGER fail_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, "
                         "'%1 is locked'); END")
                     .arg(table, event));
  }
};

TEST_F(UserAdminTest, LoginCheckNamesWhatItFoundAndRehashesOnlyClearText) {
  using O = shell::UserAdmin::Login::Outcome;
  // Has to come before any user is added: an empty table gives NoUsers, while "Bert" below gives
  // UnknownUser.
  EXPECT_EQ(admin().checkLogin("any", "pw").outcome, O::NoUsers);

  addUser("Anna", "pw", {});
  addClearTextUser("Old", "Plain");
  struct Case {
    const char* user;
    const char* typed;
    O outcome;
    const char* username;
  };
  // A wrong password still returns the name as stored, so "anna" and "Anna" both give "Anna"; an
  // unknown user leaves it empty.
  const Case cases[] = {{"anna", " PW ", O::Granted, "Anna"},
                        {"Anna", "px", O::WrongPassword, "Anna"},
                        {"Bert", "pw", O::UnknownUser, ""},
                        {"old", "plain", O::Granted, "Old"}};
  for (const Case& c : cases) {
    const shell::UserAdmin::Login login = admin().checkLogin(c.user, c.typed);
    EXPECT_EQ(login.outcome, c.outcome) << c.user;
    EXPECT_EQ(login.username, c.username) << c.user;
  }
  EXPECT_EQ(storedPassword("Old"), "Plain");  // checking writes nothing

  const QString annaHash = storedPassword("Anna");
  admin().storeHashedAfterLogin(admin().checkLogin("Anna", "pw"), "pw");
  EXPECT_EQ(storedPassword("Anna"), annaHash);  // a hash stays as it is
  admin().storeHashedAfterLogin(admin().checkLogin("Old", "wrong"), "wrong");
  EXPECT_EQ(storedPassword("Old"), "Plain");  // only a granted login rehashes
  admin().storeHashedAfterLogin(admin().checkLogin("Old", "plain"), "plain");
  // Both checks are needed: this one shows that the clear text was replaced, the next that the
  // same password still logs in.
  EXPECT_FALSE(shell::passwordNeedsRehash(storedPassword("Old")));
  EXPECT_TRUE(shell::passwordMatches(storedPassword("Old"), "PLAIN"));
}

TEST_F(UserAdminTest, FirstUserGetsEveryRightUnlessAnotherCameFirst) {
  using O = shell::UserAdmin::FirstUserOutcome;
  failOn("righta", "INSERT");
  QString error;
  EXPECT_EQ(admin().addFirstUser("Boss", "pw", &error), O::Failed);
  EXPECT_TRUE(error.contains("righta is locked"));
  EXPECT_TRUE(userNames().isEmpty());  // the user went with the failed rights

  // The retry can return Created only because the failed call left no user behind; a remaining
  // "Boss" would give UsersExist.
  db().execute("DROP TRIGGER fail_righta_INSERT");
  EXPECT_EQ(admin().addFirstUser(" Boss ", "pw"), O::Created);
  EXPECT_EQ(userNames(), QStringList({"Boss"}));
  EXPECT_TRUE(shell::passwordMatches(storedPassword("Boss"), "PW"));
  EXPECT_EQ(rightsRows().size(), shell::UserAdmin::kAreas);
  // The area stands before the equals sign, so "Boss:10=1" does not match; "=0" can only come from
  // a right not granted.
  EXPECT_FALSE(rightsRows().join(",").contains("=0"));

  EXPECT_EQ(admin().addFirstUser("Second", "pw"), O::UsersExist);
  EXPECT_EQ(userNames(), QStringList({"Boss"}));
}

TEST_F(UserAdminTest, AddStoresTheTrimmedNameAndAHashOfThePassword) {
  ASSERT_TRUE(admin().addUser("  张三 ", "Secret"));
  EXPECT_EQ(userNames(), QStringList({"张三"}));
  const QString stored = storedPassword("张三");
  // Case is ignored so that a password stored in upper or lower case would be caught as well.
  EXPECT_FALSE(stored.contains("Secret", Qt::CaseInsensitive));
  EXPECT_TRUE(shell::passwordMatches(stored, " secret "));  // as the login compares
  EXPECT_FALSE(shell::passwordMatches(stored, "other"));
  EXPECT_EQ(shell::GetRight("张三", 0), 0);  // a new user holds no right yet
}

TEST_F(UserAdminTest, EmptyOrTakenNamesAreRefused) {
  addUser("Anna", "pw", {});
  struct Case {
    const char* name;
    const char* message;
  };
  // Names are trimmed before both checks: three blanks count as empty, and " ANNA " is reported as
  // typed but without its blanks, not as the stored "Anna".
  for (const Case c :
       {Case{"", "用户名不能为空！"}, Case{"   ", "用户名不能为空！"},
        Case{"anna", "用户名[anna]已存在！"}, Case{" ANNA ", "用户名[ANNA]已存在！"}}) {
    const shell::UserAdmin::Result r = admin().addUser(c.name, "x");
    EXPECT_FALSE(r) << c.name;
    EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.name;
  }
  ASSERT_TRUE(admin().addUser("Bob", "x"));
  // A change may keep its own name but not take another user's.
  EXPECT_TRUE(admin().changeUser(idOf("Bob"), "BOB", "", true));
  EXPECT_EQ(admin().changeUser(idOf("Bob"), "ANNA", "", true).message, "用户名[ANNA]已存在！");
  EXPECT_EQ(userNames(), QStringList({"Anna", "BOB"}));
}

TEST_F(UserAdminTest, ChangeKeepsThePasswordUnlessANewOneIsGiven) {
  addUser("u", "old", {});
  const QString before = storedPassword("u");
  // Calls that keep the password pass an empty text and true; the one that sets it passes the text
  // and false.
  ASSERT_TRUE(admin().changeUser(idOf("u"), "u", "", true));
  EXPECT_EQ(storedPassword("u"), before);

  ASSERT_TRUE(admin().changeUser(idOf("u"), "u", "new", false));
  EXPECT_TRUE(shell::passwordMatches(storedPassword("u"), "NEW"));
  EXPECT_FALSE(shell::passwordMatches(storedPassword("u"), "old"));

  // An UPDATE that hits no row is no SQL error, so the missing user has to be noticed and reported
  // separately.
  EXPECT_EQ(admin().changeUser(9999, "ghost", "", true).message, "该用户已不存在！");
}

TEST_F(UserAdminTest, RenameTakesTheRightsAlongUnlessTheNewNameHasSome) {
  addUser("a", "pw", {1, 2});
  // Rights rows carry the user's name and not the userid, so a rename has to move them too.
  ASSERT_TRUE(admin().changeUser(idOf("a"), "b", "", true));
  EXPECT_EQ(shell::GetRight("a", 1), 0);
  EXPECT_EQ(shell::GetRight("b", 1), 1);
  EXPECT_EQ(shell::GetRight("b", 2), 1);

  // Rights saved for the new name beforehand hold; nothing is left under the old one.
  shell::UserAdmin::Rights only5{};
  only5[5] = true;
  // Rights can be saved for a name that has no user yet.
  ASSERT_TRUE(admin().saveRights("c", only5));
  ASSERT_TRUE(admin().changeUser(idOf("b"), "c", "", true));
  EXPECT_EQ(shell::GetRight("c", 5), 1);
  // The two sets are not merged: "b" brought areas 1 and 2, but "c" keeps only its own area 5.
  EXPECT_EQ(shell::GetRight("c", 1), 0);
  // Counted in the table, because a right read as 0 would not show whether rows are left.
  EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM righta WHERE username = 'b'").toInt(), 0);
}

TEST_F(UserAdminTest, DeleteRemovesTheUserAndTheRightsTogether) {
  addUser("a", "pw", {0, 5});
  addUser("keep", "pw", {5});
  ASSERT_TRUE(admin().deleteUser(idOf("a")));
  EXPECT_EQ(userNames(), QStringList({"keep"}));
  EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM righta WHERE username = 'a'").toInt(), 0);
  ASSERT_TRUE(admin().addUser("A", "pw"));  // a later user of the name starts with nothing
  EXPECT_EQ(shell::GetRight("A", 5), 0);
  EXPECT_EQ(shell::GetRight("keep", 5), 1);

  // When the rights cannot be removed the user stays too.
  const QStringList rows = rightsRows();
  // "keep" holds area 5, so there is a row for the trigger to fire on.
  failOn("righta", "DELETE");
  const shell::UserAdmin::Result r = admin().deleteUser(idOf("keep"));
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.message.startsWith("用户删除错误！"));
  EXPECT_EQ(userNames(), QStringList({"keep", "A"}));
  EXPECT_EQ(rightsRows(), rows);
}

TEST_F(UserAdminTest, SaveRightsReplacesEveryRowOfTheNameByTwelve) {
  addUser("u", "pw", {0, 1, 2, 3});
  // Area 12 lies outside 0 to 11, so updating the twelve known rows would leave it behind; the
  // save has to clear by name.
  db().execute("INSERT INTO righta (username, menu, righta) VALUES ('u', 12, 1)");  // stray row
  shell::UserAdmin::Rights r{};
  r[3] = r[11] = true;
  ASSERT_TRUE(admin().saveRights("  u ", r));
  QStringList expected;
  // Areas not granted are stored as rows with 0, not left out: "u:0=0", then "u:3=1" and "u:11=1"
  // among the twelve.
  for (int area = 0; area < 12; ++area)
    expected << QString("u:%1=%2").arg(area).arg(area == 3 || area == 11 ? 1 : 0);
  EXPECT_EQ(rightsRows(), expected);
  EXPECT_EQ(admin().rights("u"), r);
  EXPECT_EQ(admin().rights("nobody"), shell::UserAdmin::Rights{});
  EXPECT_EQ(admin().saveRights("  ", r).message, "用户名不能为空！");
}

TEST_F(UserAdminTest, FailedRightsSaveLeavesTheOldRows) {
  addUser("u", "pw", {0, 1});
  const QStringList before = rightsRows();
  // Area 11 is the highest, so when areas are written in order the insert fails after eleven new
  // rows, and only undoing the whole save brings the old ones back.
  db().execute(
      "CREATE TRIGGER fail_last BEFORE INSERT ON righta WHEN NEW.menu = 11 BEGIN "
      "SELECT RAISE(ABORT, 'no room'); END");
  shell::UserAdmin::Rights all;
  all.fill(true);
  const shell::UserAdmin::Result r = admin().saveRights("u", all);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.message.startsWith("权限保存错误！"));
  EXPECT_TRUE(r.message.contains("no room"));
  EXPECT_EQ(rightsRows(), before);
}

TEST_F(UserAdminTest, PasswordChangeChecksAsTheLoginDoes) {
  using O = shell::UserAdmin::PasswordOutcome;
  struct Case {
    const char* oldTyped;
    const char* fresh;
    const char* confirmation;
    O outcome;
    const char* loginWith;  // a password that logs in afterwards; null: none does
  };
  // In the first case "  SECRET " passes for "secret", " NewPw " and "newpw" count as equal, and
  // "NEWPW" logs in afterwards.
  const Case cases[] = {
      {"  SECRET ", " NewPw ", "newpw", O::Changed, "NEWPW"},
      {"wrong", "a", "a", O::WrongOldPassword, "secret"},
      {"secret", "a", "b", O::ConfirmationDiffers, "secret"},
      // An empty password is stored empty, and an empty stored password never matches.
      {"secret", "", "", O::Changed, nullptr},
  };
  for (const Case& c : cases) {
    // Each case starts again from one user with the password "secret", so a change in one case
    // cannot affect the next.
    db().execute("DELETE FROM user");
    ls().sysdb->execute("INSERT INTO user (username, password) VALUES ('u', ?)",
                        {shell::hashPassword("secret")});
    EXPECT_EQ(admin().changePassword("u", c.oldTyped, c.fresh, c.confirmation), c.outcome)
        << c.oldTyped << "/" << c.fresh;
    if (c.loginWith)
      EXPECT_TRUE(shell::passwordMatches(storedPassword("u"), c.loginWith)) << c.fresh;
    else
      EXPECT_TRUE(storedPassword("u").isEmpty()) << c.fresh;
  }
  EXPECT_EQ(admin().changePassword("ghost", "", "", ""), O::NoSuchUser);

  // A clear-text password of older data is checked and replaced by a hash.
  db().execute("DELETE FROM user");
  addClearTextUser("old", "Plain");
  EXPECT_EQ(admin().changePassword("old", "plain", "next", "NEXT"), O::Changed);
  EXPECT_FALSE(shell::passwordNeedsRehash(storedPassword("old")));
  EXPECT_TRUE(shell::passwordMatches(storedPassword("old"), "next"));

  failOn("user", "UPDATE");
  QString error;
  EXPECT_EQ(admin().changePassword("old", "next", "x", "x", &error), O::Failed);
  EXPECT_TRUE(error.startsWith("密码保存错误！"));
  EXPECT_TRUE(shell::passwordMatches(storedPassword("old"), "next"));
}

TEST_F(UserAdminTest, OptionsWriteAllThreeRowsAndCreateAMissingOne) {
  auto options = [this] {
    QStringList out;
    auto rs = db().openRecordset("SELECT d1, d2 FROM option1 ORDER BY d1");
    for (; !rs.eof(); rs.moveNext()) out << rs.text(0) + "=" + rs.text(1);
    return out;
  };
  ASSERT_EQ(options(), QStringList({"0=0", "1=0", "2=0"}));
  ASSERT_TRUE(admin().saveOptions({1, 0, 1}));
  EXPECT_EQ(options(), QStringList({"0=1", "1=0", "2=1"}));

  // With the middle row gone an UPDATE alone would change nothing and report no error; the save
  // has to insert it.
  db().execute("DELETE FROM option1 WHERE d1 = 1");
  ASSERT_TRUE(admin().saveOptions({0, 1, 1}));
  EXPECT_EQ(options(), QStringList({"0=0", "1=1", "2=1"}));

  // The last write fails: the first two are rolled back with it.
  db().execute(
      "CREATE TRIGGER fail_opt BEFORE UPDATE ON option1 WHEN NEW.d1 = 2 BEGIN "
      "SELECT RAISE(ABORT, 'locked'); END");
  // The stored values are 0, 1, 1, so 1, 0, 0 differs in every row and a partly kept write would
  // show.
  const shell::UserAdmin::Result r = admin().saveOptions({1, 0, 0});
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.message.startsWith("选项保存错误！"));
  EXPECT_EQ(options(), QStringList({"0=0", "1=1", "2=1"}));
}

}  // namespace
