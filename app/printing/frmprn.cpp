#include "app/printing/frmprn.h"

#include <QResizeEvent>
#include <algorithm>

#include "platform/forms/namedwidgets.h"
#include "platform/printing/previewcontrol.h"

namespace {

// The designed window (7560 x 6780 twips) and the control's place in it (315, 465), in pixels.
constexpr int kWidth = 504;
constexpr int kHeight = 452;
constexpr int kPreviewLeft = 21;
constexpr int kPreviewTop = 31;

}  // namespace

Frmprn::Frmprn(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frmprn"));
  setWindowTitle(QStringLiteral("预览"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);

  preview1_ = kv::forms::named<kv::print::PreviewControl>(this, QStringLiteral("preview1"));
  preview1_->move(kPreviewLeft, kPreviewTop);
  resize(kWidth, kHeight);
}

PrnCls& Frmprn::Prn() {
  static PrnCls prn;
  return prn;
}

void Frmprn::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The control keeps its left and top offsets as margins on all four sides.
  const int width = std::max(0, event->size().width() - 2 * preview1_->x());
  const int height = std::max(0, event->size().height() - 2 * preview1_->y());
  preview1_->resize(width, height);
  preview1_->adjustView();
}
