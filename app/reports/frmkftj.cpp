#include "app/reports/frmkftj.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/reports/reportcontrols.h"
#include "app/reports/reportgrid.h"
#include "app/reports/reportpickers.h"
#include "app/reports/statisticswindow.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/proportions.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const kv::db::FixedSql kSelect =
    "select kfname as 客户名称,xsname  as 销售方式, cinvcode as 商品编码,xpname as 商品名称,"
    "sum(sl1) as 数量,sum(ja) as 金额 from vxsdk ";
const kv::db::FixedSql kGroupAndOrder =
    " group by kfname,xsname,cinvcode,xpname order by kfname COLLATE GBK,cinvcode ";
const QList<int> kWidths = {3000, 900, 1100, 3000, 800, 1000, 1200};

}  // namespace

Frmkftj::Frmkftj(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmkftj"));
  setWindowTitle(QStringLiteral("客户销售统计"));
  resize(px(8745), px(6700));

  label1_ = kv::forms::namedLabel(this, QStringLiteral("label1"), QStringLiteral("客户销售统计"));
  QFont title(QStringLiteral("宋体"));
  title.setBold(true);
  title.setPointSize(12);
  label1_->setFont(title);
  label1_->setGeometry(px(3300), px(150), px(2600), px(400));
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

  const char* const captions[5] = {"开始日期：", "终止日期：", "商品编码：", "销售方式：",
                                   "分类："};
  for (int i = 0; i < 5; ++i)
    label4_[i] = kv::forms::namedLabel(panel, QStringLiteral("Label4_%1").arg(i),
                                       QString::fromUtf8(captions[i]));
  for (int i = 0; i < 3; ++i)
    text1_[i] = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text1_%1").arg(i));
  for (int i = 0; i < 2; ++i) {
    combo1_[i] = kv::forms::named<QComboBox>(panel, QStringLiteral("Combo1_%1").arg(i));
    combo1_[i]->setEditable(true);
  }
  using kv::db::FilterTag;
  frame_->addFilter(text1_[0], "ddate", FilterTag::DateFrom, label4_[0]);
  frame_->addFilter(text1_[1], "ddate", FilterTag::DateTo, label4_[1]);
  frame_->addFilter(text1_[2], "cinvcode", FilterTag::Exact, label4_[2]);
  frame_->addFilter(combo1_[0], "xsname", FilterTag::Name, label4_[3]);
  frame_->addFilter(combo1_[1], "pbname", FilterTag::Name, label4_[4]);

  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  for (int i = 0; i < 3; ++i) {
    g->addWidget(label4_[i], i, 0);
    g->addWidget(text1_[i], i, 1);
  }
  for (int i = 0; i < 2; ++i) {
    QPushButton* b = reports::pickerButton(panel, QStringLiteral("Command%1").arg(i + 1));
    frame_->addDateButton(b, text1_[i], {}, text1_[i]);
    g->addWidget(b, i, 2);
  }
  QPushButton* command3 = reports::pickerButton(panel, QStringLiteral("Command3"));
  connect(command3, &QPushButton::clicked, this,
          [this] { reports::pickProductInto(text1_[2], this); });
  g->addWidget(command3, 2, 2);
  for (int i = 0; i < 2; ++i) {
    g->addWidget(label4_[3 + i], 3 + i, 0);
    g->addWidget(combo1_[i], 3 + i, 1);
  }
  // The sales-method box is never offered: it stays empty and adds no condition.
  label4_[3]->hide();
  combo1_[0]->hide();
  QPushButton* command4 = kv::forms::namedButton(panel, "Command4", QStringLiteral("&Y 确定"));
  QPushButton* command5 = kv::forms::namedButton(panel, "Command5", QStringLiteral("&N 取消"));
  connect(command4, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command5, &QPushButton::clicked, this, &QWidget::close);
  g->addLayout(reports::centredPair(command4, command5), 5, 0, 1, 3);
  g->setColumnStretch(1, 1);
  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(1980), px(1800), std::max(px(4455), hint.width()),
                     std::max(px(3735), hint.height()));

  reports::fillList(combo1_[1], QStringLiteral("select * from pb"), QStringLiteral("pbname"));
  reports::fillList(combo1_[0], QStringLiteral("select * from xshs"), QStringLiteral("xsname"));
  // The empty grid: its captions over one empty row (the 单价 column comes only with it).
  frame_->showResult(ls().maindb->openRecordset(QStringLiteral(
                         "select null as 客户名称, null as 销售方式, null as 商品编码, "
                         "null as 商品名称, null as 数量, null as 单价, null as 金额")),
                     kWidths);
  panel->show();
  new kv::forms::Proportions(this);
}

bool Frmkftj::runQuery() {
  std::optional<kv::db::Conditions> c = frame_->conditions();
  if (!c) return false;
  QString criteria;
  const QWidget* boxes[5] = {text1_[0], text1_[1], text1_[2], combo1_[0], combo1_[1]};
  for (int i = 0; i < 5; ++i) {
    const QString text = i < 3 ? static_cast<const QLineEdit*>(boxes[i])->text()
                               : static_cast<const QComboBox*>(boxes[i])->currentText();
    if (!Trim(text).isEmpty())
      criteria += QStringLiteral("     ") + label4_[i]->text() + Trim(text);
  }
  if (!frame_->showQuery(
          [&] {
            kv::db::Recordset rs =
                ls().maindb->openRecordset(c->statement(kSelect, kGroupAndOrder), c->params());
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
  const auto twips = [](int pixels) -> double {
    return kv::forms::GridBase::pixelsToTwips(pixels);
  };
  kv::print::GridPageLayout layout;
  layout.fontName = label1_->font().family();
  layout.texts = {
      {twips(label1_->x()), twips(label1_->y()), label1_->text(), label1_->font().pointSizeF()},
      {twips(label7_->x()), twips(label7_->y()), label7_->text(), 0}};
  layout.gridAt = QPointF(twips(frame_->grid()->x()), twips(frame_->grid()->y()));
  layout.jobName = label1_->text();
  kv::print::PrintGridPages(*frame_->grid(), layout);
}
