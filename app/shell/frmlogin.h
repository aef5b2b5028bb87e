#pragma once
// The login window: company, working date, user and password. On success it sets curuser and
// workdate and opens the main window; curdw follows the company box whenever it loses the focus.
#include <QDate>
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ClickableLabel;

class Frmlogin : public QDialog {
  Q_OBJECT
 public:
  explicit Frmlogin(QWidget* parent = nullptr);

  // Start-up: the companies of table usedw (first one selected), dwtel and dwfax of the last
  // company, today's date. The user list is filled when the company box first loses the focus.
  void prepareForStartup();
  // Re-login: the companies (first one selected), today's date and the users (first selected).
  void prepareForRelogin();
  // Whether the window closed on a successful login.
  bool succeeded() const { return succeeded_; }

  // The main window's 重新登录: a fresh login window, filled and shown modally.
  static void relogin();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void companyLeft();  // the company box lost the focus
  void fillUsers();    // all user names into the user box, first selected
  void fillCompanies(bool keepPhones);
  void pickDate();        // the ">>" button
  void checkLogin();      // the OK caption
  void offerFirstUser();  // OK with an empty user table
  bool readWorkDate(QDate* date);
  void finishLogin(const QString& user, const QDate& date);

  QComboBox* combo1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QComboBox* combo2_ = nullptr;
  QLineEdit* text2_ = nullptr;
  bool succeeded_ = false;
};
