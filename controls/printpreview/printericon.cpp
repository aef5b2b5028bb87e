#include "controls/printpreview/printericon.h"

#include <QPainter>
#include <QPixmap>

namespace printpreview {

namespace {

// A printer seen from the front: a sheet going in at the back, the grey body with its paper
// slot, and the printed sheet coming out below.
QPixmap drawnPrinter() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9.5, 2.5, 13, 10));
  p.setBrush(QColor(150, 150, 150));
  p.drawRoundedRect(QRectF(2.5, 11.5, 27, 12), 2, 2);
  p.setBrush(QColor(90, 200, 90));
  p.drawEllipse(QRectF(24, 14, 3, 3));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8.5, 19.5, 15, 10));
  p.setPen(QPen(QColor(40, 40, 40), 1));
  for (double y : {23.0, 26.0}) p.drawLine(QLineF(11, y, 21, y));
  return pixmap;
}

}  // namespace

QIcon printerIcon() { return QIcon::fromTheme(QStringLiteral("document-print"), drawnPrinter()); }

}  // namespace printpreview
