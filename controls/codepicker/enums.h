#pragma once
// The picker's enumerations, with the names hosts show for them.
#include <QString>

#include "export.h"

namespace codepicker {

// What the picker's button does.
enum ButtonType : int {
  ButtonReserved = 0,    // "保留"
  ButtonList = 1,        // "下拉列表": a flat list
  ButtonTree = 2,        // "树型结构": a code tree
  ButtonCalendar = 3,    // "日历"
  ButtonDateRange = 4,   // "日历区间"
  ButtonCalculator = 5,  // "计算器"
};

// The kind of value the edit box holds.
enum EditStyle : int {
  EditPlain = 0,   // "普通"
  EditString = 1,  // "字符串"
  EditDouble = 4,  // "双精度"
  EditDate = 5,    // "日期"
};

// The direction of RetYouWantNodeKey.
enum YouWant : int { Up = 0, Down = 1 };

// The names hosts show for a member of an enumeration; empty for a value that is none.
CODEPICKER_EXPORT QString buttonTypeName(int value);
CODEPICKER_EXPORT QString editStyleName(int value);

}  // namespace codepicker
