/*
 * Shows one earlier sale in a grid of five columns and returns the user's answer through the
 * shared flag usescj. The constructor clears the flag, and only accepted sets it, so the caller
 * reads it after the dialog has closed.
 */
#include "app/counter/frmre.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"

namespace {
struct Column {
  const char* heading;
  int width;  // twips
};
// The order must match the cells of the row passed to the constructor, and the count must match
// the 5 used for the grid.
const Column kColumns[] = {
    {"商品名称", 3140}, {"销售定价", 1000}, {"折扣", 1000}, {"销售单价", 1000}, {"开单单价", 1000}};
}  // namespace

Frmre::Frmre(const QStringList& row, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frmre"));
  setWindowTitle(QStringLiteral("最近的销售"));
  // Cleared at once, so that an answer from an earlier prompt cannot survive when this one is
  // simply closed.
  ls().usescj = 0;

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFGd1"));
  grid_->setCols(5);
  grid_->setRows(2);
  grid_->setFixedRows(1);
  grid_->setFixedCols(0);
  int width = 0;
  for (int c = 0; c < 5; ++c) {
    grid_->setTextMatrix(0, c, QString::fromUtf8(kColumns[c].heading));
    // value(c) yields an empty string past the end of the list, so a short row leaves blank cells.
    grid_->setTextMatrix(1, c, row.value(c));
    // Wide enough for the heading and the value, whatever the font.
    const int needed = kv::forms::GridBase::pixelsToTwips(
        std::max(grid_->fontMetrics().horizontalAdvance(QString::fromUtf8(kColumns[c].heading)),
                 grid_->fontMetrics().horizontalAdvance(row.value(c))) +
        16);
    // The listed width is a minimum: a column of 1000 twips whose text needs 1300 gets 1300.
    // Columns are set in twips, while the sum for the window is kept in pixels.
    grid_->setColWidth(c, std::max(kColumns[c].width, needed));
    width += kv::forms::GridBase::twipsToPixels(grid_->colWidth(c));
  }
  grid_->setRow(1);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With both scroll bars off, the height must hold the heading, the one data row and the frame
  // exactly.
  grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() +
                        grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth() +
                        2);

  connect(grid_, &kv::forms::GridBase::dblClick, this, &Frmre::accepted);
  connect(grid_, &kv::forms::GridBase::keyDown, this, [this](QKeyEvent* e) {
    // Key_Return is the main key and Key_Enter the one on the keypad; both take the row.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
    e->accept();
    accepted();
  });

  auto* v = new QVBoxLayout(this);
  v->addWidget(grid_);
  v->addStretch(1);
  resize(width + 2 * grid_->frameWidth() + 30, grid_->height() + 30);
  grid_->setFocus();
}

void Frmre::accepted() {
  // Set before accept, which ends the dialog and lets the caller go on.
  ls().usescj = 1;
  accept();
}
