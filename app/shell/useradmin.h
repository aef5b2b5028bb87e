#pragma once
// The database work of the login and the administration windows on the system file: the
// login check, users, their rights, the password change and the three options. Every change
// runs in one transaction; a failure rolls it back and comes back as a message for the window
// to show.
#include <QString>
#include <array>
#include <vector>

#include "platform/db/database.h"

namespace shell {

class UserAdmin {
 public:
  // What a change came to: ok, or the reason (in Chinese) why nothing was written.
  struct Result {
    bool ok = true;
    QString message;
    explicit operator bool() const { return ok; }
    static Result failed(const QString& text) { return {false, text}; }
  };

  struct User {
    qint64 userid = 0;
    QString username;
  };

  static constexpr int kAreas = 12;
  using Rights = std::array<bool, kAreas>;  // per function area: allowed
  static constexpr int kOptions = 3;
  using Options = std::array<int, kOptions>;  // optkdj, optzk, optscj: 0 or 1

  explicit UserAdmin(kv::db::Database& db) : db_(db) {}

  // What the login found for a user name and a typed password.
  struct Login {
    enum class Outcome { NoUsers, UnknownUser, WrongPassword, Granted };
    Outcome outcome = Outcome::NoUsers;
    qint64 userid = 0;
    QString username;  // as stored, for curuser
    QString stored;    // the stored password, a hash or the clear text of older data
  };
  // Checks a login: the first row of the name, its password compared as passwordMatches
  // does. Nothing is written.
  Login checkLogin(const QString& user, const QString& password);
  // After a granted login whose password was stored as clear text, stores its hash instead.
  // A failed write is passed over: the login goes on and the next one tries again.
  void storeHashedAfterLogin(const Login& login, const QString& password);

  enum class FirstUserOutcome { Created, UsersExist, Failed };
  // With an empty user table: adds the user (outer blanks removed) with the password's hash
  // and every right, in one transaction. UsersExist when another workstation added a user
  // in the meantime; nothing is written then. On Failed, *error holds the engine's text.
  FirstUserOutcome addFirstUser(const QString& name, const QString& password,
                                QString* error = nullptr);

  // Every row of table user, in the table's order.
  std::vector<User> users();

  // Adds a user. The name is stored without outer blanks; it must not be empty nor be the
  // name of another user in any letter case. The password is stored as its hash.
  Result addUser(const QString& name, const QString& password);
  // Changes the user with userid: name as for addUser, the password only when keepPassword is
  // false. Renaming takes the user's rights along, unless rights were already saved under the
  // new name, which then hold and the old name's rows go.
  Result changeUser(qint64 userid, const QString& name, const QString& password, bool keepPassword);
  // Deletes the user with userid and every rights row of that name, together.
  Result deleteUser(qint64 userid);

  // The stored rights of a name (outer blanks removed); areas without a row are refused.
  Rights rights(const QString& name);
  // Replaces every rights row of a name (outer blanks removed) by twelve rows, areas 0 to 11.
  Result saveRights(const QString& name, const Rights& rights);

  enum class PasswordOutcome { Changed, NoSuchUser, WrongOldPassword, ConfirmationDiffers, Failed };
  // The password change of a logged-in user: the old password is checked as the login checks
  // it, the new one against its confirmation with outer blanks removed and any letter case.
  // On Failed, *error holds the message.
  PasswordOutcome changePassword(const QString& user, const QString& oldPassword,
                                 const QString& newPassword, const QString& confirmation,
                                 QString* error = nullptr);

  // Writes the three options into table option1, creating a missing row, in one transaction.
  Result saveOptions(const Options& values);

 private:
  // The reason a name cannot be given to the user with userid (0 for a new user); empty
  // when it can.
  QString nameRefusal(const QString& name, qint64 userid);

  kv::db::Database& db_;
};

}  // namespace shell
