#pragma once
// Keeps the controls of a resizable window in proportion: records every child's position and
// size as fractions of the window's client area and re-applies them on every resize. The client
// area of a main window is its central widget; children placed by a layout are left to it.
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
  // Records the direct children of window at their present geometry and follows its resizes.
  explicit Proportions(QWidget* window);
  // Records again (the windows' public procedure "ai").
  void ai();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* client() const;
  void record(const QSize& size);
  void apply();
  QWidget* window_;
  std::vector<std::pair<QPointer<QWidget>, QRectF>> fractions_;
  bool recorded_ = false;
};

}  // namespace kv::forms
