/*
 * Shows a query's rows in one of two grids, chosen by kind: a DbGrid fed by a data control, or a
 * FlexGrid filled with copies. Past the constructor, both are handled through the base pointer
 * grid_, except in setList. Double click, Enter and 选定 all end in pick, which hands the choice
 * over through the login state.
 */
#include "app/masterdata/frmlq1.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/loginstate.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/fillgrid.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"

namespace {
bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
}  // namespace

Frmlq1::Frmlq1(ListKind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
  if (kind == ListKind::Bound) {
    data1_ = kv::forms::named<kv::forms::DataControl>(this, QStringLiteral("Data1"));
    auto* grid = new kv::forms::DbGrid(this);
    grid->setDataSource(data1_);
    grid_ = grid;
  } else {
    grid_ = new kv::forms::FlexGrid(this);
  }
  grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
  grid_->setFixedRows(1);
  grid_->setFixedCols(0);

  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("选定"));
  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("退出"));

  connect(grid_, &kv::forms::GridBase::dblClick, this, &Frmlq1::pick);
  connect(grid_, &kv::forms::GridBase::keyDown, this, [this](QKeyEvent* e) {
    if (!isEnter(e)) return;
    // Marks Enter as handled, so that it does not also act as the dialog's own Enter key.
    e->accept();
    pick();
  });
  connect(command2, &QPushButton::clicked, this, &Frmlq1::pick);
  connect(command1, &QPushButton::clicked, this, &Frmlq1::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command2);
  buttons->addWidget(command1);
  auto* main = new QVBoxLayout(this);
  main->addWidget(grid_, 1);
  main->addLayout(buttons);
  resize(480, 360);

  setTabOrder(grid_, command2);
  setTabOrder(command2, command1);
  grid_->setFocus();
}

void Frmlq1::setList(kv::db::Recordset rs) {
  if (kind_ == ListKind::Bound) {
    data1_->setRecordset(std::move(rs));
  } else {
    // The cast holds because the constructor makes a FlexGrid for every kind but Bound.
    kv::forms::FillGrid(*static_cast<kv::forms::FlexGrid*>(grid_), rs);
  }
  if (grid_->rows() > grid_->fixedRows()) grid_->setRow(grid_->fixedRows());
}

void Frmlq1::pick() {
  const int r = grid_->row();
  // With no record under the cursor, pick still closes with accept but leaves both results empty.
  const bool onRecord = r >= grid_->fixedRows() && r < grid_->rows();
  ls().selbm = onRecord && grid_->cols() > 0 ? grid_->textMatrix(r, 0) : QString();
  ls().selname = onRecord && grid_->cols() > 1 ? grid_->textMatrix(r, 1) : QString();
  accept();
}

// QDialog sends Esc and the close box through reject as well, so this one place covers every way
// of cancelling.
void Frmlq1::reject() {
  ls().selbm.clear();
  ls().selname.clear();
  QDialog::reject();
}
