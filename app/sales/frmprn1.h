#pragma once
// The statement's paged preview (预览): one page at a time on its preview control, with its own
// buttons 打印, 首页, 下一页, 上一页 and 退出. It pages a snapshot of the statement taken when it
// opens; the statement window's grid is left as it is. Each activation shows page 1 again.
#include <QWidget>
#include <memory>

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
  explicit Frmprn1(sales::StatementSheet sheet, QWidget* parent = nullptr);
  ~Frmprn1() override;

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

  sales::StatementSheet sheet_;
  std::unique_ptr<documents::RowPager> pager_;
  std::unique_ptr<PrnCls> prn_;
  kv::forms::IndexedToolBar* toolbar_ = nullptr;
  kv::print::PreviewControl* preview1_ = nullptr;
  int page_ = 1;
  int target_ = 1;
};
