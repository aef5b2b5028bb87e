#include "app/reports/reportprint.h"

#include <QLabel>

#include "platform/forms/gridbase.h"
#include "platform/printing/gridpageprint.h"

namespace reports {

bool printReport(kv::forms::GridBase& grid, const QLabel& title, QPoint criteriaAt,
                 const QString& criteria, QPoint gridAt) {
  const auto twips = [](int pixels) -> double {
    return kv::forms::GridBase::pixelsToTwips(pixels);
  };
  kv::print::GridPageLayout layout;
  layout.fontName = title.font().family();
  layout.texts = {{twips(title.x()), twips(title.y()), title.text(), title.font().pointSizeF()},
                  {twips(criteriaAt.x()), twips(criteriaAt.y()), criteria, 0}};
  layout.gridAt = QPointF(twips(gridAt.x()), twips(gridAt.y()));
  layout.jobName = title.text();
  return kv::print::PrintGridPages(grid, layout);
}

}  // namespace reports
