#pragma once
// The customer window: a card of seven boxes bound to the current customer above a list of
// every customer. 增加 and 修改 open a record in the card, 保存 writes it, 删除 deletes the
// current customer. While a record is open the window is not left silently: choosing another
// row of the list, 退出 and the close box are refused with "数据未保存".
#include <QWidget>

class ClickableLabel;
class QLabel;
class QLineEdit;

namespace kv::forms {
class DataControl;
class DbGrid;
class FieldBinder;
}  // namespace kv::forms

class Frmkfadd : public QWidget {
  Q_OBJECT
 public:
  explicit Frmkfadd(QWidget* parent = nullptr);

  // True while an added or changed record has not been saved.
  bool recordOpen() const { return open_ != Open::None; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  enum class Open { None, Adding, Changing };

  void buildControls();
  void buildButtons(QWidget* area);
  void load();
  void enterCell();
  void addRecord();     // 增加
  void changeRecord();  // 修改
  void save();          // 保存
  void remove();        // 删除
  void quit();          // 退出
  void showResting();
  void showOpen();
  void showButton(int i, bool shown);
  void setBoxesReadOnly(bool readOnly);
  bool refuseLeaving();  // shows "数据未保存" when a record is open; true when it did
  bool leavesOpenRow(QEvent* e) const;

  kv::forms::DataControl* data1_ = nullptr;
  kv::forms::DbGrid* grid_ = nullptr;
  kv::forms::FieldBinder* binder_ = nullptr;
  QLineEdit* text1_[7] = {};
  ClickableLabel* label10_[6] = {};
  QLabel* image2_[6] = {};
  QWidget* holders_[5] = {};

  Open open_ = Open::None;
  qint64 openBookmark_ = -1;  // the record being changed
  bool loading_ = false;
};
