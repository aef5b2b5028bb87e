/*
 * Shows finished page images in one window and covers the host with another while a run works.
 * Both act on one shared RunState, which holds the images, the zoom, the index on show and the
 * flags. A preview starts with newPreviewWindow() and start(); then the arrows and the page list
 * go to showIndex(), a click on the page goes to zoomStep(), and both draw through ShowPage(). The
 * Print and Stop buttons only set a flag there for other code to act on.
 */
#include "controls/printpreview/windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/numbers.h"
#include "controls/printpreview/printericon.h"
#include "controls/printpreview/runstate.h"

namespace printpreview {

namespace {

QPointer<Prview>& prviewInstance() {
  static QPointer<Prview> instance;
  return instance;
}

QPointer<Interin>& interinInstance() {
  static QPointer<Interin> instance;
  return instance;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QIcon& icon) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(icon);
  b->setAutoRaise(true);
  b->setIconSize(QSize(24, 24));
  return b;
}

}  // namespace

Prview::Prview(QWidget* control) : control_(control) {
  setObjectName(QStringLiteral("Prview"));
  // Closing only hides the window: the object stays until newPreviewWindow() deletes it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  RunState& st = runState();
  st.PreviewZoom = 1.0;
  closebtn_ = toolButton(this, "Closebtn", style()->standardIcon(QStyle::SP_DialogCloseButton));
  printbt_ = toolButton(this, "Printbt", printerIcon());
  lab_ = new QLineEdit(this);
  lab_->setObjectName(QStringLiteral("Lab"));
  lab_->setEnabled(false);
  lab_->setAlignment(Qt::AlignCenter);
  lab_->setFixedWidth(70);
  up_ = toolButton(this, "Up", style()->standardIcon(QStyle::SP_ArrowBack));
  up_->setEnabled(false);
  down_ = toolButton(this, "Down", style()->standardIcon(QStyle::SP_ArrowForward));
  comb_ = new QComboBox(this);
  comb_->setObjectName(QStringLiteral("Comb"));
  comb_->setEditable(true);
  comb_->setMinimumContentsLength(5);
  back_ = new QScrollArea(this);
  back_->setObjectName(QStringLiteral("Back"));
  back_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view_ = new QLabel;
  view_->setObjectName(QStringLiteral("View"));
  view_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so eventFilter() watches its mouse events.
  view_->installEventFilter(this);
  back_->setWidget(view_);
  back_->setBackgroundRole(QPalette::Dark);

  closebtn_->setToolTip(st.copies.closeTip);
  printbt_->setToolTip(st.copies.printTip);
  if (!KORVANE_BRANNOCK) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, hostColor(st.copies.backColor));
    setPalette(pal);
    setAutoFillBackground(true);
    printbt_->setVisible(st.copies.printVisible);
  }

  auto* strip = new QHBoxLayout;
  strip->addWidget(closebtn_);
  strip->addWidget(printbt_);
  strip->addSpacing(12);
  strip->addWidget(lab_);
  strip->addSpacing(12);
  strip->addWidget(up_);
  strip->addWidget(down_);
  strip->addWidget(comb_);
  strip->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(strip);
  layout->addWidget(back_, 1);

  connect(closebtn_, &QToolButton::clicked, this, [this] { closePreview(); });
  // The request is set before the control can paint again, and processEvents() lets the hiding
  // take effect before the repaint is asked for. The control may be destroyed while those events
  // run, which turns control_ null, hence the test after them.
  connect(printbt_, &QToolButton::clicked, this, [this] {
    runState().PrintRequest = true;
    closePreview();
    QCoreApplication::processEvents();
    if (control_) control_->update();
  });
  connect(up_, &QToolButton::clicked, this, [this] {
    RunState& s = runState();
    if (s.KeptPages > 0) showIndex(s.KeptPages - 1);
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    RunState& s = runState();
    // KeptPages counts from 0 and fromPage_ is the first page's number, so their sum is the page
    // on show: index 2 of a preview from page 3 is page 5.
    if (s.KeptPages + fromPage_ < lastPage()) showIndex(s.KeptPages + 1);
  });
  // activated comes from the user's choice and not from setCurrentIndex(), so showIndex() can set
  // the box without being called again.
  connect(comb_, &QComboBox::activated, this, [this](int index) { showIndex(index); });
}

Prview::~Prview() = default;

// PageNo counts from 0: with PageNo 6 the last page is 7.
int Prview::lastPage() const { return runState().PageNo + 1; }

// Expects PageImages and PageNo to be filled already. With fromPage 3 and PageNo 6 the list holds
// 3 to 7, and entry 0 belongs to image 0.
void Prview::start(int fromPage) {
  RunState& st = runState();
  fromPage_ = fromPage;
  const bool several = st.PageNo > 0;
  if (!KORVANE_BRANNOCK) {
    up_->setVisible(several);
    down_->setVisible(several);
    comb_->setVisible(several);
  }
  comb_->clear();
  for (int n = fromPage; n <= lastPage(); ++n) comb_->addItem(numberText(n));
  comb_->setEditText(numberText(fromPage));
  lab_->setText(QStringLiteral("100"));
  st.KeptPages = 0;
  up_->setEnabled(false);
  down_->setEnabled(st.PageImages.size() > 1);
  ShowPage();
}

void Prview::showIndex(int index) {
  RunState& st = runState();
  if (index < 0 || index >= static_cast<int>(st.PageImages.size())) return;
  st.KeptPages = index;
  ShowPage();
  const int shown = index + fromPage_;
  up_->setEnabled(index >= 1);
  down_->setEnabled(shown < lastPage());
  comb_->setCurrentIndex(index);
  comb_->setEditText(numberText(shown));
}

// Scales from the stored image at each call, so repeated zooming does not add up losses. With no
// image at KeptPages, as after closePreview() has cleared them, the old picture stays.
void Prview::ShowPage() {
  RunState& st = runState();
  if (st.KeptPages < 0 || st.KeptPages >= static_cast<int>(st.PageImages.size())) return;
  const QImage& image = st.PageImages[static_cast<size_t>(st.KeptPages)]->image;
  const QSize size(static_cast<int>(roundEven(image.width() * st.PreviewZoom)),
                   static_cast<int>(roundEven(image.height() * st.PreviewZoom)));
  view_->setPixmap(
      QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  view_->resize(size);
  back_->horizontalScrollBar()->setValue(0);
  back_->verticalScrollBar()->setValue(0);
}

void Prview::zoomStep() {
  static const double zooms[] = {0.65, 0.9, 1.0, 1.15};
  // A new window shows 100 % while zoomStep_ is 0, so its first click leads to step 1, 90 %, and
  // the next ones to 100, 115, 65 and 90 again.
  zoomStep_ = zoomStep_ >= 3 ? 0 : zoomStep_ + 1;
  runState().PreviewZoom = zooms[zoomStep_];
  // 1.15 * 100 comes out just below 115 in binary floating point; rounding gives 115 where a plain
  // cast would give 114.
  lab_->setText(numberText(static_cast<long long>(roundEven(zooms[zoomStep_] * 100))) + "%");
  ShowPage();
}

bool Prview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::MouseButtonRelease) {
    zoomStep();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Ends the preview for the buttons and for closeEvent(). PreviewArmed goes false first, so a later
// close event does not run this again. The images are dropped in PrintMode 0 only.
void Prview::closePreview() {
  RunState& st = runState();
  st.PreviewArmed = false;
  if (st.PrintMode == 0) st.PageImages.clear();
  UnloadProgress();
  hide();
}

void Prview::closeEvent(QCloseEvent* event) {
  if (runState().PreviewArmed) closePreview();
  event->accept();
}

// Height of the caption band above the host's picture.
constexpr int kBand = 22;

Interin::Interin(QWidget* host) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Interin"));
  label1_ = new QLabel(QStringLiteral("Pages"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setStyleSheet(
      QStringLiteral("background:black;color:white;font-weight:bold;"
                     "border:1px solid white;padding:2px 6px;"));
  command1_ = new QPushButton(KORVANE_BRANNOCK ? QString() : QStringLiteral("Stop"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  connect(command1_, &QPushButton::clicked, this, [] { runState().CancelFlag = true; });

  // A still picture of the host form under the counter and the Stop button.
  auto* backdrop = new QLabel(this);
  // The host's picture under a band with the run's caption.
  const QPixmap form = host ? host->grab() : QPixmap();
  QPixmap shot(form.width(), form.height() + kBand);
  shot.fill(Qt::black);
  {
    QPainter painter(&shot);
    painter.drawPixmap(0, kBand, form);
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, shot.width() - 16, kBand), Qt::AlignVCenter,
                     QStringLiteral("Print........ ") + (host ? host->objectName() : QString()));
  }
  backdrop->setPixmap(shot);
  backdrop->lower();
  auto* box = new QWidget(this);
  box->setStyleSheet(QStringLiteral("background:#808080;"));
  auto* inner = new QVBoxLayout(box);
  inner->addWidget(label1_);
  inner->addWidget(command1_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(box);
  row->addStretch();
  layout->addLayout(row);
  layout->addStretch(2);
  if (host) {
    // Moved up by the band's height, so the picture lies exactly over the form: a host at y 300
    // gives a window from 278 with the picture at 300.
    setGeometry(QRect(host->mapToGlobal(QPoint(0, -kBand)), shot.size()));
    backdrop->setGeometry(rect());
  }
}

void Interin::setCounter(const QString& text, bool enabled) {
  label1_->setText(text);
  label1_->setEnabled(enabled);
}

Prview* previewWindow() { return prviewInstance(); }
Interin* progressWindow() { return interinInstance(); }

// Replaces an earlier progress window. Events are processed once so that the new one can appear
// before the caller goes on.
void ShowProgress(QWidget* host) {
  delete interinInstance();
  interinInstance() = new Interin(host);
  interinInstance()->show();
  QCoreApplication::processEvents();
}

// Does nothing without a window, so closePreview() and CloseProgress() may both call it.
void UnloadProgress() {
  delete interinInstance();
  interinInstance() = nullptr;
}

void CloseProgress() {
  UnloadProgress();
  RunState& st = runState();
  // In other modes the values stay, because a preview window still reads them: lastPage() uses
  // PageNo, and ShowPage() the other two.
  if (st.PrintMode == 1) {
    st.PreviewZoom = 1.0;
    st.KeptPages = 0;
    st.PageNo = 0;
  }
}

Prview* newPreviewWindow(QWidget* control) {
  delete prviewInstance();
  prviewInstance() = new Prview(control);
  return prviewInstance();
}

}  // namespace printpreview
