#pragma once
// The printed documents' font on screen, for the titles and grids of windows that look like the
// page.
#include <QFont>
#include <QString>
#include <QStringList>

namespace kv::forms {

// base in the documents' font ("宋体", drawn with an installed family that stands in for it),
// at the given size in points and weight. Its family stays "宋体", the name pages are printed in.
QFont documentFont(const QFont& base, double points, bool bold);

// The family that draws the font `wanted` on screen: wanted itself when installed, else the
// first of the installed families that write Simplified Chinese, else wanted (left to the font
// system).
QString installedFamily(const QString& wanted, const QStringList& installed,
                        const QStringList& chinese);

}  // namespace kv::forms
