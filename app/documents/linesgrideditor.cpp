/*
 * Edits a grid through one text box laid over the current cell. A key from the grid passes gridKey
 * and reaches MSFlexGridEdit, which fills, places and focuses the box and records its cell in
 * editRow_ and editCol_. The text returns to the grid by Enter in EditKeyCode, by a cell change in
 * cellLeft or by commit, and each asks refused first. Loss of focus is a separate step: focusLost
 * runs lookup, totals and check, usually from a zero timer, so it may come after the box is hidden
 * and relies on the recorded cell.
 */
#include "app/documents/linesgrideditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

#include "app/documents/numbercell.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/text/codepage.h"
#include "platform/text/vb.h"

namespace documents {

using kv::forms::FlexGrid;
using kv::forms::GridBase;

// Column 5 has no successor pair, so Enter there falls through to the moveOn rule, which targets
// the grid's first non-fixed column; that is column 1 only with exactly one fixed column.
GridEditSettings stockDocumentEditSettings() {
  GridEditSettings s;
  s.editableColumns = {1, 4, 5};
  s.pickerColumn = 1;
  s.successors = {{1, 4}, {4, 5}};
  s.moveOn = GridEditSettings::MoveOn::NextRowFirstColumn;
  s.appendAtLastRow = true;
  s.lookupColumn = 1;
  s.lookupAfterLength = 1;
  s.numberColumns = {4, 5};
  return s;
}

LinesGridEditor::LinesGridEditor(FlexGrid* grid, QLineEdit* box, QAbstractButton* picker,
                                 GridEditSettings settings, QObject* parent)
    : QObject(parent), grid_(grid), box_(box), picker_(picker), settings_(std::move(settings)) {
  box_->hide();
  if (picker_) picker_->hide();
  boxObject_ = box_;
  box_->installEventFilter(this);
  connect(grid_, &GridBase::keyDown, this, &LinesGridEditor::gridKey);
  connect(grid_, &GridBase::enterCell, this, &LinesGridEditor::cellLeft);
}

bool LinesGridEditor::editable(int col) const {
  return std::find(settings_.editableColumns.begin(), settings_.editableColumns.end(), col) !=
         settings_.editableColumns.end();
}

// On true the caller must neither write nor hide the box. The column is a parameter because Enter
// passes the grid's current column, while cellLeft and commit pass the recorded one.
bool LinesGridEditor::refused(int col) {
  if (std::find(settings_.numberColumns.begin(), settings_.numberColumns.end(), col) ==
      settings_.numberColumns.end())
    return false;
  const std::optional<QString> refusal = numberCellRefusal(box_->text());
  if (!refusal) return false;
  kv::forms::ShowMsg(*refusal, kv::forms::kSystemTitle);
  // Back onto the cell under the box, which stays open with what was typed.
  if (editRow_ >= 0 && editRow_ < grid_->rows() &&
      (grid_->row() != editRow_ || grid_->col() != col)) {
    // Moving the grid can signal enterCell while the box is still open; without this flag cellLeft
    // would test the same text again and repeat the message.
    returning_ = true;
    grid_->setRow(editRow_);
    grid_->setCol(col);
    returning_ = false;
  }
  box_->show();
  box_->raise();
  box_->selectAll();
  box_->setFocus(Qt::OtherFocusReason);
  return true;
}

// Qt reports a widget as visible only while its ancestors are shown too, so a box in a hidden
// window counts as closed.
bool LinesGridEditor::isOpen() const { return box_ && box_->isVisible(); }

void LinesGridEditor::gridKey(QKeyEvent* e) {
  // Keys that type nothing (arrows, Home, function keys) keep moving the grid.
  const QString typed = e->text();
  if (typed.isEmpty()) return;
  if (!editable(grid_->col())) return;
  // An unset canEdit counts as permission. The key is accepted only after these tests, just before
  // the box opens.
  if (canEdit && !canEdit()) return;
  e->accept();
  MSFlexGridEdit(*grid_, *box_, typed);
}

void LinesGridEditor::MSFlexGridEdit(FlexGrid& grid, QLineEdit& box, int keyAscii) {
  QString typed;
  if (keyAscii < 0) {
    // A double-byte character of code page 936, as a signed 16-bit code.
    const unsigned code = static_cast<unsigned>(keyAscii) & 0xFFFFu;
    // High byte first: -20319 masks to 0xB0A1, giving the bytes B0 A1, which code page 936 reads
    // as 啊.
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFFu)};
    typed = kv::text::fromGbk(QByteArrayView(bytes, 2));
  } else {
    typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&keyAscii), 1);
  }
  MSFlexGridEdit(grid, box, typed);
}

void LinesGridEditor::MSFlexGridEdit(FlexGrid& grid, QLineEdit& box, const QString& typed) {
  const int row = grid.row();
  const int col = grid.col();
  if (typed.size() == 1 && typed.at(0).unicode() <= 32) {
    box.setText(grid.textMatrix(row, col));
  } else {
    box.setText(typed);
  }
  box.setCursorPosition(static_cast<int>(box.text().size()));

  const QRect cell = grid.cellRect(row, col);
  QWidget* host = box.parentWidget();
  QPoint topLeft = cell.topLeft();
  // cellRect is in the grid's coordinates, the box's geometry in its parent's. mapTo works only
  // towards an ancestor, so a grid lying elsewhere goes through global coordinates.
  if (host) {
    topLeft = host->isAncestorOf(&grid) ? grid.mapTo(host, topLeft)
                                        : host->mapFromGlobal(grid.mapToGlobal(topLeft));
  }
  box.setGeometry(QRect(topLeft, cell.size()));
  // Later write-backs aim at this recorded cell, because the grid's own current cell may have
  // moved by then.
  editRow_ = row;
  editCol_ = col;

  if (picker_ && col == settings_.pickerColumn) {
    picker_->move(box.x() + box.width() - GridBase::twipsToPixels(335),
                  box.y() + GridBase::twipsToPixels(20));
    picker_->show();
  }
  box.show();
  box.raise();
  // The picker overlaps the right end of the box, so it has to be raised after it.
  if (picker_ && picker_->isVisible()) picker_->raise();
  box.setFocus(Qt::OtherFocusReason);
}

void LinesGridEditor::EditKeyCode(FlexGrid& grid, QLineEdit& box, int keyCode, int shift) {
  Q_UNUSED(shift);
  switch (keyCode) {
    case kKeyEnter: {
      if (refused(grid.col())) break;
      // The focus change queues focusLost, which then finds the cell already written. The box is
      // hidden before moveOn changes the cell, so a resulting cellLeft sees it closed and does not
      // write a second time.
      grid.setFocus(Qt::OtherFocusReason);
      box.hide();
      if (picker_) picker_->hide();
      grid.setTextMatrix(grid.row(), grid.col(), box.text());
      if (totals) totals();
      moveOn(grid, grid.col());
      break;
    }
    case kKeyEsc:
      box.hide();
      grid.setFocus(Qt::OtherFocusReason);
      break;
    case kKeyUp:
      grid.setFocus(Qt::OtherFocusReason);
      QCoreApplication::processEvents();
      if (grid.row() > grid.fixedRows()) grid.setRow(grid.row() - 1);
      break;
    case kKeyDown:
      grid.setFocus(Qt::OtherFocusReason);
      // Lets the queued focus-loss step run while the edited line is still current.
      QCoreApplication::processEvents();
      if (grid.row() < grid.rows() - 1) {
        grid.setRow(grid.row() + 1);
      } else {
        // Down appends on the last line whatever appendAtLastRow says; that setting governs Enter
        // alone.
        appendAndGoDown(grid, grid.col());
      }
      break;
    default:
      break;
  }
}

// A successor pair wins over the moveOn rule and leaves the row alone. With the stock settings,
// Enter in column 1 goes to 4 and never reaches the switch.
void LinesGridEditor::moveOn(FlexGrid& grid, int col) {
  for (const auto& [from, to] : settings_.successors) {
    if (from == col) {
      grid.setCol(to);
      return;
    }
  }
  const int first = grid.fixedCols();
  const bool last = grid.row() >= grid.rows() - 1;
  switch (settings_.moveOn) {
    case GridEditSettings::MoveOn::NextRowFirstColumn:
      if (!last) {
        grid.setRow(grid.row() + 1);
        grid.setCol(first);
      } else if (settings_.appendAtLastRow) {
        appendAndGoDown(grid, first);
      } else {
        grid.setCol(first);
      }
      break;
    case GridEditSettings::MoveOn::SameRowFirstColumn:
      // On the last line appending takes precedence over staying on the same row.
      if (last && settings_.appendAtLastRow) {
        appendAndGoDown(grid, first);
      } else {
        grid.setCol(first);
      }
      break;
    case GridEditSettings::MoveOn::NextRowSameColumn:
      if (!last) {
        grid.setRow(grid.row() + 1);
      } else if (settings_.appendAtLastRow) {
        appendAndGoDown(grid, col);
      }
      break;
  }
  QCoreApplication::processEvents();
}

// Expects the last line to be current, as its callers ensure, so that row + 1 is the new line. The
// row count grows first to make that index valid: with 5 rows and row 4 current, there are then 6
// and row 5 is selected.
void LinesGridEditor::appendAndGoDown(FlexGrid& grid, int targetCol) {
  const int row = grid.row();
  grid.setRows(grid.rows() + 1);
  grid.setRow(row + 1);
  grid.setCol(targetCol);
}

void LinesGridEditor::cellLeft() {
  if (!isOpen() || returning_) return;
  if (refused(editCol_)) return;
  writeBack();
  if (totals) totals();
}

void LinesGridEditor::writeBack() {
  // The grid may have lost rows while the box was open; the text is then dropped, but the box
  // still closes.
  if (editRow_ >= 0 && editRow_ < grid_->rows() && editCol_ >= 0 && editCol_ < grid_->cols())
    grid_->setTextMatrix(editRow_, editCol_, box_->text());
  // Focus moves before hiding, since Qt would otherwise pass it on to another widget by itself.
  if (box_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
  box_->hide();
  if (picker_) picker_->hide();
}

bool LinesGridEditor::commit() {
  if (!isOpen()) return true;
  if (refused(editCol_)) return false;
  writeBack();
  if (totals) totals();
  // Clears focusLossPending_ as well, so the timer queued when writeBack moved the focus does not
  // run the lookup twice.
  focusLost();  // at once, not after the command that asked for the commit
  return true;
}

void LinesGridEditor::discard() {
  focusLossPending_ = false;
  if (box_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
  box_->hide();
  if (picker_) picker_->hide();
  // Moving the focus above can queue a new focusLost; with no valid row it calls neither lookup
  // nor check.
  editRow_ = -1;
}

void LinesGridEditor::focusLost() {
  focusLossPending_ = false;
  const QString text = kv::text::Trim(box_->text());
  // Evaluated anew for each hook, because lookup, totals and the processed events may change the
  // number of rows.
  auto onLine = [this] { return editRow_ >= 0 && editRow_ < grid_->rows(); };
  // Strictly longer: with a limit of 1, "A" is skipped and "A1" is looked up. The totals run for
  // any column that passes this test.
  if (text.size() > settings_.lookupAfterLength) {
    if (editCol_ == settings_.lookupColumn && lookup && onLine()) {
      const bool found = lookup(editRow_, text);
      // The lookup has the last word: a later write-back of the box carries what it filled in.
      if (found && isOpen()) box_->setText(grid_->textMatrix(editRow_, editCol_));
    }
    if (totals) totals();
    QCoreApplication::processEvents();
  }
  // A refused number stays in the open box: it is no quantity to check yet.
  if (editCol_ == settings_.checkColumn && check && onLine() && !numberCellRefusal(text))
    check(editRow_, text);
}

bool LinesGridEditor::eventFilter(QObject* watched, QEvent* e) {
  // Compared as objects: the box may be in its destruction.
  if (watched == boxObject_ && grid_) {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          // Qt's Shift, Ctrl and Alt flags are bits 25 to 27, so the shift yields 1, 2 and 4;
          // Ctrl+Shift gives 3.
          EditKeyCode(*grid_, *box_, kKeyEnter, (k->modifiers().toInt() >> 25) & 7);
          return true;
        }
        break;
      }
      case QEvent::FocusIn:
        editCol_ = grid_->col();
        break;
      case QEvent::FocusOut: {
        // Switching to another window or opening a menu does not end the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        // Runs once the event that moved the focus has been handled, so that Enter has
        // written the cell before the lookup fills the line.
        focusLossPending_ = true;
        // commit or discard may clear the flag before the timer fires, and the grid or box may be
        // gone, hence the test inside. Passing this as context drops the call if the editor is
        // destroyed.
        QTimer::singleShot(0, this, [this] {
          if (focusLossPending_ && grid_ && box_) focusLost();
        });
        break;
      }
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace documents
