#pragma once
// The warehouse card: a modal dialog of six boxes through which the warehouse list window adds
// a warehouse or changes the current one. The card writes into the list window's recordset:
// a new record when whedit is 0, the current record otherwise. 保存 is enabled by any change of
// a box and is the card's only record of unsaved typing.
#include <QDialog>

class QAction;
class QLineEdit;

namespace kv::forms {
class DataControl;
class IndexedToolBar;
}  // namespace kv::forms

class Frmhouseadd : public QDialog {
  Q_OBJECT
 public:
  // list: the data control of the warehouse list window, whose recordset the card writes.
  explicit Frmhouseadd(kv::forms::DataControl* list, QWidget* parent = nullptr);

  // Fills the boxes from the list's current record and makes the code box read-only, so that
  // the code of an existing warehouse stays as it is (修改).
  void fillFromCurrent();

 private:
  void toolbarClick(int index);
  void save();  // 保存
  void quit();  // 退出

  kv::forms::DataControl* list_;
  kv::forms::IndexedToolBar* toolbar1_ = nullptr;
  QAction* save_ = nullptr;
  QLineEdit* text1_[6] = {};
};
