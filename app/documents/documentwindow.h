#pragma once
// What every document window shares: the toolbar and its states, the header list Data1
// with the header boxes bound to it and the code-and-name lists of the kind's party rules
// (the party lists, PartyLists), the lines grid MSFGd1 with its floating editor Text4 and
// picker button Command1, the package box Check1, the one-row totals grid MSFGd2, the lock
// note Text2, showing a document (DispBill), totals (SumBill), product lookup (axcelos),
// add / change / delete / save / give up / step / query through the document store. A window
// of a kind builds its header controls and captions and fills in the few hooks below.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "app/documents/documentheader.h"
#include "app/documents/documentkind.h"
#include "app/documents/documentstore.h"
#include "app/documents/documenttoolbar.h"
#include "app/documents/linesgrideditor.h"
#include "app/documents/partylists.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::db {
class Recordset;
}
namespace kv::forms {
class CodeNameCombo;
class DataControl;
class FieldBinder;
class FlexGrid;
class IndexedToolBar;
class Proportions;
}  // namespace kv::forms

namespace masterdata {
struct ProductRow;
}

namespace documents {

class DocumentWindow : public QWidget {
  Q_OBJECT
 public:
  ~DocumentWindow() override;

  // Flat cell indexes of the lines grid and of the totals grid: row x column count + column.
  int Fgi(int row, int col) const;
  int Fgi1(int row, int col) const;
  // Records the controls' proportions again (they follow every resize).
  void ai();

  // The shared editing operations, on any grid and box (the window passes its own).
  void MSFlexGridEdit(kv::forms::FlexGrid& grid, QLineEdit& box, int keyAscii);
  void EditKeyCode(kv::forms::FlexGrid& grid, QLineEdit& box, int keyCode, int shift);
  LinesGridEditor& gridEditor() { return *editor_; }

  bool isAdding() const { return commands_->mode() == DocumentMode::Adding; }
  bool isEditing() const { return commands_->mode() == DocumentMode::Editing; }
  DocumentToolBar& commands() { return *commands_; }
  const DocumentKind& kind() const { return kind_; }
  DocumentStore& store() { return *store_; }

  // The header list; another window hands a document over by putting its header rows here.
  kv::forms::DataControl* Data1() const { return data1_; }
  // Hand-over: the list becomes these rows (shown when the window is next activated or by
  // the caller's DispBill; a document being entered stays on the screen until it is saved or
  // given up). viewOnly hides 增加 to 放弃 until the window closes.
  void handOver(kv::db::Recordset list, bool viewOnly = false);

  // Runs the toolbar command of a button index (the open cell editor is committed first).
  void toolbarClick(int index);

  // Shows the current record of Data1: header, lines, lock note and totals.
  void DispBill();
  // Recomputes the line amounts and the totals row.
  void SumBill();
  // Looks up what was typed for line `row` and fills the line; true when a product was found.
  bool axcelos(int row, const QString& typed);

  // 1 = the next print goes into the preview window, 0 = onto the printer.
  int toPreview = 0;

 protected:
  DocumentWindow(const DocumentKind& kind, QWidget* parent = nullptr);

  // Building blocks for the window of a kind (call from its constructor, then load()).
  // A header box Text1_<index> bound to the field dataField of Data1: read-only, except while
  // a document is added or changed when the kind lists the field among its editable ones.
  QLineEdit* headerBox(int index, HeaderField field, const QString& dataField);
  QLineEdit* box(HeaderField field) const;  // nullptr when the kind has none
  // A code-and-name list named name for the kind's party rule whose name field is nameField:
  // the base reads it into the header, shows a stored document in it, empties it for a new one
  // and gives it the focus when a refused save names its rule.
  kv::forms::CodeNameCombo* partyList(HeaderField nameField, const QString& name);
  // Makes combo a header list box named name: ten characters wide at least, Enter moves on.
  static void headerCombo(QComboBox* combo, const QString& name);
  QGridLayout* headerLayout() const { return headerLayout_; }
  QHBoxLayout* footerLayout() const { return footerLayout_; }
  QLabel* caption(const QString& text) const;            // a label for a header control
  QPushButton* pickerButton(const QString& name) const;  // a ">>" button
  QCheckBox* packageBox() const { return check1_; }
  // A box with its ">>" button beside it, for a header layout.
  static QHBoxLayout* withButton(QWidget* box, QPushButton* button);
  // Row 0 of the header: 单号 and the number box, 日期 with the date box and its picker
  // Command2, the warehouse caption (入货仓库 unless given) and the warehouse list. Returns
  // Command2.
  QPushButton* addNumberDateRow(QWidget* warehouse,
                                const QString& warehouseCaption = QStringLiteral("入货仓库："));
  // The footer: 制单 with the maker box, 审核 with the checker box.
  void addMakerCheckerFooter();
  // The date picker (Command2) into the date box: it opens on the date shown, and leaving it
  // without a choice keeps that date.
  void pickDate();
  // The staff picker (Command3) into the handler box: the name as its text, the code as its tag.
  void pickHandler();
  kv::forms::FlexGrid* linesGrid() const { return msfgd1_; }
  kv::forms::FlexGrid* totalsGrid() const { return msfgd2_; }
  // The lines grid's texts as shown, a list of the kind's columns a row, from row firstRow on
  // (row 0 is the caption row).
  std::vector<QStringList> lineTexts(int firstRow) const;
  QLineEdit* cellEditor() const { return text4_; }
  // Loading: the kind's lists (fillLists), the header list of the kind's scope (the documents of
  // the working date or all of them, DocumentKind::listScope), toolbar, grids, first display.
  void load();

  // Hooks of a kind.
  virtual void fillLists() {}
  // After the text boxes and the party lists show the current record (nullptr: the list has
  // none), the kind's other controls.
  virtual void showHeaderExtras(const kv::db::Recordset* current) { Q_UNUSED(current); }
  // 增加 empties the text boxes and the party lists; the kind empties its other controls as it
  // needs.
  virtual void clearHeaderForNew() {}
  // 增加 and 修改 have started an entry.
  virtual void entryStarted() {}
  // A save or a give-up has ended it (the window browses again).
  virtual void entryEnded() {}
  // The header to save: the base fills the text-box fields, the party lists and the total.
  virtual DocumentHeader readHeader() const;
  // The editor left a cell of the kind's checked column (DocumentKind::checkedField) of line
  // `row` with this text (trimmed), e.g. to warn of a quantity above the stock.
  virtual void checkCell(int row, const QString& typed) {
    Q_UNUSED(row);
    Q_UNUSED(typed);
  }
  virtual void printBill() {}
  virtual void openQuery() {}

  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  void clearLines();
  void writeCaptions();
  void showPackageBox();
  // A cell of line `row` by the field its column holds ("" / nothing when the grid has none).
  QString cell(int row, LineField field) const;
  void setCell(int row, LineField field, const QString& text);
  // The kind's editable header boxes take typing (entering) or not.
  void unlockEntryBoxes(bool entering);
  void backToBrowsing();
  void packageClicked();
  void pickProductIntoEditor();
  void fillLine(int row, const masterdata::ProductRow& p);
  // A stored document is on the screen: the list stands on a record and its number is shown.
  bool documentShown() const;
  void addDocument();
  void changeDocument();
  void deleteDocument();
  void saveDocument();
  void giveUp();
  void deleteLine();
  void afterSave(const QString& number);
  // The kind's reason why the shown document may not be changed or deleted, shown as a
  // message; false when there is one.
  bool mayChangeShown();
  // A refused or failed save: its message, and the cursor on the box or cell it names.
  void showRefusal(const DocumentStore::Result& r);
  void refillList();
  QString dateText(const QDate& d) const;

  const DocumentKind& kind_;
  std::unique_ptr<DocumentStore> store_;
  kv::forms::IndexedToolBar* toolbar1_ = nullptr;
  DocumentToolBar* commands_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLabel* label1_ = nullptr;
  QWidget* panel_ = nullptr;
  QGridLayout* headerLayout_ = nullptr;
  QHBoxLayout* footerLayout_ = nullptr;
  kv::forms::FlexGrid* msfgd1_ = nullptr;
  kv::forms::FlexGrid* msfgd2_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QPushButton* command1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  kv::forms::DataControl* data1_ = nullptr;
  kv::forms::FieldBinder* binder_ = nullptr;
  LinesGridEditor* editor_ = nullptr;
  kv::forms::Proportions* proportions_ = nullptr;
  std::map<HeaderField, QLineEdit*> boxes_;
  PartyLists lists_;
};

}  // namespace documents
