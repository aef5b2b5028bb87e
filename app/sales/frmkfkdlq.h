#pragma once
// The customer invoiced-price query (客户开单价查询): a filter panel over the result grid asks
// for a customer text, optionally a product and a start date, and lists the matching sales slip
// lines with the price entered and the invoiced price. One query per opening: once it has run,
// the panel is hidden and the list stays.
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::forms {
class FlexGrid;
class Proportions;
}  // namespace kv::forms

class Frmkfkdlq : public QWidget {
  Q_OBJECT
 public:
  explicit Frmkfkdlq(QWidget* parent = nullptr);

  // Records the controls' places for resizing.
  void ai();

  // 确定: runs the query and hides the filter panel; false (and a message) when the customer
  // box is blank, the product is unknown, the start date is no date or the database fails.
  bool runQuery();
  // The code of the product picked into Text2; typing in the box drops it.
  std::optional<QString> productCode() const { return productCode_; }

 private:
  void pickCustomer();
  void pickProduct();

  kv::forms::Proportions* proportions_ = nullptr;
  QWidget* frame1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLabel* label5_ = nullptr;
  QPushButton* command1_ = nullptr;
  kv::forms::FlexGrid* grid_ = nullptr;
  std::optional<QString> productCode_;
};
