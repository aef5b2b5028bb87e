#pragma once
// The product list: the categories as a tree on the left, the products of the chosen category
// in a grid on the right, and a toolbar that adds, changes and deletes products through the
// product card. In picker mode the same window is the product picker: shown modally by a
// window that needs a product, it hands the picked product back in the login state.
#include <QDialog>
#include <memory>

class QFrame;
class QTreeWidgetItem;

namespace kv::forms {
class DataControl;
class DbGrid;
class IndexedToolBar;
}  // namespace kv::forms
namespace masterdata {
class CategoryTreeView;
class CodeList;
}  // namespace masterdata

class Frmxp : public QDialog {
  Q_OBJECT
 public:
  enum class Mode { List, Picker };

  explicit Frmxp(Mode mode = Mode::List, QWidget* parent = nullptr);
  ~Frmxp() override;

  // The product picker. Shows a new picker modally over parent, starting at the first
  // category. A pick (Enter on a product row, or a double click on one of its cells from the
  // brand column on) leaves the product's code in ls().selbm and its name in ls().selname and
  // returns true. Leaving without a pick returns false and leaves both as they were, so a
  // caller that must tell a pick from a cancel may also empty them beforehand.
  static bool pickProduct(QWidget* parent = nullptr);

  Mode mode() const { return mode_; }

  // Shows the products of the node's category and makes it the current node.
  void disp(QTreeWidgetItem* node);
  // Widths of the code and name columns.
  void disptitle();

 protected:
  bool event(QEvent* e) override;

 private:
  void buildControls();
  void buildTree();
  void refresh();
  void toolbarClick(int index);
  void addProduct();
  void editProduct();
  void deleteProduct();
  void printList();
  void editCategories();
  void pick();
  bool hasProductRow() const;

  Mode mode_;
  std::unique_ptr<masterdata::CodeList> categories_;
  int currentNode_ = 0;  // creation position of the node whose products are shown
  kv::forms::IndexedToolBar* toolbar_ = nullptr;
  QFrame* picture1_ = nullptr;
  masterdata::CategoryTreeView* tree_ = nullptr;
  kv::forms::DbGrid* grid_ = nullptr;
  kv::forms::DataControl* data1_ = nullptr;
};
