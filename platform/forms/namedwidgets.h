#pragma once
// Controls made under their names: every control's Qt object name is its name, so windows and
// tests find it. Every window makes its named controls through these. Plus the big coloured
// title line many windows carry.
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <utility>

namespace kv::forms {

// A control W made under its name, owned by owner: W's constructor gets args, then the owner,
// as Qt's widgets take them (named<QLabel>(this, QStringLiteral("Label1"),
// QStringLiteral("单号"))).
template <class W, class Owner, class... Args>
W* named(Owner* owner, const QString& name, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., owner);
  w->setObjectName(name);
  return w;
}

QLabel* namedLabel(QWidget* owner, const QString& name, const QString& text);
// A button that Enter in a box never presses by accident (no auto-default).
QPushButton* namedButton(QWidget* owner, const QString& name, const QString& caption);
// Bold, centred, in the given size and colour.
void makeTitle(QLabel* label, int pointSize, const QColor& color = Qt::blue);

}  // namespace kv::forms
