/*
 * Shows a node list as tree items and translates between items and 1-based positions. setNodes
 * stores the position and key in each item and keeps the item pointers in creation order, so
 * lookups work in both directions. A click is passed on as a position, while changes made by code
 * stay silent.
 */
#include "app/masterdata/categorytreeview.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace masterdata {

namespace {
constexpr int kPositionRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
}  // namespace

CategoryTreeView::CategoryTreeView(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Without stretching, the column keeps the width of its longest text, so long names can be
  // scrolled to.
  header()->setStretchLastSection(false);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    // Position 0 means no node, so it is never emitted.
    if (const int p = position(item)) emit nodeClicked(p);
  });
}

// A parent must come earlier in the list than its children, because its item is looked up among
// those already created.
void CategoryTreeView::setNodes(const std::vector<TreeNode>& nodes) {
  const QSignalBlocker block(this);
  clear();
  // clear() has deleted the items, so the stored pointers must go too.
  items_.clear();
  items_.reserve(nodes.size());
  for (const TreeNode& n : nodes) {
    QTreeWidgetItem* item = n.parent >= 0
                                ? new QTreeWidgetItem(items_.at(static_cast<size_t>(n.parent)))
                                : new QTreeWidgetItem(this);
    item->setText(0, n.text);
    // The size before the push plus one is the position: the first item gets 1.
    item->setData(0, kPositionRole, static_cast<int>(items_.size()) + 1);
    item->setData(0, kKeyRole, n.key);
    items_.push_back(item);
  }
  expandAll();
}

QTreeWidgetItem* CategoryTreeView::node(int position) const {
  if (position < 1 || position > nodeCount()) return nullptr;
  return items_[static_cast<size_t>(position - 1)];
}

int CategoryTreeView::position(const QTreeWidgetItem* item) {
  return item ? item->data(0, kPositionRole).toInt() : 0;
}

QString CategoryTreeView::key(int position) const {
  const QTreeWidgetItem* item = node(position);
  return item ? item->data(0, kKeyRole).toString() : QString();
}

bool CategoryTreeView::hasChildren(int position) const {
  const QTreeWidgetItem* item = node(position);
  return item && item->childCount() > 0;
}

void CategoryTreeView::selectNode(int position) {
  QTreeWidgetItem* item = node(position);
  if (!item) return;
  const QSignalBlocker block(this);
  setCurrentItem(item);
}

}  // namespace masterdata
