/*
 * Decides whether a number cell's text may stand, testing for an out-of-range value first so it
 * gets its own message.
 */
#include "app/documents/numbercell.h"

#include "platform/text/vb.h"

namespace documents {

std::optional<QString> numberCellRefusal(QStringView text) {
  if (kv::text::Trim(text).isEmpty() || kv::text::IsNumeric(text)) return std::nullopt;
  if (kv::text::ValOutOfRange(text)) return QStringLiteral("数字超出范围！");
  return QStringLiteral("请输入正确的数字！");
}

}  // namespace documents
