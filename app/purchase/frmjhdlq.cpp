#include "app/purchase/frmjhdlq.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/purchase/frmjhd.h"
#include "app/shell/frmdate.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/prompter.h"
#include "platform/forms/windowregistry.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

int px(int twips) { return kv::forms::GridBase::twipsToPixels(twips); }

// The result grid holds its four columns (1400, 3400, 1600 and 1100 twips for the amount)
// side by side; the filter panel stays in its middle.
constexpr int kGridWidth = 7900;
constexpr int kWiden = (kGridWidth - 6315) / 2;

const char* const kDateFormat = "yyyy-MM-dd";

// A date typed or picked into a box: "2024-03-15" (single-digit month and day allowed).
QDate dateOf(const QString& text) {
  const QString t = Trim(text);
  QDate d = QDate::fromString(t, QString::fromLatin1(kDateFormat));
  if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("yyyy-M-d"));
  return d;
}

}  // namespace

Frmjhdlq::Frmjhdlq(Frmjhd* target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("Frmjhdlq"));
  setWindowTitle(QStringLiteral("进货单查询"));

  auto* label1 = new QLabel(QStringLiteral("进货单查询"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  QFont title = label1->font();
  title.setPointSize(14);
  title.setBold(true);
  label1->setFont(title);
  label1->setAlignment(Qt::AlignCenter);
  label1->setGeometry(px(210), px(120), px(kGridWidth), px(500));

  data1_ = new kv::forms::DataControl(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  grid_ = new kv::forms::DbGrid(this);
  grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
  grid_->setDataSource(data1_);
  grid_->setGeometry(px(210), px(690), px(kGridWidth), px(5925));
  grid_->setColFormat(3, kv::forms::DbGrid::ColFormat::Amount);  // 金额
  connect(grid_, &kv::forms::GridBase::dblClick, this, &Frmjhdlq::pick);
  connect(grid_, &kv::forms::GridBase::keyDown, this, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      e->accept();
      pick();
    }
  });

  // The filter panel lies over the middle of the grid until the query has run.
  picture1_ = new QWidget(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setAutoFillBackground(true);
  picture1_->setGeometry(px(1440 + kWiden), px(1830), px(3945), px(3525));

  auto* label2 = new QLabel(QStringLiteral("起始日期："), picture1_);
  label2->setObjectName(QStringLiteral("Label2"));
  auto* label3 = new QLabel(QStringLiteral("结束日期："), picture1_);
  label3->setObjectName(QStringLiteral("Label3"));
  auto* label4 = new QLabel(QStringLiteral("供应商"), picture1_);
  label4->setObjectName(QStringLiteral("Label4"));
  auto* label5 = new QLabel(QStringLiteral("进货单号:"), picture1_);
  label5->setObjectName(QStringLiteral("Label5"));
  text1_ = new QLineEdit(picture1_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text2_ = new QLineEdit(picture1_);
  text2_->setObjectName(QStringLiteral("Text2"));
  text3_ = new QLineEdit(picture1_);
  text3_->setObjectName(QStringLiteral("Text3"));
  combo1_ = new QComboBox(picture1_);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setEditable(true);
  combo1_->setInsertPolicy(QComboBox::NoInsert);
  auto button = [this](const QString& name, const QString& text) {
    auto* b = new QPushButton(text, picture1_);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* command3 = button(QStringLiteral("Command3"), QStringLiteral(">>"));
  QPushButton* command4 = button(QStringLiteral("Command4"), QStringLiteral(">>"));
  for (QPushButton* b : {command3, command4})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
  QPushButton* command1 = button(QStringLiteral("Command1"), QStringLiteral("&Y 确定"));
  QPushButton* command2 = button(QStringLiteral("Command2"), QStringLiteral("&C  取消"));
  connect(command3, &QPushButton::clicked, this, [this] { pickDate(text1_); });
  connect(command4, &QPushButton::clicked, this, [this] { pickDate(text2_); });
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  // 取消 has no action of its own.
  kv::forms::installEnterMovesOn({text1_, text2_, combo1_, text3_});

  auto* g = new QGridLayout(picture1_);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  g->addWidget(label2, 0, 0);
  g->addWidget(text1_, 0, 1);
  g->addWidget(command3, 0, 2);
  g->addWidget(label3, 1, 0);
  g->addWidget(text2_, 1, 1);
  g->addWidget(command4, 1, 2);
  g->addWidget(label4, 2, 0);
  g->addWidget(combo1_, 2, 1, 1, 2);
  g->addWidget(label5, 3, 0);
  g->addWidget(text3_, 3, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  buttons->addStretch(1);
  g->addLayout(buttons, 4, 0, 1, 3);
  g->setColumnStretch(1, 1);

  setFixedSize(px(210 + kGridWidth + 210), px(690 + 5925 + 210));

  auto rs = ls().maindb->openRecordset(QStringLiteral("select cvencode, cvenname from vendor"));
  for (; !rs.eof(); rs.moveNext()) {
    combo1_->addItem(Trim(rs.text(1)));
    supplierCodes << Trim(rs.text(0));
  }
  combo1_->setCurrentIndex(-1);
  combo1_->setEditText(QString());
}

void Frmjhdlq::pickDate(QLineEdit* box) {
  Frmdate picker(this);
  picker.exec();
  box->setText(ls().seldate.toString(QString::fromLatin1(kDateFormat)));
}

bool Frmjhdlq::runQuery() {
  QStringList conditions;
  kv::db::Params params;
  const struct {
    QLineEdit* box;
    const char* condition;
  } dates[] = {{text1_, "ddate >= ?"}, {text2_, "ddate <= ?"}};
  for (const auto& d : dates) {
    if (Trim(d.box->text()).isEmpty()) continue;
    const QDate date = dateOf(d.box->text());
    if (!date.isValid()) {
      kv::forms::ShowMsg(QStringLiteral("请输入正确的日期！"), QStringLiteral("系统提示"));
      d.box->setFocus();
      return false;
    }
    conditions << QString::fromLatin1(d.condition);
    params.emplace_back(date);
  }
  const QString supplier = Trim(combo1_->currentText());
  if (!supplier.isEmpty()) {
    const int i = combo1_->findText(supplier, Qt::MatchExactly);
    if (i >= 0 && i < supplierCodes.size()) {
      conditions << QStringLiteral("gxcode = ?");
      params.emplace_back(supplierCodes.at(i));
    } else {
      // A supplier typed that is not in the list is looked for by its name.
      conditions << QStringLiteral("gxname = ?");
      params.emplace_back(supplier);
    }
  }
  const QString number = Trim(text3_->text());
  if (!number.isEmpty() && number.size() <= 6) {
    if (conditions.isEmpty()) {
      conditions << QStringLiteral("jhdh = ?");
      params.emplace_back(QStringLiteral("JHD") + number.rightJustified(7, u'0'));
    } else {
      conditions << QStringLiteral("jhdh LIKE ? ESCAPE '\\'");
      params.emplace_back(QStringLiteral("%") + kv::db::likeEscape(number));
    }
  }
  QString sql = QStringLiteral(
      "select ddate as 进货日期,gxname as 供商名称,jhdh as 进货单号,ja1 as 金额  from jhdk");
  if (!conditions.isEmpty())
    sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
  try {
    data1_->setRecordset(ls().maindb->openRecordset(sql, params));
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), QStringLiteral("系统提示"));
    return false;
  }
  grid_->setColWidth(0, 1400);
  grid_->setColWidth(1, 3400);
  grid_->setColWidth(2, 1600);
  grid_->setColWidth(3, 1100);
  picture1_->hide();
  grid_->setFocus();
  return true;
}

void Frmjhdlq::pick() {
  if (!data1_->hasRecordset() || data1_->recordset().recordCount() == 0) return;
  const QString number = Trim(grid_->textMatrix(grid_->row(), 2));
  if (number.isEmpty()) return;
  Frmjhd* target = target_;
  if (!target) target = &kv::forms::defaultInstance<Frmjhd>();
  try {
    target->handOver(target->store().openHeaderByNumber(number));
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), QStringLiteral("系统提示"));
    return;
  }
  accept();
}
