/*
 * Builds labels and buttons through the named() template and restyles labels as titles.
 */
#include "platform/forms/namedwidgets.h"

namespace kv::forms {

QLabel* namedLabel(QWidget* owner, const QString& name, const QString& text) {
  return named<QLabel>(owner, name, text);
}

QPushButton* namedButton(QWidget* owner, const QString& name, const QString& caption) {
  auto* b = named<QPushButton>(owner, name, caption);
  b->setAutoDefault(false);
  return b;
}

void makeTitle(QLabel* label, int pointSize, const QColor& color) {
  // Font and palette are copied, changed and set back, as the getters give read-only access. A
  // label draws its text in the WindowText colour.
  QFont f = label->font();
  f.setPointSize(pointSize);
  f.setBold(true);
  label->setFont(f);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
  label->setAlignment(Qt::AlignCenter);
}

}  // namespace kv::forms
