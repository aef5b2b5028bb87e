/*
 * Shows a customer's sales over a period as a statement, whose remark column can be typed into
 * before it is printed, previewed or exported. A query panel over the grid collects customer and
 * dates; runQuery checks them, fetches the rows and then replaces heading and grid together.
 * Printing, preview and export all draw on sheet(), which first commits an open remark and then
 * copies the cells. The preview may outlive this window and therefore reads it through a guarded
 * pointer.
 */
#include "app/sales/frmdj.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "app/documents/linesgrideditor.h"
#include "app/sales/customerpicker.h"
#include "app/sales/frmprn1.h"
#include "app/sales/gridsnapshot.h"
#include "app/sales/pickerrowspanel.h"
#include "app/sales/statement.h"
#include "app/sales/statementoutput.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/dberror.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/forms/twips.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/printerservice.h"
#include "platform/text/vb.h"
#include "platform/workbook/workbook.h"

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const QString kTitle = QStringLiteral("单位销售对帐单");
// Same order as the cells of a row from statementRows, which runQuery copies column by column.
const QStringList kHeads = {QStringLiteral("日期"),     QStringLiteral("单号"),
                            QStringLiteral("商品名称"), QStringLiteral("数量"),
                            QStringLiteral("单价"),     QStringLiteral("金额"),
                            QStringLiteral("备注")};

}  // namespace

Frmdj::Frmdj(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Frmdj"));
  setWindowTitle(kTitle);

  label1_ = kv::forms::namedLabel(this, QStringLiteral("Label1"), kTitle);
  kv::forms::makeTitle(label1_, 16);
  label1_->setGeometry(px(240), px(120), px(11400), px(500));
  label2_ = kv::forms::namedLabel(this, QStringLiteral("Label2"), QStringLiteral("单位名称："));
  label2_->setGeometry(px(240), px(720), px(6600), px(300));

  const char* buttons[][2] = {{"Command1", "打印"},
                              {"Command2", "预览"},
                              {"Command3", "导出到EXCEL"},
                              {"Command4", "查询"},
                              {"Command5", "退出"}};
  QPushButton* command[5];
  for (int i = 0; i < 5; ++i) {
    command[i] = kv::forms::namedButton(this, QString::fromLatin1(buttons[i][0]),
                                        QString::fromUtf8(buttons[i][1]));
    command[i]->setGeometry(px(6960 + i * 960), px(660), px(i == 2 ? 1200 : 900), px(400));
  }
  // The last three buttons have widths of their own, so the places the loop gave them are
  // replaced. The row now ends at 10980 + 660 = 11640, which is also the right edge of the grid,
  // 240 + 11400.
  command[2]->setGeometry(px(8880), px(660), px(1320), px(400));
  command[3]->setGeometry(px(10260), px(660), px(660), px(400));
  command[4]->setGeometry(px(10980), px(660), px(660), px(400));

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setCols(7);
  grid_->setRows(2);
  grid_->setFixedRows(1);
  // Six widths for seven columns: the remark column is given none here, and the loop that sets
  // them has to stop at 6 to stay inside the array.
  const int widths[] = {1400, 1200, 3400, 800, 1200, 1400};
  for (int c = 0; c < 7; ++c) grid_->setTextMatrix(0, c, kHeads[c]);
  for (int c = 0; c < 6; ++c) grid_->setColWidth(c, widths[c]);
  grid_->setGeometry(px(240), px(1140), px(11400), px(5700));

  text2_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text2"));
  text2_->hide();
  prg_ = kv::forms::named<QProgressBar>(this, QStringLiteral("Prg"));
  prg_->setGeometry(px(240), px(6900), px(11400), px(240));
  prg_->hide();

  // The query panel over the middle of the grid.
  sales::PickerRowsPanel panel(this, QStringLiteral("Picture2"), 3240, 1800, 5520, 3360);
  picture2_ = panel.frame();
  // The order of the entries is the order of the rows on screen; index only goes into the name of
  // the box. The first row is thus Text1_2, followed by Text1_0 and Text1_1.
  struct Box {
    QLineEdit** box;
    int index;
    const char* label;
    const char* labelName;
    const char* button;
  };
  const Box boxes[] = {{&customerBox_, 2, "客户名称：", "Label3", "Command8"},
                       {&fromBox_, 0, "开始日期：", "Label7", "Command10"},
                       {&toBox_, 1, "终止日期：", "Label4", "Command9"}};
  QPushButton* pick[3];
  for (int i = 0; i < 3; ++i)
    *boxes[i].box =
        panel.addRow(QString::fromLatin1(boxes[i].labelName), QString::fromUtf8(boxes[i].label),
                     QStringLiteral("Text1_%1").arg(boxes[i].index),
                     QString::fromLatin1(boxes[i].button), QStringLiteral(">>"), &pick[i]);
  QPushButton* command7 =
      kv::forms::namedButton(picture2_, QStringLiteral("Command7"), QStringLiteral("&Y 确定"));
  QPushButton* command6 =
      kv::forms::namedButton(picture2_, QStringLiteral("Command6"), QStringLiteral("&N 取消"));
  panel.addButtons(command7, command6);
  setTabOrder(customerBox_, fromBox_);
  setTabOrder(fromBox_, toBox_);
  kv::forms::installEnterMovesOn({customerBox_, fromBox_, toBox_});

  connect(command[0], &QPushButton::clicked, this, &Frmdj::printb);
  connect(command[1], &QPushButton::clicked, this, &Frmdj::preview);
  connect(command[2], &QPushButton::clicked, this, &Frmdj::exportExcel);
  connect(command[3], &QPushButton::clicked, this, [this] {
    // The panel is only hidden after use, so its boxes still hold the last customer and dates when
    // it comes back.
    picture2_->show();
    picture2_->raise();
    customerBox_->setFocus();
  });
  connect(command[4], &QPushButton::clicked, this, &QWidget::close);
  connect(command7, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command6, &QPushButton::clicked, picture2_, &QWidget::hide);
  connect(pick[0], &QPushButton::clicked, this,
          [this] { sales::pickCustomerInto(customerBox_, this); });
  kv::forms::connectDateButton(pick[1], fromBox_, kv::forms::choiceOnly());
  kv::forms::connectDateButton(pick[2], toBox_, kv::forms::choiceOnly());

  // Remarks: only column 6 opens the editor, at any time; Enter goes down the same column.
  documents::GridEditSettings settings;
  settings.editableColumns = {6};
  settings.moveOn = documents::GridEditSettings::MoveOn::NextRowSameColumn;
  // Rows come from the query alone, so moving on from the last one must not add another.
  settings.appendAtLastRow = false;
  editor_ = new documents::LinesGridEditor(grid_, text2_, nullptr, settings, this);

  resize(px(240 + 11400 + 240), px(7260));
  proportions_ = new kv::forms::Proportions(this);
}

Frmdj::~Frmdj() = default;

void Frmdj::ai() { proportions_->ai(); }

// A customer is required, and a box of spaces counts as none. Each failure returns before the
// first change, so the old statement, its heading, a remark being typed and the open panel all
// stay.
bool Frmdj::runQuery() {
  sales::StatementCriteria criteria;
  criteria.customer = kv::text::Trim(customerBox_->text());
  if (criteria.customer.isEmpty()) {
    kv::forms::ShowMsg(QStringLiteral("必须录入客户名称！"), QStringLiteral("系统"));
    return false;
  }
  sales::StatementRows rows;
  if (!kv::forms::readDateBox(fromBox_, criteria.from) ||
      !kv::forms::readDateBox(toBox_, criteria.to) ||
      !kv::forms::runShowingDbError([&] { rows = sales::statementRows(*ls().maindb, criteria); }))
    return false;
  editor_->discard();  // a remark being typed belongs to the statement replaced
  label2_->setText(sales::statementHeading(customerBox_->text(), fromBox_->text(), toBox_->text()));
  // One row for the heading and one for each result, with no blank line at the end: five results
  // make six rows. The remark column is overwritten with the rest, so remarks typed earlier go
  // with the old statement.
  grid_->setRows(int(rows.size()) + 1);
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < 7; ++c) grid_->setTextMatrix(r + 1, c, rows[size_t(r)][c]);
  picture2_->hide();
  return true;
}

// Not const, since it commits the open remark into the grid; copying the cells before that would
// miss it.
sales::StatementSheet Frmdj::sheet() {
  editor_->commit();
  return {ls().curdw, label1_->text(), label2_->text(), sales::gridRows(*grid_),
          sales::gridWidths(*grid_)};
}

void Frmdj::printb() { sales::printStatement(sheet()); }

void Frmdj::preview() {
  // The page set-up first; the preview follows however it was closed.
  kv::print::printerService().pageSetup(this);
  // A preview already open is brought forward; either way it shows the statement of this
  // window as it is now (a remark still being typed included, whenever the preview reads),
  // also when an earlier statement window opened it.
  const Frmprn1::Source source =
      [statement = QPointer<Frmdj>(this)]() -> std::optional<sales::StatementSheet> {
    // The preview may ask after this window is gone; the QPointer is then null and the answer is
    // empty.
    if (!statement) return std::nullopt;
    return statement->sheet();
  };
  Frmprn1& shown = kv::forms::showDefault<Frmprn1>([&source] { return new Frmprn1(source); });
  // A preview that was already open was not made with this source, so it is set in both cases, and
  // before reload, which is to read from it.
  shown.setSource(source);
  shown.reload();
}

void Frmdj::exportExcel() {
  // Commits and copies once, before the export begins. The callback borrows s by reference and so
  // has to run before this method returns.
  const sales::StatementSheet s = sheet();
  sales::exportWorkbook(
      [&](kv::wb::Workbook& book, const sales::ExportProgress& progress) {
        sales::writeStatementWorkbook(book, s, progress);
      },
      prg_);
}
