// Proportions: children that keep their share of the window as it is resized.
#include "platform/forms/proportions.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QToolBar>
#include <QWidget>
#include <cmath>

namespace kv::forms {

namespace {

// A widget the window made only to hold other controls; the inner parts of other widgets
// (a grid's viewport, a combo box's view) are theirs and never recorded.
bool isContainer(const QWidget& w) {
  const QMetaObject* m = w.metaObject();
  return m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
         m == &QGroupBox::staticMetaObject;
}

// A control whose height follows its font or its buttons (a combo box, a toolbar) or is fixed,
// not the window's size.
bool keepsHeight(const QWidget& w) {
  return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QToolBar*>(&w) ||
         w.minimumHeight() == w.maximumHeight();
}

}  // namespace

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
  recordChildren(area, size.width(), size.height());
  recorded_ = true;
}

void Proportions::recordChildren(QWidget* parent, double w, double h) {
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    if (parent->layout() && parent->layout()->indexOf(child) >= 0) continue;
    const QRect g = child->geometry();
    fractions_.emplace_back(child, QRectF(g.x() / w, g.y() / h, g.width() / w, g.height() / h));
    if (isContainer(*child) && !child->layout()) recordChildren(child, w, h);
  }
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
    child->setGeometry(x, y, right - x, keepsHeight(*child) ? child->height() : bottom - y);
  }
}

}  // namespace kv::forms
