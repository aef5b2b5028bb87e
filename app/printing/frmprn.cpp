/*
 * Builds the preview window and refits its preview control on each resize. The position given to
 * the control in the constructor is also the source of the margins, and the shared print object is
 * a static that belongs to no window instance.
 */
#include "app/printing/frmprn.h"

#include <QResizeEvent>
#include <algorithm>

#include "platform/forms/namedwidgets.h"
#include "platform/forms/twips.h"
#include "platform/printing/previewcontrol.h"

namespace {

// The designed window and the control's place in it.
constexpr int kWidth = kv::forms::twipsToPixels(7560);
constexpr int kHeight = kv::forms::twipsToPixels(6780);
constexpr int kPreviewLeft = kv::forms::twipsToPixels(315);
constexpr int kPreviewTop = kv::forms::twipsToPixels(465);

}  // namespace

Frmprn::Frmprn(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frmprn"));
  setWindowTitle(QStringLiteral("预览"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);

  preview1_ = kv::forms::named<kv::print::PreviewControl>(this, QStringLiteral("preview1"));
  preview1_->move(kPreviewLeft, kPreviewTop);
  // resizeEvent uses preview1_ unchecked, so the control is created and placed before this.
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
  // Bounded at 0: an offset of 30 in a window 50 high would otherwise give -10.
  const int height = std::max(0, event->size().height() - 2 * preview1_->y());
  preview1_->resize(width, height);
  preview1_->adjustView();
}
