#pragma once
// The counter windows are one window in four modes: the sales counter, the returns counter, the
// slip editor and the slip viewer share the screen, the keys, the line store and the routines;
// a mode names only what differs between them.
#include <QString>

namespace counter {

enum class PosMode {
  Sale,     // Fpos: the sales counter
  Returns,  // Fpos4: goods taken back or exchanged on one slip
  Editor,   // Fpos1: a saved slip changed and saved again under its number
  Viewer,   // Fpos2: a saved slip shown and printed
};

struct PosModeTraits {
  PosMode mode = PosMode::Sale;
  QString formName;       // object name of the window ("Fpos")
  QString caption;        // window title
  QString pageSlipTitle;  // title of the printed page slip
  // Product entry: by code, then by the names containing the text (sales counter), or by the
  // exact code only, as a barcode scanner delivers it.
  bool entryByName = true;
  // The entry runs on Enter in the code box (slip editor) rather than when the box is left.
  bool entryOnEnter = false;
  // A new slip puts the focus in 商品编码 rather than in 客户代码.
  bool newSlipFocusOnCode = false;
  // Any key on the customer list takes its current row (sales counter); otherwise only a
  // double click does and keys move in the list.
  bool customerListKeysPick = true;
  // What a code that finds no product says, and whether the code box is emptied then (a
  // scanned code that is wrong is scanned again).
  QString productMissMessage = QStringLiteral("商品编码录入错误！");
  bool missEmptiesCode = false;
  // Enter in the customer name looks the name up; the walk-in name "客户" is looked up too
  // (otherwise it only moves on to the product code).
  bool customerLookup = true;
  bool walkInNameLooksUp = false;
  // No customer of that name: the code box is emptied and the telephone is asked for (a new
  // customer is stored under it), or the code stays and the focus goes to the date.
  bool newCustomerByTelephone = true;
  // The customer's earlier price is offered whatever the option optscj says.
  bool recentSaleAlways = false;
  // The window opens on the saved slip handed over in selxsdh (no new slip number is shown),
  // and 查询 loads it again; otherwise 查询 lists the working day's slips.
  bool loadsHandedSlip = false;
  // A loaded slip may be changed only when its lines add up to its stored total.
  bool checksBalance = false;
  // Nothing of a loaded slip can be changed: the line boxes the counter has for prices and
  // the address are not on the window, pickers and ticks are off.
  bool readOnly = false;
  // The counter's keys F2, F4, F5, F6, F7, F9 and the button 增加.
  bool counterKeys = true;
  // The button 帮助 opens the help file (otherwise it is not on the toolbar).
  bool helpButton = true;
  // 开单金额 is shown when invoiced prices are kept (optkdj).
  bool invoicedTotalShown = true;
  // Enter in 销售单价 applies the price as it stands (otherwise Enter only moves on, and leaving
  // the box applies a price typed there).
  bool priceOnEnter = false;
  // Leaving 销售折扣 with another discount than the line's applies it as Enter does (the counter
  // applies it on Enter only).
  bool discountOnLeave = false;
  // The items grid shows the stored values in plain form in six columns, and the text receipt
  // prints the prices and amounts as sold (not the invoiced ones).
  bool storedValues = false;
};

const PosModeTraits& posModeTraits(PosMode mode);

}  // namespace counter
