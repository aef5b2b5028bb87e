/*
 * Turns requests of the login and administration windows into reads and writes of the tables user,
 * righta and option1, all through the one database reference the object holds. Methods that take
 * several steps open a Transaction first and commit last, so an early return or an engine error
 * leaves nothing written. Engine errors are caught inside the writing methods and become results;
 * the reading methods let them pass to the caller. Rights are tied to a user by name, not by
 * userid, so renaming and deleting must also touch righta.
 */
#include "app/shell/useradmin.h"

#include "app/shell/passwords.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace shell {

namespace {

using Result = UserAdmin::Result;

Result engineFailure(const QString& what, const kv::db::Error& e) {
  return Result::failed(what + QStringLiteral("\n") + e.text());
}

// Compares in memory without regard to outer blanks or letter case: " Admin" and "admin" are one
// name.
bool sameName(const QString& a, const QString& b) {
  return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

UserAdmin::Login UserAdmin::checkLogin(const QString& user, const QString& password) {
  Login login;
  // With an empty table the default outcome NoUsers is returned, which keeps a first start apart
  // from an unknown name.
  if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM user")).toInt() == 0) return login;
  auto rs = db_.openRecordset(
      QStringLiteral("SELECT userid, username, password FROM user WHERE username = ? "
                     "ORDER BY userid"),
      {user});
  if (rs.eof()) {
    login.outcome = Login::Outcome::UnknownUser;
    return login;
  }
  login.userid = rs.value(0).toInt();
  login.username = rs.text(1);
  login.stored = rs.text(2);
  login.outcome = passwordMatches(login.stored, password) ? Login::Outcome::Granted
                                                          : Login::Outcome::WrongPassword;
  return login;
}

// Works on the row that checkLogin read, by userid, and only when its stored form still needs
// hashing, so repeated calls with hashed data write nothing.
void UserAdmin::storeHashedAfterLogin(const Login& login, const QString& password) {
  if (login.outcome != Login::Outcome::Granted || !passwordNeedsRehash(login.stored)) return;
  try {
    db_.execute(QStringLiteral("UPDATE user SET password=? WHERE userid=?"),
                {hashPassword(password), login.userid});
  } catch (const kv::db::Error&) {
  }
}

UserAdmin::FirstUserOutcome UserAdmin::addFirstUser(const QString& name, const QString& password,
                                                    QString* error) {
  // The hash is made before the transaction begins, so the database is not held while it is
  // computed.
  const QString hashed = hashPassword(password);
  try {
    kv::db::Transaction tx(db_);
    if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM user")).toInt() != 0)
      return FirstUserOutcome::UsersExist;
    db_.execute(QStringLiteral("INSERT INTO user (username, password) VALUES (?, ?)"),
                {name.trimmed(), hashed});
    // Writes one row per area, 0 to 11, with the value 1 that GetRight and rights() take as
    // allowed.
    for (int area = 0; area < kAreas; ++area)
      db_.execute(QStringLiteral("INSERT INTO righta (username, menu, righta) VALUES (?, ?, 1)"),
                  {name.trimmed(), area});
    tx.commit();
  } catch (const kv::db::Error& e) {
    if (error) *error = e.text();
    return FirstUserOutcome::Failed;
  }
  return FirstUserOutcome::Created;
}

std::vector<UserAdmin::User> UserAdmin::users() {
  std::vector<User> out;
  auto rs = db_.openRecordset(QStringLiteral("SELECT userid, username FROM user ORDER BY userid"));
  for (; !rs.eof(); rs.moveNext()) out.push_back({rs.value(0).toInt(), rs.text(1)});
  return out;
}

// The user's own row is skipped, so user 3 may change "Li" to "LI", while user 5 asking for "li "
// is refused. Call it inside the transaction that then writes the name, as addUser and changeUser
// do.
QString UserAdmin::nameRefusal(const QString& name, qint64 userid) {
  if (name.trimmed().isEmpty()) return QStringLiteral("用户名不能为空！");
  for (const User& u : users()) {
    if (u.userid != userid && sameName(u.username, name))
      return QStringLiteral("用户名[%1]已存在！").arg(name.trimmed());
  }
  return QString();
}

Result UserAdmin::addUser(const QString& name, const QString& password) {
  try {
    kv::db::Transaction tx(db_);
    if (const QString refusal = nameRefusal(name, 0); !refusal.isEmpty())
      return Result::failed(refusal);
    db_.execute(QStringLiteral("INSERT INTO user (username, password) VALUES (?, ?)"),
                {name.trimmed(), passwordToStore(password)});
    tx.commit();
  } catch (const kv::db::Error& e) {
    return engineFailure(QStringLiteral("用户保存错误！"), e);
  }
  return {};
}

Result UserAdmin::changeUser(qint64 userid, const QString& name, const QString& password,
                             bool keepPassword) {
  const QString newName = name.trimmed();
  try {
    kv::db::Transaction tx(db_);
    auto rs =
        db_.openRecordset(QStringLiteral("SELECT username FROM user WHERE userid = ?"), {userid});
    if (rs.eof()) return Result::failed(QStringLiteral("该用户已不存在！"));
    const QString oldName = rs.text(0).trimmed();
    if (const QString refusal = nameRefusal(newName, userid); !refusal.isEmpty())
      return Result::failed(refusal);

    if (keepPassword) {
      db_.execute(QStringLiteral("UPDATE user SET username = ? WHERE userid = ?"),
                  {newName, userid});
    } else {
      db_.execute(QStringLiteral("UPDATE user SET username = ?, password = ? WHERE userid = ?"),
                  {newName, passwordToStore(password), userid});
    }

    // The rights rows follow the name, so that no rows are left behind for a later user of
    // the old name.
    if (sameName(oldName, newName)) {
      // Only the spelling differs here, so the rows are the user's own. This case comes first so
      // that they are not mistaken for rights already saved under the new name and deleted.
      db_.execute(QStringLiteral("UPDATE righta SET username = ? WHERE username = ?"),
                  {newName, oldName});
    } else if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM righta WHERE username = ?"),
                          {newName})
                   .toInt() > 0) {
      // Moving the rows here would leave two sets under one name: with 12 rows on each side, the
      // new name would hold 24.
      db_.execute(QStringLiteral("DELETE FROM righta WHERE username = ?"), {oldName});
    } else {
      db_.execute(QStringLiteral("UPDATE righta SET username = ? WHERE username = ?"),
                  {newName, oldName});
    }
    tx.commit();
  } catch (const kv::db::Error& e) {
    return engineFailure(QStringLiteral("用户保存错误！"), e);
  }
  return {};
}

Result UserAdmin::deleteUser(qint64 userid) {
  try {
    kv::db::Transaction tx(db_);
    // The name must be read before the user row goes, since it is the only link to the rights
    // rows.
    const kv::db::Value name =
        db_.scalar(QStringLiteral("SELECT username FROM user WHERE userid = ?"), {userid});
    db_.execute(QStringLiteral("DELETE FROM user WHERE userid = ?"), {userid});
    db_.execute(QStringLiteral("DELETE FROM righta WHERE username = ?"),
                {name.toString().trimmed()});
    tx.commit();
  } catch (const kv::db::Error& e) {
    return engineFailure(QStringLiteral("用户删除错误！"), e);
  }
  return {};
}

// Starts with every area refused and allows one only for a stored 1. A menu value outside 0 to 11,
// such as 12, is skipped, as it would index past the array.
UserAdmin::Rights UserAdmin::rights(const QString& name) {
  Rights out{};
  auto rs = db_.openRecordset(QStringLiteral("SELECT menu, righta FROM righta WHERE username = ?"),
                              {name.trimmed()});
  for (; !rs.eof(); rs.moveNext()) {
    const qint64 area = rs.value(0).toInt();
    if (area >= 0 && area < kAreas) out[static_cast<size_t>(area)] = rs.value(1).toInt() == 1;
  }
  return out;
}

Result UserAdmin::saveRights(const QString& name, const Rights& rights) {
  const QString user = name.trimmed();
  if (user.isEmpty()) return Result::failed(QStringLiteral("用户名不能为空！"));
  try {
    kv::db::Transaction tx(db_);
    // Clearing first leaves exactly one row per area, whatever number was stored before.
    db_.execute(QStringLiteral("DELETE FROM righta WHERE username = ?"), {user});
    for (int area = 0; area < kAreas; ++area)
      db_.execute(QStringLiteral("INSERT INTO righta (username, menu, righta) VALUES (?, ?, ?)"),
                  {user, area, rights[static_cast<size_t>(area)] ? 1 : 0});
    tx.commit();
  } catch (const kv::db::Error& e) {
    return engineFailure(QStringLiteral("权限保存错误！"), e);
  }
  return {};
}

UserAdmin::PasswordOutcome UserAdmin::changePassword(const QString& user,
                                                     const QString& oldPassword,
                                                     const QString& newPassword,
                                                     const QString& confirmation, QString* error) {
  // The old password is checked before the confirmation, so a wrong one is reported even when the
  // new entries differ too. The write is a single statement and needs no explicit transaction.
  try {
    auto rs = db_.openRecordset(
        QStringLiteral("SELECT userid, username, password FROM user WHERE username = ? "
                       "ORDER BY userid"),
        {user});
    if (rs.eof()) return PasswordOutcome::NoSuchUser;
    if (!passwordMatches(rs.text(2), oldPassword)) return PasswordOutcome::WrongOldPassword;
    if (normalizedPassword(newPassword) != normalizedPassword(confirmation))
      return PasswordOutcome::ConfirmationDiffers;
    db_.execute(QStringLiteral("UPDATE user SET password = ? WHERE username = ?"),
                {passwordToStore(newPassword), user});
  } catch (const kv::db::Error& e) {
    if (error) *error = QStringLiteral("密码保存错误！\n") + e.text();
    return PasswordOutcome::Failed;
  }
  return PasswordOutcome::Changed;
}

Result UserAdmin::saveOptions(const Options& values) {
  try {
    kv::db::Transaction tx(db_);
    for (int i = 0; i < kOptions; ++i) {
      // The array position is the key d1, and any nonzero value is stored as 1: {1, 0, 5} becomes
      // 1, 0, 1.
      const int value = values[static_cast<size_t>(i)] ? 1 : 0;
      // The update returns the number of rows it changed; 0 means the option has no row yet, so
      // one is inserted.
      if (db_.execute(QStringLiteral("UPDATE option1 SET d2 = ? WHERE d1 = ?"), {value, i}) == 0)
        db_.execute(QStringLiteral("INSERT INTO option1 (d1, d2) VALUES (?, ?)"), {i, value});
    }
    tx.commit();
  } catch (const kv::db::Error& e) {
    return engineFailure(QStringLiteral("选项保存错误！"), e);
  }
  return {};
}

}  // namespace shell
