#include "app/stockdocs/frmjhd3lq.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/shell/loginstate.h"
#include "app/stockdocs/frmjhd3.h"
#include "app/stockdocs/transferquery.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

using kv::forms::named;
using kv::forms::namedButton;
using kv::forms::namedLabel;
using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

// The result grid holds its two columns (1400 and 3400 twips) side by side; the filter panel
// stays in its middle.
constexpr int kGridWidth = 5400;
constexpr int kPanelWidth = 3945;

}  // namespace

Frmjhd3lq::Frmjhd3lq(Frmjhd3* target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("Frmjhd3lq"));
  setWindowTitle(QStringLiteral("进货单查询"));

  QLabel* label1 = namedLabel(this, QStringLiteral("Label1"), QStringLiteral("进货单查询"));
  QFont title = label1->font();
  title.setPointSize(14);
  title.setBold(true);
  label1->setFont(title);
  label1->setAlignment(Qt::AlignCenter);
  label1->setGeometry(px(210), px(120), px(kGridWidth), px(500));

  frame_ = new kv::forms::QueryFrame(this, "Picture1");
  frame_->grid()->setGeometry(px(210), px(690), px(kGridWidth), px(5925));
  connect(frame_, &kv::forms::QueryFrame::picked, this, &Frmjhd3lq::pick);
  QWidget* picture1 = frame_->panel();
  picture1->setGeometry(px(210 + (kGridWidth - kPanelWidth) / 2), px(1830), px(kPanelWidth),
                        px(3000));

  QLabel* label2 = namedLabel(picture1, QStringLiteral("Label2"), QStringLiteral("起始日期："));
  QLabel* label3 = namedLabel(picture1, QStringLiteral("Label3"), QStringLiteral("结束日期："));
  QLabel* label5 = namedLabel(picture1, QStringLiteral("Label5"), QStringLiteral("调拔单号:"));
  text1_ = named<QLineEdit>(picture1, QStringLiteral("Text1"));
  text2_ = named<QLineEdit>(picture1, QStringLiteral("Text2"));
  text3_ = named<QLineEdit>(picture1, QStringLiteral("Text3"));
  QPushButton* command3 = namedButton(picture1, QStringLiteral("Command3"), QStringLiteral(">>"));
  QPushButton* command4 = namedButton(picture1, QStringLiteral("Command4"), QStringLiteral(">>"));
  for (QPushButton* b : {command3, command4})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
  QPushButton* command1 =
      namedButton(picture1, QStringLiteral("Command1"), QStringLiteral("&Y 确定"));
  QPushButton* command2 =
      namedButton(picture1, QStringLiteral("Command2"), QStringLiteral("&C  取消"));
  frame_->addDateButton(command3, text1_);
  frame_->addDateButton(command4, text2_);
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  // 取消 has no action of its own.
  kv::forms::installEnterMovesOn({text1_, text2_, text3_});

  auto* g = new QGridLayout(picture1);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  g->addWidget(label2, 0, 0);
  g->addWidget(text1_, 0, 1);
  g->addWidget(command3, 0, 2);
  g->addWidget(label3, 1, 0);
  g->addWidget(text2_, 1, 1);
  g->addWidget(command4, 1, 2);
  g->addWidget(label5, 2, 0);
  g->addWidget(text3_, 2, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  buttons->addStretch(1);
  g->addLayout(buttons, 3, 0, 1, 3);
  g->setColumnStretch(1, 1);

  setFixedSize(px(210 + kGridWidth + 210), px(690 + 5925 + 210));
}

bool Frmjhd3lq::runQuery() {
  stockdocs::TransferCriteria criteria;
  if (!frame_->readDate(text1_, criteria.from) || !frame_->readDate(text2_, criteria.to))
    return false;
  criteria.number = text3_->text();
  return frame_->showQuery([&] { return stockdocs::openTransferQuery(*ls().maindb, criteria); },
                           stockdocs::transferQueryWidths(), kv::forms::kSystemTitle);
}

void Frmjhd3lq::pick() {
  if (!frame_->hasRows() || !target_) return;
  kv::forms::DbGrid* grid = frame_->grid();
  const QString number = Trim(grid->textMatrix(grid->row(), 1));
  if (number.isEmpty()) return;
  try {
    target_->handOver(target_->store().openHeaderByNumber(number));
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return;
  }
  accept();
}
