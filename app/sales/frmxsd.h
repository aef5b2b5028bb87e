#pragma once
// The grid sales slip window (商品销售单): sales slips with one issuing ledger row per line, one
// at a time out of the slips of the working date, on the shared document window. It has the
// customer, shipping warehouse and sales method lists, the customer and date pickers, a stock
// warning when a quantity is left, and the text print for the preprinted form on "LPT1". No
// menu item opens it (see showGridSlip); its 查询 finds any slip and shows it alone.
#include <QStringList>

#include "app/documents/documentwindow.h"

class QPushButton;
namespace kv::forms {
class CodeNameCombo;
}

class Frmxsd : public documents::DocumentWindow {
  Q_OBJECT
 public:
  explicit Frmxsd(QWidget* parent = nullptr);

  // Codes of the entries of the customer, warehouse and sales method lists, in list order.
  QStringList customerCodes() const;
  QStringList warehouseCodes() const;
  QStringList methodCodes() const;

 protected:
  void fillLists() override;
  void showHeaderExtras(const kv::db::Recordset* current) override;
  void clearHeaderForNew() override;
  void entryStarted() override;
  void entryEnded() override;
  documents::DocumentHeader readHeader() const override;
  // Leaving a quantity: "库存数量少于销售数量!" when the shipping warehouse holds less of the
  // line's product than typed (a product it never held gives no warning), "出货仓库没有录入!"
  // when no warehouse is entered.
  void checkCell(int row, const QString& typed) override;
  // 打印: the slip on the screen, as text for the preprinted form, to "LPT1". 预览 does nothing.
  void printBill() override;
  void openQuery() override;

 private:
  // The lists and the two pickers take input only while a slip is added or changed.
  void setEntering(bool entering);

  kv::forms::CodeNameCombo* customer_ = nullptr;   // Combo1(0)
  kv::forms::CodeNameCombo* warehouse_ = nullptr;  // Combo1(1)
  kv::forms::CodeNameCombo* method_ = nullptr;     // Combo2
  QPushButton* command2_ = nullptr;                // date picker
  QPushButton* command3_ = nullptr;                // customer picker
};
