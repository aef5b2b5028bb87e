#pragma once
// The purchase receipt window (商品进货单): one receipt at a time, with the warehouse, supplier
// and purchase method lists, handler and date pickers, the paid mark, the lines grid and its
// totals, on the shared document window. Other windows show a receipt in it by handing its
// header row over (Data1).
#include <QStringList>

#include "app/documents/documentwindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;
namespace kv::forms {
class CodeNameCombo;
}

class Frmjhd : public documents::DocumentWindow {
  Q_OBJECT
 public:
  explicit Frmjhd(QWidget* parent = nullptr);

  // Supplier and warehouse codes, one per entry of the supplier and warehouse lists.
  QStringList supplierCodes() const;
  QStringList warehouseCodes() const;

 protected:
  void fillLists() override;
  void showHeaderExtras(const kv::db::Recordset* current) override;
  void entryStarted() override;
  documents::DocumentHeader readHeader() const override;
  void printBill() override;
  void openQuery() override;

 private:
  kv::forms::CodeNameCombo* supplier_ = nullptr;   // Combo1(0)
  kv::forms::CodeNameCombo* warehouse_ = nullptr;  // Combo1(1)
  QComboBox* method_ = nullptr;                    // Combo1(2), the purchase method
  QComboBox* combo1_[3] = {};                      // the three above in index order
  QCheckBox* check2_ = nullptr;
};
