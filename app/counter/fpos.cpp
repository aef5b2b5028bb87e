#include "app/counter/fpos.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/counter/counterproducts.h"
#include "app/shell/loginstate.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/system/services.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

using counter::CounterLine;
using kv::forms::FlexGrid;
using kv::forms::named;
using kv::text::Trim;

namespace {

constexpr int kGridRows = 50;  // the items grid shows at least the caption row and 49 lines
constexpr int kGridCols = 10;

const QColor kBlue(0, 0, 192);
const QColor kGrey(224, 224, 224);
const QColor kLightBlue(204, 236, 255);

// Buttons without an action are not shown.
constexpr int kHiddenButtons[] = {Fpos::kPreview, Fpos::kDelete, Fpos::kFirst,      Fpos::kPrevious,
                                  Fpos::kNext,    Fpos::kLast,   Fpos::kDeleteLine, Fpos::kOrder};

void paint(QLineEdit* box, const QColor& text, const QColor& base = QColor()) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, text);
  if (base.isValid()) p.setColor(QPalette::Base, base);
  box->setPalette(p);
}

void setPoints(QWidget* w, int points, bool bold = false) {
  QFont f = w->font();
  f.setPointSize(points);
  f.setBold(bold);
  w->setFont(f);
}

// A price shown in its box: two decimals when it is a number.
QString money(const QString& value) {
  return kv::text::IsNumeric(value) ? kv::text::Format2(kv::text::Val(value)) : value;
}

counter::LineOptions currentOptions() {
  counter::LineOptions o;
  o.invoicedPrices = ls().optkdj == 1;
  o.discounts = ls().optzk == 1;
  return o;
}

}  // namespace

Fpos::Fpos(counter::PosMode mode, QWidget* parent) : Fpos(mode, nullptr, parent) {}

Fpos::Fpos(counter::PosMode mode, std::unique_ptr<counter::PosBehaviour> behaviour, QWidget* parent)
    : QWidget(parent),
      mode_(counter::posModeTraits(mode)),
      behaviour_(std::move(behaviour)),
      slip_(currentOptions()),
      products_(std::make_unique<counter::CounterProducts>(*ls().maindb)) {
  setObjectName(mode_.formName);
  setWindowTitle(mode_.caption);
  buildControls();
  buildLayout();
  chainTabOrder();
  loadSlipState();
  setWindowState(Qt::WindowMaximized);
  text_[7]->setFocus();
  if (mode_.loadsHandedSlip) {
    // No new number is shown: the number is the loaded slip's.
    text_[1]->clear();
    slip_.header.number.clear();
    LoadPosSlip();
    // Without a slip to show the viewer stays empty: no line can be entered into it.
    if (mode_.readOnly && slip_.editable()) {
      slip_.isNewSlip = false;
      setSlipLocked(true);
    }
  }
}

Fpos::~Fpos() = default;

QLineEdit* Fpos::makeBox(const QString& name) {
  auto* b = named<QLineEdit>(this, name);
  return b;
}

QLabel* Fpos::makeLabel(const QString& name, const QString& text) {
  auto* l = named<QLabel>(this, name, text);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QPushButton* Fpos::makePicker(const QString& name) {
  auto* b = kv::forms::namedButton(this, name, QStringLiteral(">>"));
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 18);
  return b;
}

void Fpos::buildControls() {
  toolbar1_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  toolbar1_->addStandardButtons({{"打印", "print"},
                                 {"预览", "view"},
                                 {"增加", "add"},
                                 {"查询", "edit"},
                                 {"删除", "delete"},
                                 {"保存", "save"},
                                 {"放弃", "cancel"},
                                 {"首张", "leftfirst"},
                                 {"上张", "prov"},
                                 {"下张", "mnext"},
                                 {"末张", "mend"},
                                 {"帮助", "mhelp"},
                                 {"退出", "mexit"},
                                 {"分录", "", "删除分录"},
                                 {"订单", "msh"}});
  Q_ASSERT(toolbar1_->count() == kCommandCount);
  for (int i : kHiddenButtons) toolbar1_->button(i)->setVisible(false);
  if (!mode_.counterKeys) toolbar1_->button(kAdd)->setVisible(false);
  if (!mode_.helpButton) toolbar1_->button(kHelp)->setVisible(false);
  if (mode_.readOnly) {
    toolbar1_->button(kSave)->setVisible(false);
    toolbar1_->button(kCancel)->setVisible(false);
  }
  connect(toolbar1_, &kv::forms::IndexedToolBar::buttonClick, this, &Fpos::toolbarClick);

  static const char* const kLabels[20] = {nullptr,      "单号：",     "销售人员：", "销售机号：",
                                          "销售日期：", "电话：",     "客户代码：", "收银员：",
                                          "商品编码：", "销售数量：", "出货地点：", "合计金额：",
                                          "已付现金：", "应收款：",   "销售单价：", "销售折扣：",
                                          "开单单价：", "客户地址：", "销售定价：", "开单金额："};
  for (int i = 1; i < 20; ++i)
    label_[i] = makeLabel(QStringLiteral("Label%1").arg(i), QString::fromUtf8(kLabels[i]));
  for (int i = 1; i <= 24; ++i) text_[i] = makeBox(QStringLiteral("Text%1").arg(i));
  for (int i = 1; i <= 4; ++i) command_[i] = makePicker(QStringLiteral("Command%1").arg(i));

  check1_ = named<QCheckBox>(this, QStringLiteral("Check1"), QStringLiteral("刷卡金额"));
  check2_ = named<QCheckBox>(this, QStringLiteral("Check2"), QStringLiteral("现金券"));
  check3_ = named<QCheckBox>(this, QStringLiteral("Check3"), QStringLiteral("整件销售"));

  msfgd1_ = named<FlexGrid>(this, QStringLiteral("MSFGd1"));
  msfgd1_->setCols(kGridCols);
  msfgd1_->setRows(kGridRows);
  msfgd1_->setFixedRows(1);
  msfgd1_->setFixedCols(0);
  setPoints(msfgd1_, 12);
  msfgd1_->horizontalHeader()->setFont(msfgd1_->font());
  msfgd1_->verticalHeader()->setDefaultSectionSize(msfgd1_->fontMetrics().height() + 8);

  msflexGrid1_ = named<FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  msflexGrid1_->setCols(4);
  msflexGrid1_->setRows(2);
  msflexGrid1_->setFixedRows(1);
  msflexGrid1_->setFixedCols(0);
  msflexGrid1_->hide();

  // Hidden at this counter, and nothing shows them: salesperson, machine number, card and
  // voucher payment, the spare box in the toolbar.
  for (QWidget* w : {static_cast<QWidget*>(label_[2]), static_cast<QWidget*>(text_[2]),
                     static_cast<QWidget*>(text_[3]), static_cast<QWidget*>(command_[1]),
                     static_cast<QWidget*>(label_[3]), static_cast<QWidget*>(text_[4]),
                     static_cast<QWidget*>(check1_), static_cast<QWidget*>(text_[18]),
                     static_cast<QWidget*>(check2_), static_cast<QWidget*>(text_[19]),
                     static_cast<QWidget*>(text_[20]), static_cast<QWidget*>(check3_)})
    w->hide();
  text_[18]->setEnabled(false);
  text_[20]->setParent(toolbar1_);
  text_[20]->hide();
  // The viewer has no boxes for the discount, the invoiced and list prices, the address and
  // the invoiced total.
  if (mode_.readOnly)
    for (QWidget* w : {static_cast<QWidget*>(text_[17]), static_cast<QWidget*>(text_[21]),
                       static_cast<QWidget*>(text_[22]), static_cast<QWidget*>(text_[23]),
                       static_cast<QWidget*>(text_[24]), static_cast<QWidget*>(label_[15]),
                       static_cast<QWidget*>(label_[16]), static_cast<QWidget*>(label_[17]),
                       static_cast<QWidget*>(label_[18]), static_cast<QWidget*>(label_[19])})
      w->setVisible(false);

  // Looks: the figures a cashier reads at a glance are large and blue, the totals stand out.
  for (int i : {1, 5, 9}) {
    setPoints(text_[i], 14);
    paint(text_[i], kBlue, kGrey);
  }
  setPoints(text_[8], 14);
  paint(text_[8], kBlue, Qt::white);
  setPoints(text_[11], 14);
  setPoints(text_[13], 14, true);
  paint(text_[13], Qt::black, kLightBlue);
  setPoints(text_[14], 14, true);
  paint(text_[14], kBlue);
  setPoints(text_[15], 14);
  paint(text_[15], Qt::black, kLightBlue);
  setPoints(text_[24], 14);
  paint(text_[24], Qt::black, kLightBlue);
  for (int i : {11, 13}) {
    QPalette p = label_[i]->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label_[i]->setPalette(p);
  }
  for (int i : {11, 12, 13, 19}) setPoints(label_[i], 12, true);
  for (int i : {13, 14, 15, 24, 11, 16, 17, 21, 23}) text_[i]->setAlignment(Qt::AlignRight);
  for (int i : {1, 5, 9, 13, 15, 24}) text_[i]->setReadOnly(true);

  // Enter moves on in the boxes whose Enter does nothing else.
  kv::forms::installEnterMovesOn({text_[7], text_[16], text_[22]});
  if (!mode_.entryOnEnter) kv::forms::installEnterMovesOn(text_[10]);

  for (QLineEdit* b : {text_[2], text_[10], text_[11], text_[12], text_[14]})
    connect(b, &QLineEdit::textChanged, this, [this, b] { boxChanged(b); });
  connect(text_[7], &QLineEdit::textChanged, this, [this] {
    if (!filling_ && slip_.trackChanges) slip_.isDirty = true;
  });
  // Any change of a loaded slip may be saved, its customer's too.
  for (QLineEdit* b : {text_[6], text_[7], text_[8], text_[22]})
    connect(b, &QLineEdit::textChanged, this, [this] {
      if (filling_ || !slip_.trackChanges) return;
      setButton(kSave, true);
      setButton(kCancel, true);
    });

  connect(msfgd1_, &FlexGrid::enterCell, this, [this] { showLineInBoxes(msfgd1_->row()); });
  connect(msfgd1_, &FlexGrid::dblClick, this, [this] { text_[11]->setFocus(); });
  connect(msfgd1_, &FlexGrid::clicked, this, [this] { text_[11]->setFocus(); });
  connect(msflexGrid1_, &FlexGrid::dblClick, this, &Fpos::pickFromCustomerList);
  connect(check3_, &QCheckBox::clicked, this, &Fpos::packageClicked);
  connect(command_[1], &QPushButton::clicked, this, &Fpos::pickSalesperson);
  connect(command_[2], &QPushButton::clicked, this, &Fpos::pickWarehouse);
  connect(command_[3], &QPushButton::clicked, this, &Fpos::pickCustomer);
  connect(command_[4], &QPushButton::clicked, this, &Fpos::pickProduct);
}

void Fpos::buildLayout() {
  auto row = [](std::initializer_list<QWidget*> widgets, int stretchOf = -1) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    int i = 0;
    for (QWidget* w : widgets) h->addWidget(w, i++ == stretchOf ? 1 : 0);
    return h;
  };
  auto frame = [this](int index) {
    auto* f = named<QFrame>(this, QStringLiteral("Frame%1").arg(index));
    f->setFrameShape(QFrame::StyledPanel);
    frame_[index] = f;
    return f;
  };

  // Number, salesperson, machine number and date in one row.
  QFrame* f1 = frame(1);
  auto* h1 = new QHBoxLayout(f1);
  h1->setContentsMargins(8, 4, 8, 4);
  h1->addWidget(label_[1]);
  h1->addWidget(text_[1], 2);
  h1->addSpacing(16);
  h1->addWidget(label_[2]);
  h1->addWidget(text_[2], 1);
  h1->addWidget(text_[3], 1);
  h1->addWidget(command_[1]);
  h1->addWidget(label_[3]);
  h1->addWidget(text_[4], 1);
  h1->addWidget(label_[4]);
  h1->addWidget(text_[5], 2);
  h1->addStretch(1);
  if (mode_.checksBalance) {
    // Why a loaded slip may not be changed, in red beside the number.
    h1->addWidget(text_[20], 4);
    text_[20]->setReadOnly(true);
    paint(text_[20], Qt::red);
    text_[20]->hide();
  }

  // Customer code, name, telephone and cashier; the address below.
  QFrame* f2 = frame(2);
  auto* g2 = new QGridLayout(f2);
  g2->setContentsMargins(8, 4, 8, 4);
  g2->setHorizontalSpacing(6);
  g2->addWidget(label_[6], 0, 0);
  g2->addLayout(row({text_[7], command_[3], text_[8]}, 2), 0, 1);
  g2->addWidget(label_[5], 0, 2);
  g2->addWidget(text_[6], 0, 3);
  g2->addWidget(label_[7], 0, 4);
  g2->addWidget(text_[9], 0, 5);
  g2->addWidget(label_[17], 1, 0);
  g2->addWidget(text_[22], 1, 1, 1, 5);
  g2->setColumnStretch(1, 4);
  g2->setColumnStretch(3, 2);
  g2->setColumnStretch(5, 2);
  text_[7]->setMinimumWidth(
      text_[7]->fontMetrics().horizontalAdvance(QStringLiteral("9999999999")));
  text_[7]->setMaximumWidth(
      text_[7]->fontMetrics().horizontalAdvance(QStringLiteral("99999999999999")));

  // The entry panel: product, quantity, prices and warehouse, then the totals.
  QFrame* f3 = frame(3);
  auto* g3 = new QGridLayout(f3);
  g3->setContentsMargins(8, 6, 8, 6);
  g3->setVerticalSpacing(6);
  int r = 0;
  g3->addWidget(label_[8], r, 0);
  g3->addLayout(row({text_[10], command_[4]}, 0), r++, 1);
  g3->addWidget(check3_, r++, 1);
  g3->addWidget(label_[9], r, 0);
  g3->addWidget(text_[11], r++, 1);
  g3->addWidget(label_[18], r, 0);
  g3->addWidget(text_[23], r++, 1);
  g3->addWidget(label_[15], r, 0);
  g3->addWidget(text_[17], r++, 1);
  g3->addWidget(label_[14], r, 0);
  g3->addWidget(text_[16], r++, 1);
  g3->addWidget(label_[16], r, 0);
  g3->addWidget(text_[21], r++, 1);
  g3->addWidget(label_[10], r, 0);
  g3->addLayout(row({text_[12], command_[2]}, 0), r++, 1);
  g3->setRowStretch(r++, 1);

  QFrame* f4 = frame(4);
  auto* g4 = new QGridLayout(f4);
  g4->setContentsMargins(6, 6, 6, 6);
  g4->setVerticalSpacing(6);
  g4->addWidget(label_[11], 0, 0);
  g4->addWidget(text_[13], 0, 1);
  g4->addWidget(label_[12], 1, 0);
  g4->addWidget(text_[14], 1, 1);
  g4->addWidget(label_[13], 2, 0);
  g4->addWidget(text_[15], 2, 1);
  g4->addWidget(label_[19], 3, 0);
  g4->addWidget(text_[24], 3, 1);
  g4->addWidget(check1_, 4, 0);
  g4->addWidget(text_[18], 4, 1);
  g4->addWidget(check2_, 5, 0);
  g4->addWidget(text_[19], 5, 1);
  g4->setColumnStretch(1, 1);
  g3->addWidget(f4, r, 0, 1, 2);
  f3->setMinimumWidth(label_[11]->sizeHint().width() +
                      text_[13]->fontMetrics().horizontalAdvance(QStringLiteral("-99999999.99")) +
                      60);

  auto* body = new QHBoxLayout;
  body->setSpacing(6);
  body->addWidget(msfgd1_, 1);
  body->addWidget(f3);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(6, 0, 6, 6);
  main->setSpacing(6);
  main->addWidget(toolbar1_);
  main->addWidget(f1);
  main->addWidget(f2);
  main->addLayout(body, 1);

  // The window opens wide enough to show every column of the lines beside the entry panel,
  // as far as the screen allows; on a smaller screen the lines scroll sideways instead of
  // disappearing under the panel.
  int gridWidth = 0;
  const QList<int> widths =
      mode_.storedValues ? counter::storedGridWidths() : counter::gridWidths(slip_.options());
  for (int w : widths) gridWidth += FlexGrid::twipsToPixels(w);
  gridWidth += 2 * msfgd1_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  msfgd1_->setMinimumWidth(FlexGrid::twipsToPixels(4000));
  QSize wanted(gridWidth + f3->minimumSizeHint().width() + body->spacing() + 12, 700);
  if (const QScreen* sc = screen()) wanted = wanted.boundedTo(sc->availableGeometry().size());
  resize(wanted.expandedTo(minimumSizeHint()));
}

void Fpos::chainTabOrder() {
  QWidget* const order[] = {text_[7],    text_[8],    text_[6],   text_[22], text_[10], text_[11],
                            text_[23],   text_[17],   text_[16],  text_[21], text_[12], text_[14],
                            msfgd1_,     text_[1],    text_[5],   text_[9],  text_[13], text_[15],
                            command_[2], command_[3], command_[4]};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // The window sees every key first: its filter sits on every control that takes keys.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

int Fpos::Fgi(int row, int col) const { return msfgd1_->Fgi(row, col); }

void Fpos::SetupItemGrid() {
  msfgd1_->clearTexts();
  msfgd1_->setRows(std::max(kGridRows, slip_.lineCount() + 2));
  const QStringList& captions = counter::gridCaptions();
  const QList<int> widths =
      mode_.storedValues ? counter::storedGridWidths() : counter::gridWidths(slip_.options());
  const int cols = static_cast<int>(widths.size());
  msfgd1_->setCols(cols);
  for (int c = 0; c < cols; ++c) {
    msfgd1_->setTextMatrix(0, c, captions.value(c));
    msfgd1_->setColWidth(c, widths.value(c));
  }
}

void Fpos::loadSlipState() {
  text_[4]->setText(kv::sys::GetMachineName());
  text_[18]->setText(QStringLiteral("0"));
  const bool invoiced = ls().optkdj == 1 && !mode_.readOnly;
  const bool discounts = ls().optzk == 1 && !mode_.readOnly;
  for (QWidget* w : {static_cast<QWidget*>(label_[16]), static_cast<QWidget*>(text_[21])})
    w->setVisible(invoiced);
  for (QWidget* w : {static_cast<QWidget*>(label_[19]), static_cast<QWidget*>(text_[24])})
    w->setVisible(invoiced && mode_.invoicedTotalShown);
  for (QWidget* w : {static_cast<QWidget*>(label_[18]), static_cast<QWidget*>(text_[23]),
                     static_cast<QWidget*>(label_[15]), static_cast<QWidget*>(text_[17])})
    w->setVisible(discounts);
  NewPosSlip();
}

void Fpos::NewPosSlip() {
  QString warehouseCode, warehouseName;
  if (const auto first = products_->firstWarehouse()) {
    warehouseCode = first->first;
    warehouseName = first->second;
  }
  slip_.header.warehouseCode = text_[12]->property("Tag").toString();
  slip_.header.warehouseName = text_[12]->text();
  slip_.startNew(products_->provisionalNumber(), ls().workdate, ls().curuser, warehouseCode,
                 warehouseName);
  slip_.header.address.clear();
  codeChanged_ = false;

  SetupItemGrid();
  msfgd1_->setCurrentIndex(QModelIndex());
  msflexGrid1_->hide();
  showHeader();
  {
    const QSignalBlocker block(check3_);
    filling_ = true;
    for (int i : {2, 3, 10, 11}) text_[i]->clear();
    text_[16]->setText(QStringLiteral("0"));
    text_[18]->setText(QStringLiteral("0"));
    text_[19]->setText(QStringLiteral("0"));
    check3_->setChecked(false);
    check3_->hide();
    filling_ = false;
  }
  check1_->setEnabled(true);
  check2_->setEnabled(true);
  setSlipLocked(false);
  setButton(kSave, false);
  setButton(kCancel, false);
  setButton(kPrint, false);
  (mode_.newSlipFocusOnCode ? text_[10] : text_[7])->setFocus();
}

void Fpos::showHeader() {
  const counter::SlipHeader& h = slip_.header;
  filling_ = true;
  text_[1]->setText(h.number);
  text_[5]->setText(kv::text::dateText(h.date));
  text_[6]->setText(h.telephone);
  text_[7]->setText(h.customerCode);
  text_[8]->setText(h.customerName);
  text_[9]->setText(h.cashier);
  text_[22]->setText(h.address);
  text_[12]->setText(h.warehouseName);
  text_[12]->setProperty("Tag", h.warehouseCode);
  text_[14]->setText(h.cash);
  text_[15]->setText(h.outstanding);
  filling_ = false;
  showTotals();
}

void Fpos::showTotals() {
  text_[13]->setText(slip_.header.total);
  text_[24]->setText(slip_.header.invoicedTotal);
  text_[20]->setText(QStringLiteral("0"));
}

void Fpos::showLine(int row) {
  const CounterLine* l = slip_.line(row);
  if (!l) return;
  if (row >= msfgd1_->rows() - 1) msfgd1_->setRows(row + 2);  // one empty row stays below
  const QStringList cells = mode_.storedValues ? counter::storedGridRow(*l) : counter::gridRow(*l);
  for (int c = 0; c < msfgd1_->cols(); ++c) msfgd1_->setTextMatrix(row, c, cells.value(c));
}

void Fpos::showAllLines() {
  for (int r = 1; r <= slip_.lineCount(); ++r) showLine(r);
}

void Fpos::showLineInBoxes(int row) {
  // The caption row and the empty rows hold no line: the boxes show none (nothing of the line
  // selected before stays to be taken for this row).
  const CounterLine* l = slip_.line(row);
  const counter::LineBoxes b = l ? counter::boxesOf(*l) : counter::LineBoxes{};
  const QSignalBlocker block(check3_);
  filling_ = true;
  text_[10]->setText(b.code);
  text_[11]->setText(b.quantity);
  text_[12]->setText(b.warehouseName);
  text_[12]->setProperty("Tag", b.warehouseCode);
  text_[16]->setText(money(b.price));
  text_[17]->setText(b.discount);
  text_[21]->setText(money(b.invoicedPrice));
  text_[23]->setText(money(b.listPrice));
  check3_->setChecked(b.packageChecked);
  check3_->setVisible(b.packageVisible);
  filling_ = false;
  codeChanged_ = false;  // the code of a line shown is no new entry
}

void Fpos::readHeader() {
  counter::SlipHeader& h = slip_.header;
  h.customerCode = text_[7]->text();
  h.customerName = text_[8]->text();
  h.telephone = text_[6]->text();
  h.address = text_[22]->text();
  h.cashier = text_[9]->text();
  // An empty row selected empties the warehouse box; new lines keep the slip's warehouse.
  if (!Trim(text_[12]->property("Tag").toString()).isEmpty()) {
    h.warehouseCode = text_[12]->property("Tag").toString();
    h.warehouseName = text_[12]->text();
  }
  h.cash = text_[14]->text();
  h.card = text_[18]->text();
  h.voucher = text_[19]->text();
}

void Fpos::setSlipLocked(bool locked) {
  // The boxes that describe the slip; the price boxes are as inert as the quantity once the
  // slip is saved or shown again.
  for (int i : {2, 3, 6, 7, 8, 10, 11, 12, 14, 16, 17, 21, 23}) {
    text_[i]->setReadOnly(locked);
    QPalette p = text_[i]->palette();
    p.setColor(QPalette::Base, locked ? kGrey : QColor(Qt::white));
    text_[i]->setPalette(p);
  }
  check3_->setEnabled(!locked);
}

void Fpos::setButton(int index, bool enabled) {
  if (QAction* a = toolbar1_->button(index)) a->setEnabled(enabled);
}

void Fpos::boxChanged(QLineEdit* box) {
  if (filling_) return;
  if (slip_.trackChanges) slip_.isDirty = true;
  if (box == text_[10]) codeChanged_ = true;
  setButton(kSave, true);
  setButton(kCancel, true);
}

bool Fpos::hasUnsavedLines() const {
  // A loaded slip is unsaved once it was changed, which enables 保存.
  if (mode_.loadsHandedSlip) return toolbar1_->button(kSave)->isEnabled();
  return slip_.editable() && slip_.lineCount() > 0;
}

void Fpos::moveOn(QWidget* from) { kv::forms::focusNextControl(from); }

void Fpos::closeEvent(QCloseEvent* e) {
  if (mode_.loadsHandedSlip) {
    if (hasUnsavedLines() && !mayDropChanges()) {
      e->ignore();
      return;
    }
    QWidget::closeEvent(e);
    return;
  }
  if (hasUnsavedLines()) {
    refuseLeaving();
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}
