/*
 * Makes a font that lists the documents' family first and an installed family behind it, so that
 * Qt draws with the second where the first is missing.
 */
#include "platform/forms/documentfont.h"

#include <QFontDatabase>

#include "platform/printing/fonts.h"

namespace kv::forms {

QString installedFamily(const QString& wanted, const QStringList& installed,
                        const QStringList& chinese) {
  if (installed.contains(wanted, Qt::CaseInsensitive) || chinese.isEmpty()) return wanted;
  return chinese.first();
}

QFont documentFont(const QFont& base, double points, bool bold) {
  using kv::print::kDocumentFontName;
  const QString standIn = kv::print::resolveFontFamily(kDocumentFontName);
  QFont f = base;
  // QFont::family() gives the first entry, so the order of this list decides which name the font
  // reports.
  f.setFamilies(
      QStringList{kDocumentFontName,
                  installedFamily(standIn, QFontDatabase::families(),
                                  QFontDatabase::families(QFontDatabase::SimplifiedChinese))});
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

}  // namespace kv::forms
