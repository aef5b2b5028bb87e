/*
 * Builds rows for pairs of buttons; the layouts come back without a parent, so the caller has to
 * put them into its own layout or widget.
 */
#include "platform/forms/dialogbuttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

#include "platform/forms/namedwidgets.h"

namespace kv::forms {

DialogButtons makeDialogButtons(QWidget* owner, const QString& okCaption,
                                const QString& cancelCaption) {
  DialogButtons b{named<QPushButton>(owner, QStringLiteral("Command1"), okCaption),
                  named<QPushButton>(owner, QStringLiteral("Command2"), cancelCaption),
                  new QHBoxLayout};
  // Only cancel is connected here; the action of ok is the caller's to connect.
  QObject::connect(b.cancel, &QPushButton::clicked, owner, &QWidget::close);
  b.row->addStretch(1);
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  return b;
}

QHBoxLayout* centredPair(QPushButton* first, QPushButton* second) {
  auto* row = new QHBoxLayout;
  // Equal stretches at both ends share the spare width, which keeps the pair in the middle.
  row->addStretch(1);
  row->addWidget(first);
  row->addSpacing(12);
  row->addWidget(second);
  row->addStretch(1);
  return row;
}

}  // namespace kv::forms
