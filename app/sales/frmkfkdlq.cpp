#include "app/sales/frmkfkdlq.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/masterdata/frlq3.h"
#include "app/masterdata/frmxp.h"
#include "app/sales/invoicedprices.h"
#include "app/shell/frmdate.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

using kv::forms::named;
using kv::forms::namedButton;
using kv::forms::namedLabel;
using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const QString kCaption = QStringLiteral("客户开单价查询");
const QString kUnknownProduct = QStringLiteral("没有这个商品！");
const QString kBadDate = QStringLiteral("请输入正确的日期！");

}  // namespace

Frmkfkdlq::Frmkfkdlq(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Frmkfkdlq"));
  setWindowTitle(kCaption);

  QLabel* label1 = namedLabel(this, QStringLiteral("Label1"), kCaption);
  kv::forms::makeTitle(label1, 16);
  label1->setGeometry(px(240), px(120), px(9600), px(500));
  label5_ = namedLabel(this, QStringLiteral("Label5"), QString());
  label5_->setGeometry(px(240), px(700), px(9600), px(300));

  grid_ = named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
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
  frame1_ = named<QFrame>(this, QStringLiteral("Frame1"));
  static_cast<QFrame*>(frame1_)->setFrameShape(QFrame::Panel);
  static_cast<QFrame*>(frame1_)->setFrameShadow(QFrame::Raised);
  frame1_->setAutoFillBackground(true);
  frame1_->setGeometry(px(2280), px(1560), px(5520), px(3600));

  const QStringList captions = {QStringLiteral("客户："), QStringLiteral("商品："),
                                QStringLiteral("起始日期：")};
  QLineEdit** boxes[] = {&text1_, &text2_, &text3_};
  const char* pickers[] = {"Command5", "Command3", "Command4"};
  QPushButton* pickerButtons[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int top = 360 + i * 660;
    namedLabel(frame1_, QStringLiteral("Label%1").arg(i + 2), captions[i])
        ->setGeometry(px(240), px(top + 30), px(1320), px(300));
    *boxes[i] = named<QLineEdit>(frame1_, QStringLiteral("Text%1").arg(i + 1));
    (*boxes[i])->setGeometry(px(1560), px(top), px(2880), px(360));
    pickerButtons[i] = namedButton(frame1_, QString::fromLatin1(pickers[i]), QStringLiteral("??"));
    pickerButtons[i]->setGeometry(px(4500), px(top), px(600), px(360));
  }
  command1_ = namedButton(frame1_, QStringLiteral("Command1"), QStringLiteral("&Y 确定"));
  QPushButton* command1 = command1_;
  QPushButton* command2 =
      namedButton(frame1_, QStringLiteral("Command2"), QStringLiteral("&N 取消"));
  command1->setGeometry(px(1080), px(2580), px(1440), px(480));
  command2->setGeometry(px(3000), px(2580), px(1440), px(480));

  connect(pickerButtons[0], &QPushButton::clicked, this, &Frmkfkdlq::pickCustomer);
  connect(pickerButtons[1], &QPushButton::clicked, this, &Frmkfkdlq::pickProduct);
  connect(pickerButtons[2], &QPushButton::clicked, this, &Frmkfkdlq::pickDate);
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
  criteria.customer = Trim(text1_->text());
  if (criteria.customer.isEmpty()) {
    kv::forms::ShowMsg(QStringLiteral("客户必须录入！"));
    text1_->setFocus();
    return false;
  }
  try {
    if (!Trim(text2_->text()).isEmpty()) {
      criteria.productCode =
          productCode_ ? productCode_ : sales::productCodeOf(*ls().maindb, text2_->text());
      if (!criteria.productCode) {
        kv::forms::ShowMsg(kUnknownProduct, kv::forms::kSystemTitle);
        text2_->setFocus();
        return false;
      }
    }
    const QString dateText = Trim(text3_->text());
    if (!dateText.isEmpty()) {
      const QDate from = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
      if (!from.isValid()) {
        kv::forms::ShowMsg(kBadDate, kv::forms::kSystemTitle);
        text3_->setFocus();
        return false;
      }
      criteria.from = from;
    }
    const std::vector<sales::InvoicedPriceRow> rows =
        sales::findInvoicedPrices(*ls().maindb, criteria);
    label5_->setText(QStringLiteral("客户：") + text1_->text());
    // The heading, one row a line, and one empty row at the end.
    grid_->setRows(int(rows.size()) + 2);
    for (int r = 0; r <= int(rows.size()); ++r) {
      const QStringList cells =
          r < int(rows.size()) ? sales::invoicedPriceCells(rows[r]) : QStringList(5);
      for (int c = 0; c < 5; ++c) grid_->setTextMatrix(r + 1, c, cells[c]);
    }
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return false;
  }
  frame1_->hide();
  grid_->setFocus();
  return true;
}

void Frmkfkdlq::pickCustomer() {
  ls().selbm.clear();
  ls().selname.clear();
  ls().seltel.clear();
  ShowCustomerPicker(QString(), this);
  if (!ls().selbm.isEmpty()) text1_->setText(ls().selname);
  text2_->setFocus();
}

void Frmkfkdlq::pickProduct() {
  ls().selbm.clear();
  ls().selname.clear();
  if (Frmxp::pickProduct(this) && !ls().selbm.isEmpty()) {
    text2_->setText(ls().selname);
    productCode_ = ls().selbm;
  }
  text3_->setFocus();
}

void Frmkfkdlq::pickDate() {
  // An invalid date left behind means the picker was closed without a choice.
  const QDate d = Frmdate::pick(this, QDate());
  if (d.isValid()) text3_->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
  command1_->setFocus();
}
