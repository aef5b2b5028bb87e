#pragma once
// The statement's paged preview (预览): one page at a time on its preview control, with its own
// buttons 打印, 首页, 下一页, 上一页 and 退出. It pages the statement as its window holds it at
// every activation, every 预览 and every 打印, so remarks typed meanwhile are on view and
// printed; the statement window's grid is left as it is. Each activation shows page 1 again.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/sales/statementoutput.h"

class PrnCls;

namespace kv::forms {
class IndexedToolBar;
}
namespace kv::print {
class PreviewControl;
}
namespace documents {
class RowPager;
}

class Frmprn1 : public QWidget {
  Q_OBJECT
 public:
  // The statement as its window holds it now; nothing once that window is gone (the preview
  // then keeps what it last took).
  using Source = std::function<std::optional<sales::StatementSheet>()>;

  explicit Frmprn1(Source source, QWidget* parent = nullptr);
  ~Frmprn1() override;

  // Takes the statement again and shows its page 1 (activation, 预览 again).
  void reload();
  // Takes the statement from source from now on: 预览 of a statement window opened after the
  // one the preview was opened by.
  void setSource(Source source) { source_ = std::move(source); }

  // Draws the current page on the preview control (target flag 1) or the printer (0); false
  // after a printer error (shown).
  bool printa();
  int pageCount() const;
  int currentPage() const { return page_; }  // 1-based
  kv::print::PreviewControl* preview1() const { return preview1_; }

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void toolbarClick(int index);
  // Takes the statement as its window holds it now.
  void take();

  Source source_;
  sales::StatementSheet sheet_;
  std::unique_ptr<documents::RowPager> pager_;
  std::unique_ptr<PrnCls> prn_;
  kv::forms::IndexedToolBar* toolbar_ = nullptr;
  kv::print::PreviewControl* preview1_ = nullptr;
  int page_ = 1;
  int target_ = 1;
};
