/*
 * Keeps the pages drawn on target() and shows one of them, scaled, inside a scroll area. Drawing
 * goes to the Recorder, which calls back pagesChanged(); the control then corrects the current
 * page and lays the view out again. PageView keeps no state of its own: it reads the page, index
 * and zoom from the control at each paint. Code that changes current_ or zoom_ must therefore end
 * in layoutPage() and updateBar(), or the view size and the buttons go stale.
 */
#include "platform/printing/previewcontrol.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "platform/forms/namedwidgets.h"
#include "platform/printing/printerservice.h"
#include "platform/printing/recordingtarget.h"

namespace kv::print {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr int kGap = 12;  // pixels around the page
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8;

}  // namespace

// The recording target of the control; tells the control when its pages change.
class PreviewControl::Recorder final : public RecordingTarget {
 public:
  explicit Recorder(PreviewControl* owner) : RecordingTarget(false, Metrics::Font), owner_(owner) {}

 protected:
  // Uses the control's view and bar, so the target must not be drawn on before the control's
  // constructor has built them.
  void pagesChanged() override { owner_->pagesChanged(); }

 private:
  PreviewControl* owner_;
};

// The page being shown, on white paper with a shadow.
class PreviewControl::PageView final : public QWidget {
 public:
  explicit PageView(PreviewControl* owner) : owner_(owner) {
    setObjectName(QStringLiteral("pageView"));
  }

  // The paper in pixels at the owner's zoom.
  QSize paperSize() const {
    // Without a recorded page the target's own paper size is used, so an empty preview still shows
    // a sheet. At zoom 1 an A4 page of 11907 x 16832 twips becomes 794 x 1122 pixels.
    const RecordedPage* page = shown();
    const double w = page ? page->paperWidth : owner_->target().paperWidth();
    const double h = page ? page->paperHeight : owner_->target().paperHeight();
    const double f = owner_->zoom() / kTwipsPerPixel;
    return QSize(std::max(1, qRound(w * f)), std::max(1, qRound(h * f)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect paper(QPoint(kGap, kGap), paperSize());
    // The shadow goes first, three pixels down and right, so the paper covers all but its edge.
    p.fillRect(paper.translated(3, 3), palette().color(QPalette::Shadow));
    p.fillRect(paper, Qt::white);
    p.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the -1.
    p.drawRect(paper.adjusted(0, 0, -1, -1));
    const RecordedPage* page = shown();
    if (page == nullptr) return;
    const double f = owner_->zoom() / kTwipsPerPixel;
    // The printable area sits in the middle of the paper.
    const double marginX = std::max(0.0, (page->paperWidth - page->scaleWidth) / 2);
    // Clamped at 0 so that a printable size larger than the paper starts at the paper's edge.
    // Paper of 16832 with 16232 printable gives a margin of 300.
    const double marginY = std::max(0.0, (page->paperHeight - page->scaleHeight) / 2);
    // Set while the painter still works in widget pixels; operations that run off the sheet are
    // cut at its edge.
    p.setClipRect(paper);
    // The order matters: the paper corner is in pixels and the margins are in twips, so one shift
    // comes before the scaling and the other after it. A point x lands at the paper's left edge
    // plus (x + marginX) * f.
    p.translate(paper.topLeft());
    p.scale(f, f);
    p.translate(marginX, marginY);
    for (const PageOp& op : page->ops) paintOp(p, op);
  }

 private:
  // The result points into the recorder's vector, so use it at once and do not keep it across
  // drawing. It is nullptr when there are no pages.
  const RecordedPage* shown() const {
    const auto& pages = owner_->pages();
    const int i = owner_->currentPage();
    if (i < 0 || i >= static_cast<int>(pages.size())) return nullptr;
    return &pages[static_cast<size_t>(i)];
  }

  PreviewControl* owner_;
};

PreviewControl::PreviewControl(QWidget* parent)
    : QWidget(parent), recorder_(std::make_unique<Recorder>(this)) {
  // Buttons with an icon show it beside their caption (or alone); the others their caption.
  auto makeButton = [this](const char* name, const QString& caption,
                           std::optional<QStyle::StandardPixmap> icon, bool iconOnly = false) {
    auto* b = kv::forms::named<QToolButton>(this, QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (icon) {
      b->setIcon(style()->standardIcon(*icon));
      b->setToolButtonStyle(iconOnly ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
    b->setAutoRaise(true);
    // Clicking a button leaves the keyboard focus on the control, so the page and zoom keys go on
    // working.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  print_ = makeButton("cmdPrint", QStringLiteral("打印"), QStyle::SP_DialogSaveButton);
  previous_ = makeButton("cmdPrevPage", QStringLiteral("上一页"), QStyle::SP_ArrowLeft, true);
  next_ = makeButton("cmdNextPage", QStringLiteral("下一页"), QStyle::SP_ArrowRight, true);
  zoomIn_ = makeButton("cmdZoomIn", QStringLiteral("放大"), std::nullopt);
  zoomOut_ = makeButton("cmdZoomOut", QStringLiteral("缩小"), std::nullopt);
  fit_ = makeButton("cmdFitWidth", QStringLiteral("适合宽度"), std::nullopt);
  pageLabel_ = kv::forms::named<QLabel>(this, QStringLiteral("lblPage"));

  connect(print_, &QToolButton::clicked, this, [this] { printPages(); });
  connect(previous_, &QToolButton::clicked, this, [this] { showPage(current_ - 1); });
  connect(next_, &QToolButton::clicked, this, [this] { showPage(current_ + 1); });
  connect(zoomIn_, &QToolButton::clicked, this, &PreviewControl::zoomIn);
  connect(zoomOut_, &QToolButton::clicked, this, &PreviewControl::zoomOut);
  connect(fit_, &QToolButton::clicked, this, &PreviewControl::fitWidth);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(2);
  bar->addWidget(print_);
  bar->addSpacing(8);
  bar->addWidget(previous_);
  bar->addWidget(pageLabel_);
  bar->addWidget(next_);
  bar->addSpacing(8);
  bar->addWidget(zoomIn_);
  bar->addWidget(zoomOut_);
  bar->addWidget(fit_);
  bar->addStretch(1);

  view_ = new PageView(this);
  scroll_ = kv::forms::named<QScrollArea>(this, QStringLiteral("pageArea"));
  scroll_->setWidget(view_);
  // layoutPage() sets the view's size itself; a resizable view would be stretched to the scroll
  // area.
  scroll_->setWidgetResizable(false);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Mid);
  // Always shown, so the width adjustView() reserves for it is right whatever the page height.
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(2);
  main->addLayout(bar);
  main->addWidget(scroll_, 1);

  setFocusPolicy(Qt::StrongFocus);
  // Fit-to-width is on from the start but takes effect with the first resize; until then the zoom
  // is 1.
  layoutPage();
  updateBar();
}

// Defined here because the unique_ptr needs the complete Recorder type to delete it.
PreviewControl::~PreviewControl() = default;

void PreviewControl::setButtonsVisible(bool visible) {
  for (QWidget* w : std::initializer_list<QWidget*>{print_, previous_, next_, zoomIn_, zoomOut_,
                                                    fit_, pageLabel_})
    w->setVisible(visible);
}

PageTarget& PreviewControl::target() { return *recorder_; }

const std::vector<RecordedPage>& PreviewControl::pages() const { return recorder_->pages(); }

int PreviewControl::pageCount() const { return static_cast<int>(pages().size()); }

void PreviewControl::showPage(int index) {
  // Callers may pass an index beyond either end: with 3 pages, 5 becomes 2 and -1 becomes 0. With
  // no pages the result is 0.
  index = std::clamp(index, 0, std::max(0, pageCount() - 1));
  // At the first or last page nothing happens, so pageShown is not emitted and the scroll position
  // is kept.
  if (index == current_) return;
  current_ = index;
  layoutPage();
  updateBar();
  scroll_->verticalScrollBar()->setValue(0);
  emit pageShown(current_);
}

void PreviewControl::setZoom(double zoom) {
  // Cleared first, otherwise the next resize would replace the chosen zoom.
  fitWidth_ = false;
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  layoutPage();
  updateBar();
}

// The limits are applied in setZoom(): from 7 a step gives 8.75, cut to 8, and a step back from
// there gives 6.4.
void PreviewControl::zoomIn() { setZoom(zoom_ * kZoomStep); }

void PreviewControl::zoomOut() { setZoom(zoom_ / kZoomStep); }

void PreviewControl::fitWidth() {
  fitWidth_ = true;
  adjustView();
}

void PreviewControl::adjustView() {
  if (fitWidth_) {
    const RecordedPage* page =
        current_ < pageCount() ? &pages()[static_cast<size_t>(current_)] : nullptr;
    const double paper = page ? page->paperWidth : target().paperWidth();
    // Leaves room for the frame, the scroll bar, the gap on both sides, and 4 pixels more: 3 for
    // the shadow and 1 to spare, so that no horizontal scroll bar appears.
    const int available = scroll_->width() - 2 * scroll_->frameWidth() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * kGap - 4;
    // While the control is too narrow for a page the previous zoom is kept.
    if (paper > 0 && available > 0) {
      // With 600 pixels available, A4 paper of 11907 twips gives 600 * 15 / 11907, about 0.76.
      zoom_ = std::clamp(available * kTwipsPerPixel / paper, kMinZoom, kMaxZoom);
    }
  }
  layoutPage();
  updateBar();
}

void PreviewControl::layoutPage() {
  const QSize paper = view_->paperSize();
  // The extra 3 pixels hold the shadow that paintEvent() draws.
  view_->resize(paper.width() + 2 * kGap + 3, paper.height() + 2 * kGap + 3);
  view_->update();
}

void PreviewControl::updateBar() {
  const int count = pageCount();
  // Page numbers count from 1 here, while an empty preview reads 0 / 0.
  pageLabel_->setText(
      QStringLiteral("第 %1 / %2 页").arg(count == 0 ? 0 : current_ + 1).arg(count));
  previous_->setEnabled(current_ > 0);
  next_->setEnabled(current_ + 1 < count);
  print_->setEnabled(count > 0);
  // Exact comparison works because clamping stores the limit itself.
  zoomIn_->setEnabled(zoom_ < kMaxZoom);
  zoomOut_->setEnabled(zoom_ > kMinZoom);
}

void PreviewControl::pagesChanged() {
  const int last = std::max(0, pageCount() - 1);
  // When pages are dropped the last remaining one is shown: index 4 becomes 1 if 2 pages are left.
  // pageShown is not emitted for this.
  if (current_ > last) current_ = last;
  if (fitWidth_) {
    adjustView();  // the page size may have changed
  } else {
    layoutPage();
    updateBar();
  }
}

bool PreviewControl::printPages() {
  if (pageCount() == 0) return false;
  // A copy: printing must not see pages drawn while the printer dialog is open.
  const std::vector<RecordedPage> pages = recorder_->pages();
  try {
    const QString jobName = documentName_.isEmpty() ? window()->windowTitle() : documentName_;
    std::unique_ptr<PageTarget> printer =
        printerService().choosePrinter(window(), jobName, pageCount());
    if (!printer) return false;
    for (size_t i = 0; i < pages.size(); ++i) {
      // A break goes between pages only, so the job does not end with an empty page.
      if (i > 0) printer->newPage();
      // Recorded operations carry their own coordinates and attributes, so the printer's cursor
      // and font play no part.
      for (const PageOp& op : pages[i].ops) printer->replay(op);
    }
    printer->endDoc();
  } catch (const PrintError& e) {
    // The printer target is local to the try block and already destroyed here; a PrinterTarget has
    // thus aborted its open job before the message appears.
    reportPrintError(e);
    return false;
  }
  return true;
}

void PreviewControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A zoom chosen by the user survives resizing.
  if (fitWidth_) adjustView();
}

void PreviewControl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown:
      showPage(current_ + 1);
      return;
    case Qt::Key_PageUp:
      showPage(current_ - 1);
      return;
    case Qt::Key_Plus:
      zoomIn();
      return;
    case Qt::Key_Minus:
      zoomOut();
      return;
    default:
      // The base class ignores the key, which lets the parent widget handle it.
      QWidget::keyPressEvent(event);
  }
}

}  // namespace kv::print
