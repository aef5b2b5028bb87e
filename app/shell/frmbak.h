#pragma once
// The backup window: copies the open main database into a folder the user picks, under the
// next numbered copy name, and logs the copy.
#include <QDialog>

class QLineEdit;

class Frmbak : public QDialog {
  Q_OBJECT
 public:
  explicit Frmbak(QWidget* parent = nullptr);

 private:
  void chooseFolder();  // 浏览...
  void start();         // 开始备份

  QLineEdit* dir1_ = nullptr;  // the target folder
};
