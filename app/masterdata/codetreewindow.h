#pragma once
// The window that keeps a code table as a tree: the product categories (two levels by code)
// and the brands (a flat list) are this one window with different settings. The tree shows
// every row of the window's list; the two boxes show the current row; the toolbar adds,
// changes and deletes rows.
#include <QDialog>
#include <memory>

#include "app/masterdata/codelist.h"
#include "platform/forms/windowregistry.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace kv::forms {
class IndexedToolBar;
}
namespace masterdata {
class CategoryTreeView;
}

class CodeTreeWindow : public QDialog {
  Q_OBJECT
 public:
  CodeTreeWindow(const masterdata::CodeTableKind& kind, QWidget* parent = nullptr);
  ~CodeTreeWindow() override;

  // Makes the row the node stands for current and shows it in the boxes.
  void disp(QTreeWidgetItem* node);
  // Adds a row while adding, else changes the current one; false when the database refused
  // it (the window then stays as it was, with what was typed).
  bool saveda();

  bool adding() const { return adding_; }
  bool editing() const { return editing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void toolbarClick(int index);
  void setEditing(bool on);
  void rebuildTree();
  void showFirst();
  void add();
  void edit();
  void cancel();
  void remove();
  void exitWindow();
  // The duplicate check of a new code; true when the code is free.
  bool checkCode();

  std::unique_ptr<masterdata::CodeList> list_;
  masterdata::CategoryTreeView* tree_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  kv::forms::IndexedToolBar* toolbar_ = nullptr;
  bool adding_ = false;
  bool editing_ = false;
  bool checking_ = false;  // a duplicate message is up
};

// Shows a code window modally, as the product windows do: an open default instance is
// brought to the front and waited for; otherwise a new window is shown and released.
template <class W>
void execCodeWindow(QWidget* parent) {
  if (kv::forms::isLoaded<W>()) {
    W& w = kv::forms::defaultInstance<W>();
    w.hide();  // a shown window takes its modality only when shown again
    w.exec();  // deletes the window when it closes, as its registry entry asks
  } else {
    W w(parent);
    w.exec();
  }
}
