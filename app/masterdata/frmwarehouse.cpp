/*
 * Lists the warehouses and opens the card or deletes a record from the toolbar. Grid and card
 * share the recordset of data1_, so changing and deleting first bring it to the highlighted row
 * with moveToHighlighted. whedit tells the card whether to add or change and is set before each
 * card opens. The list is reread after every card or delete question, and whenever the window
 * becomes active.
 */
#include "app/masterdata/frmwarehouse.h"

#include <QAction>
#include <QEvent>
#include <QVBoxLayout>
#include <vector>

#include "app/masterdata/frmhouseadd.h"
#include "app/masterdata/recordwriter.h"
#include "app/masterdata/warehouselist.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/captionwidths.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"

namespace warehouses = masterdata::warehouses;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

// Numbered from 1; the toolbar gives these numbers back to toolbarClick.
enum ToolButton { kPrint = 1, kPreview, kAdd, kChange, kDelete, kHelp, kExit };

}  // namespace

Frmwarehouse::Frmwarehouse(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("仓库档案"));

  toolbar2_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar2"), this);
  struct Entry {
    int index;
    const char* caption;
    const char* key;
  };
  const Entry buttons[] = {{kPrint, "打印", "print"},   {kPreview, "预览", "preview"},
                           {kAdd, "增加", "add"},       {kChange, "修改", "edit"},
                           {kDelete, "删除", "delete"}, {kHelp, "帮助", "help"},
                           {kExit, "退出", "exit"}};
  for (const Entry& b : buttons)
    toolbar2_->addButton(b.index, QString::fromUtf8(b.caption), QString::fromLatin1(b.key));
  // Both buttons keep their indexes but are neither seen nor usable; toolbarClick has no case for
  // them.
  for (int i : {kPrint, kPreview}) {
    toolbar2_->button(i)->setVisible(false);
    toolbar2_->button(i)->setEnabled(false);
  }
  connect(toolbar2_, &kv::forms::IndexedToolBar::buttonClick, this, &Frmwarehouse::toolbarClick);

  data1_ = kv::forms::named<kv::forms::DataControl>(this, QStringLiteral("Data1"));
  grid_ = kv::forms::named<kv::forms::DbGrid>(this, QStringLiteral("MSFGd1"));
  grid_->setMinimumSize(px(12300), px(4500));

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(toolbar2_);
  main->addWidget(grid_, 1);

  load();
}

void Frmwarehouse::load() {
  data1_->setRecordset(ls().maindb->openRecordset(warehouses::kQuery));
  grid_->setDataSource(data1_);
  std::vector<int> widths;
  for (const warehouses::Column& c : warehouses::columns()) widths.push_back(c.width);
  kv::forms::setColWidthsFittingCaptions(*grid_, widths);
  masterdata::whedit = 0;
}

bool Frmwarehouse::event(QEvent* e) {
  // Picks up changes made elsewhere while another window was active. The event still goes on to
  // QWidget.
  if (e->type() == QEvent::WindowActivate) reread();
  return QWidget::event(e);
}

void Frmwarehouse::reread() { data1_->refresh(); }

void Frmwarehouse::toolbarClick(int index) {
  switch (index) {
    case kAdd:
      addWarehouse();
      break;
    case kChange:
      changeWarehouse();
      break;
    case kDelete:
      deleteWarehouse();
      break;
    case kHelp:
      shell::showHelpFile();
      break;
    case kExit:
      close();
      break;
    default:
      break;
  }
}

// Row 0 holds the captions, so grid row 3 is the record at position 2. False means that no record
// is highlighted, and callers then do nothing.
bool Frmwarehouse::moveToHighlighted() {
  const int r = grid_->row();
  if (r < 1 || r >= grid_->rows()) return false;
  if (data1_->recordset().absolutePosition() != r - 1) data1_->moveTo(r - 1);
  return true;
}

void Frmwarehouse::addWarehouse() {
  // Set here and not left to the last card, since a change that was cancelled leaves whedit at 1.
  masterdata::whedit = 0;
  Frmhouseadd card(data1_, this);
  card.exec();
  reread();
}

void Frmwarehouse::changeWarehouse() {
  if (!moveToHighlighted()) return;  // an empty list has nothing to change
  masterdata::whedit = 1;
  Frmhouseadd card(data1_, this);
  // Must follow moveToHighlighted, because the boxes are filled from the recordset's current
  // record.
  card.fillFromCurrent();
  card.exec();
  reread();
}

void Frmwarehouse::deleteWarehouse() {
  if (!moveToHighlighted()) return;
  kv::db::Recordset& rs = data1_->recordset();
  // Read before the delete, while the record is still there to name in the question.
  const QString name = rs.value(warehouses::kNameField).toString();
  if (kv::forms::AskYesNoCancel(warehouses::deleteQuestion(name)) == kv::forms::AnsYes) {
    try {
      masterdata::deleteRecordAt(rs, rs.absolutePosition());
    } catch (const kv::db::Error&) {
      kv::forms::ShowMsg(warehouses::kDeleteFailed, kv::forms::kSystemTitle);
    }
  }
  // Runs after a no, a failure and a success alike, so the list shows the table's present rows in
  // each case.
  reread();
}
