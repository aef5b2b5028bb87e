#include "platform/forms/documentfont.h"

#include <QStringList>

#include "platform/printing/fonts.h"

namespace kv::forms {

QFont documentFont(const QFont& base, int points, bool bold) {
  using kv::print::kDocumentFontName;
  QFont f = base;
  f.setFamilies(QStringList{kDocumentFontName, kv::print::resolveFontFamily(kDocumentFontName)});
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

}  // namespace kv::forms
