#pragma once
// The rights window: the twelve function areas of one user as check boxes. 确定 replaces the
// user's rights rows by twelve new ones in one transaction and closes; a failure is reported
// and the window stays with what was ticked.
#include <QColor>
#include <QWidget>

class QCheckBox;
class QLineEdit;

class Frmright : public QWidget {
  Q_OBJECT
 public:
  explicit Frmright(QWidget* parent = nullptr);

  // Puts name into the name box unchanged and ticks the areas stored for it (outer blanks
  // removed); areas without a row are unticked.
  void fill(const QString& name);

  // Caption colours of the check boxes.
  static QColor tickedColor();     // magenta
  static QColor untickedColor();   // the title bar of an active window
  static QColor highlightColor();  // boxes 1 to 7 before their first change

 private:
  void save();  // 确定

  QLineEdit* text1_ = nullptr;
  QCheckBox* check_[12] = {};
};
