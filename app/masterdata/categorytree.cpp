/*
 * Turns a code list into tree nodes in one pass, remembering the last two-character code as the
 * possible parent.
 */
#include "app/masterdata/categorytree.h"

#include "platform/text/vb.h"

namespace masterdata {

std::vector<TreeNode> buildCodeTree(const std::vector<CodeRow>& rows, bool levels) {
  std::vector<TreeNode> nodes;
  nodes.reserve(rows.size());
  int root = -1;  // the last two-character code read, as a node index
  QString rootCode;
  for (const CodeRow& row : rows) {
    const QString code = kv::text::Trim(row.code);
    TreeNode node;
    node.key = QLatin1Char('\'') + code + QLatin1Char('\'');
    node.text = QLatin1Char('(') + code + QLatin1Char(')') + kv::text::Trim(row.name);
    // Read in the order 01, 0101, 02, 0301, the node for 0101 gets parent 0, while 0301 stays
    // top-level because the remembered code is then 02.
    if (levels && root >= 0 && code.size() > 2 && code.left(2) == rootCode) {
      node.parent = root;
    } else if (levels && code.size() == 2) {
      // Taken before the push, the size is this row's own index.
      root = static_cast<int>(nodes.size());
      rootCode = code;
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

}  // namespace masterdata
