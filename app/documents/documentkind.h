#pragma once
// What makes one kind of document (purchase receipt, opening stock, stocktaking, transfer,
// the grid sales slip) different from the others: its counter row and number prefix, its
// tables, its ledger movement, its rights area, its header list, its lines grid and line-entry
// settings, the header boxes typed into, the toolbar, its captions and messages, and a few
// hooks. Everything else (numbering, lines, totals, lookup, save, change, delete, load) is
// shared and driven by this descriptor.
//
// A later kind is a function returning a filled DocumentKind, e.g. opening stock:
//   counterName "商品初始化", prefix "CSD", headerTable "csdk", lineTable "csdk1",
//   movement "03", hooks: ledgerRows = one incoming row (standardLedgerRow), purchasePrice =
//   packagePrice; stocktaking: "商品盘点", "PDD", "pddk", "04", signed quantities (the same
//   standard row carries the sign), no price update; transfer: "商品调拔单", "TBD", "tbdk",
//   "05", two ledger rows (receiving +, issuing -), two warehouse rules; the grid sales slip:
//   "商品销售单", "XSD", "xsdk"/"xsdk1" with "xsdh", "02", plainLineGrid(), one issuing row per
//   line, a customer rule that needs only a name and a warehouse rule that needs one of the
//   list, editable date, maker, checker and memo boxes.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/documents/documentheader.h"
#include "app/documents/documentlines.h"
#include "app/documents/documenttoolbar.h"
#include "app/documents/documenttotals.h"
#include "app/documents/linesgrideditor.h"
#include "platform/db/database.h"

namespace documents {

// One stock-ledger row (table xpmxk) of a line. The store adds dh, ddate, lp (the kind's
// movement), cinvcode and cinvname; dj2 and memo are not written.
struct LedgerRow {
  QString warehouseCode;  // cwhcode
  double sl = 0;          // incoming quantity in base units (negative = out of the warehouse)
  double dj = 0;          // price per base unit
  double dla = 0;         // price as entered
  double sla = 0;         // quantity as entered
  double sl1 = 0;         // outgoing quantity (a sale)
  double dj1 = 0;         // outgoing price
};

// A header column and the field it is written from (and read back into by load()).
struct HeaderColumn {
  QString column;
  HeaderField field;
};

// A supplier, customer or warehouse the document must name: checked in this order before
// anything is written. Blank name -> blankMessage; a code that is empty or not in its table
// with that name -> unknownMessage. A rule without a table needs only the name (the code is
// stored as the window found it, possibly empty). The window shows the rule as a code-and-name
// list (DocumentWindow::partyList); a refusal names `nameField`, whose list (or box) takes the
// focus.
struct PartyRule {
  HeaderField codeField;  // e.g. SupplierCode
  HeaderField nameField;  // e.g. SupplierName (the box)
  QString table;          // "vendor" / "warehouse"; "" = the name is enough
  QString codeColumn;     // "cvencode" / "cwhcode"
  QString nameColumn;     // "cvenname" / "cwhname"
  QString blankMessage;   // "供应商必须录入！"
  QString unknownMessage;
};

// Texts the windows and prints of the kind show.
struct DocumentCaptions {
  QString window;           // window caption, "商品进货单"
  QString title;            // title label above the header, "商品进货单"
  QString printTitle;       // second line of the printed page, "商品进货单"
  QString deleteQuestion;   // "是否删除此进货单!"
  QString lockNote;         // "此单不能修改、删除！" (kinds with an edit lock)
  QString productNotFound;  // "商品名称编码错误!" (title "系统提示")
  QString saveFailed;       // a save the database refused (rolled back), title "系统提示"
  QString deleteFailed;     // a delete the database refused (rolled back), title "系统提示"
  QString noNumber;         // a change or delete of a document without a number (refused)
  QString unsavedOnExit;  // "数据没有保存，请保存数据再退出！" (title "系统提示")
  QString noRight;        // "你没有权限使用此功能！" (empty title)
};

// Which documents the header list of the window holds; either way ordered by number.
enum class HeaderListScope {
  WorkingDate,  // those dated on the working date
  All,          // every document of the kind
};

struct DocumentKind {
  // Numbering.
  QString counterName;  // lp of the counter row in maxdh, "商品进货单"
  QString prefix;       // "JHD"
  // Tables. The lines table's number column has the header's number column name.
  QString headerTable;                      // "jhdk"
  QString numberColumn;                     // "jhdh"
  QString lineTable;                        // "jhdk1"
  std::vector<HeaderColumn> headerColumns;  // written in this order, then ja1, ja2, ja3
  bool lineBaseQuantity = true;             // the lines table has sl1 (quantity in base units)
  bool lineSoldFigures = false;             // the lines also store sl1 = sl and dj1 = dj
  // Columns the window does not show, carried over by a change from the stored document: the
  // header's as they are, a line's from the stored line at the same place when its code is
  // unchanged (numbers; a line without one stores 0).
  QStringList keptHeaderColumns;
  QStringList keptLineColumns;
  // Ledger.
  QString movement;  // lp of the ledger rows, "01"
  // Rights: area of 修改 and 删除 (the window's own opening area is the main window's).
  int changeRightArea = 1;
  // The header list the window opens on.
  HeaderListScope listScope = HeaderListScope::WorkingDate;
  // Header boxes typed into while a document is added or changed (read-only otherwise); the
  // save reads every box of the kind.
  std::vector<HeaderField> editableFields;
  // Toolbar: the buttons and their states, and the buttons the kind never shows.
  ToolbarTable toolbar = standardToolbar();
  std::vector<int> hiddenButtons;
  // Lines grid: its columns and totals.
  LineGrid lines = stockLineGrid();
  // Line entry: Enter in the price column (and any column without a successor) moves on to
  // the first column of the next line, or back to the first column of the same line (a line
  // is appended only from the last line).
  GridEditSettings::MoveOn moveOn = GridEditSettings::MoveOn::NextRowFirstColumn;
  // The column whose editor, when it loses the focus, asks the window's cell check
  // (DocumentWindow::checkCell; e.g. a stock warning for a quantity), whatever its length.
  LineField checkedField = LineField::None;
  int lookupMinChars = 2;    // the lookup runs when the trimmed code text has this many
  bool lookupByName = true;  // after the exact code, search names containing the text
  NumberStyle lookupPriceStyle = NumberStyle::TwoDecimals;  // price cell after a lookup
  // The lookup fills the base unit and the sale price (xpml.dj) instead of the purchase
  // figures with their package entry (a kind that sells by the piece).
  bool lookupSalePrice = false;
  NumberStyle amountStyle = NumberStyle::TwoDecimals;  // amounts and totals
  bool editLock = true;  // a stored total that differs from its lines locks change/delete
  std::vector<PartyRule> parties;
  // Not empty: a save whose first grid line has no code is refused with this message (blank
  // title), after the party checks; later lines are not looked at.
  QString firstLineMissing;
  DocumentCaptions captions;

  // Hooks.
  // The ledger rows of one line (one for purchases, two for transfers). Required.
  std::function<std::vector<LedgerRow>(const DocumentHeader&, const DocumentLine&)> ledgerRows;
  // The purchase price per package to store in xpml.jj for the line's product, or nullopt for
  // none. Empty function: the kind updates no price.
  std::function<std::optional<double>(const DocumentLine&)> purchasePrice;
  // Why the stored document of a number may not be changed or deleted (empty: it may). Asked
  // inside the change's or delete's transaction. Empty function: every document may.
  std::function<QString(kv::db::Database&, const QString& number)> changeRefusal;
};

// The captions every kind shows alike: the product not found, the failed save and delete, the
// unsaved document on closing and the missing right. A kind sets its own titles after.
DocumentCaptions standardCaptions();

// The standard ledger row of a line into a warehouse: sl = base quantity, dj = base price,
// dla = price, sla = quantity, each rounded to cents; sign = -1 makes the issuing row of a
// transfer (sl and sla negated, prices kept).
LedgerRow standardLedgerRow(const DocumentLine& line, const QString& warehouseCode,
                            double sign = 1);

// The cell editor settings of a kind's lines grid: typing opens the editor on the code,
// quantity and price columns; Enter goes code -> quantity -> price and then by the kind's
// move-on rule; the code column shows the product picker and runs the lookup once the text is
// lookupMinChars long; the kind's checked column runs the cell check.
GridEditSettings editSettings(const DocumentKind& kind);

}  // namespace documents
