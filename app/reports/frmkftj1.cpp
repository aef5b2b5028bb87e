/*
 * Ranks sales by one of several groupings chosen with option buttons and shows the result in a
 * grid with totals. The button index is also the index into reports::rankingGroupings(), which
 * supplies the caption, the summed columns and the widths. runQuery combines that entry with the
 * conditions from the filter boxes and fills the criteria label after success. newQuery empties
 * the grid and brings the panel back, so the window can be queried repeatedly, and print works
 * from whatever grid and label hold at that moment.
 */
#include "app/reports/frmkftj1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/reports/reportgrid.h"
#include "app/reports/reportprint.h"
#include "app/reports/salesranking.h"
#include "app/shell/loginstate.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

}  // namespace

Frmkftj1::Frmkftj1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmkftj1"));
  setWindowTitle(QStringLiteral("客户销售统计"));
  resize(px(8805), px(6700));

  label1_ =
      reports::reportTitle(this, QStringLiteral("label1"), QStringLiteral("销售排行榜"), 3300, 150);
  label7_ = kv::forms::namedLabel(this, QStringLiteral("Label7"), QString());
  label7_->setGeometry(px(150), px(720), px(8500), px(280));
  label7_->hide();
  QPushButton* command7 = kv::forms::namedButton(this, "Command7", QStringLiteral("销售统计"));
  command7->setGeometry(px(5800), px(240), px(1300), px(400));
  connect(command7, &QPushButton::clicked, this, &Frmkftj1::newQuery);
  QPushButton* command6 = kv::forms::namedButton(this, "Command6", QStringLiteral("&P 打印"));
  command6->setGeometry(px(7250), px(240), px(1300), px(400));
  connect(command6, &QPushButton::clicked, this, &Frmkftj1::print);

  frame_ = new kv::forms::QueryFrame(this, "Picture2", true);
  frame_->grid()->setGeometry(px(150), px(1020), px(8505), px(5505));
  reports::useReportFont(*frame_);
  QWidget* panel = frame_->panel();

  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  auto* options = new QHBoxLayout;
  // Button i stands for grouping i, and option1_ has room for 4, so kRankingGroupings must not
  // grow beyond that without enlarging the array.
  for (int i = 0; i < reports::kRankingGroupings; ++i) {
    option1_[i] = kv::forms::named<QRadioButton>(panel, QStringLiteral("Option1_%1").arg(i));
    option1_[i]->setText(
        QString::fromUtf8(reports::rankingGroupings()[static_cast<size_t>(i)].caption));
    options->addWidget(option1_[i]);
  }
  g->addLayout(options, 0, 0, 1, 3);
  // The filter boxes start at layout row 1 because the option buttons take row 0.
  filters_ = reports::buildCustomerSalesFilter(*frame_, g, 1, this, QStringLiteral("Label4"), true);
  connect(filters_.confirm, &QPushButton::clicked, this, [this] { runQuery(); });
  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(2055), px(1995), std::max(px(4845), hint.width()),
                     std::max(px(4020), hint.height()));

  // One option is set before the panel is shown, so a query confirmed at once already has a
  // grouping.
  choose(reports::RankByCustomer);
  showEmptyGrid();
  panel->show();
  panel->raise();
}

// The index is not checked, so it must lie between 0 and kRankingGroupings - 1. Radio buttons
// under one parent exclude each other, so setting this one clears the one set before.
void Frmkftj1::choose(int grouping) { option1_[grouping]->setChecked(true); }

int Frmkftj1::grouping() const {
  for (int i = 0; i < reports::kRankingGroupings; ++i)
    if (option1_[i]->isChecked()) return i;
  // With no button set the customer grouping serves, so the result can always index the table of
  // groupings.
  return reports::RankByCustomer;
}

// Seven columns are selected but three carry captions; the other four are named with one to four
// spaces, which look blank yet keep the column names distinct.
void Frmkftj1::showEmptyGrid() {
  reports::showEmptyGrid(*frame_,
                         "select null as 客户名称, null as 数量, null as 金额, null as \" \", "
                         "null as \"  \", null as \"   \", null as \"    \"",
                         {3000, 1600, 1600});
}

bool Frmkftj1::runQuery() {
  std::optional<kv::db::Conditions> c = frame_->conditions();
  if (!c) return false;
  const QString criteria = filters_.criteriaLine();
  // The entry for the chosen option decides the query, the summed columns and the widths together,
  // so the three cannot come from different groupings.
  const reports::StatisticsGrouping& g =
      reports::rankingGroupings()[static_cast<size_t>(grouping())];
  if (!frame_->showQuery(
          [&] {
            // The query is opened before the frame's columns and totals are changed: if it throws,
            // the settings that belong to the rows still shown are not touched.
            kv::db::Recordset rs = reports::openStatistics(*ls().maindb, g, *c);
            reports::plainColumns(*frame_);
            frame_->setTotals(g.summed);
            return rs;
          },
          g.widths, QStringLiteral("错误信息")))
    return false;
  label7_->setText(criteria);
  label7_->show();
  return true;
}

// The grid is emptied before the panel returns, so no rows of the former query stand behind the
// new choice. The grouping option is left as it was.
void Frmkftj1::newQuery() {
  showEmptyGrid();
  frame_->showPanel();
}

void Frmkftj1::print() {
  reports::printReport(*frame_->grid(), *label1_, label7_->pos(), label7_->text(),
                       frame_->grid()->pos());
}
