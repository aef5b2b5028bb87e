/*
 * Puts a filter panel over a five-column grid, turns the panel's boxes into one price query and
 * lists the answer. The constructor builds the widgets and wires the buttons; 确定 leads to
 * runQuery, which checks customer, product and date in that order before it reads the prices. The
 * picker buttons fill the same boxes that the user types into. productCode_ keeps the code of a
 * picked product beside the name on view, so the two have to change together.
 */
#include "app/sales/frmkfkdlq.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/masterdata/frmxp.h"
#include "app/sales/customerpicker.h"
#include "app/sales/invoicedprices.h"
#include "app/sales/pickerrowspanel.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/dberror.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const QString kCaption = QStringLiteral("客户开单价查询");
const QString kUnknownProduct = QStringLiteral("没有这个商品！");

}  // namespace

Frmkfkdlq::Frmkfkdlq(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Frmkfkdlq"));
  setWindowTitle(kCaption);

  QLabel* label1 = kv::forms::namedLabel(this, QStringLiteral("Label1"), kCaption);
  kv::forms::makeTitle(label1, 16);
  label1->setGeometry(px(240), px(120), px(9600), px(500));
  label5_ = kv::forms::namedLabel(this, QStringLiteral("Label5"), QString());
  label5_->setGeometry(px(240), px(700), px(9600), px(300));

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setCols(5);
  grid_->setRows(2);
  grid_->setFixedRows(1);
  const QStringList headings = {QStringLiteral("销售日期"), QStringLiteral("商品编码"),
                                QStringLiteral("商品名称"), QStringLiteral("销售单价"),
                                QStringLiteral("开单价")};
  for (int c = 0; c < headings.size(); ++c) grid_->setTextMatrix(0, c, headings[c]);
  grid_->setColWidth(0, 1200);
  grid_->setColWidth(1, 1200);
  grid_->setColWidth(2, 3200);
  grid_->setGeometry(px(240), px(1080), px(9600), px(5400));

  // The filter panel lies over the middle of the grid until the query has run.
  sales::PickerRowsPanel panel(this, QStringLiteral("Frame1"), 2280, 1560, 5520, 3360);
  frame1_ = panel.frame();

  const QStringList captions = {QStringLiteral("客户："), QStringLiteral("商品："),
                                QStringLiteral("起始日期：")};
  QLineEdit** boxes[] = {&text1_, &text2_, &text3_};
  const char* pickers[] = {"Command5", "Command3", "Command4"};
  QPushButton* pickerButtons[3] = {};
  // The arrays run in step: one index picks the caption, the member to fill and the picker's name.
  // Index 0 gives Label2, Text1 and Command5; the labels start at 2 because Label1 is the title
  // above, and Label5 stays free of the loop, which ends at Label4.
  for (int i = 0; i < 3; ++i)
    *boxes[i] = panel.addRow(QStringLiteral("Label%1").arg(i + 2), captions[i],
                             QStringLiteral("Text%1").arg(i + 1), QString::fromLatin1(pickers[i]),
                             QStringLiteral("??"), &pickerButtons[i]);
  command1_ =
      kv::forms::namedButton(frame1_, QStringLiteral("Command1"), QStringLiteral("&Y 确定"));
  QPushButton* command1 = command1_;
  QPushButton* command2 =
      kv::forms::namedButton(frame1_, QStringLiteral("Command2"), QStringLiteral("&N 取消"));
  panel.addButtons(command1, command2);

  connect(pickerButtons[0], &QPushButton::clicked, this, &Frmkfkdlq::pickCustomer);
  connect(pickerButtons[1], &QPushButton::clicked, this, &Frmkfkdlq::pickProduct);
  kv::forms::connectDateButton(pickerButtons[2], text3_, kv::forms::choiceOnly(command1_));
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command2, &QPushButton::clicked, this, &QWidget::close);
  // A product typed by hand is no longer the one picked.
  connect(text2_, &QLineEdit::textEdited, this, [this] { productCode_.reset(); });
  kv::forms::installEnterMovesOn({text1_, text2_, text3_});
  setTabOrder(text1_, text2_);
  setTabOrder(text2_, text3_);
  setTabOrder(text3_, command1);

  resize(px(240 + 9600 + 240), px(1080 + 5400 + 240));
  proportions_ = new kv::forms::Proportions(this);
}

void Frmkfkdlq::ai() { proportions_->ai(); }

bool Frmkfkdlq::runQuery() {
  sales::InvoicedPriceCriteria criteria;
  criteria.customer = kv::text::Trim(text1_->text());
  if (criteria.customer.isEmpty()) {
    kv::forms::ShowMsg(QStringLiteral("客户必须录入！"));
    text1_->setFocus();
    return false;
  }
  // The product is optional. A box of blanks counts as none, and criteria.productCode then stays
  // unset.
  const bool typedProduct = !kv::text::Trim(text2_->text()).isEmpty();
  if (typedProduct && !kv::forms::runShowingDbError([&] {
        // A picked code is taken as it is; only text typed by hand is looked up in the database.
        criteria.productCode =
            productCode_ ? productCode_ : sales::productCodeOf(*ls().maindb, text2_->text());
      }))
    return false;
  // The lookup can succeed and still find nothing, which is no database error and needs its own
  // message. typedProduct is tested again because an unset code is normal when the box was left
  // blank.
  if (typedProduct && !criteria.productCode) {
    kv::forms::ShowMsg(kUnknownProduct, kv::forms::kSystemTitle);
    text2_->setFocus();
    return false;
  }
  std::vector<sales::InvoicedPriceRow> rows;
  // The date is read first, so a bad one ends the method before the query is sent. The rows go
  // into a local vector, which leaves the grid and the panel as they were after a failure.
  if (!kv::forms::readDateBox(text3_, criteria.from) || !kv::forms::runShowingDbError([&] {
        rows = sales::findInvoicedPrices(*ls().maindb, criteria);
      }))
    return false;
  label5_->setText(QStringLiteral("客户：") + text1_->text());
  // The heading, one row a line, and one empty row at the end.
  grid_->setRows(int(rows.size()) + 2);
  // The loop runs one step past the last result to blank the closing row. With 3 results the grid
  // has 5 rows: headings in row 0, results in rows 1 to 3, and five empty texts in row 4.
  for (int r = 0; r <= int(rows.size()); ++r) {
    const QStringList cells =
        r < int(rows.size()) ? sales::invoicedPriceCells(rows[r]) : QStringList(5);
    for (int c = 0; c < 5; ++c) grid_->setTextMatrix(r + 1, c, cells[c]);
  }
  frame1_->hide();
  grid_->setFocus();
  return true;
}

// The focus moves on to the product box even when no customer was chosen.
void Frmkfkdlq::pickCustomer() {
  sales::pickCustomerInto(text1_, this);
  text2_->setFocus();
}

void Frmkfkdlq::pickProduct() {
  // The product list returns its choice through these two login state fields. They are emptied
  // first so that a choice left from an earlier use is not taken for this one.
  ls().selbm.clear();
  ls().selname.clear();
  if (Frmxp::pickProduct(this) && !ls().selbm.isEmpty()) {
    // setText does not emit textEdited, so writing the name here does not trigger the handler that
    // drops productCode_. With textChanged instead, a later setText would lose the code.
    text2_->setText(ls().selname);
    productCode_ = ls().selbm;
  }
  text3_->setFocus();
}
