/*
 * Runs the customer window as a small state machine around open_: None while browsing, Adding or
 * Changing while the card can be edited. The list row drives the recordset through enterCell, and
 * the binder shows the current record in the boxes. addRecord and changeRecord only unlock the
 * card; nothing reaches the table before save. While a record is open, eventFilter holds the list
 * on its row and closeEvent holds the window, both through refuseLeaving.
 */
#include "app/masterdata/frmkfadd.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <vector>

#include "app/masterdata/customerrecords.h"
#include "app/masterdata/recordwriter.h"
#include "app/shell/labelbutton.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/captionwidths.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/fieldbinder.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"

namespace customers = masterdata::customers;
using kv::forms::named;
using kv::forms::ShowMsg;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const QColor kCaptionGreen(0, 192, 0);
const QSize kButtonSize(px(1365), px(420));

// The sixth caption belongs to the label that stays hidden and only lends its colour to the button
// set.
const char* const kButtonCaptions[6] = {"   &A 增加", "   &E 修改", "   &S 保存",
                                        "   &D 删除", "   &Q 退出", "   &Q 退出"};

// These values index the captions, holders_, image2_, label10_ and the actions table in
// buildButtons, so all of them must keep this order.
enum Button { kAdd = 0, kChange = 1, kSave = 2, kDelete = 3, kQuit = 4 };

ClickableLabel* face(const QString& name, QWidget* parent) {
  auto* l = named<ClickableLabel>(parent, name);
  l->setScaledContents(true);
  return l;
}

}  // namespace

Frmkfadd::Frmkfadd(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("客户资料"));
  // The controls come first because load fills the grid, the binder and the buttons made here.
  buildControls();
  load();
}

void Frmkfadd::buildControls() {
  data1_ = named<kv::forms::DataControl>(this, QStringLiteral("Data1"));

  // The title, drawn twice: a grey shadow under the caption.
  auto* title = new QWidget(this);
  QFont titleFont = font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
  titleFont.setBold(true);
  // Created before the caption, so that the caption is stacked above it.
  auto* shadow = named<QLabel>(title, QStringLiteral("Label1_1"), QStringLiteral("客户资料"));
  auto* caption = named<QLabel>(title, QStringLiteral("Label1_0"), QStringLiteral("客户资料"));
  for (QLabel* l : {shadow, caption}) {
    l->setFont(titleFont);
    l->adjustSize();
  }
  shadow->setStyleSheet(QStringLiteral("color: #a0a0a0;"));
  caption->setStyleSheet(QStringLiteral("color: #1a3a80;"));
  shadow->move(2, 2);
  caption->move(0, 0);
  // Two pixels more each way leave room for the shadow's offset.
  title->setFixedSize(caption->size() + QSize(2, 2));

  // The card.
  auto* card = new QGridLayout;
  card->setHorizontalSpacing(px(120));
  card->setVerticalSpacing(px(150));
  // Chains the tab order from box to box; after the loop it holds the last box, which the grid
  // follows.
  QWidget* previous = nullptr;
  for (const customers::Box& b : customers::boxes()) {
    auto* label = named<QLabel>(this, QStringLiteral("Label2_%1").arg(b.index), b.label);
    auto* box = named<QLineEdit>(this, QStringLiteral("Text1_%1").arg(b.index));
    box->setMinimumWidth(px(b.span > 1 ? 6000 : 2000));
    text1_[b.index] = box;
    card->addWidget(label, b.row, b.col * 2, Qt::AlignRight | Qt::AlignVCenter);
    card->addWidget(box, b.row, b.col * 2 + 1, 1, b.span * 2 - 1);
    kv::forms::installEnterMovesOn(box);
    if (previous) setTabOrder(previous, box);
    previous = box;
  }
  // Columns 1, 3 and 5 hold the boxes and share the spare width; the label columns between them do
  // not stretch.
  for (int c = 1; c < 6; c += 2) card->setColumnStretch(c, 1);

  auto* buttons = named<QWidget>(this, QStringLiteral("buttonArea"));
  buildButtons(buttons);

  grid_ = named<kv::forms::DbGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setTabKeyNavigation(false);
  grid_->setMinimumSize(px(11800), px(3600));
  // Keys arrive at the grid itself but mouse presses at its viewport, so both must be watched.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  setTabOrder(previous, grid_);
  connect(grid_, &kv::forms::GridBase::enterCell, this, &Frmkfadd::enterCell);

  binder_ = new kv::forms::FieldBinder(data1_, this);
  for (const customers::Box& b : customers::boxes()) binder_->bind(text1_[b.index], b.field);

  auto* top = new QHBoxLayout;
  top->addStretch(1);
  top->addWidget(title);
  top->addStretch(1);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(px(240), px(150), px(240), px(240));
  main->setSpacing(px(180));
  main->addLayout(top);
  main->addLayout(card);
  main->addWidget(buttons, 0, Qt::AlignRight);
  main->addWidget(grid_, 1);
}

void Frmkfadd::buildButtons(QWidget* area) {
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(px(120));

  // The hidden parts: both faces and the holder of the normal caption colour.
  auto* normal = face(QStringLiteral("imgButton_0"), this);
  auto* pressed = face(QStringLiteral("imgButton_1"), this);
  normal->setPixmap(paintButtonFace(false));
  pressed->setPixmap(paintButtonFace(true));
  normal->hide();
  pressed->hide();

  for (int i = 0; i < 6; ++i) {
    // The five real buttons each get a holder in the row; the sixth pair hangs on the window
    // itself, outside any layout, and is hidden below.
    QWidget* holder = i < 5 ? new QWidget(area) : this;
    if (i < 5) {
      holder->setFixedSize(kButtonSize);
      holders_[i] = holder;
      row->addWidget(holder);
    }
    image2_[i] = face(QStringLiteral("Image2_%1").arg(i), holder);
    image2_[i]->setPixmap(normal->pixmap());
    auto* caption = named<ButtonCaption>(holder, QStringLiteral("Label10_%1").arg(i),
                                         QString::fromUtf8(kButtonCaptions[i]));
    LabelButtonSet::setTextColor(caption, kCaptionGreen);
    label10_[i] = caption;
    image2_[i]->setGeometry(QRect(QPoint(0, 0), kButtonSize));
    caption->setGeometry(QRect(QPoint(0, 0), kButtonSize));
    // Picture and caption have the same rectangle, so the caption must be on top to be readable.
    caption->raise();
  }
  image2_[5]->hide();
  label10_[5]->hide();

  auto* set = new LabelButtonSet(normal, pressed, label10_[5], this);
  // In the order of Button: entry 2 is save, as kSave is 2. Caption and picture of a button run
  // the same action.
  void (Frmkfadd::*actions[5])() = {&Frmkfadd::addRecord, &Frmkfadd::changeRecord, &Frmkfadd::save,
                                    &Frmkfadd::remove, &Frmkfadd::quit};
  for (int i = 0; i < 5; ++i) {
    set->add(label10_[i], image2_[i]);
    connect(label10_[i], &ClickableLabel::clicked, this, actions[i]);
    connect(static_cast<ClickableLabel*>(image2_[i]), &ClickableLabel::clicked, this, actions[i]);
  }
}

void Frmkfadd::load() {
  // Keeps enterCell from reacting to cells entered while the grid is being filled, which would
  // offer 删除 before a row has been chosen.
  loading_ = true;
  setBoxesReadOnly(true);
  data1_->setRecordset(ls().maindb->openRecordset(customers::kQuery));
  grid_->setDataSource(data1_);
  std::vector<int> widths;
  for (const customers::Column& c : customers::columns()) {
    // The number of widths gathered so far is also the index of the column in hand: 0 on the first
    // pass, 1 on the second.
    grid_->setColAlignment(static_cast<int>(widths.size()), Qt::AlignLeft | Qt::AlignVCenter);
    widths.push_back(c.width);
  }
  kv::forms::setColWidthsFittingCaptions(*grid_, widths);
  binder_->showCurrent();
  // 删除 is offered once a row has been chosen or a save has been made.
  showButton(kAdd, true);
  showButton(kChange, true);
  showButton(kSave, false);
  showButton(kDelete, false);
  showButton(kQuit, true);
  loading_ = false;
}

// Takes 0 to 4 only, since holders_ has no sixth entry.
void Frmkfadd::showButton(int i, bool shown) {
  holders_[i]->setVisible(shown);
  image2_[i]->setVisible(shown);
  label10_[i]->setVisible(shown);
}

void Frmkfadd::showResting() {
  showButton(kAdd, true);
  showButton(kChange, true);
  showButton(kDelete, true);
  showButton(kSave, false);
}

void Frmkfadd::showOpen() {
  showButton(kSave, true);
  showButton(kAdd, false);
  showButton(kChange, false);
  showButton(kDelete, false);
}

void Frmkfadd::setBoxesReadOnly(bool readOnly) {
  for (QLineEdit* box : text1_) box->setReadOnly(readOnly);
}

bool Frmkfadd::refuseLeaving() {
  if (open_ == Open::None) return false;
  ShowMsg(customers::kNotSaved, customers::kNotSavedTitle);
  return true;
}

// Tells whether an event would take the list off the open record's row. A press on that same row
// or on the empty area passes, and so do keys that move only within the row, such as Home without
// Ctrl.
bool Frmkfadd::leavesOpenRow(QEvent* e) const {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
      return at.isValid() && at.row() != grid_->currentIndex().row();
    }
    case QEvent::KeyPress: {
      const auto* k = static_cast<QKeyEvent*>(e);
      switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
          return true;
        case Qt::Key_Home:
        case Qt::Key_End:
          return (k->modifiers() & Qt::ControlModifier) != 0;
        default:
          // Typed text would search the list for a matching row.
          return !k->text().isEmpty() && k->text().at(0).isPrint();
      }
    }
    default:
      return false;
  }
}

bool Frmkfadd::eventFilter(QObject* watched, QEvent* e) {
  if (open_ != Open::None && (watched == grid_ || watched == grid_->viewport()) &&
      leavesOpenRow(e)) {
    refuseLeaving();
    // Returning true swallows the event, so the grid never gets to change its row.
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

void Frmkfadd::enterCell() {
  // With a record open, moving the recordset would replace the typed text by another customer's
  // data.
  if (loading_ || open_ != Open::None) return;
  showResting();
  const int r = grid_->row();
  // Grid row 0 holds the captions, so row r shows the record at position r - 1: row 3 is position
  // 2. No move is made when the recordset already stands there.
  if (grid_->rows() > 1 && r >= 1 && data1_->recordset().absolutePosition() != r - 1)
    data1_->moveTo(r - 1);
}

void Frmkfadd::addRecord() {
  if (open_ != Open::None) return;
  setBoxesReadOnly(false);
  // Only the boxes are emptied; the recordset stays on its record until save adds the new one.
  for (QLineEdit* box : text1_) box->clear();
  open_ = Open::Adding;
  showOpen();
}

void Frmkfadd::changeRecord() {
  if (open_ != Open::None) return;
  auto& rs = data1_->recordset();
  if (rs.bof() || rs.eof()) return;  // an empty list has nothing to change
  // Lets save find this very record again, wherever the recordset stands by then.
  openBookmark_ = rs.bookmark();
  setBoxesReadOnly(false);
  open_ = Open::Changing;
  showOpen();
}

// Ends the open state only when the write succeeds. A refused code or a database error returns
// early with open_ unchanged, so the boxes stay editable.
void Frmkfadd::save() {
  if (open_ == Open::None) return;
  const QString why = customers::refusal(text1_[customers::kCodeBox]->text());
  if (!why.isEmpty()) {
    kv::forms::PlainMsg(why);
    return;
  }
  masterdata::FieldValues values;
  for (QLineEdit* box : binder_->boxes())
    values.emplace_back(box->property("DataField").toString(), box->text());

  const bool adding = open_ == Open::Adding;
  auto& rs = data1_->recordset();
  try {
    // Inside the try, so that failing to return to the record is reported like a failed write.
    if (!adding) rs.setBookmark(openBookmark_);
    masterdata::writeRecord(rs, adding ? masterdata::WriteMode::Add : masterdata::WriteMode::Change,
                            values);
  } catch (const kv::db::Error&) {
    // The record stays open with what was typed, so the user can mend it and save again.
    ShowMsg(customers::kSaveFailed, QString());
    return;
  }
  // Must precede the refresh and the row change below, because enterCell ignores cells while a
  // record is open.
  open_ = Open::None;
  showResting();
  setBoxesReadOnly(true);
  data1_->refresh();
  // After an add the last row becomes current: with 6 rows, captions included, that is row 5.
  if (adding && grid_->rows() > 1) grid_->setRow(grid_->rows() - 1);
  binder_->showCurrent();
}

void Frmkfadd::remove() {
  if (open_ != Open::None) return;
  const int r = grid_->row();
  // The caption row and a row past the end name no customer.
  if (r < 1 || r >= grid_->rows()) return;
  if (kv::forms::AskYesNoCancel(customers::deleteQuestion(grid_->textMatrix(r, 0))) !=
      kv::forms::AnsYes)
    return;
  try {
    masterdata::deleteRecordAt(data1_->recordset(), r - 1);
  } catch (const kv::db::Error&) {
    ShowMsg(customers::kDeleteFailed, QString());
    // Rereads the list, so that list and card show what the table holds after the failed delete.
    data1_->refresh();
    binder_->showCurrent();
    return;
  }
  data1_->rowsChanged();
  // The row above becomes current; after the first row, the new first row.
  const int target = r - 1 >= 1 ? r - 1 : 1;
  // Deleting row 4 makes row 3 current, and deleting row 1 keeps row 1. Once rows() is down to 1,
  // only the captions are left and no row is set.
  if (target < grid_->rows()) grid_->setRow(target);
  binder_->showCurrent();
}

void Frmkfadd::quit() {
  // The close below passes through closeEvent, which checks again; as open_ is None by then, the
  // message appears only once.
  if (refuseLeaving()) return;
  close();
}

// Catches closes that do not come from the button, such as the close box.
void Frmkfadd::closeEvent(QCloseEvent* e) {
  if (refuseLeaving()) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}
