/*
 * Places a report's title label and prints its grid with the same title and a criteria line.
 * Window positions are pixels and the page layout takes twips, so printReport converts each place
 * before it hands the layout to PrintGridPages.
 */
#include "app/reports/reportprint.h"

#include <QLabel>

#include "platform/forms/documentfont.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"

namespace reports {

QLabel* reportTitle(QWidget* window, const QString& name, const QString& text, int left, int top) {
  QLabel* label = kv::forms::namedLabel(window, name, text);
  label->setFont(kv::forms::documentFont(label->font(), 12, true));
  // Sized after the font is set, since the larger bold text needs more room than the label's first
  // font.
  label->adjustSize();
  label->move(kv::forms::twipsToPixels(left), kv::forms::twipsToPixels(top));
  return label;
}

bool printReport(kv::forms::GridBase& grid, const QLabel& title, QPoint criteriaAt,
                 const QString& criteria, QPoint gridAt) {
  const auto twips = [](int pixels) -> double {
    return kv::forms::GridBase::pixelsToTwips(pixels);
  };
  kv::print::GridPageLayout layout;
  layout.fontName = title.font().family();
  // The title's size is read in points, which Qt gives as -1 for a font set in pixels, so the
  // title needs a point size.
  layout.texts = {{twips(title.x()), twips(title.y()), title.text(), title.font().pointSizeF()},
                  {twips(criteriaAt.x()), twips(criteriaAt.y()), criteria, 0}};
  layout.gridAt = QPointF(twips(gridAt.x()), twips(gridAt.y()));
  layout.jobName = title.text();
  return kv::print::PrintGridPages(grid, layout);
}

}  // namespace reports
