// The counter's commands: save, the two prints, the working day's slips, the calculator, the
// daily settlement, help and leaving, from the toolbar and the function keys.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/counter/counterproducts.h"
#include "app/counter/counterreceipt.h"
#include "app/counter/countersave.h"
#include "app/counter/fpos.h"
#include "app/counter/fposdsel.h"
#include "app/counter/frmjs.h"
#include "app/counter/posslipprint.h"
#include "app/counter/storedslips.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/system/services.h"
#include "platform/text/vb.h"

using kv::forms::AskYesNoCancel;
using kv::forms::kSystemTitle;
using kv::forms::ShowMsg;
using kv::text::Trim;

namespace {

const QString kNotSaved = QStringLiteral("数据没有保存！请保存后再退出！");
const QString kDiscardForList =
    QStringLiteral("当前销售单还没有保存，放弃它并调出当日的销售单吗？");
const QString kNoCalculator = QStringLiteral("找不到计算器程序！");
const QString kDropChanges = QStringLiteral("数据没有保存！放弃所做的修改吗？");
const QString kCannotChange = QStringLiteral("此单数据有商品编码被删除！不能修改！");

// Calculators of the usual desktops, the first one installed is started.
const char* const kCalculators[] = {"gnome-calculator", "kcalc",         "mate-calc",
                                    "galculator",       "qalculate-gtk", "xcalc"};

}  // namespace

void Fpos::toolbarClick(int index) {
  switch (index) {
    case kPrint:
      print();
      break;
    case kAdd:
      if (mode_.counterKeys) NewPosSlip();
      break;
    case kQuery:
      if (!mode_.loadsHandedSlip) {
        ListTodaySlips();
      } else {
        queryHandedSlip();
      }
      break;
    case kSave:
      if (slip_.editable()) SavePosSlip();
      break;
    case kCancel:
      if (mode_.loadsHandedSlip) {
        // The changes are dropped: the slip is shown again as it is stored.
        if (!mode_.readOnly) showStoredSlip();
        break;
      }
      slip_.trackChanges = false;
      NewPosSlip();
      break;
    case kHelp:
      if (mode_.helpButton) shell::showHelpFile();
      break;
    case kExit:
      leave();
      break;
    default:
      break;  // buttons without an action
  }
}

void Fpos::SavePosSlip() {
  readHeader();
  const auto ask = [] { return AskYesNoCancel(counter::kCreditQuestion) == kv::forms::AnsYes; };
  const QTime now = kv::sys::clock().now().time();
  std::optional<counter::SaveResult> variant;
  if (behaviour_) variant = behaviour_->save(*ls().maindb, slip_, ask, now);
  const counter::SaveResult result =
      variant ? *variant : counter::SavePosSlip(*ls().maindb, slip_, ask, now);
  if (result.outcome == counter::SaveResult::Outcome::Ignored) return;

  if (result.saved()) {
    showHeader();
    setSlipLocked(true);
    setButton(kSave, false);
    setButton(kCancel, false);
    setButton(kPrint, true);
    return;
  }
  filling_ = true;
  box_.outstanding->setText(slip_.header.outstanding);
  if (result.refusal && result.refusal->clearCustomerCode) box_.customerCode->clear();
  filling_ = false;
  if (!result.refusal) {
    ShowMsg(counter::kSaveFailed, kSystemTitle);
    return;
  }
  ShowMsg(result.refusal->message, result.refusal->title);
  switch (result.refusal->focus) {
    case counter::SlipBox::Cash:
      box_.cash->setFocus();
      break;
    case counter::SlipBox::CustomerName:
      box_.customerName->setFocus();
      break;
    case counter::SlipBox::ProductCode:
      box_.productCode->setFocus();
      break;
    case counter::SlipBox::None:
      break;
  }
}

void Fpos::print() {
  if (ls().spos == QStringLiteral("0")) {
    const counter::PosSlipPrint page = pageSlip();
    if (behaviour_ && behaviour_->printPage(page)) return;
    counter::printPosSlip(page);
  } else {
    PrintPosReceipt();
  }
}

counter::PosSlipPrint Fpos::pageSlip() const {
  counter::PosSlipPrint p;
  p.company = ls().curdw;
  p.title = mode_.pageSlipTitle;
  p.dateText = box_.date->text();
  p.customer = box_.customerName->text();
  p.phone = box_.telephone->text();
  p.address = box_.address->text();
  p.number = box_.number->text();
  p.totalText = box_.total->text();
  p.cashText = box_.cash->text();
  p.outstandingText = box_.outstanding->text();
  p.invoicedTotal = box_.invoicedTotal->text();
  for (const counter::CounterLine& l : slip_.posLines())
    p.lines.push_back(
        {l.code, l.name, l.unit, l.quantity, l.invoicedPrice, l.invoicedAmount, l.price, l.amount});
  p.footer = ls().sfilter;
  return p;
}

void Fpos::PrintPosReceipt() {
  readHeader();
  const counter::ReceiptContext context{ls().curdw, ls().sfilter, kv::sys::clock().now().time(),
                                        mode_.storedValues};
  QString message;
  if (!counter::PrintPosReceipt(slip_, context, &message)) ShowMsg(message, kSystemTitle);
}

void Fpos::ListTodaySlips() {
  if (hasUnsavedLines() && AskYesNoCancel(kDiscardForList) != kv::forms::AnsYes) return;
  kv::db::Database& db = *ls().maindb;
  ls().selxsdh.clear();
  std::optional<counter::CounterSlip> loaded;
  try {
    Fposdsel list(box_.machine->text(), ls().workdate, counter::openDaySlips(db, ls().workdate),
                  this);
    list.exec();
    if (Trim(ls().selxsdh).isEmpty()) return;  // nothing picked: the slip on the screen stays
    // Shown to be looked at and printed only: the stored cost is not read back.
    loaded = counter::loadSlip(db, ls().selxsdh, slip_.options(), false);
  } catch (const kv::db::Error& e) {
    ShowMsg(QStringLiteral("读取数据出现错误：") + e.text(), QStringLiteral("错误信息"));
    return;
  }
  if (!loaded) return;

  // The slip is shown again to be looked at and printed; nothing of it can be changed here.
  showLoadedSlip(std::move(*loaded), false);
}

void Fpos::startCalculator() {
  kv::sys::Launcher& launcher = kv::sys::launcher();
  for (const char* name : kCalculators) {
    const QString path = launcher.findProgram(QString::fromLatin1(name));
    if (!path.isEmpty() && launcher.start(path, {})) return;
  }
  ShowMsg(kNoCalculator, kSystemTitle);
}

void Fpos::dailySettlement() { Frmjs::showDaily(this); }

void Fpos::leave() {
  if (hasUnsavedLines()) {
    refuseLeaving();
    return;
  }
  close();
}

void Fpos::refuseLeaving() { ShowMsg(kNotSaved, kSystemTitle); }

bool Fpos::mayDropChanges() { return AskYesNoCancel(kDropChanges) == kv::forms::AnsYes; }

void Fpos::LoadPosSlip() { loadSlipNumbered(ls().selxsdh); }

void Fpos::queryHandedSlip() {
  const bool changed = hasUnsavedLines();
  if (changed && !mayDropChanges()) return;
  if (loadSlipNumbered(ls().selxsdh)) return;
  // No slip under the number handed over (a blank one too): the slip on the screen stays, as
  // it is stored once its changes were dropped.
  if (changed) showStoredSlip();
}

void Fpos::showStoredSlip() {
  if (loadSlipNumbered(slip_.loadedNumber)) return;
  // The slip is stored no more: nothing of it stays on the screen to be saved.
  NewPosSlip();
  box_.number->clear();
  slip_.header.number.clear();
}

bool Fpos::loadSlipNumbered(const QString& typed) {
  const QString number = Trim(typed);
  if (number.isEmpty()) return false;
  kv::db::Database& db = *ls().maindb;
  std::optional<counter::CounterSlip> loaded;
  std::optional<double> stored;
  try {
    loaded = counter::loadSlip(db, number, slip_.options());
    if (loaded) stored = counter::storedSlipTotal(db, number);
  } catch (const kv::db::Error& e) {
    ShowMsg(QStringLiteral("读取数据出现错误：") + e.text(), QStringLiteral("错误信息"));
    return false;
  }
  if (!loaded) return false;

  // A slip whose lines no longer add up to its stored total lost lines with a deleted product.
  const bool balanced = stored && loaded->totalCents() == kv::text::ToCents(*stored);
  const bool open = mode_.checksBalance && balanced;
  if (open) {
    loaded->isDirty = true;  // open for changes
    loaded->trackChanges = true;
  }
  showLoadedSlip(std::move(*loaded), open);
  for (QPushButton* b : {picker_.salesperson, picker_.warehouse, picker_.customer, picker_.product})
    b->setEnabled(!mode_.readOnly);
  if (mode_.checksBalance) {
    if (open) {
      box_.lockReason->hide();
    } else {
      filling_ = true;
      box_.total->setText(counter::plainText(stored.value_or(0)));
      filling_ = false;
      box_.lockReason->setText(kCannotChange);
      box_.lockReason->show();
    }
  }
  setButton(kPrint, true);
  return true;
}

void Fpos::showLoadedSlip(counter::CounterSlip loaded, bool open) {
  // New lines are taken from the first line's warehouse, or from the one used so far.
  if (const counter::CounterLine* first = loaded.line(1)) {
    loaded.header.warehouseCode = first->warehouseCode;
    loaded.header.warehouseName = first->warehouseName;
  } else {
    loaded.header.warehouseCode = slip_.header.warehouseCode;
    loaded.header.warehouseName = slip_.header.warehouseName;
  }
  slip_ = std::move(loaded);
  codeChanged_ = false;
  customerList_->hide();
  SetupItemGrid();
  showAllLines();
  showHeader();
  linesGrid_->setRow(1);
  linesGrid_->setCol(0);
  showLineInBoxes(1);
  setSlipLocked(!open);
  cardCheck_->setEnabled(open);
  voucherCheck_->setEnabled(open);
  setButton(kSave, false);
  setButton(kCancel, false);
}
