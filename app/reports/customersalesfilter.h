#pragma once
// The filter panel of the customer sales windows: start and end date with their date buttons,
// the product code with the product picker, optionally the brand with the brand list, the
// sales-method list (never offered: it stays empty and adds no condition) and the category
// list, then 确定 and 取消 (which closes the window). The boxes are the frame's filters.
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::forms {
class QueryFrame;
}

namespace reports {

struct CustomerSalesFilter {
  enum Text { Start, End, Product, Brand };
  enum Combo { Method, Category };
  QLineEdit* text1[4] = {};  // the brand box only where the window has one
  QComboBox* combo1[2] = {};
  QLabel* textCaption[4] = {};
  QLabel* comboCaption[2] = {};
  QPushButton* confirm = nullptr;  // "Command4"

  // Five blanks, the caption and the trimmed text of every filled box, in reading order.
  QString criteriaLine() const;
};

// Lays the panel out in the frame's panel, in grid from firstRow on, for window.
// The captions are named labelStem_0 to _5: start, end, product, sales method, category,
// brand. The buttons beside the boxes are Command1 to Command3 and, for the brand, Command8.
CustomerSalesFilter buildCustomerSalesFilter(kv::forms::QueryFrame& frame, QGridLayout* grid,
                                             int firstRow, QWidget* window,
                                             const QString& labelStem, bool brand);

}  // namespace reports
