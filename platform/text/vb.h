#pragma once
// The conversions the windows make, with the rules of Visual Basic's own functions:
// reading a number out of typed text, trimming blanks, and money in cents with two decimals.
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace kv::text {

// The numbers a box may hold: a magnitude below kNumberLimit (ten thousand billion). Amounts
// are doubles rounded to cents; below this limit a double holds every amount exactly to the
// cent (neighbouring doubles lie less than a fifth of a cent apart) and the cent rounding
// applies. A number at or beyond it, or one that overflows a double ("1e400"), is no number:
// IsNumeric refuses it and Val gives 0 for it, so that every box that reads a number refuses
// it with its own message and nothing out of range reaches a document or the database.
inline constexpr double kNumberLimit = 1e13;

// Reads the number at the start of the text, as Basic's Val: blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits with one decimal point and an
// optional exponent (E or D); reading stops at the first other character. "&H" and "&O" read
// a hexadecimal or octal whole number (16 or 32 bits, signed, as Basic takes them).
// Text without a number gives 0, and so does a number out of range (see kNumberLimit).
double Val(QStringView s);

// True when the text starts with a number that is out of range (see kNumberLimit), for which
// Val gives 0: a box that reads the leading number tells it apart from text without a number.
bool ValOutOfRange(QStringView s);

// Removes ASCII blanks (U+0020 only; not tabs, line breaks or the full-width blank).
QString Trim(QStringView s);
QString LTrim(QStringView s);
QString RTrim(QStringView s);

// Rounds an amount to cents, halves away from zero, taking the value as the decimal it was
// meant to be (2.675 gives 2.68, although the double is slightly below 2.675).
double RoundCents(double v);

// The amount in cents, rounded as RoundCents; NaN gives 0, values beyond the range saturate.
qint64 ToCents(double v);

// The amount with two decimals ("0.00"), no thousands separator; never "-0.00".
QString Format2(double v);

// True for a plain decimal number: blanks around, an optional sign, digits with at most one
// decimal point (at least one digit), an optional exponent (E or D, optional sign, digits),
// whose value is in range (see kNumberLimit). Val then reads the whole text as that value.
bool IsNumeric(QStringView s);

}  // namespace kv::text
