/*
 * Runs a list window with an edit panel laid over its grid, taking what is specific to a table
 * from a SmallTableSetting. Toolbar clicks lead to addRow, changeRow or deleteRow; the first two
 * open the panel, and confirm writes its boxes through writeRecord, re-reads the list and hides
 * the panel. mode_ tells whether the panel is adding, changing or hidden, and changing_ marks the
 * record being changed. Grid row 0 holds the captions, so grid row r stands for recordset position
 * r - 1.
 */
#include "app/masterdata/smalltablewindow.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/masterdata/recordwriter.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/captionwidths.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"

using masterdata::SmallTableSetting;
using masterdata::ToolAction;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

}  // namespace

SmallTableWindow::SmallTableWindow(const SmallTableSetting& setting, QWidget* parent)
    : QWidget(parent), setting_(setting) {
  setWindowTitle(setting_.caption);

  toolbar_ = new kv::forms::IndexedToolBar(setting_.toolbarName, this);
  // Button i + 1 belongs to toolbar element i. Hidden buttons are added as well, because
  // toolbarClick, showPanel and hidePanel find a button's action by this number.
  for (size_t i = 0; i < setting_.toolbar.size(); ++i) {
    const SmallTableSetting::Button& b = setting_.toolbar[i];
    QAction* a = toolbar_->addButton(static_cast<int>(i) + 1, b.caption);
    a->setVisible(b.visible);
  }
  connect(toolbar_, &kv::forms::IndexedToolBar::buttonClick, this, &SmallTableWindow::toolbarClick);

  data_ = kv::forms::named<kv::forms::DataControl>(this, QStringLiteral("Data1"));

  area_ = kv::forms::named<QWidget>(this, QStringLiteral("listArea"));
  grid_ = kv::forms::named<kv::forms::DbGrid>(area_, setting_.gridName);
  // For suppliers the columns add up to 9000 twips, so the grid is at least 9600 twips wide.
  int width = 0;
  for (const auto& c : setting_.columns) width += c.width;
  grid_->setMinimumSize(px(width + 600), px(setting_.smallWindow ? 3000 : 4200));
  auto* areaLayout = new QVBoxLayout(area_);
  areaLayout->setContentsMargins(0, 0, 0, 0);
  areaLayout->addWidget(grid_);
  buildPanel(area_);
  // The panel floats over the grid and is not part of areaLayout, so nothing moves it when the
  // area changes size. The filter catches the resize and calls placePanel.
  area_->installEventFilter(this);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(toolbar_);
  main->addWidget(area_, 1);

  // Comes last because it needs data_ and grid_ to exist.
  load();
}

void SmallTableWindow::buildPanel(QWidget* over) {
  panel_ = kv::forms::named<QFrame>(over, QStringLiteral("editPanel"));
  panel_->setFrameShape(QFrame::StyledPanel);
  panel_->setFrameShadow(QFrame::Raised);
  panel_->setAutoFillBackground(true);

  // text1_ is addressed by box index, not by row, so it needs the highest index plus one: indexes
  // 0, 1, 4, 2, 3 give 5 places. An index that no box uses stays nullptr, which is why the loops
  // over text1_ test for it.
  int count = 0;
  for (const auto& b : setting_.panel) count = std::max(count, b.index + 1);
  text1_.assign(static_cast<size_t>(count), nullptr);

  auto* form = new QGridLayout;
  form->setHorizontalSpacing(px(120));
  form->setVerticalSpacing(px(120));
  QWidget* previous = nullptr;
  int row = 0;
  for (const auto& b : setting_.panel) {
    auto* label =
        kv::forms::named<QLabel>(panel_, QStringLiteral("Label1_%1").arg(b.index), b.label);
    auto* edit = kv::forms::named<QLineEdit>(panel_, QStringLiteral("Text1_%1").arg(b.index));
    // This property is the only link between a box and its field: changeRow reads the record
    // through it, and confirm uses it to name the values it writes.
    edit->setProperty("DataField", b.field);
    edit->setMinimumWidth(px(b.wide ? 4800 : 2700));
    text1_[static_cast<size_t>(b.index)] = edit;
    form->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    form->addWidget(edit, row, 1, Qt::AlignLeft);
    kv::forms::installEnterMovesOn(edit);
    if (previous) setTabOrder(previous, edit);
    previous = edit;
    ++row;
  }
  form->setColumnStretch(1, 1);

  command1_ = kv::forms::namedButton(panel_, "Command1", setting_.okCaption);
  command2_ = kv::forms::namedButton(panel_, "Command2", QStringLiteral("&N 取消"));
  // After the loop, previous is the lowest box, so Tab goes on from there to the two buttons.
  setTabOrder(previous, command1_);
  setTabOrder(command1_, command2_);
  connect(command1_, &QPushButton::clicked, this, &SmallTableWindow::confirm);
  connect(command2_, &QPushButton::clicked, this, &SmallTableWindow::cancel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1_);
  buttons->addWidget(command2_);
  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(px(300), px(240), px(300), px(240));
  layout->setSpacing(px(240));
  layout->addLayout(form);
  layout->addLayout(buttons);

  panel_->hide();
}

void SmallTableWindow::load() {
  data_->setRecordset(ls().maindb->openRecordset(setting_.query));
  grid_->setDataSource(data_);
  reread();
  std::vector<int> widths;
  for (const auto& c : setting_.columns) widths.push_back(c.width);
  kv::forms::setColWidthsFittingCaptions(*grid_, widths);
}

void SmallTableWindow::reread() { data_->refresh(); }

short SmallTableWindow::Fgi(short row, short col) const {
  return static_cast<short>(grid_->Fgi(row, col));
}

bool SmallTableWindow::event(QEvent* e) {
  // The list shows what others changed meanwhile; it is held still while the panel is open.
  if (e->type() == QEvent::WindowActivate && setting_.rereadOnActivate && !panelOpen()) reread();
  return QWidget::event(e);
}

bool SmallTableWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == area_ && e->type() == QEvent::Resize) placePanel();
  return QWidget::eventFilter(watched, e);
}

// The panel takes its preferred size, cut down to the area if that is smaller. It is centred
// across, and one third of the spare height goes above it: a panel 300 high in an area 600 high
// starts at 100.
void SmallTableWindow::placePanel() {
  const QSize hint = panel_->sizeHint();
  const QSize size(std::min(hint.width(), area_->width()),
                   std::min(hint.height(), area_->height()));
  panel_->setGeometry((area_->width() - size.width()) / 2,
                      std::max(0, (area_->height() - size.height()) / 3), size.width(),
                      size.height());
}

void SmallTableWindow::toolbarClick(int index) {
  // Index 0 or one past the last entry would reach outside the toolbar vector, so both are dropped
  // before index - 1 is used.
  if (index < 1 || index > static_cast<int>(setting_.toolbar.size())) return;
  switch (setting_.toolbar[static_cast<size_t>(index - 1)].action) {
    case ToolAction::Add:
      addRow();
      break;
    case ToolAction::Change:
      changeRow();
      break;
    case ToolAction::Delete:
      deleteRow();
      break;
    case ToolAction::Help:
      shell::showHelpFile();
      break;
    case ToolAction::Exit:
      close();
      break;
    case ToolAction::None:
      break;
  }
}

bool SmallTableWindow::moveToHighlighted() {
  // Makes the highlighted row the current record; row 3 means position 2. An empty list, or a
  // highlight on the caption row, gives false, and the callers then do nothing.
  const int r = grid_->row();
  if (r < 1 || r >= grid_->rows()) return false;
  if (data_->recordset().absolutePosition() != r - 1) data_->moveTo(r - 1);
  return true;
}

void SmallTableWindow::showPanel(Mode mode) {
  mode_ = mode;
  // With the grid disabled, the user cannot highlight another row while the panel is open. 增加 and
  // 修改 stay enabled, and pressing either fills the boxes anew and switches mode_.
  grid_->setEnabled(false);
  for (int i = 1; i <= toolbar_->count(); ++i) {
    const auto action = setting_.toolbar[static_cast<size_t>(i - 1)].action;
    // The row being changed cannot be deleted from under the panel.
    if (action == ToolAction::Delete) toolbar_->button(i)->setEnabled(false);
  }
  placePanel();
  panel_->show();
  panel_->raise();
}

void SmallTableWindow::hidePanel() {
  mode_ = Mode::Hidden;
  panel_->hide();
  grid_->setEnabled(true);
  for (int i = 1; i <= toolbar_->count(); ++i)
    if (setting_.toolbar[static_cast<size_t>(i - 1)].action == ToolAction::Delete)
      toolbar_->button(i)->setEnabled(true);
  // The grid must be enabled again before this, since a disabled widget does not take the focus.
  grid_->setFocus();
}

void SmallTableWindow::addRow() {
  for (const auto& b : setting_.panel) {
    box(b.index)->setReadOnly(false);
    box(b.index)->clear();
  }
  showPanel(Mode::Adding);
  if (setting_.focusCodeOnAdd) box(0)->setFocus();
}

void SmallTableWindow::changeRow() {
  if (!moveToHighlighted()) return;  // an empty list has nothing to change
  kv::db::Recordset& rs = data_->recordset();
  // Remembers which record the boxes were filled from; confirm returns to it before writing,
  // wherever the recordset stands by then.
  changing_ = rs.bookmark();
  showPanel(Mode::Changing);
  for (QLineEdit* edit : text1_) {
    if (!edit) continue;
    edit->setReadOnly(false);
    edit->setText(rs.value(edit->property("DataField").toString()).toString());
    // setText leaves the cursor at the end, which would show only the tail of a long value; this
    // brings its beginning into view.
    edit->setCursorPosition(0);
  }
}

void SmallTableWindow::confirm() {
  if (!panelOpen()) return;
  // Checked before the recordset is touched, so a refused code leaves the panel open with the
  // typed values in place.
  const QString why = masterdata::refusal(setting_, box(0)->text());
  if (!why.isEmpty()) {
    kv::forms::PlainMsg(why);
    return;
  }
  // The values are gathered by box index, not in panel order. That makes no difference, because
  // each one carries its field name.
  masterdata::FieldValues values;
  for (QLineEdit* edit : text1_)
    if (edit) values.emplace_back(edit->property("DataField").toString(), edit->text());
  kv::db::Recordset& rs = data_->recordset();
  try {
    // Placed inside the try so that a database error while returning to the record is reported
    // like a failed write.
    if (mode_ == Mode::Changing) rs.setBookmark(changing_);
    masterdata::writeRecord(
        rs, mode_ == Mode::Changing ? masterdata::WriteMode::Change : masterdata::WriteMode::Add,
        values);
  } catch (const kv::db::Error&) {
    // The panel stays open as typed, so the user can mend it and try again.
    kv::forms::ShowMsg(masterdata::kSmallTableSaveFailed, QString());
    return;
  }
  reread();
  hidePanel();
}

// Hiding is enough: typed values stay in the boxes until confirm passes them to writeRecord, so
// there is no pending change to undo.
void SmallTableWindow::cancel() { hidePanel(); }

void SmallTableWindow::deleteRow() {
  // moveToHighlighted also makes the highlighted record current, which the reading of the stored
  // name below depends on.
  if (panelOpen() || !moveToHighlighted()) return;
  const int r = grid_->row();
  kv::db::Recordset& rs = data_->recordset();
  const QString name = setting_.askByName ? rs.value(setting_.nameField).toString() : QString();
  const QString question = masterdata::deleteQuestion(setting_, grid_->textArray(Fgi(r, 0)), name);
  if (kv::forms::AskYesNoCancel(question) != kv::forms::AnsYes) return;
  try {
    masterdata::deleteRecordAt(rs, r - 1);
  } catch (const kv::db::Error&) {
    kv::forms::ShowMsg(masterdata::kSmallTableDeleteFailed, QString());
  }
  // Runs after a failed delete as well, so the grid shows what the database holds in either case.
  reread();
}
