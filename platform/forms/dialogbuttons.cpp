#include "platform/forms/dialogbuttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace kv::forms {

DialogButtons makeDialogButtons(QWidget* owner, const QString& okCaption,
                                const QString& cancelCaption) {
  DialogButtons b{new QPushButton(okCaption, owner), new QPushButton(cancelCaption, owner),
                  new QHBoxLayout};
  b.ok->setObjectName(QStringLiteral("Command1"));
  b.cancel->setObjectName(QStringLiteral("Command2"));
  QObject::connect(b.cancel, &QPushButton::clicked, owner, &QWidget::close);
  b.row->addStretch(1);
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  return b;
}

}  // namespace kv::forms
