#pragma once
// The counter window (POS系统): one slip at a time is entered by code, barcode or name part,
// paid in cash or left on credit, saved, printed as a page slip or a text receipt on "LPT1",
// and the working day's slips are listed and shown again for printing. The window sees every
// key before the box that has the focus and does not consume it: F2 cash, F3 calculator,
// F4 next sale, F5 save, F6 the day's slips, F7 the lines, F8 print, F9 daily settlement.
//
// The slip itself (header, line store, totals, save, receipt) is counter::CounterSlip and the
// counter's data classes; this window holds the controls, copies the boxes into the slip and
// shows what it computes. The returns counter, the slip editor and the slip viewer are this
// window in another mode (counter::PosMode).
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

#include "app/counter/counterslip.h"
#include "app/counter/posbehaviour.h"
#include "app/counter/posmode.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::forms {
class FlexGrid;
class IndexedToolBar;
}  // namespace kv::forms
namespace counter {
class CounterProducts;
struct PosSlipPrint;
}  // namespace counter

class Fpos : public QWidget {
  Q_OBJECT
 public:
  // Toolbar buttons by index.
  enum Command : int {
    kPrint = 1,   // 打印
    kPreview,     // 预览 (no action)
    kAdd,         // 增加
    kQuery,       // 查询
    kDelete,      // 删除 (no action)
    kSave,        // 保存
    kCancel,      // 放弃
    kFirst,       // 首张 (no action)
    kPrevious,    // 上张 (no action)
    kNext,        // 下张 (no action)
    kLast,        // 末张 (no action)
    kHelp,        // 帮助
    kExit,        // 退出
    kDeleteLine,  // 分录 (no action)
    kOrder,       // 订单 (no action)
    kCommandCount = kOrder
  };

  explicit Fpos(counter::PosMode mode = counter::PosMode::Sale, QWidget* parent = nullptr);
  // A variant of the counter with what it does otherwise (see posbehaviour.h).
  Fpos(counter::PosMode mode, std::unique_ptr<counter::PosBehaviour> behaviour,
       QWidget* parent = nullptr);
  ~Fpos() override;

  const counter::PosModeTraits& mode() const { return mode_; }
  // The slip on the screen.
  const counter::CounterSlip& slip() const { return slip_; }

  // Flat cell index of the items grid: row x column count + column.
  int Fgi(int row, int col) const;
  // Captions and widths of the items grid (by the option flags); every cell below emptied.
  void SetupItemGrid();
  // Clears the counter for the next slip (F4, 增加, 放弃).
  void NewPosSlip();
  // Runs the command of a toolbar button index.
  void toolbarClick(int index);
  // The windows that show a saved slip: loads the slip named by selxsdh (a blank number, or
  // one no slip has, leaves the window as it is). The slip editor opens it for changes when its
  // lines add up to its stored total, else shows it locked with the reason; the viewer shows
  // it locked.
  void LoadPosSlip();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Building (fpos.cpp).
  void buildControls();
  void buildLayout();
  void chainTabOrder();
  QLineEdit* makeBox(const QString& name);
  QLabel* makeLabel(const QString& name, const QString& text);
  QPushButton* makePicker(const QString& name);
  void loadSlipState();

  // Showing the slip (fpos.cpp).
  void showHeader();
  void showTotals();
  void showLine(int row);
  void showAllLines();
  void showLineInBoxes(int row);
  void readHeader();
  void setSlipLocked(bool locked);
  void setButton(int index, bool enabled);
  void boxChanged(QLineEdit* box);
  bool hasUnsavedLines() const;
  void moveOn(QWidget* from);

  // Keys (fposkeys.cpp).
  void windowKey(QKeyEvent* e);
  bool boxKey(QWidget* box, QKeyEvent* e);
  void boxLeft(QWidget* box);

  // Product entry and line edits (fposentry.cpp).
  void productEntry(const QString& typed);
  void recentSalePrompt(int row);
  void warnStock(double quantity);
  double quantityForStock() const;
  void quantityEnter();
  void warehouseKey(int key);
  void priceLeft(int row, const QString& text);
  void discountEnter();
  void discountLeft(int row, const QString& text);
  bool invoicedPriceEdit(int row, const QString& text);
  bool listPriceEdit(int row, const QString& text);
  void packageClicked();
  void cashEnter();
  bool applyEdit(const counter::EditResult& r, int row);
  int currentRow() const;

  // Customer and pickers (fposcustomer.cpp).
  void customerNameEnter();
  bool telephoneEnter();
  void pickFromCustomerList();
  void customerCodeF3();
  void pickCustomer();
  void pickWarehouse();
  void pickProduct();
  void pickSalesperson();

  // Commands (fposcommands.cpp).
  void SavePosSlip();
  void print();
  counter::PosSlipPrint pageSlip() const;
  void PrintPosReceipt();
  void ListTodaySlips();
  void startCalculator();
  void dailySettlement();
  void leave();
  void refuseLeaving();
  // Shows the stored slip of the number; false (the screen unchanged) when there is none.
  bool loadSlipNumbered(const QString& number);
  // 查询 of the windows that show a saved slip: the slip handed over in selxsdh, after asking
  // to drop unsaved changes.
  void queryHandedSlip();
  // The loaded slip again as it is stored (its changes dropped).
  void showStoredSlip();
  // Shows a slip read back from the tables, its first line selected; open: it may be changed.
  void showLoadedSlip(counter::CounterSlip loaded, bool open);
  bool mayDropChanges();

  const counter::PosModeTraits& mode_;
  std::unique_ptr<counter::PosBehaviour> behaviour_;
  counter::CounterSlip slip_;
  std::unique_ptr<counter::CounterProducts> products_;
  bool codeChanged_ = false;
  bool filling_ = false;           // boxes are being filled from the slip, not typed
  bool keySeenByControl_ = false;  // the key press now reaching the window came from a box

  kv::forms::IndexedToolBar* toolbar1_ = nullptr;
  QLineEdit* text_[25] = {};      // Text1 .. Text24 by their number (index 0 unused)
  QLabel* label_[20] = {};        // Label1 .. Label19
  QPushButton* command_[5] = {};  // Command1 .. Command4
  QCheckBox* check1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QCheckBox* check3_ = nullptr;
  QFrame* frame_[5] = {};  // Frame1 .. Frame4
  kv::forms::FlexGrid* msfgd1_ = nullptr;
  kv::forms::FlexGrid* msflexGrid1_ = nullptr;
};
