#pragma once
// The users window: the list of table user with boxes for name, password and confirmation,
// and the buttons to add, save, cancel, delete, change and open the rights window. Passwords
// are never shown: the password boxes stay empty when a row is chosen, and an empty password
// on a change keeps the stored one.
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
namespace kv::forms {
class FlexGrid;
}

class Frmuser : public QWidget {
  Q_OBJECT
 public:
  explicit Frmuser(QWidget* parent = nullptr);

 private:
  enum class Mode { Browsing, Adding, Changing };

  void buildList(const QString& header);  // re-reads table user; the blank row is current
  void rowEntered();
  void setMode(Mode m);
  void add();                    // 增加
  void save();                   // 保存
  void cancel();                 // 取消
  void remove();                 // 删除
  void change();                 // 修改
  void rights();                 // 权限
  qint64 currentUserId() const;  // 0 for the caption row and the blank row

  kv::forms::FlexGrid* grid_ = nullptr;
  QLineEdit* nameBox_ = nullptr;      // Text1_0
  QLineEdit* passwordBox_ = nullptr;  // Text1_1
  QLineEdit* confirmBox_ = nullptr;   // Text1_2, shown while adding or changing
  // The buttons Command1 .. Command6 in this order.
  enum Button { kAdd, kSave, kCancel, kDelete, kChange, kRights, kButtonCount };
  QPushButton* command_[kButtonCount] = {};
  Mode mode_ = Mode::Browsing;
  // Per grid row: the user's id and name; entries for the caption row and the blank row are
  // empty.
  std::vector<qint64> ids_;
  std::vector<QString> names_;
};
