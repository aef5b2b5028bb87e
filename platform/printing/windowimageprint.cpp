/*
 * Prints a window's picture as a job of one page. The picture is taken before the printer is
 * opened, and a PrintError from any later step is reported and becomes false.
 */
#include "platform/printing/windowimageprint.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "platform/forms/twips.h"
#include "platform/printing/pagetarget.h"
#include "platform/printing/printerservice.h"

namespace kv::print {

namespace {

constexpr double kTwipsPerPixel = kv::forms::kTwipsPerPixel;

}  // namespace

bool printWindowImage(QWidget& window, const QString& jobName) {
  const QImage picture = window.grab().toImage();
  // On a screen with pixel ratio 2 a picture 1600 pixels wide counts as 800, so the print keeps
  // its size.
  const QSizeF size = picture.deviceIndependentSize();
  try {
    std::unique_ptr<PageTarget> printer = printerService().openPrinter(jobName);
    printer->startDoc(1, 0, 0);
    double width = size.width() * kTwipsPerPixel;
    double height = size.height() * kTwipsPerPixel;
    // One factor for both sides keeps the proportions; 1.0 prevents enlarging, and the inner
    // maximum a division by zero.
    const double scale = std::min({1.0, printer->scaleWidth() / std::max(width, 1.0),
                                   printer->scaleHeight() / std::max(height, 1.0)});
    width *= scale;
    height *= scale;
    printer->paintPicture(picture, 0, 0, width, height);
    printer->endDoc();
  } catch (const PrintError& error) {
    reportPrintError(error);
    return false;
  }
  return true;
}

}  // namespace kv::print
