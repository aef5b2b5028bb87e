/*
 * Gives the Chinese display names for button types and edit styles. Both functions take a plain
 * int, so a number outside the enumeration can be passed and yields an empty string.
 */
#include "controls/codepicker/enums.h"

namespace codepicker {

QString buttonTypeName(int value) {
  switch (value) {
    case ButtonReserved:
      return QStringLiteral("保留");
    case ButtonList:
      return QStringLiteral("下拉列表");
    case ButtonTree:
      return QStringLiteral("树型结构");
    case ButtonCalendar:
      return QStringLiteral("日历");
    case ButtonDateRange:
      return QStringLiteral("日历区间");
    case ButtonCalculator:
      return QStringLiteral("计算器");
    default:
      return {};
  }
}

// The values are not contiguous: 2 and 3 are no styles and come back empty.
QString editStyleName(int value) {
  switch (value) {
    case EditPlain:
      return QStringLiteral("普通");
    case EditString:
      return QStringLiteral("字符串");
    case EditDouble:
      return QStringLiteral("双精度");
    case EditDate:
      return QStringLiteral("日期");
    default:
      return {};
  }
}

}  // namespace codepicker
