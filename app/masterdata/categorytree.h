#pragma once
// The category tree: which node each row of a code list becomes. Categories have at most two
// levels by code prefix; brands are a flat list. The n-th node (counting from 1) always stands
// for the row at position n - 1 of the list, so windows find their row from a node's position.
#include <QString>
#include <vector>

namespace masterdata {

struct CodeRow {
  QString code;  // as stored
  QString name;
};

struct TreeNode {
  QString key;      // "'" + trimmed code + "'"
  QString text;     // "(" + trimmed code + ")" + trimmed name
  int parent = -1;  // index of the parent node in the same list; -1 for a top-level node
};

// One node per row, in row order. With levels, a code longer than two characters hangs under
// the last two-character code read before it when it begins with that code; every other code
// is a top-level node, and only a two-character code becomes a parent. Without levels every
// row is a top-level node.
std::vector<TreeNode> buildCodeTree(const std::vector<CodeRow>& rows, bool levels);

}  // namespace masterdata
