#pragma once
// The purchase receipt query (进货单查询): a filter panel over the result grid finds saved
// receipts by date range, supplier and number; picking one (double click, or Enter in the grid)
// hands it to the purchase receipt window as its only receipt and closes the query.
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLineEdit;
class QWidget;
class Frmjhd;

namespace kv::forms {
class CodeNameCombo;
class QueryFrame;
}  // namespace kv::forms

class Frmjhdlq : public QDialog {
  Q_OBJECT
 public:
  // target: the window that gets the pick; nullptr = the purchase receipt window's default
  // instance, loaded (not shown) when it is not open.
  explicit Frmjhdlq(Frmjhd* target = nullptr, QWidget* parent = nullptr);

  // Supplier codes, one per entry of the supplier list.
  QStringList supplierCodes() const;

  // 确定: runs the query of the filled boxes, lists the result and hides the filter panel.
  // False (and a message) when a date box holds no date.
  bool runQuery();
  // Hands the receipt of the grid's current row over and closes; nothing without a row.
  void pick();

 private:
  QPointer<Frmjhd> target_;
  kv::forms::QueryFrame* frame_ = nullptr;
  QWidget* picture1_ = nullptr;  // the frame's filter panel
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  kv::forms::CodeNameCombo* combo1_ = nullptr;
};
