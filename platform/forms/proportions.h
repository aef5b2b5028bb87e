#pragma once
// Keeps the controls of a resizable window in proportion: records every control's position and
// size as fractions of the window's client area and re-applies them on every resize, always from
// the recorded fractions, so repeated resizing never drifts and a window made tiny comes back
// whole. The client area of a main window is its central widget.
//
// Controls inside a container (a plain QWidget, QFrame or QGroupBox without a layout, such as a
// filter panel or a picture box) are recorded too: their place is relative to the container, yet
// divided by the client area like every other, so they keep their share as the container grows.
// Children placed by a layout are left to it. A control whose height is not the window's to set
// (a combo box, a toolbar, or a widget of fixed height) keeps its height and gets its proportional
// left, top and width. Fonts, grid column widths and row heights stay as they are.
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <utility>
#include <vector>

class QWidget;

namespace kv::forms {

class Proportions : public QObject {
  Q_OBJECT
 public:
  // Records the controls of window at their present geometry and follows its resizes.
  explicit Proportions(QWidget* window);
  // Records again (the windows' public procedure "ai").
  void ai();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* client() const;
  void record(const QSize& size);
  void recordChildren(QWidget* parent, double w, double h);
  void apply();
  QWidget* window_;
  std::vector<std::pair<QPointer<QWidget>, QRectF>> fractions_;  // parents before children
  bool recorded_ = false;
};

}  // namespace kv::forms
