#pragma once
// The printed documents' font on screen, for the titles of windows that look like the page.
#include <QFont>

namespace kv::forms {

// base in the documents' font ("宋体", drawn with the family that stands in for it), at the
// given size in points and weight.
QFont documentFont(const QFont& base, int points, bool bold);

}  // namespace kv::forms
