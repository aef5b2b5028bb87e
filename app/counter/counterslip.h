#pragma once
// The slip on the counter: header values, the line store `posLines` and the state flags, with
// the line edits, the totals (`RecalcPosTotals`) and the cash box. No widgets: the counter
// window (and the returns counter, slip editor and slip viewer, which are modes of it) holds
// one CounterSlip, copies its boxes into it and shows what it computes.
//
// Lines are numbered as the items grid numbers its rows: line 1 is grid row 1, the last line
// is row lineCount(); row 0 is the caption row and holds no line. The store grows with the
// sale (no limit on the number of lines). Totals count every line.
#include <QDate>
#include <QString>
#include <vector>

#include "app/counter/counterline.h"
#include "app/counter/counterpayment.h"
#include "app/counter/salesslipkind.h"

namespace counter {

struct RecentSale;

// Header boxes of the counter (box names of the counter window in the comments).
struct SlipHeader {
  QString number;         // Text1 单号: provisional while entered, the taken number once saved
  QDate date;             // Text5 销售日期 (the working date)
  QString customerCode;   // Text7 客户代码 ("99999" walk-in)
  QString customerName;   // Text8 ("客户" walk-in)
  QString telephone;      // Text6 电话
  QString address;        // Text22 客户地址
  QString cashier;        // Text9 收银员 (curuser)
  QString warehouseCode;  // Text12 tag: the warehouse new lines are taken from
  QString warehouseName;  // Text12
  QString cash;           // Text14 已付现金
  QString card = QStringLiteral("0");     // Text18 刷卡金额 (hidden at this counter)
  QString voucher = QStringLiteral("0");  // Text19 现金券 (hidden at this counter)
  QString total;                          // Text13 合计金额, written by RecalcPosTotals
  QString invoicedTotal;                  // Text24 开单金额, written by RecalcPosTotals
  QString outstanding;  // Text15 应收款, written by settleCash() and by the save
};

class CounterSlip {
 public:
  explicit CounterSlip(LineOptions options = {}) : options_(options) {}

  // --- state -----------------------------------------------------------------------------------
  SlipHeader header;
  // The slip on the screen has not been saved yet: lines may be entered and edited.
  bool isNewSlip = true;
  // A saved slip shown on the screen was changed while trackChanges was set (slip editor).
  bool isDirty = false;
  // While set, edits of the boxes set isDirty (the slip editor sets it; the counter never does).
  bool trackChanges = false;
  // The number the slip was loaded under (slip editor / viewer); empty for a new slip.
  QString loadedNumber;

  // Entry and edits act only while this holds; after a save or a reload everything is inert.
  bool editable() const { return isNewSlip || isDirty; }

  const LineOptions& options() const { return options_; }
  void setOptions(const LineOptions& o) { options_ = o; }

  // --- line store ------------------------------------------------------------------------------
  int lineCount() const { return static_cast<int>(posLines_.size()); }
  const std::vector<CounterLine>& posLines() const { return posLines_; }
  // Line `row` (1 .. lineCount()), nullptr for row 0 and rows below the last line.
  const CounterLine* line(int row) const;
  CounterLine* line(int row);
  // Appends a complete line (product entry) and recomputes the totals; returns its row.
  // Refused (returns 0) when the slip is not editable.
  int appendLine(const CounterLine& line);
  // Puts a complete line in place of line `row` and recomputes the totals; returns the row.
  // Refused (returns 0) when the slip is not editable or there is no such line.
  int replaceLine(int row, const CounterLine& line);
  // Replaces every line (reload of a saved slip) and recomputes the totals.
  void setLines(std::vector<CounterLine> lines);
  // Whether line `row` holds the value of the text in column `col` (sameValue): a box left as
  // it showed the line changes nothing. False when there is no such line.
  bool holds(int row, int col, const QString& text) const;

  // --- edits of line `row`; each recomputes the totals when applied ----------------------------
  // Ignored on row 0, an empty row or a slip that is not editable; Refused for non-numbers.
  // Without optkdj the invoiced price and amount follow every edit (invoiceAsSold).
  EditResult setQuantity(int row, const QString& text);
  EditResult setPrice(int row, const QString& text);
  EditResult setDiscount(int row, const QString& text);
  EditResult setInvoicedPrice(int row, const QString& text);
  EditResult setListPrice(int row, const QString& text);
  EditResult setPackage(int row, const PackagePrices& product, bool toPackages);
  // The recent-sales prompt accepted: the earlier sale's prices (applyRecentSale).
  EditResult setRecentSale(int row, const RecentSale& sale);
  // The warehouse picker: the box's warehouse, and the line's when row is a line.
  EditResult setWarehouse(int row, const QString& code, const QString& name);

  // --- totals and payment ----------------------------------------------------------------------
  // `RecalcPosTotals`: header.total := sum of every line amount, header.invoicedTotal := sum of
  // the invoiced amounts, two decimals each.
  void RecalcPosTotals();
  qint64 totalCents() const;
  // The cash box (Enter / F2 path): header.outstanding := total - cash - card - voucher.
  // Ignored when not editable; Refused when a payment box holds text that is not a number.
  PaymentOutcome settleCash();

  // --- slip lifecycle --------------------------------------------------------------------------
  // `NewPosSlip`: no lines, every header box emptied (the address too) except the warehouse
  // (replaced by the given default when it has a code, else kept); walk-in customer, date, cashier
  // and provisional number set; card and voucher "0"; isNewSlip true, isDirty and trackChanges
  // false.
  void startNew(const QString& provisionalNumber, const QDate& date, const QString& cashier,
                const QString& warehouseCode, const QString& warehouseName);
  // After a successful save: the taken number, read-only (isNewSlip, isDirty false).
  void markSaved(const QString& number);
  // After a reload from the day list: read-only, trackChanges false.
  void markReloaded();

 private:
  template <typename F>
  EditResult editLine(int row, F&& edit);

  LineOptions options_;
  std::vector<CounterLine> posLines_;
};

}  // namespace counter
