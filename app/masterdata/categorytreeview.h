#pragma once
// The tree control of the category and brand windows and of the product list: it shows the
// nodes of buildCodeTree and tells each node's creation position (1-based), which stands for
// the row at position - 1 of the window's list.
#include <QTreeWidget>
#include <vector>

#include "app/masterdata/categorytree.h"

namespace masterdata {

class CategoryTreeView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CategoryTreeView(QWidget* parent = nullptr);

  // Removes every node, then adds one per entry, in order, expanded.
  void setNodes(const std::vector<TreeNode>& nodes);
  int nodeCount() const { return static_cast<int>(items_.size()); }
  // The node created at position (1-based), or nullptr.
  QTreeWidgetItem* node(int position) const;
  // The creation position of a node of this tree (1-based), 0 for none.
  static int position(const QTreeWidgetItem* item);
  QString key(int position) const;
  bool hasChildren(int position) const;
  // Highlights the node without telling anyone.
  void selectNode(int position);

 signals:
  // The user clicked a node.
  void nodeClicked(int position);

 private:
  std::vector<QTreeWidgetItem*> items_;
};

}  // namespace masterdata
