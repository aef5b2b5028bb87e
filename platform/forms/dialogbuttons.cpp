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
  QObject::connect(b.cancel, &QPushButton::clicked, owner, &QWidget::close);
  b.row->addStretch(1);
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  return b;
}

}  // namespace kv::forms
