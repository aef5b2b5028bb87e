#pragma once
// The floating cell editor of a document's lines grid: the grid itself cannot be typed into;
// a character typed on an editable cell (or text committed by an input method) opens one text
// box laid exactly over the cell, Enter writes the box back and moves on, and leaving the cell
// any other way writes it back too. Every document window (stock documents, the quotation,
// the grid slip, the statement's memo column) uses this one piece with its own settings.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;

namespace kv::forms {
class FlexGrid;
}

namespace documents {

// What differs between the windows that edit a lines grid.
struct GridEditSettings {
  enum class MoveOn {
    NextRowFirstColumn,  // first column of the next line ("{home}" then "{down}")
    SameRowFirstColumn,  // first column of the same line ("{home}")
    NextRowSameColumn,   // same column of the next line ("{down}")
  };

  std::vector<int> editableColumns;  // columns a typed key opens the editor on
  int pickerColumn = -1;             // column whose editor shows the picker button; -1 none
  // Enter in the first column of a pair makes the second current, on the same line.
  std::vector<std::pair<int, int>> successors;
  // Enter in any other column.
  MoveOn moveOn = MoveOn::NextRowFirstColumn;
  // Enter on the last line appends one empty line and makes it current.
  bool appendAtLastRow = true;
  // When the editor loses the focus with a trimmed text longer than lookupAfterLength, the
  // lookup runs for lookupColumn (-1: never) and then the totals.
  int lookupColumn = -1;
  int lookupAfterLength = 1;
  // After that, whatever the text's length, the check runs for checkColumn (-1: never), e.g.
  // a stock warning for a quantity.
  int checkColumn = -1;
  // Columns that hold a number: a text that is neither blank nor a number is refused with a
  // message and stays in the open box over its cell (numberCellRefusal).
  std::vector<int> numberColumns;
};

// The settings of the stock documents' lines grid: columns 1 (code), 4 (quantity) and 5
// (price, both numbers); Enter 1 -> 4 -> 5 -> column 1 of the next line, appending after the
// last one.
GridEditSettings stockDocumentEditSettings();

class LinesGridEditor : public QObject {
  Q_OBJECT
 public:
  // Key codes EditKeyCode acts on.
  static constexpr int kKeyEnter = 13;
  static constexpr int kKeyEsc = 27;
  static constexpr int kKeyUp = 38;
  static constexpr int kKeyDown = 40;

  // Works on the window's grid, its editor box and the optional picker button; the box and the
  // button start hidden and must share a parent (the grid may lie anywhere in the window).
  LinesGridEditor(kv::forms::FlexGrid* grid, QLineEdit* box, QAbstractButton* picker,
                  GridEditSettings settings, QObject* parent = nullptr);

  // Hooks of the window, each optional.
  std::function<bool()> canEdit;  // whether a typed key may open the editor (adding, changing)
  std::function<void()> totals;   // after every write-back
  // Fills line `row` from what was typed; true when it found something.
  std::function<bool(int row, const QString& text)> lookup;
  // Checks what was typed into line `row` of the check column (the editor's trimmed text).
  std::function<void(int row, const QString& text)> check;

  // Opens box over the grid's current cell. keyAscii is the code of the character typed:
  // above 32 the box holds that character alone, caret after it; 0 to 32 (Enter, space,
  // Backspace, Esc, control characters) it holds the cell's text, caret at the end.
  void MSFlexGridEdit(kv::forms::FlexGrid& grid, QLineEdit& box, int keyAscii);
  // The same for a typed text: a single character of code 0 to 32 takes the cell's text, any
  // other text (an input method may commit several characters) becomes the box's text.
  void MSFlexGridEdit(kv::forms::FlexGrid& grid, QLineEdit& box, const QString& typed);
  // A key in the open box: Enter writes it back and moves on, Esc hides it unwritten, Up and
  // Down move to the line above or below (Down appends after the last). Other keys: nothing.
  // The box of this editor passes only Enter. A refused number keeps the box open on its cell,
  // whether Enter or leaving the cell would have written it back.
  void EditKeyCode(kv::forms::FlexGrid& grid, QLineEdit& box, int keyCode, int shift);

  bool isOpen() const;
  int editRow() const { return editRow_; }
  int editCol() const { return editCol_; }  // column recorded when the box got the focus

  // Writes the open box into its cell, hides it and runs the focus-loss step at once (lookup
  // and totals), so a command that reads the lines next sees what was typed. Nothing when the
  // box is hidden. False when the box holds a refused number: it stays open on its cell.
  bool commit();
  // Hides the box and the picker without writing anything (a document shown or started anew).
  void discard();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void gridKey(QKeyEvent* e);
  void cellLeft();
  void writeBack();
  void focusLost();
  void moveOn(kv::forms::FlexGrid& grid, int col);
  void appendAndGoDown(kv::forms::FlexGrid& grid, int targetCol);
  bool editable(int col) const;
  // Refuses a text that a number column cannot take: message, box kept open on its cell.
  bool refused(int col);

  QPointer<kv::forms::FlexGrid> grid_;
  QPointer<QLineEdit> box_;
  const QObject* boxObject_ = nullptr;
  QPointer<QAbstractButton> picker_;
  GridEditSettings settings_;
  int editRow_ = -1;  // the cell under the open box
  int editCol_ = -1;
  bool focusLossPending_ = false;
  bool returning_ = false;  // moving the grid back onto a refused cell
};

}  // namespace documents
