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

  QLineEdit* oldBox_ = nullptr;      // Text1
  QLineEdit* newBox_ = nullptr;      // Text2
  QLineEdit* confirmBox_ = nullptr;  // Text3
};
