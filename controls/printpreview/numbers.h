#pragma once
// How the control turns numbers into pixels and texts.
#include <QString>

namespace printpreview {

// A number as text the way the control writes numbers into its texts: a blank before a
// number that is not negative (" 3", "-2").
QString numberText(long long n);

// To the nearest whole number, a half to the even neighbour.
long long roundEven(double value);

}  // namespace printpreview
