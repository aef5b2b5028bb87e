#include "controls/printpreview/pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "controls/printpreview/numbers.h"
#include "platform/forms/twips.h"

namespace printpreview {

namespace {

int rounded(double v) { return static_cast<int>(roundEven(v)); }

// The picture of a control: a chart's own image, else the pixmap it shows.
QImage pictureOf(QWidget* w, bool chart) {
  if (chart) return w->grab().toImage();
  if (w->inherits("QLabel")) return static_cast<QLabel*>(w)->pixmap().toImage();
  return w->property("Picture").value<QPixmap>().toImage();
}

// The control's area as it shows its picture: the picture from its top left corner, the page's
// white where the picture ends before the control does.
QImage shownArea(const QImage& picture, QSize control) {
  QImage area(control.expandedTo({1, 1}), QImage::Format_RGB32);
  area.fill(Qt::white);
  QPainter painter(&area);
  painter.drawImage(0, 0, picture);
  return area;
}

}  // namespace

void PictureOut(RunState& st, const RunProps& p) {
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  QWidget* w = rec.Ctl;
  if (!w) return;
  const bool chart = rec.TypeName == QLatin1String("MSChart");
  const int h = std::max(1, st.surface().textExtent(QStringLiteral("A")).height());
  // The earlier build places a picture by its record, on the form.
  const double left =
      (KORVANE_BRANNOCK ? rec.Left : kv::forms::pixelsToTwips(w->x())) / st.TwipsPerPx;
  const double gap = rec.Gap / st.TwipsPerPx * st.ZoomFactor;

  if (st.PrintMode == 0) {
    if (2 * h + st.CurY + st.TopMarginPx + st.FootMarginPx > st.PageHeightPx) {
      StartNewPage(st, p);
      if (st.PageLimitReached) return;
    }
    const QImage image = pictureOf(w, chart);
    st.CurY = rounded(st.CurY + gap);
    const int dLeft = rounded(left + st.LeftMarginPx - 4);
    if (!KORVANE_BRANNOCK) st.CurX = dLeft;
    const int dTop = std::abs(st.CurY + (chart ? 35 : 0)) + 11;
    // The picture is copied pixel for pixel, its place following the zoom.
    const int x = rounded(dLeft * st.ZoomFactor + 5);
    const int y = rounded(dTop - 15 * st.ZoomFactor);
    if (!image.isNull()) st.surface().picture({x, y, x + image.width(), y + image.height()}, image);
    return;
  }

  const int width = rounded(kv::forms::pixelsToTwips(w->width()) / st.TwipsPerPx / 1.5);
  const int height = rounded(kv::forms::pixelsToTwips(w->height()) / st.TwipsPerPx / 1.5);
  st.CurY = rounded(st.CurY + gap);
  if (st.CurY >
      st.PageHeightPx - (st.FootMarginPx + 2 * st.PageReservePx + 2 * st.LandscapeReservePx + 40)) {
    StartNewPage(st, p);
    if (st.PageLimitReached) return;
  }
  const QImage image = pictureOf(w, chart);
  int extra = rounded(kv::forms::pixelsToTwips(w->height()) / st.TwipsPerPx * 0.2);
  if (chart) {
    extra = 120;
    st.CurY += 60;
  }
  const int x = rounded(left + st.LeftMarginPx * st.ZoomFactor);
  const int top = st.CurY + 4;
  // The picture as the control shows it, stretched to the page. The copy is the control's own
  // area in the picture's pixels: the printer's pixels would take from past the picture's edge
  // (printed black) on a printer of more dots than the screen, or a corner of it on one of fewer.
  if (!image.isNull())
    st.surface().picture({x, top, x + rounded(width * 1.62 * st.ZoomFactor),
                          top + rounded(height * 1.25 + extra * st.ZoomFactor)},
                         shownArea(image, w->size()));
}

}  // namespace printpreview
