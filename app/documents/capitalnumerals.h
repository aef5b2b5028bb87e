#pragma once
// The amount of a document's total in Chinese capital numerals (大写), as the printed documents
// show it beside the figures: 12.30 gives 壹拾贰元叁角零分.
//
// The total is read from its text as the number it starts with (0 when it starts with none) and
// rounded to cents, halves away from zero. Integer digits are written from the first digit
// above 0, each with the unit of its place: 元 拾 佰 仟 万 拾 佰 仟 亿 拾 佰 仟 万 拾 佰 仟,
// counted from the ones. A 0 after the first digit above 0 is written 零 with its unit (10 gives
// 壹拾零元, 1000005 gives 壹佰零拾零万零仟零佰零拾伍元); an amount below 1 has no 元 part.
// Then always 角 and 分: no cents give 零角零分, whole tens of cents 伍角零分, otherwise both
// digits (零角伍分). A negative total gets 负 in front.
//
// Amounts of up to seven integer digits read as they always have. Longer ones carry on with the
// same place units (12345678 gives 壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元, 100000000 gives
// 壹亿零仟零佰零拾零万零仟零佰零拾零元), as far as an amount goes (kv::text::kNumberLimit). A
// total beyond that, or not a finite number, has no capital-numeral text: the result is empty.
#include <QString>

namespace documents {

QString CapitalAmount(const QString& totalText);

}  // namespace documents
