#pragma once
// One window design for the small master tables (suppliers, staff, sales methods): the whole
// table in a list, and an edit panel lying over the list, hidden until 增加 or 修改. 确定 writes
// the panel into the table, 取消 hides it; 删除 asks first. While the panel is open the list is
// held still, so 确定 writes into the row that was highlighted when 修改 was pressed.
#include <QWidget>

#include "app/masterdata/smalltables.h"

class QFrame;
class QLineEdit;
class QPushButton;

namespace kv::forms {
class DataControl;
class DbGrid;
class IndexedToolBar;
}  // namespace kv::forms

class SmallTableWindow : public QWidget {
  Q_OBJECT
 public:
  const masterdata::SmallTableSetting& setting() const { return setting_; }
  bool panelOpen() const { return mode_ != Mode::Hidden; }

 protected:
  SmallTableWindow(const masterdata::SmallTableSetting& setting, QWidget* parent);

  // The flat cell index of the list: row × column count + col.
  short Fgi(short row, short col) const;

  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  enum class Mode { Hidden, Adding, Changing };

  void buildPanel(QWidget* over);
  void load();
  void reread();
  void toolbarClick(int index);
  void addRow();     // 增加
  void changeRow();  // 修改
  void deleteRow();  // 删除
  void confirm();    // 确定
  void cancel();     // 取消
  void showPanel(Mode mode);
  void hidePanel();
  void placePanel();
  bool moveToHighlighted();  // the recordset to the highlighted row; false when there is none
  QLineEdit* box(int index) const { return text1_[static_cast<size_t>(index)]; }

  const masterdata::SmallTableSetting& setting_;
  kv::forms::IndexedToolBar* toolbar_ = nullptr;
  kv::forms::DataControl* data_ = nullptr;
  kv::forms::DbGrid* grid_ = nullptr;
  QWidget* area_ = nullptr;  // holds the list and, over it, the panel
  QFrame* panel_ = nullptr;
  std::vector<QLineEdit*> text1_;  // by index
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  Mode mode_ = Mode::Hidden;
  qint64 changing_ = -1;  // bookmark of the record being changed
};
