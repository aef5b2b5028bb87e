#pragma once
// The warehouse list window: every warehouse in a grid, with a toolbar to add and change them
// through the warehouse card and to delete them. The list is read again whenever the window
// becomes active, so it shows what the card wrote.
#include <QWidget>

namespace kv::forms {
class DataControl;
class DbGrid;
class IndexedToolBar;
}  // namespace kv::forms

class Frmwarehouse : public QWidget {
  Q_OBJECT
 public:
  explicit Frmwarehouse(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* e) override;

 private:
  void load();
  void toolbarClick(int index);
  void addWarehouse();     // 增加
  void changeWarehouse();  // 修改
  void deleteWarehouse();  // 删除
  void reread();
  bool moveToHighlighted();  // the recordset to the highlighted row; false when there is none

  kv::forms::IndexedToolBar* toolbar2_ = nullptr;
  kv::forms::DataControl* data1_ = nullptr;
  kv::forms::DbGrid* grid_ = nullptr;
};
