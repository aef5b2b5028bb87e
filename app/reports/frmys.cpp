/*
 * Lists customers' open credit sales within two dates and posts receipts against them, on top of
 * the shared open amounts window. The constructor adds a customer picker button and a date frame
 * that lies over the list; nothing is listed until the frame's confirm button or GO runs the
 * query. The base window calls query, post and posted in turn as the user lists and pays. After a
 * receipt the row is changed in place instead of the list being read again.
 */
#include "app/reports/frmys.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/countervariants/countervariantwindows.h"
#include "app/masterdata/frlq3.h"
#include "app/reports/receivables.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/proportions.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const reports::OpenAmountTexts kTexts = {
    "Frmys",
    "客户应收款",
    "客户应收款",
    "客户名称",
    "客户名称",
    "合计应收金额",
    "销售额",
    "已收金额",
    "应收额",
    {"销售额：", "已收金额：", "应收金额", "本次收款额"},
    "单号为 %1 的销售单已不存在，本次收款没有记录！",
    "SELECT kfname FROM kf",
};

}  // namespace

Frmys::Frmys(QWidget* parent) : OpenAmountsWindow(kTexts, parent) {
  using kv::forms::namedButton;
  using kv::forms::namedLabel;
  QFont listFont = grid_->font();
  listFont.setPointSize(12);
  grid_->setFont(listFont);

  QPushButton* command6 = namedButton(this, QStringLiteral("Command6"), QStringLiteral(">>"));
  command6->setGeometry(px(3630), px(830), px(500), px(400));
  connect(command6, &QPushButton::clicked, this, &Frmys::pickCustomer);
  // Both the combo box and its inner line edit are watched, so that leaving the box is noticed
  // whichever of the two receives the focus event.
  combo1_->installEventFilter(this);
  combo1_->lineEdit()->installEventFilter(this);

  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setFrameShape(QFrame::Box);
  frame->setAutoFillBackground(true);
  frame->setGeometry(px(1980), px(2970), px(4050), px(1995));
  frame1_ = frame;
  // The box entries point at the member pointers, so the loop below can store each line edit in
  // fromBox_ or toBox_ as it makes it.
  const struct {
    const char* label;
    const char* caption;
    const char* button;
    QLineEdit** box;
  } dates[] = {{"Label10", "起始日期：", "Command8", &fromBox_},
               {"Label9", "终止日期：", "Command7", &toBox_}};
  for (int i = 0; i < 2; ++i) {
    // The two rows start at 300 and 840 twips, which leaves the buttons at 1440 clear of them.
    const int top = 300 + i * 540;
    QLabel* l =
        namedLabel(frame, QString::fromLatin1(dates[i].label), QString::fromUtf8(dates[i].caption));
    l->setGeometry(px(240), px(top + 60), px(1200), px(300));
    auto* box = kv::forms::named<QLineEdit>(frame, QStringLiteral("Text11_%1").arg(i));
    *dates[i].box = box;
    box->setGeometry(px(1440), px(top), px(1680), px(400));
    QPushButton* b = namedButton(frame, QString::fromLatin1(dates[i].button), QStringLiteral(">>"));
    b->setGeometry(px(3180), px(top), px(500), px(400));
    kv::forms::connectDateButton(b, box, kv::forms::choiceOnly());
  }
  QPushButton* command10 =
      namedButton(frame, QStringLiteral("Command10"), QStringLiteral("&Y 确定"));
  QPushButton* command9 = namedButton(frame, QStringLiteral("Command9"), QStringLiteral("&C 取消"));
  command10->setGeometry(px(600), px(1440), px(1200), px(400));
  command9->setGeometry(px(2250), px(1440), px(1200), px(400));
  connect(command10, &QPushButton::clicked, this, &Frmys::confirmDates);
  // 取消 only puts the frame away: the list stays as it is, GO lists with the boxes' dates.
  connect(command9, &QPushButton::clicked, frame, &QWidget::hide);
  frame->raise();
  proportions_->ai();  // the date frame and the picker button too
}

// A false from runList means a date that could not be read or a database error; the frame then
// stays up for another try.
bool Frmys::confirmDates() {
  if (!runList()) return false;
  frame1_->hide();
  return true;
}

// An empty or blank box means no particular customer, so it goes back to item 0, the entry for all
// parties. Without this the blank text would be taken as a customer's name.
void Frmys::selectAllWhenBlank() {
  if (Trim(combo1_->currentText()).isEmpty()) {
    combo1_->setCurrentIndex(0);
    combo1_->setEditText(combo1_->itemText(0));
  }
}

// FocusOut is acted on but not consumed: the event still goes to the base class and on to the
// control.
bool Frmys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) selectAllWhenBlank();
  return OpenAmountsWindow::eventFilter(watched, event);
}

void Frmys::pickCustomer() {
  ls().selbm.clear();
  ShowCustomerPicker(QString(), this);
  combo1_->setEditText(ls().selname);
}

std::optional<reports::OpenAmountList> Frmys::query() {
  // Repeated here because a listing can also be started without the focus having left the box.
  selectAllWhenBlank();
  reports::ReceivableFilter filter;
  // The first box that cannot be read ends the query. The empty result makes runList return false
  // with the present list kept.
  if (!kv::forms::readDateBox(fromBox_, filter.from) || !kv::forms::readDateBox(toBox_, filter.to))
    return std::nullopt;
  // The comparison includes the entry's leading space; other text is trimmed and taken as a
  // customer.
  if (combo1_->currentText() != reports::kAllParties)
    filter.customer = Trim(combo1_->currentText());
  return reports::listReceivables(*ls().maindb, filter);
}

bool Frmys::post(const reports::OpenAmount& row, qint64 amount) {
  return reports::postReceipt(*ls().maindb, row, amount, ls().workdate);
}

// Starts from the listed row, not from the copy made when the panel opened, since the list may
// have been run again meanwhile. A sale paid in full keeps its row until the next listing.
void Frmys::posted(int index, qint64 amount) {
  if (index < 0) return;  // the sale is not in the list shown
  showRow(index, reports::afterReceipt(listing().rows[static_cast<size_t>(index)], amount));
}

void Frmys::showDocument(const QString& number) { showSlipViewer(number); }

// The date line takes the grid's own height on the page, and the grid moves 500 twips down to make
// room: with the grid at 1380, the dates print at 1380 and the grid at 1880.
void Frmys::print() {
  const QPointF label2 = twipsAt(label2_);
  const QPointF grid = twipsAt(grid_);
  printList(
      18,
      {{label2.x(), label2.y(), criteriaLine(), 12},
       {label2.x(), grid.y(),
        QStringLiteral("日期: ") + fromBox_->text() + QStringLiteral("  ---  ") + toBox_->text(),
        0}},
      QPointF(grid.x(), grid.y() + 500));
}
