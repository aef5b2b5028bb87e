#pragma once
// The layout the document query windows share: the title Label1 over the result grid, and the
// filter panel Picture1 lying in the grid's middle with 起始日期 and 结束日期 (boxes Text1 and
// Text2 with their date buttons Command3 and Command4), an optional row of the window's own
// (label Label4), the number box Text3 under its caption Label5, and 确定 (Command1) and 取消
// (Command2, no action of its own), and an optional ">>" beside the window's own box. Enter moves
// on through the boxes. The window is resizable, its controls in proportion; a list box of the
// window's own row keeps what is typed into it. Measures are twips.
#include <QRect>
#include <QString>
#include <functional>

class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::forms {
class QueryFrame;
}

namespace documents {

class DocumentWindow;

struct DocumentQueryLayout {
  QString title;          // window caption and title label
  int gridWidth = 0;      // the result grid, from x 210 under the title
  QRect panel;            // the filter panel over the grid
  QString numberCaption;  // "进货单号:"
  // The window's own row: its caption and a box made on the panel.
  QString extraCaption;
  std::function<QWidget*(QWidget* panel)> extraBox;
  // Not empty: a ">>" button of this name beside the window's own box (a picker for it).
  QString extraButtonName;
};

struct DocumentQueryParts {
  kv::forms::QueryFrame* frame = nullptr;
  QLineEdit* text1 = nullptr;          // start date
  QLineEdit* text2 = nullptr;          // end date
  QLineEdit* text3 = nullptr;          // number
  QWidget* extra = nullptr;            // the window's own box, or nullptr
  QPushButton* extraButton = nullptr;  // the ">>" beside it, or nullptr
  QPushButton* command1 = nullptr;     // 确定
};

// Builds the parts on window and sizes it around the grid.
DocumentQueryParts buildDocumentQuery(QDialog* window, const DocumentQueryLayout& layout);

// The pick of a query: the document whose number stands in numberColumn of the grid's current
// row becomes the target window's only document (DocumentWindow::handOver). False, with
// nothing handed over, when the grid lists nothing or the row has no number, and when the
// database fails (its text shown as a message).
bool handOverPicked(kv::forms::QueryFrame& frame, int numberColumn, DocumentWindow& target);

}  // namespace documents
