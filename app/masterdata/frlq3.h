#pragma once
// The customer picker, caption "客户选取": a modal window listing the customers, from which the
// user picks one by double click or Enter in the list, by 选定, or by typing the customer's
// code into the code box and leaving it. A pick leaves in the picker results, each without
// leading and trailing blanks:
//
//   ls().selbm = code, ls().selname = name, ls().seltel = telephone, ls().seladerr = address
//
// 退出, Esc and the close box write nothing: an opener that must tell a pick from a cancel
// empties the results it reads before it opens the picker (an empty selbm afterwards then
// means no customer was chosen). ShowCustomerPicker is the way in; each use is a new window.
#include <QDialog>

class QLineEdit;

namespace kv::forms {
class DataControl;
class DbGrid;
}  // namespace kv::forms

class Frlq3 : public QDialog {
  Q_OBJECT
 public:
  // Lists every customer in table order, or with a name part only the customers whose name
  // contains it (see masterdata::openCustomerPickList).
  explicit Frlq3(const QString& namePart = QString(), QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pickRow(int r);
  void searchCode();  // the code box was left: pick the first row with that code

  kv::forms::DataControl* data1_ = nullptr;
  kv::forms::DbGrid* grid_ = nullptr;
  QLineEdit* text1_ = nullptr;
  bool picked_ = false;  // a pick closes the window; later clicks change nothing
};

// Shows the customer picker modally over every customer (or those whose name contains
// namePart) and returns when it has closed; the choice is in the picker results.
void ShowCustomerPicker(const QString& namePart = QString(), QWidget* parent = nullptr);
