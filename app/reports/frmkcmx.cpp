/*
 * Shows the stock movements of one product in a grid, opened from other windows through
 * showStockLedger. A fill reads the whole ledger before it touches the window, so a failed read
 * leaves the former contents standing. It also keeps the position of the document number column,
 * by which a double click finds the receipt or slip behind a row.
 */
#include "app/reports/frmkcmx.h"

#include <QLabel>
#include <QPushButton>

#include "app/countervariants/countervariantwindows.h"
#include "app/purchase/purchasewindows.h"
#include "app/reports/stockledger.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/documentfont.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/forms/twips.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

namespace {

constexpr auto px = &kv::forms::twipsToPixels;
const QString kLabel2 = QStringLiteral("商品名称：");

double twips(int pixels) { return kv::forms::GridBase::pixelsToTwips(pixels); }

}  // namespace

Frmkcmx::Frmkcmx(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmkcmx"));
  setWindowTitle(QStringLiteral("商品库存明细表"));
  resize(px(12480), px(6900));

  label1_ = kv::forms::namedLabel(this, QStringLiteral("Label1"), QStringLiteral("商品库存明细表"));
  label1_->setFont(kv::forms::documentFont(label1_->font(), 14, true));
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setGeometry(px(4140), px(120), px(4200), px(450));
  label2_ = kv::forms::namedLabel(this, QStringLiteral("Label2"), kLabel2);
  label2_->setGeometry(px(240), px(720), px(7200), px(300));
  QPushButton* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("&P 打印"));
  command1->setGeometry(px(10920), px(600), px(1200), px(420));
  connect(command1, &QPushButton::clicked, this, &Frmkcmx::print);

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setGeometry(px(240), px(1140), px(12000), px(5520));
  // A single cell until the first fill. numberColumn_ is still -1 then, so a double click opens
  // nothing.
  grid_->setRows(1);
  grid_->setCols(1);
  connect(grid_, &kv::forms::GridBase::dblClick, this, &Frmkcmx::openSource);
  // Comes last, when the controls have their places for the starting size. The window is its
  // parent.
  new kv::forms::Proportions(this);
}

void Frmkcmx::showLedger(const QString& product, const std::optional<QString>& warehouse,
                         const QString& warehouseText) {
  reports::StockLedger ledger;
  try {
    ledger = reports::readStockLedger(*ls().maindb, product, warehouse);
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return;
  }
  label2_->setText(kLabel2 + product + QStringLiteral("     仓库：") + warehouseText);
  numberColumn_ = ledger.numberColumn;
  const int cols = static_cast<int>(ledger.captions.size());
  grid_->clearTexts();
  // The grid shrinks to the caption row before the columns change and grows afterwards, so no old
  // movement stays below a shorter ledger. 12 movements give 13 rows.
  grid_->setRows(1);
  grid_->setCols(cols);
  grid_->setRows(1 + static_cast<int>(ledger.rows.size()));
  for (int c = 0; c < cols; ++c) grid_->setTextMatrix(0, c, ledger.captions.at(c));
  int r = 1;
  // Each row must hold at least as many texts as there are captions, since at(c) runs over the
  // caption count.
  for (const QStringList& row : ledger.rows) {
    for (int c = 0; c < cols; ++c) grid_->setTextMatrix(r, c, row.at(c));
    ++r;
  }
  // Date, kind, the third column and the number wide; the figures in the room left.
  for (int c = 0; c < cols; ++c) grid_->setColWidth(c, c < 3 || c == numberColumn_ ? 1400 : 1100);
}

// The start of the cell as it stands decides the viewer, and only the number passed on is trimmed:
// "XSD001  " opens the slip viewer with "XSD001".
void Frmkcmx::openSource() {
  const int row = grid_->row();
  if (numberColumn_ < 0 || row < grid_->fixedRows()) return;
  const QString cell = grid_->textMatrix(row, numberColumn_);
  const QString number = kv::text::Trim(cell);
  if (cell.startsWith(QLatin1String("JHD")))
    showReceiptViewer(number);
  else if (cell.startsWith(QLatin1String("XSD")))
    showSlipViewer(number);
}

// The positions are those the controls have now, so a control moved in the window moves on the
// page as well.
void Frmkcmx::print() {
  kv::print::GridPageLayout layout;
  layout.fontName = label1_->font().family();
  layout.texts = {
      {twips(label1_->x()), twips(label1_->y()), label1_->text(), label1_->font().pointSizeF()},
      {twips(label2_->x()), twips(label2_->y()), label2_->text(), 0}};
  layout.gridAt = QPointF(twips(grid_->x()), twips(grid_->y()));
  layout.jobName = label1_->text();
  kv::print::PrintGridPages(*grid_, layout);
}

// Filled before it is shown, so the window comes up with the new ledger. A failed read has given
// its message by then, and the window still comes up with its former contents.
void showStockLedger(const QString& product, const std::optional<QString>& warehouse,
                     const QString& warehouseText) {
  Frmkcmx& w = kv::forms::defaultInstance<Frmkcmx>();
  w.showLedger(product, warehouse, warehouseText);
  kv::forms::showDefault<Frmkcmx>();
}
