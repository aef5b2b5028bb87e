#pragma once
// Controls made under their names: every control's Qt object name is its name, so windows and
// tests find it. Plus the big coloured title line many windows carry.
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace kv::forms {

QLabel* namedLabel(QWidget* owner, const char* name, const QString& text);
// A button that Enter in a box never presses by accident (no auto-default).
QPushButton* namedButton(QWidget* owner, const char* name, const QString& caption);
// Bold, centred, in the given size and colour.
void makeTitle(QLabel* label, int pointSize, const QColor& color = Qt::blue);

}  // namespace kv::forms
