/*
 * Builds a window that asks for sales criteria in a panel and lists customer totals in a grid. The
 * constructor lays out title, criteria label, print button, grid and panel, and puts an empty
 * result in the grid. The panel's confirm button leads to runQuery, which turns the boxes into
 * conditions, has the query frame open the statistics and then fills the criteria label. print
 * reads the same grid and label, so the criteria on paper are those of the last query that
 * succeeded.
 */
#include "app/reports/frmkftj.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/reports/customerstats.h"
#include "app/reports/reportcontrols.h"
#include "app/reports/reportgrid.h"
#include "app/reports/reportprint.h"
#include "app/reports/statisticswindow.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/proportions.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const QList<int> kWidths = {3000, 900, 1100, 3000, 800, 1000, 1200};

}  // namespace

Frmkftj::Frmkftj(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmkftj"));
  setWindowTitle(QStringLiteral("客户销售统计"));
  resize(px(8745), px(6700));

  label1_ = reports::reportTitle(this, QStringLiteral("label1"), QStringLiteral("客户销售统计"),
                                 3300, 150);
  label7_ = kv::forms::namedLabel(this, QStringLiteral("Label7"), QString());
  label7_->setGeometry(px(180), px(720), px(8400), px(280));
  label7_->hide();
  QPushButton* print = kv::forms::namedButton(this, "Command6", QStringLiteral("&P 打印"));
  print->setGeometry(px(7300), px(300), px(1200), px(360));
  connect(print, &QPushButton::clicked, this, &Frmkftj::print);

  frame_ = new kv::forms::QueryFrame(this, "Picture2", true);
  frame_->grid()->setGeometry(px(120), px(1020), px(8505), px(5505));
  reports::useReportFont(*frame_);
  QWidget* panel = frame_->panel();
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  filters_ =
      reports::buildCustomerSalesFilter(*frame_, g, 0, this, QStringLiteral("Label4"), false);
  connect(filters_.confirm, &QPushButton::clicked, this, [this] { runQuery(); });
  // The panel gets the larger of its designed size and the size its layout asks for, so boxes and
  // captions still fit when the font needs more room than 4455 by 3735 twips.
  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(1980), px(1800), std::max(px(4455), hint.width()),
                     std::max(px(3735), hint.height()));

  // The empty grid: its captions over one empty row (the 单价 column comes only with it).
  frame_->showResult(ls().maindb->openRecordset(QStringLiteral(
                         "select null as 客户名称, null as 销售方式, null as 商品编码, "
                         "null as 商品名称, null as 数量, null as 单价, null as 金额")),
                     kWidths);
  panel->show();
  // Comes last because it takes the controls' present places as the proportions to keep; a control
  // added after it would not be recorded.
  new kv::forms::Proportions(this);
}

bool Frmkftj::runQuery() {
  std::optional<kv::db::Conditions> c = frame_->conditions();
  if (!c) return false;
  // Taken with the conditions but shown after the query has succeeded, so a failure leaves the
  // label as it was.
  const QString criteria = filters_.criteriaLine();
  if (!frame_->showQuery(
          [&] {
            // The first rows now, the others as the grid is scrolled and while the window waits.
            kv::db::Recordset rs =
                reports::openCustomerStatistics(*ls().maindb, *c, reports::kFirstRows);
            // Columns count from 0 and the result lacks the empty grid's 单价, so the quantity is
            // column 4 and the amount column 5.
            frame_->setTotals({4, 5});  // once the rows are read: a refused query changes nothing
            return rs;
          },
          kWidths, QStringLiteral("错误信息")))
    return false;
  label7_->setText(criteria);
  label7_->show();
  return true;
}

void Frmkftj::print() {
  reports::printReport(*frame_->grid(), *label1_, label7_->pos(), label7_->text(),
                       frame_->grid()->pos());
}
