#include "app/reports/frmxstj.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

struct GroupingQuery {
  const char* caption;
  kv::db::FixedSql select;
  kv::db::FixedSql tail;
  int width0, width1;
  QList<int> summed;
};

const GroupingQuery& groupingQuery(int grouping) {
  static const GroupingQuery queries[5] = {
      {"按商品",
       "select cinvcode as 商品编码,xpname as 商品名称,sum(sl1) as 数量,sum(ja) as 金额 ,"
       "sum(cb) as 成本,sum(lu) as 利润 from vxsdk ",
       " group by cinvcode,xpname order by xpname ",
       1400,
       4400,
       {2, 3, 4, 5}},
      {"按分类",
       "select pbname as 商品分类,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by pbname order by pbname ",
       2400,
       1600,
       {1, 2, 3, 4}},
      {"按客户",
       "select kfname as 客户名称,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by kfname order by kfname ",
       4400,
       1600,
       {1, 2, 3, 4}},
      {"按销售方式",
       "select xsname as 销售方式,sum(sl1) as 数量,sum(ja) as 金额 ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by xsname order by xsname ",
       2400,
       1600,
       {1, 2, 3, 4}},
      {"按品牌",
       "select lp as 品牌,sum(sl1) as 数量,sum(ja) as 金额  ,sum(cb) as 成本,"
       "sum(lu) as 利润 from vxsdk ",
       " group by lp order by lp ",
       2400,
       1600,
       {1, 2, 3, 4}},
  };
  return queries[grouping];
}

// Each item is the field's text without its outer blanks, in the statement's order.
void fillList(QComboBox* box, const QString& sql, const QString& field) {
  kv::db::Recordset rs = ls().maindb->openRecordset(sql);
  const int col = rs.fieldIndex(field);
  for (; !rs.eof(); rs.moveNext()) box->addItem(Trim(rs.text(col)));
  box->setCurrentIndex(-1);
}

}  // namespace

Frmxstj::Frmxstj(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmxstj"));
  setWindowTitle(QStringLiteral("商品销售统计"));

  auto* toolbar = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  toolbar->addStandardButtons({{"打印"},
                               {"预览"},
                               {"增加"},
                               {"修改"},
                               {"删除"},
                               {"保存"},
                               {"放弃"},
                               {"首张"},
                               {"上张"},
                               {"下张"},
                               {"末张"},
                               {"帮助"},
                               {"退出"},
                               {"分录"},
                               {"审核"},
                               {"查询"}});
  connect(toolbar, &kv::forms::IndexedToolBar::buttonClick, this, [this](int index) {
    if (index == 1) print();
    if (index == 13) close();
    if (index == 16) frame_->showPanel();
  });
  toolbar->setGeometry(0, 0, px(10500), toolbar->sizeHint().height());

  label1_ = kv::forms::namedLabel(this, QStringLiteral("Label1"), QStringLiteral("商品销售统计"));
  QFont title(QStringLiteral("宋体"));
  title.setBold(true);
  title.setPointSizeF(14.25);
  label1_->setFont(title);

  auto* picture3 = kv::forms::named<QWidget>(this, QStringLiteral("Picture3"));
  picture3->setGeometry(px(150), px(960), px(10200), px(900));
  const QPoint headerAt[6] = {{0, 0}, {3540, 60}, {6660, 30}, {60, 570}, {3570, 540}, {6780, 540}};
  for (int i = 0; i < 6; ++i) {
    QLabel* l =
        kv::forms::namedLabel(picture3, QStringLiteral("Label4_%1").arg(i), QStringLiteral(" "));
    l->setGeometry(px(headerAt[i].x()), px(headerAt[i].y()), px(3400), px(300));
    label4_ << l;
  }

  frame_ = new kv::forms::QueryFrame(this, "Picture1", true);
  frame_->grid()->setGeometry(px(150), px(1900), px(10200), px(5600));
  QWidget* panel = frame_->panel();

  const char* const textCaptions[4] = {"起始时间：", "终止时间：", "商品编号：", "品牌："};
  const char* const comboCaptions[3] = {"分类：", "销售方式：", " 客户："};
  QLabel* label2[4];
  QLabel* label3[3];
  for (int i = 0; i < 4; ++i) {
    label2[i] = kv::forms::namedLabel(panel, QStringLiteral("Label2_%1").arg(i),
                                      QString::fromUtf8(textCaptions[i]));
    text1_[i] = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text1_%1").arg(i));
    text1_[i]->setMinimumWidth(px(1800));
  }
  for (int i = 0; i < 3; ++i) {
    label3[i] = kv::forms::namedLabel(panel, QStringLiteral("Label3_%1").arg(i),
                                      QString::fromUtf8(comboCaptions[i]));
    combo1_[i] = kv::forms::named<QComboBox>(panel, QStringLiteral("Combo1_%1").arg(i));
    combo1_[i]->setEditable(true);
    combo1_[i]->setMinimumWidth(px(1800));
  }
  using kv::db::FilterTag;
  frame_->addFilter(text1_[0], "ddate", FilterTag::DateFrom, label2[0]);
  frame_->addFilter(text1_[1], "ddate", FilterTag::DateTo, label2[1]);
  frame_->addFilter(text1_[2], "cinvcode", FilterTag::Exact, label2[2]);
  frame_->addFilter(text1_[3], "lp", FilterTag::Exact, label2[3]);
  frame_->addFilter(combo1_[0], "pbname", FilterTag::Exact, label3[0]);
  frame_->addFilter(combo1_[1], "xsname", FilterTag::Exact, label3[1]);
  frame_->addFilter(combo1_[2], "kfname", FilterTag::Exact, label3[2]);
  frame_->setEchoLabels(label4_);

  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  auto* options = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    option1_[i] = kv::forms::named<QRadioButton>(panel, QStringLiteral("Option1_%1").arg(i));
    option1_[i]->setText(QString::fromUtf8(groupingQuery(i).caption));
    connect(option1_[i], &QRadioButton::clicked, this, [this, i] { choose(i); });
    options->addWidget(option1_[i]);
  }
  g->addLayout(options, 0, 0, 1, 4);
  for (int i = 0; i < 2; ++i) {
    QPushButton* b =
        kv::forms::namedButton(panel, QStringLiteral("Command3_%1").arg(i), QStringLiteral(">>"));
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 18);
    frame_->addDateButton(b, text1_[i], {}, text1_[i]);
    g->addWidget(label2[i], 1 + i, 0);
    g->addWidget(text1_[i], 1 + i, 1);
    g->addWidget(b, 1 + i, 2);
  }
  for (int i = 2; i < 4; ++i) {
    g->addWidget(label2[i], 1 + i, 0);
    g->addWidget(text1_[i], 1 + i, 1);
  }
  for (int i = 0; i < 3; ++i) {
    g->addWidget(label3[i], 5 + i, 0);
    g->addWidget(combo1_[i], 5 + i, 1);
  }
  // The sales-method box is never offered: it stays empty and adds no condition.
  label3[1]->hide();
  combo1_[1]->hide();

  QPushButton* command1 = kv::forms::namedButton(panel, "Command1", QStringLiteral("&Y 确定"));
  QPushButton* command2 = kv::forms::namedButton(panel, "Command2", QStringLiteral("&N 取消"));
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command2, &QPushButton::clicked, panel, &QWidget::hide);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addSpacing(12);
  buttons->addWidget(command2);
  buttons->addStretch(1);
  g->addLayout(buttons, 8, 0, 1, 4);
  g->setColumnStretch(1, 1);

  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(2400), px(1500), std::max(px(5400), hint.width()), hint.height());

  resize(px(10500), px(7700));
  label1_->setGeometry(px(4020), px(615), px(5000), px(360));
  choose(ByProduct);
  loadLists();
}

void Frmxstj::loadLists() {
  fillList(combo1_[0], QStringLiteral("select * from pb"), QStringLiteral("pbname"));
  fillList(combo1_[2], QStringLiteral("select * from kf order by kfname"),
           QStringLiteral("kfname"));
  fillList(combo1_[1], QStringLiteral("select * from xshs"), QStringLiteral("xsname"));
}

void Frmxstj::choose(int grouping) {
  grouping_ = grouping;
  option1_[grouping]->setChecked(true);
  label1_->setText(QStringLiteral("商品销售统计（%1）")
                       .arg(Trim(QString::fromUtf8(groupingQuery(grouping).caption))));
}

bool Frmxstj::runQuery() {
  const GroupingQuery& q = groupingQuery(grouping_);
  std::optional<kv::db::Conditions> c = frame_->conditions();
  if (!c) return false;
  frame_->setTotals(q.summed);
  return frame_->showQuery(
      [&] { return ls().maindb->openRecordset(c->statement(q.select, q.tail), c->params()); },
      {q.width0, q.width1}, QStringLiteral("错误信息"));
}

void Frmxstj::print() {
  const auto twips = [](int pixels) -> double {
    return kv::forms::GridBase::pixelsToTwips(pixels);
  };
  const auto line = [this](int first) {
    return QStringList{label4_[first]->text(), label4_[first + 1]->text(),
                       label4_[first + 2]->text()}
        .join(QStringLiteral("        "));
  };
  kv::print::GridPageLayout layout;
  layout.fontName = label1_->font().family();
  const QPoint strip = label4_[0]->parentWidget()->pos();
  layout.texts = {
      {twips(label1_->x()), twips(label1_->y()), label1_->text(), label1_->font().pointSizeF()},
      {twips(strip.x() + label4_[0]->x()), twips(strip.y() + label4_[0]->y()), line(0), 0},
      {twips(strip.x() + label4_[3]->x()), twips(strip.y() + label4_[3]->y()), line(3), 0}};
  layout.gridAt = QPointF(twips(frame_->grid()->x()), twips(frame_->grid()->y()));
  layout.jobName = label1_->text();
  kv::print::PrintGridPages(*frame_->grid(), layout);
}
