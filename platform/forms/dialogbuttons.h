#pragma once
// The confirm/cancel pair at the foot of a small window: buttons "Command1" and "Command2",
// right-aligned in one row; the cancel button closes the window.
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kv::forms {

struct DialogButtons {
  QPushButton* ok;
  QPushButton* cancel;
  QHBoxLayout* row;
};

DialogButtons makeDialogButtons(QWidget* owner, const QString& okCaption,
                                const QString& cancelCaption);

}  // namespace kv::forms
