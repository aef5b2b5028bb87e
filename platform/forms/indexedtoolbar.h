#pragma once
// A toolbar whose buttons are known by their 1-based index, as the windows dispatch them: the
// indexes between buttons are separators, every entry (separator too) is an action named
// "<toolbar name>_<index>", and a click reports the index of its button.
#include <QIcon>
#include <QString>
#include <QToolBar>
#include <initializer_list>
#include <vector>

namespace kv::forms {

class IndexedToolBar : public QToolBar {
  Q_OBJECT
 public:
  // name is the object name and the stem of the entries' names. The bar shows text under the
  // icons and cannot be moved, floated or hidden by the user.
  explicit IndexedToolBar(const QString& name, QWidget* parent = nullptr);

  // Adds the button at index; indexes skipped since the last entry become separators. The
  // action carries the key as dynamic property "Key". A button without a tool tip shows none;
  // a button given no icon takes the icon of its caption in the catalogue of standard buttons.
  QAction* addButton(int index, const QString& caption, const QString& key = QString(),
                     const QString& toolTip = QString(), const QIcon& icon = QIcon());
  // Adds consecutive buttons from index first on, each with its caption's standard icon.
  struct StandardButton {
    const char* caption;       // UTF-8
    const char* key = "";      // UTF-8
    const char* toolTip = "";  // UTF-8
  };
  void addStandardButtons(std::initializer_list<StandardButton> buttons, int first = 1);
  // Adds a separator at index (and separators for the indexes skipped before it).
  QAction* addSeparatorAt(int index);

  QAction* button(int index) const;  // nullptr outside 1..count()
  int count() const { return static_cast<int>(entries_.size()); }
  int indexOf(const QAction* a) const;  // 0 when a is not an entry

 signals:
  void buttonClick(int index);

 private:
  void fillTo(int index);
  QAction* separator();
  std::vector<QAction*> entries_;  // entries_[i] has index i + 1
};

}  // namespace kv::forms
