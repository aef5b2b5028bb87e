#pragma once
// The daily settlement (零售日结算): the takings of one day — sales amount, cash received and
// the amount left on credit — as of a time of day. The counter's F9 shows it for the working
// date, modally; 打印 prints the window's picture.
#include <QDate>
#include <QDialog>
#include <QTime>

class QLabel;
class QLineEdit;

namespace kv::db {
class Database;
}

class Frmjs : public QDialog {
  Q_OBJECT
 public:
  explicit Frmjs(QWidget* parent = nullptr);

  // F9 of the counter: fills the window with the settlement of the working date at the clock's
  // time and shows it modally. A database failure shows its message and no window (false).
  static bool showDaily(QWidget* parent = nullptr);

  // Fills the date line, the cut-off time and the three amounts of the day. Throws
  // kv::db::Error when the slips cannot be read.
  void fill(kv::db::Database& db, const QDate& day, const QTime& now);

  // 打印: the window's picture on the default printer; false after a printer error (shown).
  bool printImage();

 private:
  QLabel* label2_ = nullptr;
  QLabel* label7_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
};
