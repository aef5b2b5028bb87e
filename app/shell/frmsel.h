#pragma once
// The options window: the three on/off options of table option1 and the login state's flags.
#include <QWidget>

class QCheckBox;

class Frmsel : public QWidget {
  Q_OBJECT
 public:
  explicit Frmsel(QWidget* parent = nullptr);

 private:
  void confirm();  // 确定

  QCheckBox* check_[3] = {};
};
