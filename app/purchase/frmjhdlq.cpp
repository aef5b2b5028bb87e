#include "app/purchase/frmjhdlq.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/masterdata/masterlists.h"
#include "app/purchase/frmjhd.h"
#include "app/purchase/receiptquery.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/forms/windowregistry.h"
#include "platform/text/vb.h"

using kv::forms::named;
using kv::forms::namedButton;
using kv::forms::namedLabel;
using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

// The result grid holds its four columns (1400, 3400, 1600 and 1100 twips for the amount)
// side by side; the filter panel stays in its middle.
constexpr int kGridWidth = 7900;
constexpr int kWiden = (kGridWidth - 6315) / 2;

}  // namespace

Frmjhdlq::Frmjhdlq(Frmjhd* target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("Frmjhdlq"));
  setWindowTitle(QStringLiteral("进货单查询"));

  QLabel* label1 = namedLabel(this, QStringLiteral("Label1"), QStringLiteral("进货单查询"));
  QFont title = label1->font();
  title.setPointSize(14);
  title.setBold(true);
  label1->setFont(title);
  label1->setAlignment(Qt::AlignCenter);
  label1->setGeometry(px(210), px(120), px(kGridWidth), px(500));

  // The filter panel lies over the middle of the grid until the query has run.
  frame_ = new kv::forms::QueryFrame(this, "Picture1");
  kv::forms::DbGrid* grid = frame_->grid();
  grid->setGeometry(px(210), px(690), px(kGridWidth), px(5925));
  grid->setColFormat(3, kv::forms::DbGrid::ColFormat::Amount);  // 金额
  connect(frame_, &kv::forms::QueryFrame::picked, this, &Frmjhdlq::pick);
  picture1_ = frame_->panel();
  picture1_->setGeometry(px(1440 + kWiden), px(1830), px(3945), px(3525));

  QLabel* label2 = namedLabel(picture1_, QStringLiteral("Label2"), QStringLiteral("起始日期："));
  QLabel* label3 = namedLabel(picture1_, QStringLiteral("Label3"), QStringLiteral("结束日期："));
  QLabel* label4 = namedLabel(picture1_, QStringLiteral("Label4"), QStringLiteral("供应商"));
  QLabel* label5 = namedLabel(picture1_, QStringLiteral("Label5"), QStringLiteral("进货单号:"));
  text1_ = named<QLineEdit>(picture1_, QStringLiteral("Text1"));
  text2_ = named<QLineEdit>(picture1_, QStringLiteral("Text2"));
  text3_ = named<QLineEdit>(picture1_, QStringLiteral("Text3"));
  combo1_ = named<kv::forms::CodeNameCombo>(picture1_, QStringLiteral("Combo1"));
  QPushButton* command3 = namedButton(picture1_, QStringLiteral("Command3"), QStringLiteral(">>"));
  QPushButton* command4 = namedButton(picture1_, QStringLiteral("Command4"), QStringLiteral(">>"));
  for (QPushButton* b : {command3, command4})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
  QPushButton* command1 =
      namedButton(picture1_, QStringLiteral("Command1"), QStringLiteral("&Y 确定"));
  QPushButton* command2 =
      namedButton(picture1_, QStringLiteral("Command2"), QStringLiteral("&C  取消"));
  frame_->addDateButton(command3, text1_);
  frame_->addDateButton(command4, text2_);
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  // 取消 has no action of its own.
  kv::forms::installEnterMovesOn({text1_, text2_, combo1_, text3_});

  auto* g = new QGridLayout(picture1_);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  g->addWidget(label2, 0, 0);
  g->addWidget(text1_, 0, 1);
  g->addWidget(command3, 0, 2);
  g->addWidget(label3, 1, 0);
  g->addWidget(text2_, 1, 1);
  g->addWidget(command4, 1, 2);
  g->addWidget(label4, 2, 0);
  g->addWidget(combo1_, 2, 1, 1, 2);
  g->addWidget(label5, 3, 0);
  g->addWidget(text3_, 3, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  buttons->addStretch(1);
  g->addLayout(buttons, 4, 0, 1, 3);
  g->setColumnStretch(1, 1);

  setFixedSize(px(210 + kGridWidth + 210), px(690 + 5925 + 210));

  combo1_->addEntries(masterdata::supplierList(*ls().maindb));
  combo1_->clearChoice();
}

QStringList Frmjhdlq::supplierCodes() const { return combo1_->codes(); }

bool Frmjhdlq::runQuery() {
  purchase::ReceiptCriteria criteria;
  if (!frame_->readDate(text1_, criteria.from) || !frame_->readDate(text2_, criteria.to))
    return false;
  const QString supplier = Trim(combo1_->currentText());
  if (!supplier.isEmpty()) {
    bool found = false;
    const QString code = combo1_->chosenCode(&found);
    if (found)
      criteria.supplierCode = code;
    else
      criteria.supplierName = supplier;  // not in the list: looked for by its name
  }
  criteria.number = text3_->text();
  return frame_->showQuery([&] { return purchase::openReceiptQuery(*ls().maindb, criteria); },
                           purchase::receiptQueryWidths(), kv::forms::kSystemTitle);
}

void Frmjhdlq::pick() {
  if (!frame_->hasRows()) return;
  kv::forms::DbGrid* grid = frame_->grid();
  const QString number = Trim(grid->textMatrix(grid->row(), 2));
  if (number.isEmpty()) return;
  Frmjhd* target = target_;
  if (!target) target = &kv::forms::defaultInstance<Frmjhd>();
  try {
    target->handOver(target->store().openHeaderByNumber(number));
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return;
  }
  accept();
}
