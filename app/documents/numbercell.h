#pragma once
// What a number cell of a lines grid (quantity, price, amount) may hold: nothing, which reads
// as 0, or wholly a number in range (kv::text::IsNumeric). Anything else ("abc", "12,5",
// "1e400") is refused where it is typed and again at the save, so that no leading part of it
// is ever stored.
#include <QString>
#include <QStringView>
#include <optional>

namespace documents {

// The message that refuses the cell's text; nullopt when the text is blank or a number.
std::optional<QString> numberCellRefusal(QStringView text);

}  // namespace documents
