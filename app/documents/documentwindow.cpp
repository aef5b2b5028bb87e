/*
 * Runs a document window as a small state machine: browsing a list of stored headers, adding a
 * document or editing one. toolbarClick is the way in for commands; it settles the open cell
 * first, then steps through the list, starts an entry or saves it. DispBill draws the current
 * record by filling the bound header boxes, reading the number back from its box and loading the
 * lines by that number. The lines grid feeds SumBill, whose totals row is in turn what readHeader
 * saves. A window of a kind must create its header boxes before it calls load().
 */
#include "app/documents/documentwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/documents/documentlines.h"
#include "app/documents/documentnumber.h"
#include "app/documents/documenttotals.h"
#include "app/documents/productlookup.h"
#include "app/masterdata/frmsel1.h"
#include "app/masterdata/frmxp.h"
#include "app/masterdata/listpickers.h"
#include "app/shell/frmdate.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "app/shell/rights.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/documentfont.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/fieldbinder.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace documents {

using kv::forms::FlexGrid;
using kv::forms::kSystemTitle;
using kv::forms::named;
using kv::text::Trim;
using kv::text::Val;

namespace {

// A starting size only: DispBill adds rows when a document is longer, and deleteLine takes rows
// away.
constexpr int kInitialRows = 16;  // the caption row and 15 empty lines

}  // namespace

// The kind is kept by reference, so it must outlive the window, and ls().maindb must already point
// to an open database because it is dereferenced here. Only the shared controls are built at this
// point; the hooks of a kind cannot be reached from a base constructor, which is why load() is a
// separate call for the derived constructor to make.
DocumentWindow::DocumentWindow(const DocumentKind& kind, QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      store_(std::make_unique<DocumentStore>(*ls().maindb, kind)),
      lists_(kind) {
  build();
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::build() {
  setWindowTitle(kind_.captions.window);

  toolbar1_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  commands_ = new DocumentToolBar(toolbar1_, kind_.toolbar, kind_.hiddenButtons, this);
  connect(toolbar1_, &kv::forms::IndexedToolBar::buttonClick, this, &DocumentWindow::toolbarClick);

  text2_ = named<QLineEdit>(this, QStringLiteral("Text2"), kind_.captions.lockNote);
  text2_->setReadOnly(true);
  text2_->setFrame(false);
  text2_->setFocusPolicy(Qt::NoFocus);
  text2_->setFont(kv::forms::documentFont(font(), 12, true));
  QPalette red = text2_->palette();
  red.setColor(QPalette::Text, Qt::red);
  red.setColor(QPalette::Base, palette().color(QPalette::Window));
  text2_->setPalette(red);
  // Measured after the bold font is set, since the width depends on it. The window's own minimum
  // width below adds this value, so the space is reserved even while the note is hidden.
  text2_->setMinimumWidth(text2_->fontMetrics().horizontalAdvance(kind_.captions.lockNote) + 12);
  text2_->hide();

  panel_ = named<QWidget>(this, QStringLiteral("Picture1"));
  panel_->setAutoFillBackground(true);
  QPalette warm = panel_->palette();
  warm.setColor(QPalette::Window, QColor(255, 224, 192));
  panel_->setPalette(warm);

  label1_ = named<QLabel>(panel_, QStringLiteral("Label1"), kind_.captions.title);
  label1_->setFont(kv::forms::documentFont(font(), 15, true));
  label1_->setAlignment(Qt::AlignCenter);

  headerLayout_ = new QGridLayout;
  headerLayout_->setHorizontalSpacing(6);
  headerLayout_->setVerticalSpacing(6);

  msfgd1_ = named<FlexGrid>(panel_, QStringLiteral("MSFGd1"));
  const LineGrid& lines = kind_.lines;
  msfgd1_->setCols(lines.count());
  msfgd1_->setRows(kInitialRows);
  msfgd1_->setFixedRows(1);
  msfgd1_->setFixedCols(1);
  msfgd1_->setMinimumHeight(FlexGrid::twipsToPixels(3600));

  // A second grid with the same columns as the lines grid but a single row and no caption row. Its
  // scroll bars are hidden because its sideways position is driven by the lines grid.
  msfgd2_ = named<FlexGrid>(panel_, QStringLiteral("MSFGd2"));
  msfgd2_->setCols(lines.count());
  msfgd2_->setRows(1);
  msfgd2_->setFixedRows(0);
  msfgd2_->setFixedCols(1);
  msfgd2_->setFocusPolicy(Qt::NoFocus);
  msfgd2_->setSelectionMode(QAbstractItemView::NoSelection);
  msfgd2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  msfgd2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One row, the frame at top and bottom, and one spare pixel: with a row of 30 and a frame of 1
  // that makes 30 + 2 + 1 = 33 pixels.
  msfgd2_->setFixedHeight(msfgd2_->verticalHeader()->defaultSectionSize() +
                          2 * msfgd2_->frameWidth() + 1);
  // The totals row stays under its columns when the lines scroll sideways.
  connect(msfgd1_->horizontalScrollBar(), &QScrollBar::valueChanged, msfgd2_->horizontalScrollBar(),
          &QScrollBar::setValue);
  // Both grids take their widths from the same column table; a width changed in only one of them
  // would put the totals out of line with their columns.
  for (int c = 0; c < lines.count(); ++c) {
    msfgd1_->setColWidth(c, lines.columns[static_cast<size_t>(c)].width);
    msfgd2_->setColWidth(c, lines.columns[static_cast<size_t>(c)].width);
  }

  text4_ = named<QLineEdit>(panel_, QStringLiteral("Text4"));
  command1_ = kv::forms::namedButton(panel_, "Command1", QStringLiteral(">>"));
  command1_->setFixedSize(FlexGrid::twipsToPixels(315), FlexGrid::twipsToPixels(315));
  // The editor keeps the focus while the picker is used, so that the pick lands in it.
  command1_->setFocusPolicy(Qt::NoFocus);
  connect(command1_, &QPushButton::clicked, this, &DocumentWindow::pickProductIntoEditor);

  check1_ = named<QCheckBox>(panel_, QStringLiteral("Check1"), QStringLiteral("整件进货"));
  check1_->hide();
  // Connected to clicked, not toggled: setChecked emits toggled but not clicked, so fillLine and
  // showPackageBox can set the box to match a line without starting a package switch.
  connect(check1_, &QCheckBox::clicked, this, &DocumentWindow::packageClicked);

  footerLayout_ = new QHBoxLayout;
  footerLayout_->setSpacing(6);

  auto* panelLayout = new QVBoxLayout(panel_);
  panelLayout->setContentsMargins(10, 6, 10, 8);
  panelLayout->setSpacing(6);
  panelLayout->addWidget(label1_);
  panelLayout->addLayout(headerLayout_);
  auto* grids = new QVBoxLayout;
  grids->setSpacing(0);
  grids->addWidget(msfgd1_, 1);
  grids->addWidget(msfgd2_);
  panelLayout->addLayout(grids, 1);
  panelLayout->addLayout(footerLayout_);

  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 8, 0);
  top->addWidget(toolbar1_, 1);
  top->addWidget(text2_, 0, Qt::AlignVCenter);
  // Wide enough for every button and the lock note beside them.
  setMinimumWidth(toolbar1_->sizeHint().width() + text2_->minimumWidth() + 16);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addLayout(top);
  main->addWidget(panel_, 1);

  data1_ = named<kv::forms::DataControl>(this, QStringLiteral("Data1"));
  binder_ = new kv::forms::FieldBinder(data1_, this);

  // The editor knows nothing of documents; these hooks give it the window's rules. canEdit keeps
  // the cells closed while browsing, and lookup passes back whether a product was found for the
  // typed text.
  editor_ = new LinesGridEditor(msfgd1_, text4_, command1_, editSettings(kind_), this);
  editor_->canEdit = [this] { return isAdding() || isEditing(); };
  editor_->totals = [this] { SumBill(); };
  editor_->lookup = [this](int row, const QString& typed) { return axcelos(row, typed); };
  editor_->check = [this](int row, const QString& typed) { checkCell(row, typed); };
  // The package box describes the current line, so it has to be set again each time another cell
  // is entered.
  connect(msfgd1_, &FlexGrid::enterCell, this, &DocumentWindow::showPackageBox);

  proportions_ = new kv::forms::Proportions(this);
}

// The box is bound to its field and also filed under it in boxes_, which is where showing,
// clearing, unlocking and saving find it. There is one entry per field: a second box for the same
// field would take the first one's place there.
QLineEdit* DocumentWindow::headerBox(int index, HeaderField field, const QString& dataField) {
  auto* b = named<QLineEdit>(panel_, QStringLiteral("Text1_%1").arg(index));
  b->setReadOnly(true);
  binder_->bind(b, dataField);
  boxes_[field] = b;
  return b;
}

QLineEdit* DocumentWindow::box(HeaderField field) const {
  const auto it = boxes_.find(field);
  return it == boxes_.end() ? nullptr : it->second;
}

// Registering the list with lists_ is what brings it into showing, clearing, reading and focusing;
// a combo made with headerCombo alone is left to the hooks of the kind.
kv::forms::CodeNameCombo* DocumentWindow::partyList(HeaderField nameField, const QString& name) {
  auto* list = new kv::forms::CodeNameCombo(panel_);
  headerCombo(list, name);
  lists_.add(nameField, list);
  return list;
}

void DocumentWindow::headerCombo(QComboBox* combo, const QString& name) {
  combo->setObjectName(name);
  combo->setMinimumContentsLength(10);
  kv::forms::installEnterMovesOn(combo);
}

QLabel* DocumentWindow::caption(const QString& text) const {
  auto* l = new QLabel(text, panel_);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QPushButton* DocumentWindow::pickerButton(const QString& name) const {
  auto* b = kv::forms::namedButton(panel_, name, QStringLiteral(">>"));
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
  return b;
}

int DocumentWindow::Fgi(int row, int col) const { return msfgd1_->Fgi(row, col); }
int DocumentWindow::Fgi1(int row, int col) const { return msfgd2_->Fgi(row, col); }
void DocumentWindow::ai() { proportions_->ai(); }

void DocumentWindow::MSFlexGridEdit(FlexGrid& grid, QLineEdit& box, int keyAscii) {
  editor_->MSFlexGridEdit(grid, box, keyAscii);
}

void DocumentWindow::EditKeyCode(FlexGrid& grid, QLineEdit& box, int keyCode, int shift) {
  editor_->EditKeyCode(grid, box, keyCode, shift);
}

QString DocumentWindow::dateText(const QDate& d) const { return kv::text::dateText(d); }

QHBoxLayout* DocumentWindow::withButton(QWidget* box, QPushButton* button) {
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  row->addWidget(box, 1);
  row->addWidget(button);
  return row;
}

// The number and date boxes must already exist through headerBox, because box() gives nullptr for
// a field without one and the result goes straight into the layout.
QPushButton* DocumentWindow::addNumberDateRow(QWidget* warehouse, const QString& warehouseCaption) {
  QPushButton* command2 = pickerButton(QStringLiteral("Command2"));
  connect(command2, &QPushButton::clicked, this, &DocumentWindow::pickDate);
  QGridLayout* g = headerLayout_;
  g->addWidget(caption(QStringLiteral("单号：")), 0, 0);
  g->addWidget(box(HeaderField::Number), 0, 1);
  g->addWidget(caption(QStringLiteral("日期：")), 0, 2);
  g->addLayout(withButton(box(HeaderField::Date), command2), 0, 3);
  g->addWidget(caption(warehouseCaption), 0, 4);
  g->addWidget(warehouse, 0, 5);
  return command2;
}

// As with the number and date row, headerBox must have made the maker and checker boxes before
// this is called.
void DocumentWindow::addMakerCheckerFooter() {
  QHBoxLayout* f = footerLayout_;
  f->addWidget(caption(QStringLiteral("制单：")));
  f->addWidget(box(HeaderField::Maker));
  f->addStretch(1);
  f->addWidget(caption(QStringLiteral("审核：")));
  f->addWidget(box(HeaderField::Checker));
  f->addStretch(1);
}

// An empty or unreadable date makes readDate return an invalid one, and the picker then opens on
// the working date.
void DocumentWindow::pickDate() {
  QLineEdit* date = box(HeaderField::Date);
  const QDate shown = kv::text::readDate(date->text());
  date->setText(kv::text::dateText(Frmdate::pick(this, shown.isValid() ? shown : ls().workdate)));
}

// The picker leaves its choice in the shared login state: the name in selname and the code in
// selbm. Both are copied at once, since other pickers write to the same fields.
void DocumentWindow::pickHandler() {
  ShowRefer(ls().maindb, QStringLiteral("Person"), this);
  QLineEdit* handler = box(HeaderField::Handler);
  handler->setText(ls().selname);
  handler->setProperty("Tag", ls().selbm);
}

// ---- loading and showing ----

void DocumentWindow::load() {
  // The order matters: the lists need their entries before a record can be shown in them, and the
  // toolbar needs the record count before DispBill adjusts it for an empty list or a locked
  // document.
  fillLists();
  data1_->setRecordset(store_->openHeaderList(ls().workdate));
  commands_->loaded(data1_->recordset().recordCount() > 0);
  writeCaptions();
  DispBill();
}

// Starts at column 1 because column 0 is the fixed margin of the grid. clearTexts empties the
// caption row as well, so clearLines has to call this again.
void DocumentWindow::writeCaptions() {
  const LineGrid& lines = kind_.lines;
  for (int c = 1; c < lines.count(); ++c)
    msfgd1_->setTextMatrix(0, c, lines.columns[static_cast<size_t>(c)].caption);
  msfgd2_->setTextMatrix(0, lines.column(LineField::Code), QStringLiteral("合计"));
}

// The open editor is dropped first, so that text typed for the old contents cannot end up in the
// emptied grid.
void DocumentWindow::clearLines() {
  editor_->discard();
  msfgd1_->clearTexts();
  writeCaptions();
}

void DocumentWindow::handOver(kv::db::Recordset list, bool viewOnly) {
  // A document being entered stays on the screen; the list shows after it is saved or given up.
  std::map<HeaderField, QString> entered;
  if (!commands_->browsing()) {
    for (const auto& [field, b] : boxes_) entered[field] = b->text();
  }
  // A new record set refreshes the bound boxes, which would overwrite what is being typed; the
  // texts set aside above are put back further down. While browsing nothing was set aside, and the
  // boxes show the new list.
  data1_->setRecordset(std::move(list));
  // Browsing, the toolbar follows the list handed over, not the working date's list it
  // replaces (which may have had nothing to print).
  if (commands_->browsing()) commands_->loaded(data1_->recordset().recordCount() > 0);
  for (const auto& [field, text] : entered) boxes_[field]->setText(text);
  if (viewOnly) commands_->hideEntryButtons();
}

void DocumentWindow::DispBill() {
  try {
    clearLines();
    kv::db::Recordset* rs = data1_->hasRecordset() ? &data1_->recordset() : nullptr;
    // A list can exist and still stand on no record, when it is empty or has been moved past an
    // end. The lists and the hook then get nullptr and show themselves empty.
    const bool onRecord = rs && !rs->bof() && !rs->eof();
    binder_->showCurrent();
    lists_.show(onRecord ? rs : nullptr);
    showHeaderExtras(onRecord ? rs : nullptr);

    std::vector<DocumentLine> lines;
    const QString number =
        box(HeaderField::Number) ? Trim(box(HeaderField::Number)->text()) : QString();
    // The number comes from the box that showCurrent has just filled, so the lines belong to the
    // header on the screen. Without a number nothing is loaded and the grid stays empty.
    if (!number.isEmpty()) {
      if (auto stored = store_->load(number)) lines = std::move(stored->lines);
    }
    // One row more than the lines, for the captions: 20 lines need 21 rows. The grid is only
    // enlarged here; spare rows left by a longer document were emptied by clearLines.
    const int needed = static_cast<int>(lines.size()) + 1;
    if (msfgd1_->rows() < needed) msfgd1_->setRows(needed);
    for (size_t i = 0; i < lines.size(); ++i) {
      const QStringList cells = cellsFromLine(lines[i], kind_.lines);
      for (int c = 1; c < cells.size(); ++c)
        msfgd1_->setTextMatrix(static_cast<int>(i) + 1, c, cells.at(c));
    }
    // The current line is the last one written; the grid shows the document from its first.
    msfgd1_->setRow(std::max(1, static_cast<int>(lines.size())));
    msfgd1_->setTopRow(1);
    showPackageBox();

    if (!onRecord && commands_->browsing()) commands_->nothingShown();
    // The lock compares what is stored, not what the grid would compute: a stored total of 100.00
    // over lines that sum to 99.50 is 10000 against 9950 cents and locks the document. SumBill is
    // not run in that case, so the amount cells keep their stored values.
    if (onRecord && kind_.editLock &&
        totalDiffersFromLines(store_->headerFromRecord(*rs).total, lines)) {
      text2_->setText(kind_.captions.lockNote);
      text2_->show();
      commands_->lockShown();
    } else {
      SumBill();  // over no lines too: an emptied list keeps no earlier document's totals
      text2_->hide();
    }
  } catch (const std::exception&) {
    // A document that cannot be shown closes the window; nothing is saved.
    backToBrowsing();
    // Works only because browsing was restored just before: closeEvent refuses to close a window
    // in which a document is being entered.
    close();
  }
}

// Writes to both grids: the amount cell of each line with a code is recomputed, then the totals
// row. Rounding happens per line, so three lines of 1 x 0.333 show 0.33 each and total 0.99, not
// 1.00. Whatever changes a line has to be followed by this call, as the saved total is read from
// the totals row.
void DocumentWindow::SumBill() {
  const Totals t = sumLines(
      msfgd1_->rows(), [this](int r, int c) { return msfgd1_->textMatrix(r, c); },
      [this](int r, int c, const QString& text) { msfgd1_->setTextMatrix(r, c, text); },
      kind_.amountStyle, kind_.lines);
  writeTotals(
      t, [this](int r, int c, const QString& text) { msfgd2_->setTextMatrix(r, c, text); },
      kind_.amountStyle, kind_.lines);
}

// ---- product lookup and the package box ----

bool DocumentWindow::axcelos(int row, const QString& typed) {
  try {
    kv::db::Database& db = *ls().maindb;
    const LookupResult r = lookupProduct(db, typed, kind_.lookupByName);
    std::optional<masterdata::ProductRow> product;
    if (r.kind == LookupResult::Kind::One) {
      product = r.hits.front();
    } else if (r.kind == LookupResult::Kind::Several) {
      std::vector<masterdata::ProductCandidate> candidates;
      for (const masterdata::ProductRow& p : r.hits) candidates.push_back({p.name, p.unit});
      // The chooser answers through this shared field. Emptying it first keeps a pick left by an
      // earlier dialog from being taken as the answer to this one.
      ls().selbm.clear();
      ShowProductChooser(candidates, nullptr, -1, this);
      product = productByName(db, ls().selbm);
    }
    // Reached both when the lookup had no hit and when the chooser ended without a product that
    // can be found by name; the line is left as it was.
    if (!product) {
      kv::forms::ShowMsg(kind_.captions.productNotFound, kSystemTitle);
      return false;
    }
    fillLine(row, *product);
    return true;
  } catch (const kv::db::Error& e) {
    // A database error is reported and then counts as not found, so the caller has just two
    // outcomes to handle.
    kv::forms::ShowMsg(e.text(), kSystemTitle);
    return false;
  }
}

// Replaces the whole line, its quantity included. Fields for which the kind has no column are
// dropped by setCell, so one fill serves all kinds.
void DocumentWindow::fillLine(int row, const masterdata::ProductRow& p) {
  const LineFill f = kind_.lookupSalePrice ? saleFillFromProduct(p, kind_.lookupPriceStyle)
                                           : fillFromProduct(p, kind_.lookupPriceStyle);
  setCell(row, LineField::Code, f.code);
  setCell(row, LineField::Name, f.name);
  setCell(row, LineField::Unit, f.unit);
  setCell(row, LineField::Quantity, f.quantity);
  setCell(row, LineField::Price, f.price);
  setCell(row, LineField::UnitsPerPackage, f.unitsPerPackage);
  setCell(row, LineField::Flag, f.flag);
  setCell(row, LineField::ByPackage, f.byPackage);
  // There is one package box for the whole grid and it speaks for the current line; filling
  // another line must not change it.
  if (row == msfgd1_->row() && kind_.lines.has(LineField::Flag)) {
    check1_->setChecked(f.packageChecked);
    check1_->setVisible(f.packageVisible);
  }
}

QString DocumentWindow::cell(int row, LineField field) const {
  const int c = kind_.lines.column(field);
  return c >= 0 ? msfgd1_->textMatrix(row, c) : QString();
}

void DocumentWindow::setCell(int row, LineField field, const QString& text) {
  const int c = kind_.lines.column(field);
  if (c >= 0) msfgd1_->setTextMatrix(row, c, text);
}

// A Flag of 1 makes the box visible and a ByPackage of 1 ticks it. In a grid without these columns
// cell() returns an empty text, Val makes 0 of it, and the box stays hidden.
void DocumentWindow::showPackageBox() {
  const int r = msfgd1_->row();
  check1_->setChecked(Val(cell(r, LineField::ByPackage)) == 1);
  check1_->setVisible(Val(cell(r, LineField::Flag)) == 1);
}

void DocumentWindow::packageClicked() {
  const int r = msfgd1_->row();
  try {
    // The product is read again by the line's code, because unit and price depend on the new state
    // of the box. A code that is not found leaves the line unchanged.
    if (auto p = productByCode(*ls().maindb, Trim(cell(r, LineField::Code)))) {
      const PackageSwitch s = switchPackage(*p, check1_->isChecked(), cell(r, LineField::Quantity));
      setCell(r, LineField::ByPackage, s.byPackage);
      setCell(r, LineField::Unit, s.unit);
      setCell(r, LineField::Price, s.price);
      setCell(r, LineField::Amount, s.amount);
    }
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kSystemTitle);
  }
  // Runs after a failure too; it recomputes the amount from the quantity and price now in the line
  // and brings the totals row up to date.
  SumBill();
}

void DocumentWindow::pickProductIntoEditor() {
  Frmxp::pickProduct(this);
  // The pick becomes the editor's text, as if it had been typed; the line itself is not filled
  // here.
  text4_->setText(ls().selbm);
  text4_->setFocus(Qt::OtherFocusReason);
}

// ---- commands ----

void DocumentWindow::toolbarClick(int index) {
  // 放弃 drops what the open cell holds; every other command takes it in first, and a number
  // the cell refuses stops the command.
  if (index == kCmdCancel) {
    editor_->discard();
  } else if (!editor_->commit()) {
    return;
  }
  switch (index) {
    case kCmdPrint:
    case kCmdPreview:
      // Set before printBill so that the hook can read it. A value of 1 also makes the next
      // activation of the window skip its redisplay, see event().
      toPreview = index == kCmdPreview ? 1 : 0;
      printBill();
      break;
    case kCmdAdd:
      addDocument();
      break;
    case kCmdChange:
      changeDocument();
      break;
    case kCmdDelete:
      deleteDocument();
      break;
    case kCmdSave:
      saveDocument();
      break;
    case kCmdCancel:
      giveUp();
      break;
    case kCmdFirst:
    case kCmdPrevious:
    case kCmdNext:
    case kCmdLast:
      if (!data1_->hasRecordset()) break;
      // navigate moves the record set directly, so Data1 has to be told before DispBill reads the
      // bound boxes; otherwise they would still hold the previous document's number.
      commands_->navigate(index, data1_->recordset());
      data1_->currentMoved();
      DispBill();
      break;
    case kCmdHelp:
      shell::showHelpFile();
      break;
    case kCmdExit:
      if (commands_->browsing()) {
        close();
      } else {
        kv::forms::ShowMsg(kind_.captions.unsavedOnExit, kSystemTitle);
      }
      break;
    case kCmdDeleteLine:
      deleteLine();
      break;
    case kCmdQuery:
      // A query may replace the list, and the redisplay after it would overwrite a document being
      // entered.
      if (!commands_->browsing()) break;
      openQuery();
      DispBill();
      break;
    default:  // 审核 and anything else: no action
      break;
  }
}

void DocumentWindow::addDocument() {
  text2_->hide();
  QString number;
  try {
    // Fetched before the header and lines are cleared, so that a database error leaves them on the
    // screen and the window does not enter adding mode. The number is a preview; the one that
    // counts comes back from the save.
    number = previewNumber(*ls().maindb, kind_);
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kSystemTitle);
    return;
  }
  for (auto& [field, b] : boxes_) b->clear();
  lists_.clear();
  clearHeaderForNew();
  // The defaults follow the clearing and the kind's hook, which would otherwise wipe them out
  // again.
  if (QLineEdit* b = box(HeaderField::Number)) b->setText(number);
  if (QLineEdit* b = box(HeaderField::Date)) b->setText(dateText(ls().workdate));
  if (QLineEdit* b = box(HeaderField::Maker)) b->setText(ls().curuser);
  clearLines();
  SumBill();  // the totals of the empty grid, so that no earlier total is saved with it
  // The mode changes before the boxes are unlocked and the hook runs, so that isAdding() is
  // already true inside entryStarted.
  commands_->startAdding();
  unlockEntryBoxes(true);
  entryStarted();
}

// Both halves are needed: while adding, a previewed number stands in the box although it need not
// belong to the list's current record, and an empty list has no record at all. Callers test for
// browsing as well.
bool DocumentWindow::documentShown() const {
  const bool onRecord =
      data1_->hasRecordset() && !data1_->recordset().bof() && !data1_->recordset().eof();
  const QLineEdit* number = box(HeaderField::Number);
  return onRecord && number && !Trim(number->text()).isEmpty();
}

void DocumentWindow::changeDocument() {
  // The checks run from cheap to costly: the window's own state, then the user's right, then the
  // store's refusal, which has to ask the database. The mode changes only after all of them pass.
  if (!commands_->browsing() || !documentShown()) return;
  if (!shell::checkRight(static_cast<short>(kind_.changeRightArea))) return;
  if (!mayChangeShown()) return;
  commands_->startEditing();
  unlockEntryBoxes(true);
  entryStarted();
}

void DocumentWindow::deleteDocument() {
  if (!commands_->browsing() || !documentShown()) return;
  if (!shell::checkRight(static_cast<short>(kind_.changeRightArea))) return;
  if (!mayChangeShown()) return;
  // Asked last, so that the user is not made to confirm a deletion that would be refused anyway.
  // Anything but yes leaves the document alone.
  if (kv::forms::AskYesNoCancel(kind_.captions.deleteQuestion) != kv::forms::AnsYes) return;
  const QString number = box(HeaderField::Number)->text();
  const DocumentStore::Result r = store_->remove(number);
  if (!r.ok()) kv::forms::ShowMsg(r.message, r.title);
  // The list is read again whether or not the removal succeeded, so the screen shows what the
  // database now holds.
  refillList();
  DispBill();
}

bool DocumentWindow::mayChangeShown() {
  QString refusal;
  try {
    refusal = store_->refusalOf(box(HeaderField::Number)->text());
  } catch (const kv::db::Error& e) {
    // A failed check counts as a refusal: if the database cannot say that a change is allowed, it
    // is not.
    refusal = e.text();
  }
  if (refusal.isEmpty()) return true;
  kv::forms::ShowMsg(refusal);
  return false;
}

void DocumentWindow::refillList() {
  if (!data1_->hasRecordset()) return;
  try {
    data1_->recordset().requery();
  } catch (const kv::db::Error&) {
    // A list that cannot be read again is dropped, not kept with old rows; documentShown() is then
    // false and no change or delete can start from it.
    data1_->clearRecordset();
    return;
  }
  data1_->rowsChanged();
}

// The date is parsed, the number trimmed and other box texts taken as they stand. The party lists
// are read after the boxes, so they have the last word on a field both supply. The total comes
// from the text of the totals row, which must therefore be up to date.
DocumentHeader DocumentWindow::readHeader() const {
  DocumentHeader h;
  for (const auto& [field, b] : boxes_) {
    const QString text = b->text();
    if (field == HeaderField::Date) {
      h.date = kv::text::readDate(text);
    } else {
      h.setText(field, field == HeaderField::Number ? Trim(text) : text);
    }
  }
  lists_.read(h);
  h.total = Val(msfgd2_->textMatrix(0, kind_.lines.column(LineField::Amount)));
  return h;
}

// Column 0 is included, so that an index into a row's texts is the grid's own column number.
std::vector<QStringList> DocumentWindow::lineTexts(int firstRow) const {
  std::vector<QStringList> rows;
  for (int r = firstRow; r < msfgd1_->rows(); ++r) {
    QStringList& cells = rows.emplace_back();
    for (int c = 0; c < kind_.lines.count(); ++c) cells << msfgd1_->textMatrix(r, c);
  }
  return rows;
}

void DocumentWindow::saveDocument() {
  if (commands_->browsing()) return;  // nothing is being entered or changed
  EnteredDocument entered;
  entered.header = readHeader();
  // Starts at the caption row, which keeps row numbers equal to those of the grid.
  entered.rows = lineTexts(0);
  entered.totalCell = msfgd2_->textMatrix(0, kind_.lines.column(LineField::Amount));
  const DocumentStore::Result r =
      isAdding() ? store_->saveNew(entered) : store_->saveChange(entered);
  // After a refusal the window stays in its adding or editing mode with the texts untouched, so
  // the entry can be corrected and saved again.
  if (!r.ok()) {
    showRefusal(r);
    return;
  }
  afterSave(r.number);
}

void DocumentWindow::showRefusal(const DocumentStore::Result& r) {
  kv::forms::ShowMsg(r.message, r.title);
  // The party lists are asked first; only when none of them takes the focus does it go to the
  // plain box of that field, if there is one.
  if (r.focus && !lists_.focus(*r.focus)) {
    if (QLineEdit* b = box(*r.focus)) b->setFocus();
  }
  if (r.cell) {
    msfgd1_->setRow(r.cell->row);
    msfgd1_->setCol(r.cell->col);
  }
}

void DocumentWindow::afterSave(const QString& number) {
  // The store has the final say on the number, which can differ from the one previewed when the
  // entry began.
  if (QLineEdit* b = box(HeaderField::Number)) b->setText(number);
  backToBrowsing();
  // The header list stands on the saved document, so that a later display, change or delete
  // works on it; a list it is not part of (another date) is replaced by that one document.
  try {
    kv::db::Recordset& list = data1_->recordset();
    list.requery();
    const int numberField = list.fieldIndex(kind_.numberColumn);
    int found = -1;
    // If the list has no number column the index is negative, the loop does not run, and the
    // document is treated as not found. Both sides are trimmed, so padding in a stored number does
    // not prevent a match.
    for (int i = 0; i < list.recordCount() && numberField >= 0; ++i) {
      if (Trim(list.storedValue(i, numberField).toString()) == Trim(number)) {
        found = i;
        break;
      }
    }
    if (found >= 0) {
      // The position counts from zero, like the loop index, so it is passed on without adding one.
      list.setAbsolutePosition(found);
      data1_->rowsChanged();
    } else {
      data1_->setRecordset(store_->openHeaderByNumber(number));
    }
  } catch (const std::exception&) {
    // The document is saved; the list is read again when the window is next loaded.
  }
}

void DocumentWindow::giveUp() {
  // Must come before the close() below, which closeEvent would refuse during an entry.
  backToBrowsing();
  const bool onRecord =
      data1_->hasRecordset() && !data1_->recordset().bof() && !data1_->recordset().eof();
  if (!onRecord) {
    close();
    return;
  }
  // Fills the bound boxes from the stored record again, replacing what was typed; DispBill then
  // reloads the lines.
  data1_->currentMoved();
  DispBill();
}

void DocumentWindow::deleteLine() {
  const int r = msfgd1_->row();
  if (r < 1) return;
  // More than two rows means the captions and at least two lines, so one can go. With exactly two
  // rows, only the captions and a single line are left.
  if (msfgd1_->rows() > 2) {
    msfgd1_->removeItem(r);
  } else {
    // The grid keeps one line below its captions: the last line is only emptied.
    for (int c = 0; c < msfgd1_->cols(); ++c) msfgd1_->setTextMatrix(r, c, QString());
  }
  SumBill();
  // After a removal the current row holds a different line or none of the old values, so the
  // package box is set anew.
  showPackageBox();
}

// Touches only the fields the kind lists as editable; other boxes keep the read-only state
// headerBox gave them. A listed field without a box is passed over.
void DocumentWindow::unlockEntryBoxes(bool entering) {
  for (HeaderField f : kind_.editableFields)
    if (QLineEdit* b = box(f)) b->setReadOnly(!entering);
}

// The mode is reset first, so that entryEnded already finds the window browsing.
void DocumentWindow::backToBrowsing() {
  commands_->backToBrowsing();
  unlockEntryBoxes(false);
  entryEnded();
}

// ---- window events ----

bool DocumentWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && commands_->browsing()) {
    // Returning to the window redraws the document, which also brings up a list handed over in the
    // meantime. After a preview one redraw is skipped, and the flag is then cleared so the next
    // activation redraws as usual.
    if (toPreview != 1) DispBill();
    toPreview = 0;
  }
  return QWidget::event(e);
}

void DocumentWindow::closeEvent(QCloseEvent* e) {
  // Covers the title bar as well as calls to close() in the code: an entry has to be saved or
  // given up before the window can go.
  if (!commands_->browsing()) {
    kv::forms::ShowMsg(kind_.captions.unsavedOnExit, kSystemTitle);
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}

}  // namespace documents
