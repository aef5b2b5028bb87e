#pragma once
// The product chooser, caption "商品选择": a modal list of the products whose name contains
// what was typed into a document's product entry, filled by the document. A double click or
// Enter in the list picks the current row:
//
//   ls().selbm = the product's name, exactly as the list shows it (not its code);
//   with a target line (the quotation's lines grid and the line being entered), the name and
//   the unit are also written into columns 0 and 1 of that line, and nothing else of it.
//
// Closing the chooser without a pick writes nothing: selbm stays as the opener left it, so
// an opener that must tell a pick from a cancel empties selbm first. Picking the empty row
// after the candidates gives an empty name (and empties the target line's name and unit).
#include <QDialog>
#include <QPointer>
#include <QString>
#include <vector>

namespace kv::forms {
class FlexGrid;
}

namespace masterdata {
// A product offered by the chooser.
struct ProductCandidate {
  QString name;  // xpname
  QString unit;  // dw
};
}  // namespace masterdata

class Frmsel1 : public QDialog {
  Q_OBJECT
 public:
  // A list with the caption row (商品名称, 单位) and one empty row.
  explicit Frmsel1(QWidget* parent = nullptr);

  // The list, for openers that fill it themselves: write a candidate into the last row, add a
  // row, and make row 1 current before showing the chooser.
  kv::forms::FlexGrid& list() { return *grid_; }

  // Writes a candidate into the last row and adds an empty row after it.
  void addCandidate(const masterdata::ProductCandidate& c);

  // The line a pick also fills: columns 0 and 1 of row `row` of grid. Without a target (the
  // default, or a null grid) the chooser writes only selbm.
  void setTargetLine(kv::forms::FlexGrid* grid, int row);

 private:
  void pick();

  kv::forms::FlexGrid* grid_ = nullptr;
  QPointer<kv::forms::FlexGrid> target_;
  int targetRow_ = -1;
};

// Shows the chooser modally over candidates, in their order, with the first one current, and
// returns when it has closed; targetGrid and targetRow as Frmsel1::setTargetLine.
void ShowProductChooser(const std::vector<masterdata::ProductCandidate>& candidates,
                        kv::forms::FlexGrid* targetGrid = nullptr, int targetRow = -1,
                        QWidget* parent = nullptr);
