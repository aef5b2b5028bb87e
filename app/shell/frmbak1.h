#pragma once
// The restore window: lists the logged copies of the main database, newest first, and puts
// the chosen one back in place of the main file.
#include <QDialog>

#include "app/shell/restore.h"

class QLineEdit;
namespace kv::forms {
class FlexGrid;
}

class Frmbak1 : public QDialog {
  Q_OBJECT
 public:
  explicit Frmbak1(QWidget* parent = nullptr);

 private:
  void load();
  void enterCell();  // the current row's copy into Text1 and Text2
  void start();      // 开始恢复
  // The question before the main file is replaced; other windows are closed on yes.
  shell::RestoreAnswer askToReplace();

  kv::forms::FlexGrid* grid_ = nullptr;  // MSFlexGrid1
  QLineEdit* text1_ = nullptr;           // date of the chosen copy
  QLineEdit* text2_ = nullptr;           // full path of the chosen copy
};
