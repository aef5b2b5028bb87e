#include "platform/forms/namedwidgets.h"

namespace kv::forms {

QLabel* namedLabel(QWidget* owner, const char* name, const QString& text) {
  auto* label = new QLabel(text, owner);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* namedButton(QWidget* owner, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

void makeTitle(QLabel* label, int pointSize, const QColor& color) {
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
