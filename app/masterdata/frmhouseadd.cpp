/*
 * Builds the warehouse card and writes it back through the list window's recordset. The opener
 * sets whedit first and, for a change, calls fillFromCurrent before showing the card; save then
 * picks adding or changing by whedit. Each box carries its field name in the DataField property,
 * which both filling and saving read. A successful save closes the card with accept, while quit
 * closes it with reject.
 */
#include "app/masterdata/frmhouseadd.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/masterdata/recordwriter.h"
#include "app/masterdata/warehouselist.h"
#include "platform/db/error.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"

namespace warehouses = masterdata::warehouses;
using kv::forms::kSystemTitle;
using kv::forms::ShowMsg;

namespace {
constexpr auto px = &kv::forms::twipsToPixels;
}  // namespace

Frmhouseadd::Frmhouseadd(kv::forms::DataControl* list, QWidget* parent)
    : QDialog(parent), list_(list) {
  setWindowTitle(QStringLiteral("仓库档案卡片"));

  toolbar1_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  save_ = toolbar1_->addButton(1, QStringLiteral("保存"), QStringLiteral("save"));
  toolbar1_->addButton(2, QStringLiteral("退出"), QStringLiteral("exit"));
  connect(toolbar1_, &kv::forms::IndexedToolBar::buttonClick, this, &Frmhouseadd::toolbarClick);

  auto* form = new QGridLayout;
  form->setHorizontalSpacing(px(120));
  form->setVerticalSpacing(px(120));
  const auto& boxes = warehouses::boxes();
  for (int i = 0; i < 6; ++i) {
    const auto& b = boxes[static_cast<size_t>(i)];
    // The object name is what the place lambda below looks the label up by, so the two name
    // patterns must stay the same.
    kv::forms::named<QLabel>(this, QStringLiteral("Label1_%1").arg(i), b.label);
    auto* box = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    box->setProperty("DataField", b.field);
    text1_[i] = box;
    kv::forms::installEnterMovesOn(box);
    // textChanged fires for text set by code as well as for typing, but not when the new text
    // equals the old.
    connect(box, &QLineEdit::textChanged, save_, [this] { save_->setEnabled(true); });
    if (i > 0) setTabOrder(text1_[i - 1], box);
  }
  // Code and name side by side, then person in charge and telephone, then address and remark
  // across the card.
  auto place = [&](int i, int row, int col, int span) {
    // Each card column takes two grid columns, label then box: person in charge at col 0 uses 0
    // and 1, telephone at col 1 uses 2 and 3. A span of 2 gives 2 * 2 - 1 = 3 columns, so the
    // address box covers 1 to 3.
    form->addWidget(findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i)), row, col * 2,
                    Qt::AlignRight | Qt::AlignVCenter);
    form->addWidget(text1_[i], row, col * 2 + 1, 1, span * 2 - 1);
  };
  place(0, 0, 0, 1);
  place(1, 0, 1, 1);
  place(2, 1, 0, 1);
  place(3, 1, 1, 1);
  place(4, 2, 0, 2);
  place(5, 3, 0, 2);
  for (int i : {0, 1, 2, 3}) text1_[i]->setMinimumWidth(px(2400));

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(toolbar1_);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(px(300), px(240), px(300), px(300));
  body->addLayout(form);
  main->addLayout(body);
  main->setSizeConstraint(QLayout::SetFixedSize);

  save_->setEnabled(false);
}

void Frmhouseadd::fillFromCurrent() {
  kv::db::Recordset& rs = list_->recordset();
  for (QLineEdit* box : text1_) {
    const int col = rs.fieldIndex(box->property("DataField").toString());
    // A field the recordset lacks, or a recordset without a current record, gives an empty box.
    box->setText(col >= 0 && !rs.bof() && !rs.eof() ? rs.text(col) : QString());
    box->setCursorPosition(0);
  }
  text1_[warehouses::kCodeBox]->setReadOnly(true);
  save_->setEnabled(true);  // the filling counts as a change, even of boxes left empty
}

void Frmhouseadd::toolbarClick(int index) {
  switch (index) {
    case 1:
      if (save_->isEnabled()) save();
      break;
    case 2:
      quit();
      break;
    default:
      break;
  }
}

void Frmhouseadd::save() {
  const QString why = warehouses::refusal(text1_[warehouses::kCodeBox]->text(),
                                          text1_[warehouses::kNameBox]->text());
  if (!why.isEmpty()) {
    ShowMsg(why, kSystemTitle);
    text1_[warehouses::kCodeBox]->setFocus();
    return;
  }
  masterdata::FieldValues values;
  for (QLineEdit* box : text1_)
    values.emplace_back(box->property("DataField").toString(), box->text());
  try {
    // Change writes into the recordset's current record, so the opener must have moved to the
    // right warehouse beforehand.
    masterdata::writeRecord(
        list_->recordset(),
        masterdata::whedit ? masterdata::WriteMode::Change : masterdata::WriteMode::Add, values);
  } catch (const kv::db::Error&) {
    // The card stays open as typed, with 保存 enabled, so the user can mend and save again.
    ShowMsg(warehouses::kSaveFailed, kSystemTitle);
    return;
  }
  // Reset only after the write has succeeded; a failed change must keep its mode for the next try.
  masterdata::whedit = 0;
  save_->setEnabled(false);
  list_->rowsChanged();
  accept();
}

// Answering yes does not by itself close the card: when save refuses the input or the write fails,
// it returns without accept and the card stays. Any answer but yes or no also leaves the card
// open.
void Frmhouseadd::quit() {
  // With nothing typed, or when the user does not want to save, 退出 leaves the card.
  if (!save_->isEnabled()) {
    reject();
    return;
  }
  switch (kv::forms::AskYesNoCancel(warehouses::kAskSave)) {
    case kv::forms::AnsYes:
      save();
      break;
    case kv::forms::AnsNo:
      reject();
      break;
    default:
      break;
  }
}
