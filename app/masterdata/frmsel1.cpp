/*
 * Offers products by name and unit and hands the picked one back through selbm and, if given, a
 * line of the caller's grid. ShowProductChooser runs the whole sequence: add the candidates, make
 * row 1 current, set the target, then show the window.
 */
#include "app/masterdata/frmsel1.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"

Frmsel1::Frmsel1(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("商品选择"));

  auto* label1 =
      kv::forms::named<QLabel>(this, QStringLiteral("label1"), QStringLiteral("商品选择"));
  QFont big = label1->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  label1->setFont(big);
  label1->setAlignment(Qt::AlignCenter);

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setFixedRows(1);
  grid_->setFixedCols(0);
  grid_->setCols(2);
  // The captions and one empty row, which the first addCandidate fills.
  grid_->setRows(2);
  grid_->setTextMatrix(0, 0, QStringLiteral("商品名称"));
  grid_->setTextMatrix(0, 1, QStringLiteral("单位"));
  grid_->setColWidth(0, 4200);
  grid_->setColWidth(1, 800);

  connect(grid_, &kv::forms::GridBase::dblClick, this, &Frmsel1::pick);
  connect(grid_, &kv::forms::GridBase::keyDown, this, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
    e->accept();
    pick();
  });

  auto* main = new QVBoxLayout(this);
  main->addWidget(label1);
  main->addWidget(grid_, 1);
  resize(400, 360);
  grid_->setFocus();
}

void Frmsel1::addCandidate(const masterdata::ProductCandidate& c) {
  // The last row is always the empty one: with 2 rows the candidate goes into row 1 and the grid
  // grows to 3, so the next one goes into row 2.
  const int last = grid_->rows() - 1;
  grid_->setRow(last);
  grid_->setTextMatrix(last, 0, c.name);
  grid_->setTextMatrix(last, 1, c.unit);
  grid_->setRows(grid_->rows() + 1);
}

void Frmsel1::setTargetLine(kv::forms::FlexGrid* grid, int row) {
  target_ = grid;
  targetRow_ = row;
}

void Frmsel1::pick() {
  const int r = grid_->row();
  const bool there = r >= grid_->fixedRows() && r < grid_->rows();
  const QString name = there ? grid_->textMatrix(r, 0) : QString();
  const QString unit = there ? grid_->textMatrix(r, 1) : QString();
  ls().selbm = name;
  // target_ is a QPointer and turns null if the grid is destroyed. The default row -1 fails the
  // range test, so nothing is written then.
  if (target_ && targetRow_ >= 0 && targetRow_ < target_->rows() && target_->cols() >= 2) {
    target_->setTextMatrix(targetRow_, 0, name);
    target_->setTextMatrix(targetRow_, 1, unit);
  }
  accept();
}

void ShowProductChooser(const std::vector<masterdata::ProductCandidate>& candidates,
                        kv::forms::FlexGrid* targetGrid, int targetRow, QWidget* parent) {
  Frmsel1 chooser(parent);
  for (const masterdata::ProductCandidate& c : candidates) chooser.addCandidate(c);
  // addCandidate leaves the last filled row current, so the first must be set afterwards. Without
  // candidates, row 1 is the empty row.
  chooser.list().setRow(1);
  chooser.setTargetLine(targetGrid, targetRow);
  chooser.exec();
}
