#include "platform/printing/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace kv::print {

namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

QString resolveFontFamily(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed == kDocumentFontName ||
      trimmed.compare(QStringLiteral("SimSun"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("AR PL UMing CN");
  }
  return trimmed;
}

QFont qtFont(const TextFont& font) {
  QFont result(resolveFontFamily(font.name));
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strikethru);
  // Metrics and glyph placement must not depend on the screen's hinting: a page measured for
  // the preview has to lay out the same on the printer.
  result.setHintingPreference(QFont::PreferNoHinting);
  result.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::ForceOutline));
  return result;
}

bool needsSyntheticBold(const TextFont& font) {
  if (!font.bold) return false;
  static QHash<QString, bool> hasBold;
  const QString family = resolveFontFamily(font.name);
  auto it = hasBold.constFind(family);
  if (it == hasBold.constEnd()) {
    bool found = false;
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
      if (QFontDatabase::weight(family, style) >= QFont::DemiBold) found = true;
    }
    // A family the font system does not know is drawn by a substitute: leave it alone.
    it = hasBold.insert(family, found || styles.isEmpty());
  }
  return !it.value();
}

double fontTextWidth(const TextFont& font, const QString& text) {
  return QFontMetricsF(qtFont(font)).horizontalAdvance(text);
}

double fontTextHeight(const TextFont& font) { return QFontMetricsF(qtFont(font)).height(); }

double fontAscent(const TextFont& font) { return QFontMetricsF(qtFont(font)).ascent(); }

}  // namespace kv::print
