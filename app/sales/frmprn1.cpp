/*
 * Shows a statement page by page and prints it whole, drawing both ways through printa(). take()
 * fetches the statement and cuts it into pages; page_ and target_ then tell printa() which page to
 * draw and where, so callers set them first. The preview is the resting target, and a print run
 * puts target_ back to 1 when it ends.
 */
#include "app/sales/frmprn1.h"

#include <QEvent>
#include <algorithm>

#include "app/documents/rowpager.h"
#include "app/printing/prncls.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/twips.h"
#include "platform/printing/pagetarget.h"
#include "platform/printing/previewcontrol.h"
#include "platform/printing/printerservice.h"

namespace {

constexpr auto px = &kv::forms::twipsToPixels;
constexpr int kLeft = 285, kTop = 645;

}  // namespace

Frmprn1::Frmprn1(Source source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)), prn_(std::make_unique<PrnCls>()) {
  // Taken at once so that pager_ exists from the start: pageCount() and printa() use it without a
  // null test.
  take();
  setObjectName(QStringLiteral("Frmprn1"));
  setWindowTitle(QStringLiteral("预览"));
  toolbar_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  // The order counts: toolbarClick switches on the position from 1, so 打印 is 1 and 退出 is 5.
  toolbar_->addStandardButtons({{"打印"}, {"首页"}, {"下一页"}, {"上一页"}, {"退出"}});
  connect(toolbar_, &kv::forms::IndexedToolBar::buttonClick, this, &Frmprn1::toolbarClick);
  preview1_ = new kv::print::PreviewControl(this);
  preview1_->setObjectName(QStringLiteral("preview1"));
  preview1_->setButtonsVisible(false);
  preview1_->setDocumentName(QStringLiteral("客户对帐单"));
  resize(px(7560), px(6780));
}

// Defined here because the unique_ptr members need the full RowPager and PrnCls types, which the
// header only declares.
Frmprn1::~Frmprn1() = default;

int Frmprn1::pageCount() const { return pager_->pageCount(); }

// The pages are cut again even when the source gives nothing, then from the sheet kept. page_ is
// left alone, so a caller must bring it within the new page count.
void Frmprn1::take() {
  if (std::optional<sales::StatementSheet> now = source_()) sheet_ = std::move(*now);
  pager_ = std::make_unique<documents::RowPager>(sales::statementBody(sheet_));
}

void Frmprn1::reload() {
  take();
  target_ = 1;
  page_ = 1;
  printa();
}

bool Frmprn1::printa() {
  std::unique_ptr<kv::print::PageTarget> printer;
  kv::print::PageTarget* target = &preview1_->target();
  try {
    if (target_ == 0) {
      // The printer is opened anew on each call, thus once per page in a full print. The local
      // pointer owns it until the drawing is done.
      printer = kv::print::printerService().openPrinter(QStringLiteral("客户对帐单"));
      target = printer.get();
    }
    prn_->PrintStartDoc(*target, 1);
    sales::drawStatementPage(*prn_, sheet_, pager_->page(page_), page_, pageCount(),
                             sales::StatementLayout::Preview);
    prn_->EndDoc();
  } catch (const kv::print::PrintError& error) {
    kv::print::reportPrintError(error);
    return false;
  }
  return true;
}

bool Frmprn1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) reload();
  return QWidget::event(e);
}

void Frmprn1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The bar is as tall as its captions need, at least its design height.
  const int bar = std::max(px(615), toolbar_->sizeHint().height());
  toolbar_->setGeometry(0, 0, width(), bar);
  const int top = std::max(px(kTop), bar + 2);
  preview1_->move(px(kLeft), top);
  // The top offset is taken off twice, which leaves an equal gap below the preview; a very small
  // window gives size 0, not a negative one.
  preview1_->resize(std::max(0, width() - 2 * px(kLeft)), std::max(0, height() - 2 * top));
  preview1_->adjustView();
}

void Frmprn1::toolbarClick(int index) {
  switch (index) {
    case 1: {  // every page of the statement as it is now, then the page on view again
      const int shown = page_;
      take();
      for (int p = 1; p <= pageCount(); ++p) {
        target_ = 0;
        page_ = p;
        if (!printa()) break;  // one message for a printer that fails
      }
      // The statement may have become shorter: with page 5 on view and 3 pages now, page 3 is
      // shown.
      page_ = std::min(shown, pageCount());
      target_ = 1;
      printa();
      break;
    }
    case 2:
      target_ = 1;
      page_ = 1;
      printa();
      break;
    case 3:
      target_ = 1;
      if (page_ < pageCount()) {
        ++page_;
        printa();
      }
      break;
    case 4:
      target_ = 1;
      if (page_ >= 2) {
        --page_;
        printa();
      }
      break;
    case 5:
      close();
      break;
    default:
      break;
  }
}
