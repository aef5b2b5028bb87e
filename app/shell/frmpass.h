#pragma once
// The password change of the logged-in user: old password, new password and its confirmation.
#include <QWidget>

class QLineEdit;

class Frmpass : public QWidget {
  Q_OBJECT
 public:
  explicit Frmpass(QWidget* parent = nullptr);

 private:
  void confirm();  // 确定

  QLineEdit* text_[3] = {};  // Text1 old, Text2 new, Text3 confirmation
};
