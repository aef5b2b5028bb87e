#pragma once
// The company window: shows the first row of table usedw and writes the boxes back into it
// (or appends a row when the table is empty). 确定 is enabled by a change and disabled
// whenever the window becomes active.
#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

class Frmdw : public QDialog {
  Q_OBJECT
 public:
  explicit Frmdw(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* e) override;

 private:
  void load();
  void save();  // 确定

  QList<QLineEdit*> boxes_;  // Text1(0) .. Text1(4)
  QPushButton* command1_ = nullptr;
};
