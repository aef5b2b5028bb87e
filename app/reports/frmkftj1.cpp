#include "app/reports/frmkftj1.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/masterdata/frmxp.h"
#include "app/masterdata/listpickers.h"
#include "app/reports/reportgrid.h"
#include "app/reports/reportprint.h"
#include "app/reports/salesranking.h"
#include "app/reports/statisticswindow.h"
#include "app/shell/loginstate.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

}  // namespace

Frmkftj1::Frmkftj1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmkftj1"));
  setWindowTitle(QStringLiteral("客户销售统计"));
  resize(px(8805), px(6700));

  label1_ = kv::forms::namedLabel(this, QStringLiteral("label1"), QStringLiteral("销售排行榜"));
  QFont title(QStringLiteral("宋体"));
  title.setBold(true);
  title.setPointSize(12);
  label1_->setFont(title);
  label1_->adjustSize();
  label1_->move(px(3300), px(150));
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
  QFont gridFont(QStringLiteral("宋体"));
  gridFont.setPointSize(9);
  frame_->grid()->setFont(gridFont);
  QWidget* panel = frame_->panel();

  const char* const captions[6] = {"开始日期：", "终止日期：", "商品编码：",
                                   "销售方式：", "分类：",     "品牌："};
  for (int i = 0; i < 6; ++i)
    label4_[i] = kv::forms::namedLabel(panel, QStringLiteral("Label4_%1").arg(i),
                                       QString::fromUtf8(captions[i]));
  for (int i = 0; i < 4; ++i) {
    text1_[i] = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text1_%1").arg(i));
    text1_[i]->setMinimumWidth(px(1800));
  }
  for (int i = 0; i < 2; ++i) {
    combo1_[i] = kv::forms::named<QComboBox>(panel, QStringLiteral("Combo1_%1").arg(i));
    combo1_[i]->setEditable(true);
  }
  using kv::db::FilterTag;
  frame_->addFilter(text1_[0], "ddate", FilterTag::DateFrom, label4_[0]);
  frame_->addFilter(text1_[1], "ddate", FilterTag::DateTo, label4_[1]);
  frame_->addFilter(text1_[2], "cinvcode", FilterTag::Exact, label4_[2]);
  frame_->addFilter(text1_[3], "lp", FilterTag::Name, label4_[5]);
  frame_->addFilter(combo1_[0], "xsname", FilterTag::Name, label4_[3]);
  frame_->addFilter(combo1_[1], "pbname", FilterTag::Name, label4_[4]);

  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  auto* options = new QHBoxLayout;
  for (int i = 0; i < reports::kRankingGroupings; ++i) {
    option1_[i] = kv::forms::named<QRadioButton>(panel, QStringLiteral("Option1_%1").arg(i));
    option1_[i]->setText(QString::fromUtf8(reports::rankingGrouping(i).caption));
    options->addWidget(option1_[i]);
  }
  g->addLayout(options, 0, 0, 1, 3);
  const int textCaption[4] = {0, 1, 2, 5};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(label4_[textCaption[i]], 1 + i, 0);
    g->addWidget(text1_[i], 1 + i, 1);
  }
  // The pickers beside the boxes: two dates, the product, the brand.
  const char* const pickerNames[4] = {"Command1", "Command2", "Command3", "Command8"};
  QPushButton* pickers[4];
  for (int i = 0; i < 4; ++i) {
    pickers[i] =
        kv::forms::namedButton(panel, QString::fromLatin1(pickerNames[i]), QStringLiteral(">>"));
    pickers[i]->setFixedWidth(pickers[i]->fontMetrics().horizontalAdvance(QStringLiteral(">>")) +
                              18);
    g->addWidget(pickers[i], 1 + i, 2);
  }
  for (int i = 0; i < 2; ++i) frame_->addDateButton(pickers[i], text1_[i], {}, text1_[i]);
  connect(pickers[2], &QPushButton::clicked, this, [this] {
    if (Frmxp::pickProduct(this)) text1_[2]->setText(ls().selbm);
  });
  connect(pickers[3], &QPushButton::clicked, this, [this] {
    ShowList(masterdata::kBrandListSql, masterdata::kBrandListCaption, {}, this);
    if (!ls().selname.isEmpty()) text1_[3]->setText(ls().selname);
  });
  for (int i = 0; i < 2; ++i) {
    g->addWidget(label4_[3 + i], 5 + i, 0);
    g->addWidget(combo1_[i], 5 + i, 1);
  }
  // The sales-method box is never offered: it stays empty and adds no condition.
  label4_[3]->hide();
  combo1_[0]->hide();
  QPushButton* command4 = kv::forms::namedButton(panel, "Command4", QStringLiteral("&Y 确定"));
  QPushButton* command5 = kv::forms::namedButton(panel, "Command5", QStringLiteral("&N 取消"));
  connect(command4, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command5, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command4);
  buttons->addSpacing(12);
  buttons->addWidget(command5);
  buttons->addStretch(1);
  g->addLayout(buttons, 7, 0, 1, 3);
  g->setColumnStretch(1, 1);
  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(2055), px(1995), std::max(px(4845), hint.width()),
                     std::max(px(4020), hint.height()));

  reports::fillList(combo1_[1], QStringLiteral("select * from pb"), QStringLiteral("pbname"));
  reports::fillList(combo1_[0], QStringLiteral("select * from xshs"), QStringLiteral("xsname"));
  choose(reports::RankByCustomer);
  showEmptyGrid();
  panel->show();
  panel->raise();
}

void Frmkftj1::choose(int grouping) { option1_[grouping]->setChecked(true); }

int Frmkftj1::grouping() const {
  for (int i = 0; i < reports::kRankingGroupings; ++i)
    if (option1_[i]->isChecked()) return i;
  return reports::RankByCustomer;
}

void Frmkftj1::showEmptyGrid() {
  reports::showEmptyGrid(*frame_,
                         "select null as 客户名称, null as 数量, null as 金额, null as \" \", "
                         "null as \"  \", null as \"   \", null as \"    \"",
                         {3000, 1600, 1600});
}

bool Frmkftj1::runQuery() {
  std::optional<kv::db::Conditions> c = frame_->conditions();
  if (!c) return false;
  // The boxes in the order they are read, each with its caption.
  const std::pair<const QLabel*, QString> boxes[6] = {
      {label4_[0], text1_[0]->text()},         {label4_[1], text1_[1]->text()},
      {label4_[2], text1_[2]->text()},         {label4_[5], text1_[3]->text()},
      {label4_[3], combo1_[0]->currentText()}, {label4_[4], combo1_[1]->currentText()}};
  QString criteria;
  for (const auto& [caption, text] : boxes)
    if (!Trim(text).isEmpty()) criteria += QStringLiteral("     ") + caption->text() + Trim(text);
  const int by = grouping();
  const reports::RankingGrouping& g = reports::rankingGrouping(by);
  if (!frame_->showQuery(
          [&] {
            kv::db::Recordset rs = reports::salesRanking(*ls().maindb, by, *c);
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

void Frmkftj1::newQuery() {
  showEmptyGrid();
  frame_->showPanel();
}

void Frmkftj1::print() {
  reports::printReport(*frame_->grid(), *label1_, label7_->pos(), label7_->text(),
                       frame_->grid()->pos());
}
