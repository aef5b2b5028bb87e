/*
 * Builds the quotation window and switches it between browsing and entry. Toolbar commands pass
 * through toolbarClick, which settles the open cell before running them. The grid cells hold the
 * lines; quotation() gathers them for saving and totalling, sheet() for printing and export.
 * addmode_ and editmode_ decide whether cells may be edited and how save() stores, while tag_
 * holds the number that changing and deleting act on. A stored quotation arrives through the query
 * dialog, which calls showQuotation before query() redoes the totals.
 */
#include "app/sales/frmbj.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/documents/linesgrideditor.h"
#include "app/masterdata/frmsel1.h"
#include "app/masterdata/frmxp.h"
#include "app/sales/customerpicker.h"
#include "app/sales/frmbjlq.h"
#include "app/sales/gridsnapshot.h"
#include "app/sales/quotationoutput.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/datebox.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/forms/twips.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/workbook/workbook.h"

using kv::forms::named;
using kv::forms::namedButton;
using kv::forms::namedLabel;
using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const QString kTitle = QStringLiteral("商品报价单");
// Both grids take these widths, in twips and not run through px, so each total stands under its
// column. Their sum, 9200, is also the 9300 - 100 given to the totals row.
constexpr int kWidths[] = {3800, 600, 600, 1200, 1400, 1600};
const QStringList kHeads = {QStringLiteral("商品名称"), QStringLiteral("单位"),
                            QStringLiteral("数量"),     QStringLiteral("单价"),
                            QStringLiteral("金额"),     QStringLiteral("备注")};

}  // namespace

Frmbj::Frmbj(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Frmbj"));
  setWindowTitle(kTitle);

  toolbar_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  // Positions count from 1 and must agree with the Command values of the class: the twelfth entry
  // is the query, the thirteenth the exit. Unused buttons are therefore hidden below and not left
  // out, which would shift those behind them.
  toolbar_->addStandardButtons({{"打印", "print"},
                                {"导出EXCEL", "view"},
                                {"增加", "add"},
                                {"修改", "edit"},
                                {"删除", "delete"},
                                {"保存", "save"},
                                {"放弃", "cancel"},
                                {"首张"},
                                {"上张"},
                                {"下张"},
                                {"末张"},
                                {"查询", "mhelp"},
                                {"退出", "mexit"},
                                {"分录"},
                                {"订单"}});
  for (int i : {8, 9, 10, 11, 14, 15}) toolbar_->button(i)->setVisible(false);
  connect(toolbar_, &kv::forms::IndexedToolBar::buttonClick, this, &Frmbj::toolbarClick);
  const int bar = toolbar_->sizeHint().height();
  toolbar_->setGeometry(0, 0, px(9600), bar);
  const int top = bar + px(60);

  QLabel* label1 = namedLabel(this, QStringLiteral("Label1"), kTitle);
  kv::forms::makeTitle(label1, 18);
  label1->setGeometry(px(240), top, px(9200), px(500));
  auto* rule = named<QFrame>(this, QStringLiteral("Picture1"));
  rule->setFrameShape(QFrame::HLine);
  rule->setGeometry(px(2400), top + px(540), px(4880), px(40));

  const int boxTop = top + px(720);
  namedLabel(this, QStringLiteral("Label3"), QStringLiteral("客户："))
      ->setGeometry(px(240), boxTop + px(40), px(720), px(300));
  text2_ = named<QLineEdit>(this, QStringLiteral("Text2"));
  text2_->setGeometry(px(960), boxTop, px(4200), px(360));
  command1_ = namedButton(this, QStringLiteral("Command1"), QStringLiteral("??"));
  command1_->setGeometry(px(960 + 4200 - 480), boxTop + px(30), px(450), px(300));
  namedLabel(this, QStringLiteral("Label2"), QStringLiteral("日期："))
      ->setGeometry(px(5880), boxTop + px(40), px(720), px(300));
  text1_ = named<QLineEdit>(this, QStringLiteral("Text1"));
  text1_->setGeometry(px(6600), boxTop, px(2640), px(360));
  command2_ = namedButton(this, QStringLiteral("Command2"), QStringLiteral("??"));
  command2_->setGeometry(px(6600 + 2640 - 480), boxTop + px(30), px(450), px(300));

  const int gridTop = boxTop + px(540);
  grid_ = named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setCols(6);
  grid_->setRows(2);
  grid_->setFixedRows(1);
  for (int c = 0; c < 6; ++c) {
    grid_->setTextMatrix(0, c, kHeads[c]);
    grid_->setColWidth(c, kWidths[c]);
  }
  grid_->setGeometry(px(240), gridTop, px(9300), px(4500));
  // The totals row under the lines, a little narrower.
  totals_ = named<kv::forms::FlexGrid>(this, QStringLiteral("MSFGd2"));
  totals_->setCols(6);
  totals_->setRows(1);
  totals_->setFixedRows(0);
  for (int c = 0; c < 6; ++c) totals_->setColWidth(c, kWidths[c]);
  totals_->setTextMatrix(0, 0, QStringLiteral("合计"));
  totals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  totals_->setGeometry(px(240 + 40), gridTop + px(4500), px(9300 - 100), px(420));
  totals_->setFixedHeight(px(420));

  text3_ = named<QLineEdit>(this, QStringLiteral("Text3"));
  text3_->hide();
  command3_ = namedButton(this, QStringLiteral("Command3"), QStringLiteral("??"));
  command3_->resize(px(315), px(285));
  command3_->hide();
  prg_ = named<QProgressBar>(this, QStringLiteral("Prg"));
  prg_->setGeometry(px(240), gridTop + px(5000), px(9300), px(240));
  prg_->hide();

  documents::GridEditSettings settings;
  // Name, quantity, price and remark are typed. The unit comes from the product lookup and the
  // amount from RecalcTotals, so columns 1 and 4 stay out of this list.
  settings.editableColumns = {0, 2, 3, 5};
  settings.pickerColumn = 0;
  settings.successors = {{0, 2}, {2, 3}};
  settings.moveOn = documents::GridEditSettings::MoveOn::NextRowFirstColumn;
  settings.appendAtLastRow = true;
  settings.lookupColumn = 0;
  settings.lookupAfterLength = 0;
  settings.numberColumns = {2, 3};
  editor_ = new documents::LinesGridEditor(grid_, text3_, command3_, settings, this);
  // The flags are read at the time of editing, so save() and query() close the cells simply by
  // clearing them.
  editor_->canEdit = [this] { return addmode_ || editmode_; };
  editor_->totals = [this] { RecalcTotals(); };
  editor_->lookup = [this](int row, const QString& text) { return lookupName(row, text); };

  connect(command1_, &QPushButton::clicked, this,
          [this] { sales::pickCustomerInto(text2_, this); });
  kv::forms::connectDateButton(command2_, text1_, kv::forms::choiceOnly());
  connect(command3_, &QPushButton::clicked, this, [this] {
    // selname is shared login state and may still hold an earlier choice. It is emptied first, so
    // that only a name chosen now passes the test below.
    ls().selbm.clear();
    ls().selname.clear();
    if (Frmxp::pickProduct(this) && !ls().selname.isEmpty()) text3_->setText(ls().selname);
    text3_->setFocus();
  });

  resize(px(240 + 9300 + 240), gridTop + px(4500 + 420 + 600));
  proportions_ = new kv::forms::Proportions(this);
  browseState();
  // browseState has just enabled buttons 1 to 5. Printing is taken back here, as the window opens
  // with no quotation on view; the next browseState, after a save or a query, allows it.
  toolbar_->button(CmdPrint)->setEnabled(false);
  toolbar_->button(CmdSave)->setEnabled(false);
  toolbar_->button(CmdCancel)->setEnabled(false);
}

Frmbj::~Frmbj() = default;

void Frmbj::ai() { proportions_->ai(); }

// Buttons 1 to 5 are print, export, add, edit and delete; entryState switches the same five the
// other way. The mode flags are not touched, so a caller leaving entry clears them itself.
void Frmbj::browseState() {
  for (int i = 1; i <= 5; ++i) toolbar_->button(i)->setEnabled(true);
  toolbar_->button(CmdSave)->setEnabled(false);
  toolbar_->button(CmdCancel)->setEnabled(false);
  text1_->setReadOnly(true);
  text2_->setReadOnly(true);
  command1_->setEnabled(false);
  command2_->setEnabled(false);
}

// Serves a new quotation and a change alike; the caller sets the matching flag. The lines on view
// stay in the grid.
void Frmbj::entryState() {
  toolbar_->button(CmdSave)->setEnabled(true);
  toolbar_->button(CmdCancel)->setEnabled(true);
  for (int i = 1; i <= 5; ++i) toolbar_->button(i)->setEnabled(false);
  text1_->setReadOnly(false);
  text2_->setReadOnly(false);
  command1_->setEnabled(true);
  command2_->setEnabled(true);
  text1_->setText(kv::text::dateText(ls().workdate));
  RecalcTotals();  // the total of what is shown, also of no line, before anything is typed
}

// Works out the amounts from the cells and writes them back: entry i of the result belongs to grid
// row i + 1, below the heading. An entry without a value leaves its amount cell as it was.
void Frmbj::RecalcTotals() {
  const sales::Quotation q = quotation();
  const sales::QuotationTotals t = sales::quotationTotals(q.lines);
  for (int i = 0; i < int(t.amounts.size()); ++i)
    if (t.amounts[size_t(i)]) grid_->setTextMatrix(i + 1, 4, *t.amounts[size_t(i)]);
  totals_->setTextMatrix(0, 2, t.quantity);
  totals_->setTextMatrix(0, 4, t.amount);
}

// Each grid row below the heading becomes a line, blank ones included. The total is copied from
// the totals row, not added up here, so RecalcTotals must have run since the last change before
// save() uses it.
sales::Quotation Frmbj::quotation() const {
  sales::Quotation q;
  q.date = text1_->text();
  q.customer = text2_->text();
  q.total = totals_->textMatrix(0, 4);
  for (int r = 1; r < grid_->rows(); ++r)
    q.lines.push_back({grid_->textMatrix(r, 0), grid_->textMatrix(r, 1), grid_->textMatrix(r, 2),
                       grid_->textMatrix(r, 3), grid_->textMatrix(r, 4), grid_->textMatrix(r, 5)});
  return q;
}

// Gives false, after a message, when the database fails or no product matches. A single match
// fills name and unit straight away; several go to the chooser, and the result is then true
// however it closes.
bool Frmbj::lookupName(int row, const QString& text) {
  std::vector<sales::QuotationProduct> found;
  try {
    found = sales::quotationProducts(*ls().maindb, text);
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return false;
  }
  if (found.empty()) {
    kv::forms::ShowMsg(QStringLiteral("商品不存在！"), QStringLiteral("系统"));
    return false;
  }
  if (found.size() == 1) {
    grid_->setTextMatrix(row, 0, found[0].name);
    grid_->setTextMatrix(row, 1, found[0].unit);
    return true;
  }
  // Several names contain the text: the chooser writes the choice into the line itself.
  Frmsel1 chooser(this);
  for (const auto& p : found) chooser.addCandidate({p.name, p.unit});
  chooser.setTargetLine(grid_, row);
  chooser.list().setRow(1);
  chooser.exec();
  return true;
}

void Frmbj::showQuotation(const QString& number, const sales::Quotation& q) {
  text1_->setText(q.date);
  text2_->setText(q.customer);
  tag_ = number;
  // Heading, lines and one blank row: three lines make five grid rows. The loop runs one step past
  // the last line and writes empty texts there, which clears what an earlier quotation left in
  // that row.
  grid_->setRows(int(q.lines.size()) + 2);
  for (int r = 0; r <= int(q.lines.size()); ++r) {
    const sales::QuotationLine l =
        r < int(q.lines.size()) ? q.lines[size_t(r)] : sales::QuotationLine{};
    const QString cells[] = {l.name, l.unit, l.quantity, l.price, l.amount, l.remark};
    for (int c = 0; c < 6; ++c) grid_->setTextMatrix(r + 1, c, cells[c]);
  }
  // The current row becomes the last line: row 3 for three lines, row 1 when there are none, never
  // the heading.
  grid_->setRow(std::max(1, int(q.lines.size())));
}

// A snapshot of what the cells show. Text still in the cell editor is not read; toolbarClick
// commits it before printing or exporting.
sales::QuotationSheet Frmbj::sheet() const {
  return {ls().curdw,
          text1_->text(),
          text2_->text(),
          sales::gridRows(*grid_),
          sales::gridWidths(*grid_),
          totals_->textMatrix(0, 2),
          totals_->textMatrix(0, 4),
          ls().sfilter};
}

void Frmbj::printb() { sales::printQuotation(sheet()); }

void Frmbj::exportExcel() {
  const sales::QuotationSheet s = sheet();
  sales::exportWorkbook(
      [&](kv::wb::Workbook& book, const sales::ExportProgress& progress) {
        sales::writeQuotationWorkbook(book, s, progress);
      },
      prg_);
}

// A new quotation ignores tag_, which may still name the one viewed before, and takes its number
// from the store's result; a change is stored under tag_. With neither flag set nothing is
// written.
void Frmbj::save() {
  sales::QuotationStore store(*ls().maindb);
  sales::QuotationStore::Result r;
  if (addmode_)
    r = store.saveNew(quotation());
  else if (editmode_)
    r = store.saveChange(tag_, quotation());
  else
    return;
  if (!r.ok) {
    // On failure the flags and cells stay as they are, so the entry can be corrected and saved
    // again.
    kv::forms::ShowMsg(r.message, kv::forms::kSystemTitle);
    return;
  }
  tag_ = r.number;
  addmode_ = editmode_ = false;
  browseState();
}

// tag_ is blank until a quotation has been saved or picked from the query, and then there is
// nothing to delete. Any answer but yes, cancel included, keeps the quotation; a delete that
// succeeds closes the window.
void Frmbj::remove() {
  if (Trim(tag_).isEmpty()) {
    kv::forms::ShowMsg(QStringLiteral("没有可删除的报价单！"), kv::forms::kSystemTitle);
    return;
  }
  if (kv::forms::AskYesNoCancel(QStringLiteral("是否真的删除？")) != kv::forms::AnsYes) return;
  const auto r = sales::QuotationStore(*ls().maindb).remove(tag_);
  if (!r.ok) {
    kv::forms::ShowMsg(r.message, kv::forms::kSystemTitle);
    return;
  }
  close();
}

void Frmbj::query() {
  Frmbjlq lq(this, this);
  lq.exec();
  // showQuotation leaves the totals row alone, so it is brought up to date here. This and the
  // return to browsing happen also when the dialog was cancelled.
  RecalcTotals();
  // Back to browsing: a loaded quotation is never saved again under a new number.
  addmode_ = editmode_ = false;
  browseState();
}

void Frmbj::toolbarClick(int index) {
  // 放弃 and 退出 close the window, dropping what the open cell holds; every other command takes
  // it in first, and a number the cell refuses stops the command.
  if (index == CmdCancel || index == CmdExit) {
    editor_->discard();
  } else if (!editor_->commit()) {
    return;
  }
  switch (index) {
    case CmdPrint:
      printb();
      break;
    case CmdExport:
      exportExcel();
      break;
    case CmdAdd:
      entryState();
      addmode_ = true;
      text1_->setFocus();
      break;
    case CmdEdit:
      if (Trim(tag_).isEmpty()) {
        kv::forms::ShowMsg(QStringLiteral("没有可修改的报价单！"), kv::forms::kSystemTitle);
        break;
      }
      entryState();
      editmode_ = true;
      break;
    case CmdDelete:
      remove();
      break;
    case CmdSave:
      save();
      break;
    case CmdCancel:
    case CmdExit:
      close();
      break;
    case CmdQuery:
      query();
      break;
    default:
      break;
  }
}
