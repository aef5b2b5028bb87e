#pragma once
// Fonts of printed pages. Sizes are points, measures are twips (1/1440 inch): a page font is
// a Qt font whose pixel size is its height in twips, so that a painter working in twips draws
// it at its true size on any device, and its metrics come out in twips.
#include <QFont>
#include <QString>

namespace kv::print {

// The font name of printed documents and of the windows' titles that look like them.
inline const QString kDocumentFontName = QStringLiteral("宋体");

// The font of a page target, as the print routines set it.
struct TextFont {
  QString name = kDocumentFontName;
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;

  bool operator==(const TextFont&) const = default;
};

// The installed family that stands in for a font name of the documents: "宋体" (also called
// "SimSun") is drawn with AR PL UMing; any other name is left to the font system.
QString resolveFontFamily(const QString& name);

// The Qt font of a page font: the resolved family with a pixel size equal to the size in twips.
QFont qtFont(const TextFont& font);

// Whether bold text in the font has to be thickened by hand because its family has no bold
// face (AR PL UMing has none).
bool needsSyntheticBold(const TextFont& font);

// Width of a one-line text in the font, in twips.
double fontTextWidth(const TextFont& font, const QString& text);
// Height of a line of text in the font (ascent plus descent), in twips.
double fontTextHeight(const TextFont& font);
// Distance from the top of a line to its baseline, in twips.
double fontAscent(const TextFont& font);

}  // namespace kv::print
