/*
 * Lets the user pick one customer from a grid, by double click, Enter, a button or typing a code.
 * All of these end in pickRow, which copies the row into the shared login state and accepts the
 * dialog. The caller reads the choice from there, as the dialog hands back no result of its own.
 * picked_ makes sure that only the first pick counts.
 */
#include "app/masterdata/frlq3.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/masterdata/customerpicklist.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/text/vb.h"

namespace {
// Column widths of the list in twips: code, name, telephone, fax, address.
constexpr int kWidths[] = {1200, 3400, 1400, 1400, 4400};
}  // namespace

Frlq3::Frlq3(const QString& namePart, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("客户选取"));

  data1_ = kv::forms::named<kv::forms::DataControl>(this, QStringLiteral("Data1"));
  grid_ = kv::forms::named<kv::forms::DbGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setFixedRows(1);
  grid_->setFixedCols(0);
  grid_->setDataSource(data1_);
  data1_->setRecordset(masterdata::openCustomerPickList(*ls().maindb, namePart));
  // The grid has its columns once the recordset is set. Only five widths are given for the query's
  // seven columns, so the last two keep the grid's own width.
  for (int c = 0; c < std::min<int>(std::size(kWidths), grid_->cols()); ++c)
    grid_->setColWidth(c, kWidths[c]);

  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("选定"));
  text1_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1"));
  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("退出"));
  kv::forms::installEnterMovesOn(text1_);
  // Enter moves the focus out of the box, and that loss of focus is what starts the code search in
  // eventFilter.
  text1_->installEventFilter(this);

  connect(grid_, &kv::forms::GridBase::dblClick, this, [this] { pickRow(grid_->row()); });
  connect(grid_, &kv::forms::GridBase::keyDown, this, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
    e->accept();
    pickRow(grid_->row());
  });
  connect(command2, &QPushButton::clicked, this, [this] { pickRow(grid_->row()); });
  connect(command1, &QPushButton::clicked, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(command2);
  bottom->addSpacing(24);
  bottom->addWidget(text1_);
  bottom->addStretch(1);
  bottom->addWidget(command1);
  auto* main = new QVBoxLayout(this);
  main->addWidget(grid_, 1);
  main->addLayout(bottom);
  resize(900, 420);

  setTabOrder(grid_, command2);
  setTabOrder(command2, text1_);
  setTabOrder(text1_, command1);
  grid_->setFocus();
}

void Frlq3::pickRow(int r) {
  // One user action can arrive twice: clicking the select button after typing a code first takes
  // the focus from the box, which may already pick a row, and then sends the click.
  if (picked_) return;
  picked_ = true;
  const auto cell = [&](int c) {
    // Heading rows and rows outside the grid give empty texts, so picking from an empty list
    // blanks the four fields and still accepts.
    const bool there = r >= grid_->fixedRows() && r < grid_->rows() && c < grid_->cols();
    return there ? kv::text::Trim(grid_->textMatrix(r, c)) : QString();
  };
  ls().selbm = cell(0);
  ls().selname = cell(1);
  ls().seltel = cell(2);
  // Column 3 is the fax, which is not handed over; the address is column 4.
  ls().seladerr = cell(4);
  accept();
}

// Looks only through the rows loaded in the grid, so with a name part the other customers are not
// found. The first row whose trimmed code equals the typed one exactly is picked; without a match
// the window stays open.
void Frlq3::searchCode() {
  if (picked_) return;
  const QString typed = kv::text::Trim(text1_->text());
  for (int r = grid_->fixedRows(); r < grid_->rows(); ++r) {
    if (kv::text::Trim(grid_->textMatrix(r, 0)) == typed) {
      pickRow(r);
      return;
    }
  }
  kv::forms::ShowMsg(QStringLiteral("无此客户编码"));
}

bool Frlq3::eventFilter(QObject* watched, QEvent* event) {
  // The visibility test keeps a focus loss while the dialog is hidden from starting a search.
  if (watched == text1_ && event->type() == QEvent::FocusOut && isVisible()) {
    // The focus moved to another control of this window; a window that merely lost the
    // activation (to a message box, say) has not been left by the user.
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) searchCode();
  }
  return QDialog::eventFilter(watched, event);
}

// Blocks until the dialog closes. Leaving with the exit button writes nothing, so the fields in
// the login state keep their earlier values.
void ShowCustomerPicker(const QString& namePart, QWidget* parent) {
  Frlq3 picker(namePart, parent);
  picker.exec();
}
