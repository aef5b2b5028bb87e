// The counter's customer (walk-in, found by part of the name, picked, or typed in new), the
// salesperson, and the pickers beside the boxes.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/counter/counterproducts.h"
#include "app/counter/countersave.h"
#include "app/counter/fpos.h"
#include "app/masterdata/frlq3.h"
#include "app/masterdata/frmxp.h"
#include "app/masterdata/listpickers.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/text/vb.h"

using kv::forms::FlexGrid;
using kv::forms::ShowMsg;
using kv::text::Trim;

namespace {

struct ListColumn {
  const char* heading;
  int width;  // twips
};
// The telephone column is wide enough for a landline with its area code ("0571-88886666") in
// the interface font, whose digits are wider than those of the printed forms' font.
const ListColumn kCustomerColumns[] = {
    {"客户编码", 1400}, {"客户名称", 3400}, {"客户电话", 1600}, {"客户地址", 3400}};

}  // namespace

void Fpos::customerNameEnter() {
  // The lookup runs in any state of the slip: after a save it only changes what is shown (and
  // printed), never what was stored.
  const QString name = box_.customerName->text();
  if (!mode_.customerLookup) {
    box_.telephone->setFocus();
    return;
  }
  if (name == counter::kWalkInName && !mode_.walkInNameLooksUp) {
    box_.productCode->setFocus();
    return;
  }
  std::vector<counter::CounterProducts::Customer> found;
  try {
    found = products_->customersByName(Trim(name));
  } catch (const kv::db::Error& e) {
    ShowMsg(QStringLiteral("读取数据出现错误：") + e.text(), QStringLiteral("错误信息"));
    return;
  }
  if (found.empty()) {
    if (!mode_.newCustomerByTelephone) {
      box_.date->setFocus();
      return;
    }
    // A new customer: the save adds it with its telephone number as code.
    box_.customerCode->clear();
    box_.telephone->setFocus();
    return;
  }
  if (found.size() == 1) {
    const auto& c = found.front();
    box_.telephone->setText(c.telephone);
    box_.customerCode->setText(c.code);
    box_.customerName->setText(c.name);
    box_.address->setText(c.address);
    box_.productCode->setFocus();
    return;
  }

  // Several: the list over the items grid, one customer per row and an empty row below.
  FlexGrid* list = customerList_;
  list->setRows(2);
  list->clearTexts();
  int width = 0;
  for (int c = 0; c < 4; ++c) {
    list->setTextMatrix(0, c, QString::fromUtf8(kCustomerColumns[c].heading));
    list->setColWidth(c, kCustomerColumns[c].width);
    list->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);  // codes and numbers as text
    width += FlexGrid::twipsToPixels(kCustomerColumns[c].width);
  }
  int r = 1;
  for (const auto& c : found) {
    list->setTextMatrix(r, 0, c.code);
    list->setTextMatrix(r, 1, c.name);
    list->setTextMatrix(r, 2, c.telephone);
    list->setTextMatrix(r, 3, c.address);
    ++r;
    list->setRows(r + 1);
  }
  const QRect over = linesGrid_->geometry();
  const int height = std::min(over.height() - 20, FlexGrid::twipsToPixels(2550) + 60);
  list->setGeometry(over.left() + 20, over.top() + 15,
                    std::min(width + 2 * list->frameWidth() + 20, over.width() - 20), height);
  list->show();
  list->raise();
  list->setFocus();
  list->setRow(1);
}

bool Fpos::telephoneEnter() {
  // A new customer (no code after the name lookup) is stored under its telephone number.
  if (!mode_.newCustomerByTelephone) return true;
  const bool newCustomer = Trim(box_.customerCode->text()).isEmpty();
  if (slip_.editable() && newCustomer && Trim(box_.telephone->text()).isEmpty()) {
    ShowMsg(counter::kTelephoneRequired);
    box_.telephone->setFocus();
    return false;
  }
  return true;
}

void Fpos::pickFromCustomerList() {
  FlexGrid* list = customerList_;
  if (!list->isVisible()) return;
  const int r = list->row();
  box_.customerCode->setText(list->textMatrix(r, 0));
  box_.customerName->setText(list->textMatrix(r, 1));
  box_.telephone->setText(list->textMatrix(r, 2));
  box_.address->setText(list->textMatrix(r, 3));
  list->hide();
  box_.productCode->setFocus();
}

void Fpos::customerCodeF3() {
  if (!slip_.editable()) return;
  ls().selbm.clear();
  ls().selname.clear();
  ShowRefer(ls().maindb, QStringLiteral("customer"), this);
  box_.customerCode->setText(ls().selbm);
  box_.customerName->setText(ls().selname);
}

void Fpos::pickCustomer() {
  if (!slip_.editable()) return;
  ls().selbm.clear();
  ls().selname.clear();
  ls().seltel.clear();
  ls().seladerr.clear();
  ShowCustomerPicker(QString(), this);
  if (ls().selbm.isEmpty()) return;  // closed without a choice: the customer stays
  box_.customerCode->setText(ls().selbm);
  box_.customerName->setText(ls().selname);
  box_.telephone->setText(ls().seltel);
  box_.address->setText(ls().seladerr);
}

void Fpos::pickWarehouse() {
  const int row = currentRow();
  if (!slip_.editable()) return;
  ShowRefer(ls().maindb, QStringLiteral("Warehouse"), this);
  if (ls().selbm.isEmpty()) return;  // closed without a choice: the warehouse stays
  box_.warehouse->setProperty("Tag", ls().selbm);
  box_.warehouse->setText(ls().selname);
  slip_.setWarehouse(row, ls().selbm, ls().selname);
}

void Fpos::pickProduct() {
  ls().selbm.clear();
  if (Frmxp::pickProduct(this) && !ls().selbm.isEmpty()) {
    box_.productCode->setText(ls().selbm);
    codeChanged_ = true;  // the same code again is a new entry too
  }
  box_.productCode->setFocus();
}

void Fpos::pickSalesperson() {
  if (!slip_.editable()) return;
  ShowRefer(ls().maindb, QStringLiteral("Person"), this);
  if (ls().selbm.isEmpty()) return;
  box_.salespersonCode->setText(ls().selbm);
  box_.salespersonName->setText(ls().selname);
}
