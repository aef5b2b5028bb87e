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
  // The boxes by what they hold. Their object names (Text1 .. Text24, given in buildControls)
  // are what the focus order, the keys and the tests know them by.
  struct Boxes {
    QLineEdit* number = nullptr;           // 单号
    QLineEdit* salespersonCode = nullptr;  // 销售人员 (hidden)
    QLineEdit* salespersonName = nullptr;  // (hidden)
    QLineEdit* machine = nullptr;          // 销售机号 (hidden)
    QLineEdit* date = nullptr;             // 销售日期
    QLineEdit* telephone = nullptr;        // 电话
    QLineEdit* customerCode = nullptr;     // 客户代码
    QLineEdit* customerName = nullptr;     // beside the customer code
    QLineEdit* cashier = nullptr;          // 收银员
    QLineEdit* productCode = nullptr;      // 商品编码: code, barcode or a part of a name
    QLineEdit* quantity = nullptr;         // 销售数量
    QLineEdit* warehouse = nullptr;        // 出货地点: the name; the code is its "Tag"
    QLineEdit* total = nullptr;            // 合计金额
    QLineEdit* cash = nullptr;             // 已付现金
    QLineEdit* outstanding = nullptr;      // 应收款
    QLineEdit* price = nullptr;            // 销售单价
    QLineEdit* discount = nullptr;         // 销售折扣
    QLineEdit* card = nullptr;             // 刷卡金额 (hidden)
    QLineEdit* voucher = nullptr;          // 现金券 (hidden)
    QLineEdit* lockReason = nullptr;       // why a loaded slip may not be changed
    QLineEdit* invoicedPrice = nullptr;    // 开单单价
    QLineEdit* address = nullptr;          // 客户地址
    QLineEdit* listPrice = nullptr;        // 销售定价
    QLineEdit* invoicedTotal = nullptr;    // 开单金额
  };
  Boxes box_;
  QLabel* label_[20] = {};  // Label1 .. Label19, captions as in buildControls
  // The ">>" buttons that open a list to pick from (Command1 .. Command4).
  struct Pickers {
    QPushButton* salesperson = nullptr;
    QPushButton* warehouse = nullptr;
    QPushButton* customer = nullptr;
    QPushButton* product = nullptr;
  };
  Pickers picker_;
  QCheckBox* cardCheck_ = nullptr;            // Check1 刷卡金额 (hidden)
  QCheckBox* voucherCheck_ = nullptr;         // Check2 现金券 (hidden)
  QCheckBox* packageCheck_ = nullptr;         // Check3 整件销售: the line counted in packages
  QFrame* frame_[5] = {};                     // Frame1 .. Frame4
  kv::forms::FlexGrid* linesGrid_ = nullptr;  // MSFGd1: the slip's lines
  kv::forms::FlexGrid* customerList_ = nullptr;  // MSFlexGrid1: customers sharing a name
};
