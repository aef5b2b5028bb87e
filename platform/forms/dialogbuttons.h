#pragma once
// The confirm/cancel pair at the foot of a small window: buttons "Command1" and "Command2",
// right-aligned in one row; the cancel button closes the window. And a row holding two given
// buttons side by side in its middle, as at the foot of a filter panel.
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

QHBoxLayout* centredPair(QPushButton* first, QPushButton* second);

}  // namespace kv::forms
