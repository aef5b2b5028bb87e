// The picker's nodes: adding, finding, removing and counting them, list items, and moving
// the choice up and down.
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>

#include "controls/codepicker/failures.h"
#include "controls/codepicker/gandry.h"
#include "controls/codepicker/pellory.h"
#include "platform/forms/prompter.h"

namespace codepicker {

namespace {

// The siblings of a node: its parent's children, or the tree's top level.
QTreeWidgetItem* holderOf(QTreeWidgetItem* n) {
  return n->parent() ? n->parent() : n->treeWidget()->invisibleRootItem();
}

QTreeWidgetItem* sibling(QTreeWidgetItem* n, int step) {
  auto* holder = holderOf(n);
  const int at = holder->indexOfChild(n) + step;
  return at >= 0 && at < holder->childCount() ? holder->child(at) : nullptr;
}

}  // namespace

QString Pellory::keyOf(const QTreeWidgetItem* n) {
  return n ? n->data(0, Qt::UserRole).toString() : QString();
}

// An unknown key gives null, so callers test the result before using it.
QTreeWidgetItem* Pellory::node(const QString& key) const { return byKey_.value(key, nullptr); }

// A string is looked up as a key; anything else is read as a number counting from 1 in the order
// of nodes_. With three nodes, 1 gives nodes_[0] and 3 gives nodes_[2], while 0, 4 or an unset
// value gives null.
QTreeWidgetItem* Pellory::nodeAt(const QVariant& indexOrKey) const {
  if (indexOrKey.typeId() == QMetaType::QString) return node(indexOrKey.toString());
  const int at = indexOrKey.toInt();
  return at >= 1 && at <= NodeCount() ? nodes_[static_cast<size_t>(at - 1)] : nullptr;
}

int Pellory::depthOf(const QTreeWidgetItem* n) const {
  int depth = 0;
  for (auto* p = n->parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Reverses the number lookup in nodeAt: it counts from 1, which leaves 0 free to mean not found.
int Pellory::indexOf(const QTreeWidgetItem* n) const {
  const auto it = std::find(nodes_.begin(), nodes_.end(), n);
  return it == nodes_.end() ? 0 : static_cast<int>(it - nodes_.begin()) + 1;
}

// Both checks come before the node is made, so a failure leaves the tree and both indexes as they
// were. nodes_ follows the order of adding, not the place on screen. An empty key is kept out of
// byKey_, so several nodes may go without one.
QTreeWidgetItem* Pellory::addTreeNode(const QString& parentKey, const QString& key,
                                      const QString& text) {
  if (byKey_.contains(key))
    throw std::runtime_error(QStringLiteral("关键字不唯一：%1").arg(key).toStdString());
  QTreeWidgetItem* parent = nullptr;
  if (!parentKey.isEmpty()) {
    parent = node(parentKey);
    if (!parent)
      throw std::runtime_error(QStringLiteral("找不到节点：%1").arg(parentKey).toStdString());
  }
  auto* n = new QTreeWidgetItem(QStringList{text});
  n->setData(0, Qt::UserRole, key);
  if (parent)
    parent->addChild(n);
  else
    tvCase->addTopLevelItem(n);
  nodes_.push_back(n);
  if (!key.isEmpty()) byKey_.insert(key, n);
  return n;
}

// Drops the node and its descendants from nodes_ and byKey_ but leaves the tree items alone. It
// reads children and keys, so it must run before the node is deleted; the other way round, the
// indexes would hold dangling pointers.
void Pellory::forgetNode(QTreeWidgetItem* n) {
  for (int i = 0; i < n->childCount(); ++i) forgetNode(n->child(i));
  std::erase(nodes_, n);
  const QString key = keyOf(n);
  if (!key.isEmpty()) byKey_.remove(key);
}

void Pellory::removeAllNodes() {
  tvCase->clear();
  nodes_.clear();
  byKey_.clear();
}

void Pellory::AddNode(const QVariant& uvdRelative, const QVariant& uvdRelationShip,
                      const QVariant& uvdKey, const QVariant& uvdText, const QVariant&,
                      const QVariant&) {
  try {
    QTreeWidgetItem* relative = nullptr;
    if (uvdRelative.isValid()) {
      relative = nodeAt(uvdRelative);
      if (!relative) throw std::runtime_error("找不到相关节点");
    }
    const QString key = uvdKey.toString();
    const int relation = uvdRelationShip.isValid() ? uvdRelationShip.toInt() : tvwLast;
    if (relative && relation == tvwChild) {
      addTreeNode(keyOf(relative), key, uvdText.toString());
      return;
    }
    // A sibling of the relative (or a top-level node), placed where the relationship says.
    auto* added = addTreeNode(QString(), key, uvdText.toString());
    if (!relative) return;
    auto* from = tvCase->invisibleRootItem();
    // The node is taken out before places are counted, because insertChild wants an item that is
    // in no tree and the count must not include it. With a relative at index 1 of three siblings,
    // tvwFirst gives 0, tvwPrevious 1, tvwNext 2 and other values 3, the end.
    from->removeChild(added);
    auto* holder = holderOf(relative);
    const int at = holder->indexOfChild(relative);
    const int place = relation == tvwFirst      ? 0
                      : relation == tvwNext     ? at + 1
                      : relation == tvwPrevious ? at
                                                : holder->childCount();
    holder->insertChild(place, added);
  } catch (const std::exception& e) {
    showFailure(QString::fromUtf8(e.what()));
  }
}

void Pellory::RemoveNode(const QVariant& Index) {
  try {
    QTreeWidgetItem* n = nodeAt(Index);
    if (!n) throw std::runtime_error("找不到节点");
    forgetNode(n);
    delete n;
  } catch (const std::exception& e) {
    showFailure(QString::fromUtf8(e.what()));
  }
}

void Pellory::ClearNode(bool bShowWarnMsg) {
  const bool clear =
      !bShowWarnMsg || kv::forms::prompter().messageBox(
                           QStringLiteral("确实要清除所有节点吗？"), QStringLiteral("确认"),
                           kv::forms::MsgYesNo | kv::forms::MsgQuestion) == kv::forms::AnsYes;
  if (clear) removeAllNodes();
  CurrentNodeKey.clear();
  currentKey_.clear();
  CurrentLevel = 0;
}

int Pellory::NodeCount() const { return static_cast<int>(nodes_.size()); }

QString Pellory::NodeText(const QString& Index) const {
  const auto* n = node(Index);
  return n ? n->text(0) : QString();
}

void Pellory::NodeVisible(bool bVisible, const QString& sNodeKey) {
  if (auto* n = node(sNodeKey)) n->setHidden(!bVisible);
}

void Pellory::SetTreeVisible(bool bVisible) {
  // Shown where the drop-down opens, as the host's window stands now.
  if (bVisible) placeTree();
  tvCase->setVisible(bVisible);
}

void Pellory::AddItem(const QString& Item) {
  if (buttonStyle_ != ButtonList) return;
  // Numbered after the highest number in use, so a removal never makes a number come back.
  int highest = 0;
  for (const auto& key : byKey_.keys()) {
    bool ok = false;
    // Drops the one-character prefix; a key with no number after it fails the conversion and does
    // not count. With 1 and 3 in use, the new item gets 4.
    const int n = key.mid(1).toInt(&ok);
    if (key.startsWith(kRootKey) && ok) highest = std::max(highest, n);
  }
  try {
    addTreeNode(QString(), kRootKey + QString::number(highest + 1), Item.trimmed());
  } catch (const std::exception&) {
  }
}

// The index is the number in the key, not the place in the list: once item 2 of three is removed,
// the last one is still reached with 3.
void Pellory::RemoveItem(int Index) {
  if (buttonStyle_ != ButtonList) return;
  if (auto* n = node(kRootKey + QString::number(Index))) {
    forgetNode(n);
    delete n;
  }
}

// Takes a key without its prefix and adds the prefix in the caller's variable. The result is the
// target's prefixed key, or empty when the node is unknown or there is nowhere to go.
QString Pellory::RetYouWantNodeKey(QString& sCurNodeKey, int uvdWant) {
  sCurNodeKey = kRootKey + sCurNodeKey;
  auto* current = node(sCurNodeKey);
  if (!current) return {};
  // The node named is chosen first, so the move starts from it.
  tvCase->setCurrentItem(current);
  // clickNode reads the tree's current item, so that is set first. It may also load the node's
  // children, which the search for a target then sees.
  clickNode(current);
  QTreeWidgetItem* target = nullptr;
  // Down tries the next sibling, then the first child, then the parent's next sibling, climbing
  // one level at most. Up tries the previous sibling, then the parent.
  if (uvdWant != Up) {
    target = sibling(current, 1);
    if (!target && current->childCount() > 0) target = current->child(0);
    if (!target && current->parent()) target = sibling(current->parent(), 1);
  } else {
    target = sibling(current, -1);
    if (!target) target = current->parent();
  }
  if (!target) return {};
  currentKey_ = keyOf(target);
  tvCase->setCurrentItem(target);
  txtCase->setText(target->text(0));
  return currentKey_;
}

}  // namespace codepicker
