/*
 * Finds saved quotations and hands one to the quotation window. The filter panel lies over the
 * result grid at first; runQuery reads its boxes, fills the grid and hides the panel, and from
 * then on a double click or Enter can pick a row. pick loads the chosen number from the store,
 * gives the quotation to the target's showQuotation and accepts the dialog. The target must
 * outlive the dialog, which keeps a plain pointer to it.
 */
#include "app/sales/frmbjlq.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/sales/customerpicker.h"
#include "app/sales/frmbj.h"
#include "app/sales/pickerrowspanel.h"
#include "app/sales/quotation.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/dberror.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/proportions.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

}  // namespace

Frmbjlq::Frmbjlq(Frmbj* target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("Frmbjlq"));
  setWindowTitle(QStringLiteral("报价单查询"));

  QLabel* label1 =
      kv::forms::namedLabel(this, QStringLiteral("Label1"), QStringLiteral("报价单查询"));
  kv::forms::makeTitle(label1, 16);
  label1->setGeometry(px(240), px(120), px(7200), px(500));

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setCols(4);
  grid_->setRows(2);
  grid_->setFixedRows(1);
  const QStringList heads = {QStringLiteral("客户名称"), QStringLiteral("报价日期"),
                             QStringLiteral("金额"), QStringLiteral("单号")};
  const int widths[] = {3200, 1400, 1200, 1200};
  for (int c = 0; c < 4; ++c) {
    grid_->setTextMatrix(0, c, heads[c]);
    grid_->setColWidth(c, widths[c]);
  }
  grid_->setGeometry(px(240), px(720), px(7200), px(5400));
  grid_->installEventFilter(this);
  connect(grid_, &kv::forms::FlexGrid::dblClick, this, [this] { pick(); });

  // Made after the grid, so that Qt stacks it above. The helper object ends with the constructor;
  // its frame stays on as picture1_, whose visibility also tells pick whether a query has run.
  sales::PickerRowsPanel panel(this, QStringLiteral("Picture1"), 1080, 1320, 5520, 3360);
  picture1_ = panel.frame();
  const char* labels[][2] = {
      {"Label2", "客户："}, {"Label3", "起始日期："}, {"Label4", "终止日期："}};
  QPushButton* pickers[3];
  QLineEdit** const boxes[] = {&customerBox_, &fromBox_, &toBox_};
  // The steps give Text1 to Text3 and Command3 to Command5, since Command1 and Command2 are the
  // panel's own two buttons.
  for (int i = 0; i < 3; ++i)
    *boxes[i] =
        panel.addRow(QString::fromLatin1(labels[i][0]), QString::fromUtf8(labels[i][1]),
                     QStringLiteral("Text%1").arg(i + 1), QStringLiteral("Command%1").arg(i + 3),
                     QStringLiteral(">>"), &pickers[i]);
  QPushButton* command1 =
      kv::forms::namedButton(picture1_, QStringLiteral("Command1"), QStringLiteral("确定"));
  QPushButton* command2 =
      kv::forms::namedButton(picture1_, QStringLiteral("Command2"), QStringLiteral(" 取消"));
  panel.addButtons(command1, command2);
  kv::forms::installEnterMovesOn({customerBox_, fromBox_, toBox_});

  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command2, &QPushButton::clicked, this, &QDialog::reject);
  connect(pickers[0], &QPushButton::clicked, this,
          [this] { sales::pickCustomerInto(customerBox_, this); });
  kv::forms::connectDateButton(pickers[1], fromBox_, kv::forms::choiceOnly());
  kv::forms::connectDateButton(pickers[2], toBox_, kv::forms::choiceOnly());
  resize(px(240 + 7200 + 240), px(720 + 5400 + 240));
  proportions_ = new kv::forms::Proportions(this);
}

void Frmbjlq::ai() { proportions_->ai(); }

bool Frmbjlq::eventFilter(QObject* watched, QEvent* e) {
  if (watched == grid_ && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      pick();
      // Taking the key here keeps it from reaching the dialog, where Qt would press the default
      // button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

bool Frmbjlq::runQuery() {
  sales::QuotationCriteria criteria;
  criteria.customer = customerBox_->text();
  std::vector<QStringList> rows;
  // The checks run in this order and stop at the first failure; the grid and the panel are then
  // unchanged.
  if (!kv::forms::readDateBox(fromBox_, criteria.from) ||
      !kv::forms::readDateBox(toBox_, criteria.to) ||
      !kv::forms::runShowingDbError([&] { rows = sales::findQuotations(*ls().maindb, criteria); }))
    return false;
  // A blank row follows the results: four quotations make six rows with the heading. The current
  // row becomes the last quotation, or row 1 when none was found, whose empty number makes pick do
  // nothing.
  grid_->setRows(int(rows.size()) + 2);
  for (int r = 0; r <= int(rows.size()); ++r)
    for (int c = 0; c < 4; ++c)
      grid_->setTextMatrix(r + 1, c, r < int(rows.size()) ? rows[size_t(r)][c] : QString());
  grid_->setRow(std::max(1, int(rows.size())));
  picture1_->hide();
  grid_->setFocus();
  return true;
}

void Frmbjlq::pick() {
  if (picture1_->isVisible()) return;
  const QString number = grid_->textMatrix(grid_->row(), 3);
  if (kv::text::Trim(number).isEmpty()) return;
  // A database error leaves the dialog open. When load finds no quotation, the target keeps what
  // it shows.
  const bool loaded = kv::forms::runShowingDbError([&] {
    if (auto q = sales::QuotationStore(*ls().maindb).load(number))
      target_->showQuotation(number, *q);
  });
  if (loaded) accept();
}
