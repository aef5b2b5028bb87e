// Proportions: children that keep their share of the window as it is resized.
#include "platform/forms/proportions.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QWidget>
#include <cmath>

namespace kv::forms {

Proportions::Proportions(QWidget* window) : QObject(window), window_(window) {
  client()->installEventFilter(this);
  ai();
}

QWidget* Proportions::client() const {
  // A main window's client area is its central widget; menus and bars keep their own layout.
  if (auto* main = qobject_cast<QMainWindow*>(window_))
    if (main->centralWidget()) return main->centralWidget();
  return window_;
}

void Proportions::ai() { record(client()->size()); }

void Proportions::record(const QSize& size) {
  fractions_.clear();
  QWidget* area = client();
  if (size.width() <= 0 || size.height() <= 0) {
    recorded_ = false;
    return;
  }
  const double w = size.width();
  const double h = size.height();
  for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    if (area->layout() && area->layout()->indexOf(child) >= 0) continue;
    const QRect g = child->geometry();
    fractions_.emplace_back(child, QRectF(g.x() / w, g.y() / h, g.width() / w, g.height() / h));
  }
  recorded_ = true;
}

bool Proportions::eventFilter(QObject* watched, QEvent* e) {
  if (watched == client() && e->type() == QEvent::Resize) {
    if (!recorded_) {
      // Recorded before the window had a size: the children are placed for the first size.
      const QSize old = static_cast<QResizeEvent*>(e)->oldSize();
      record(old.isValid() && !old.isEmpty() ? old : client()->size());
    }
    apply();
  }
  return QObject::eventFilter(watched, e);
}

void Proportions::apply() {
  const double w = client()->width();
  const double h = client()->height();
  for (const auto& [child, f] : fractions_) {
    if (!child) continue;
    const int x = static_cast<int>(std::lround(f.x() * w));
    const int y = static_cast<int>(std::lround(f.y() * h));
    const int right = static_cast<int>(std::lround((f.x() + f.width()) * w));
    const int bottom = static_cast<int>(std::lround((f.y() + f.height()) * h));
    child->setGeometry(x, y, right - x, bottom - y);
  }
}

}  // namespace kv::forms
