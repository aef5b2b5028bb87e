// IndexedToolBar: toolbar entries by index, clicks reported by index.
#include "platform/forms/indexedtoolbar.h"

#include <QAction>
#include <QEvent>
#include <algorithm>

#include "platform/forms/standardbuttons.h"

namespace kv::forms {

namespace {

// Keeps Qt from showing a button's text as its tool tip when it was given none.
class NoToolTip final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Returning true ends the event here, before the button can show a tip.
    return e->type() == QEvent::ToolTip || QObject::eventFilter(watched, e);
  }
};

}  // namespace

IndexedToolBar::IndexedToolBar(const QString& name, QWidget* parent) : QToolBar(parent) {
  setObjectName(name);
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Takes the bar out of the main window's context menu, where the user could hide it.
  toggleViewAction()->setVisible(false);
}

// Stops one short of index so that the entry added next lands on it: with 2 entries and index 5,
// separators fill 3 and 4.
void IndexedToolBar::fillTo(int index) {
  while (count() + 1 < index) {
    QAction* a = separator();
    entries_.push_back(a);
  }
}

QAction* IndexedToolBar::separator() {
  QAction* a = QToolBar::addSeparator();
  // count() + 1 is the separator's own index only while it is not yet in entries_, so callers
  // append it afterwards.
  a->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(count() + 1));
  return a;
}

QAction* IndexedToolBar::addSeparatorAt(int index) {
  // Entries are only ever appended, so index has to lie past the last one.
  Q_ASSERT(index > count());
  fillTo(index);
  QAction* a = separator();
  entries_.push_back(a);
  return a;
}

QAction* IndexedToolBar::addButton(int index, const QString& caption, const QString& key,
                                   const QString& toolTip, const QIcon& icon) {
  Q_ASSERT(index > count());
  fillTo(index);
  QAction* a = addAction(icon.isNull() ? standardButtonIcon(caption, *style()) : icon, caption);
  a->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(index));
  a->setProperty("Key", key);
  if (toolTip.isEmpty()) {
    // The filter is a child of the button and is deleted with it.
    if (QWidget* w = widgetForAction(a)) w->installEventFilter(new NoToolTip(w));
  } else {
    a->setToolTip(toolTip);
  }
  entries_.push_back(a);
  // The index can be captured by value because entries are never removed or reordered.
  connect(a, &QAction::triggered, this, [this, index] { emit buttonClick(index); });
  return a;
}

QAction* IndexedToolBar::button(int index) const {
  if (index < 1 || index > count()) return nullptr;
  return entries_[static_cast<size_t>(index - 1)];
}

int IndexedToolBar::indexOf(const QAction* a) const {
  const auto it = std::find(entries_.begin(), entries_.end(), a);
  return it == entries_.end() ? 0 : static_cast<int>(it - entries_.begin()) + 1;
}

// The first index must lie past the existing entries. On an empty bar, three buttons from 4 on
// take 4, 5 and 6, with separators at 1 to 3.
void IndexedToolBar::addStandardButtons(std::initializer_list<StandardButton> buttons, int first) {
  int index = first;
  for (const StandardButton& b : buttons)
    addButton(index++, QString::fromUtf8(b.caption), QString::fromUtf8(b.key),
              QString::fromUtf8(b.toolTip));
}

}  // namespace kv::forms
