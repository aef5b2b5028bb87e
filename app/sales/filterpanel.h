#pragma once
// What the sales query windows share: a raised filter panel of rows (a caption, a box and its
// pick button) with two buttons under them, the customer and date pickers writing into a box,
// and the reading of a date box.
#include <QDate>
#include <QString>
#include <optional>

class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;
namespace kv::forms {
class CodeNameCombo;
}

namespace sales {

class FilterPanel {
 public:
  // The panel, named name, at left/top/width/height in twips inside window.
  FilterPanel(QWidget* window, const QString& name, int left, int top, int width, int height);

  QFrame* frame() const { return frame_; }
  // The next row: the caption label, the box and its pick button, each named.
  QLineEdit* addRow(const QString& labelName, const QString& caption, const QString& boxName,
                    const QString& buttonName, const QString& buttonCaption, QPushButton** button);
  // The two buttons under the rows, side by side.
  void addButtons(QPushButton* left, QPushButton* right);

 private:
  QFrame* frame_;
  int rows_ = 0;
};

// The customer picker; a choice puts the customer's name into box, a cancel changes nothing.
void pickCustomerInto(QLineEdit* box, QWidget* parent);
// The same into a customer list: a choice selects the entry of the customer's code (so of that
// customer also when two share a name); a cancel, or a code the list lacks, changes nothing.
void pickCustomerInto(kv::forms::CodeNameCombo* box, QWidget* parent);
// The date picker; a choice puts the date into box, a cancel changes nothing.
void pickDateInto(QLineEdit* box, QWidget* parent);

// date := the date in box (yyyy-MM-dd), nullopt when blank. A text that is no date shows
// "请输入正确的日期！", takes the focus and gives false.
bool readDateBox(QLineEdit* box, std::optional<QDate>& date);

}  // namespace sales
