#pragma once
// Keeps the controls of a resizable window in proportion: records every child's position and
// size as fractions of the window's client area and re-applies them on every resize.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>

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
  void apply();
  QWidget* window_;
  QHash<QPointer<QWidget>, QRectF> fractions_;
};

}  // namespace kv::forms
