#pragma once
// The layout the sales query windows share: a raised filter panel of rows (a caption, a box and
// its pick button) with two buttons under them.
#include <QString>

class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sales {

class PickerRowsPanel {
 public:
  // The panel, named name, at left/top/width/height in twips inside window.
  PickerRowsPanel(QWidget* window, const QString& name, int left, int top, int width, int height);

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

}  // namespace sales
