/*
 * Shows a recordset the caller has already opened in a grid and returns the choice through shared
 * login state, not through the dialog's result. The constructor binds the data and routes double
 * click and Enter to one pick step. Callers clear ls().selxsdh before exec(), since closing
 * without a pick leaves its old value.
 */
#include "app/counter/fposdsel.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include "app/counter/storedslips.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/namedwidgets.h"

Fposdsel::Fposdsel(const QString& machine, const QDate& day, kv::db::Recordset list,
                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Fposdsel"));
  setWindowTitle(QStringLiteral("销售单列表"));

  auto* label1 =
      kv::forms::named<QLabel>(this, QStringLiteral("label1"), QStringLiteral("销售单列表"));
  QFont title = font();
  title.setPointSize(18);
  title.setBold(true);
  label1->setFont(title);
  label1->setAlignment(Qt::AlignCenter);

  auto* label3 =
      kv::forms::named<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("销售机号："));
  auto* label4 = kv::forms::named<QLabel>(this, QStringLiteral("Label4"), machine);
  auto* label2 = kv::forms::named<QLabel>(
      this, QStringLiteral("Label2"),
      QStringLiteral("%1年%2月%3日").arg(day.year()).arg(day.month()).arg(day.day()));
  QFont dateFont = font();
  dateFont.setPointSize(15);
  dateFont.setBold(true);
  label2->setFont(dateFont);

  data1_ = kv::forms::named<kv::forms::DataControl>(this, QStringLiteral("Data1"));
  grid_ = kv::forms::named<kv::forms::DbGrid>(this, QStringLiteral("MSFgd1"));
  grid_->setFixedRows(1);
  grid_->setFixedCols(0);
  grid_->setColFormat(1, kv::forms::DbGrid::ColFormat::Amount);  // 销售金额
  grid_->setDataSource(data1_);
  data1_->setRecordset(std::move(list));
  const QList<int> widths = counter::daySlipWidths();
  // Stops at the shorter of the two, so a width without a matching grid column is skipped.
  for (int c = 0; c < widths.size() && c < grid_->cols(); ++c) grid_->setColWidth(c, widths.at(c));

  connect(grid_, &kv::forms::GridBase::dblClick, this, &Fposdsel::pick);
  connect(grid_, &kv::forms::GridBase::keyDown, this, [this](QKeyEvent* e) {
    // Return and the keypad's Enter both pick; other keys leave here untouched.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
    e->accept();
    pick();
  });

  auto* g = new QGridLayout(this);
  g->addWidget(label1, 0, 0, 1, 4);
  g->addWidget(label3, 1, 0);
  g->addWidget(label4, 1, 1);
  g->setColumnStretch(2, 1);
  g->addWidget(label2, 1, 3);
  g->addWidget(grid_, 2, 0, 1, 4);
  g->setRowStretch(2, 1);

  int gridWidth = 0;
  // Widths are in twips, so each is converted before the 80 pixels of margin are added.
  for (int w : widths) gridWidth += kv::forms::GridBase::twipsToPixels(w);
  resize(gridWidth + 80, 440);
  grid_->setFocus();
}

void Fposdsel::pick() {
  const int r = grid_->row();
  // With one fixed row, row 0 returns here and row 1 is the first slip; the list then stays open.
  if (r < grid_->fixedRows() || r >= grid_->rows()) return;  // the heading row is no slip
  grid_->setCol(0);
  // Must be stored before accept() ends exec(), because the caller reads the number right after.
  ls().selxsdh = grid_->textMatrix(r, 0);
  accept();
}
