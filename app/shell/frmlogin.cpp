/*
 * Collects company, date, user and password and turns them into the shared login state. One of the
 * two prepare methods must fill the boxes before the dialog is run; leaving the company box stores
 * the company and reloads the users. The confirm caption leads to checkLogin, which either ends
 * the dialog, keeps it open for a correction or, when there are no users yet, goes on to
 * offerFirstUser. Both successful ways meet in finishLogin, which records user and date and opens
 * the main window.
 */
#include "app/shell/frmlogin.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/frmdate.h"
#include "app/shell/frmmain.h"
#include "app/shell/labelbutton.h"
#include "app/shell/loginstate.h"
#include "app/shell/useradmin.h"
#include "platform/db/recordset.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"
#include "platform/system/services.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

using kv::forms::named;
using kv::forms::ShowMsg;

namespace {

// Measures in this window are written in twips and pass through this on their way to Qt, which
// wants pixels.
constexpr auto px = &kv::forms::twipsToPixels;

const QColor kCaptionColor(0x1a, 0x3a, 0x80);

// Makes a clickable picture that stretches its pixmap to the size the label is given, so one
// painted face serves buttons of different sizes.
ClickableLabel* face(const char* name, QWidget* parent) {
  auto* l = named<ClickableLabel>(parent, QLatin1String(name));
  l->setScaledContents(true);
  return l;
}

ButtonCaption* caption(const char* name, const QString& text, QWidget* parent) {
  auto* l = named<ButtonCaption>(parent, QLatin1String(name), text);
  LabelButtonSet::setTextColor(l, kCaptionColor);
  return l;
}

}  // namespace

Frmlogin::Frmlogin(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("登录"));
  buildControls();
}

void Frmlogin::buildControls() {
  combo1_ = named<QComboBox>(this, QStringLiteral("Combo1"));
  text1_ = named<QLineEdit>(this, QStringLiteral("Text1"));
  // over the right end of the box
  command1_ = kv::forms::namedButton(text1_, "Command1", QStringLiteral(">>"));
  combo2_ = named<QComboBox>(this, QStringLiteral("Combo2"));
  text2_ = named<QLineEdit>(this, QStringLiteral("Text2"));

  for (QComboBox* c : {combo1_, combo2_}) {
    // Names can be typed as well as picked, and NoInsert keeps typed text out of the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEditText(QStringLiteral(" "));
    c->setMinimumWidth(px(2505));
  }
  text1_->setText(QStringLiteral(" "));
  text1_->setMinimumWidth(px(2505));
  text2_->setEchoMode(QLineEdit::Password);
  // Character 42 is the asterisk.
  text2_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  text2_->setMinimumWidth(px(2505));

  command1_->setCursor(Qt::ArrowCursor);
  command1_->setFixedWidth(command1_->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 14);
  // The right margin keeps the typed date from running under the button that lies inside the box.
  text1_->setTextMargins(0, 0, command1_->width() + 2, 0);
  text1_->installEventFilter(this);  // keeps the button at the right end when the box resizes
  combo1_->installEventFilter(this);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(px(180));
  grid->setVerticalSpacing(px(150));
  grid->addWidget(kv::forms::namedLabel(this, "Label1", QStringLiteral("使用单位：")), 0, 0);
  grid->addWidget(combo1_, 0, 1);
  grid->addWidget(kv::forms::namedLabel(this, "Label2", QStringLiteral("使用日期：")), 1, 0);
  grid->addWidget(text1_, 1, 1);
  grid->addWidget(kv::forms::namedLabel(this, "Label3", QStringLiteral("使用人：")), 2, 0);
  grid->addWidget(combo2_, 2, 1);
  grid->addWidget(kv::forms::namedLabel(this, "Label4", QStringLiteral("密码：")), 3, 0);
  grid->addWidget(text2_, 3, 1);

  // The label-buttons keep their places relative to one another, as laid out in twips.
  auto* buttons = named<QWidget>(this, QStringLiteral("buttonArea"));
  const int left = 900, top = 2055;
  // Turns window coordinates into coordinates of the button area, whose corner is at 900, 2055.
  // The first face at 1020, 2115 thus lands 120 twips in and 60 down. The area's size follows from
  // the outermost edges: Label5 ends at 4245 + 585 = 4830 across, and the first caption at 2077 +
  // 480 = 2557 down.
  auto place = [&](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(px(x - left), px(y - top), px(width), px(height));
  };
  auto* image0 = face("Image2_0", buttons);
  auto* image1 = face("Image2_1", buttons);
  auto* label0 = caption("Label10_0", QStringLiteral("               &A 确定"), buttons);
  auto* label1 = caption("Label10_1", QStringLiteral("   &E 取消"), buttons);
  auto* label5 = named<QLabel>(buttons, QStringLiteral("Label5"));
  LabelButtonSet::setTextColor(label5, Qt::blue);
  // Each caption is centred on the height of its face, so the two captions stand level.
  place(image0, 1020, 2115, 1125, 405);
  place(label0, 900, 2077, 1365, 480);
  place(image1, 2445, 2115, 1125, 405);
  place(label1, 2505, 2167, 1005, 300);
  place(label5, 4245, 2085, 585, 450);
  buttons->setFixedSize(px(4830 - left), px(2557 - top));

  // Hidden pieces: the spare face, the two faces and the holder of the normal caption colour.
  auto* image5 = face("Image2_5", this);
  auto* normal = face("imgButton_0", this);
  auto* pressed = face("imgButton_1", this);
  auto* label5b = caption("Label10_5", QStringLiteral("   &Q 退出"), this);
  normal->setPixmap(paintButtonFace(false));
  pressed->setPixmap(paintButtonFace(true));
  image5->setPixmap(normal->pixmap());
  for (QWidget* w : {static_cast<QWidget*>(image5), static_cast<QWidget*>(normal),
                     static_cast<QWidget*>(pressed), static_cast<QWidget*>(label5b)})
    w->hide();
  image0->setPixmap(normal->pixmap());
  image1->setPixmap(normal->pixmap());
  // The captions must lie above the faces. The confirm caption spans 900 to 2265 across and 2077
  // to 2557 down, covering its whole face, so a click there reaches checkLogin and not the reject
  // connected to the face below. The cancel face shows at the edges of its caption, but both lead
  // to reject.
  label0->raise();
  label1->raise();
  // The access keys of the captions only move the focus, as a label's do (to the first box,
  // where the tab order comes round to); they never type their letter into a box.
  label0->setBuddy(combo1_);
  label1->setBuddy(combo1_);

  auto* set = new LabelButtonSet(normal, pressed, label5b, this);
  set->add(label0, image0);
  set->add(label1, image1);
  connect(label0, &ClickableLabel::clicked, this, &Frmlogin::checkLogin);
  connect(label1, &ClickableLabel::clicked, this, &QDialog::reject);
  for (ClickableLabel* img : {image0, image1, image5})
    connect(img, &ClickableLabel::clicked, this, &QDialog::reject);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(px(465), px(240), px(465), px(150));
  main->setSpacing(px(210));
  main->addLayout(grid);
  main->addWidget(buttons, 0, Qt::AlignRight);
  main->setSizeConstraint(QLayout::SetFixedSize);

  connect(command1_, &QPushButton::clicked, this, &Frmlogin::pickDate);

  kv::forms::installEnterMovesOn({combo1_, text1_, combo2_, text2_});
  setTabOrder(combo1_, text1_);
  setTabOrder(text1_, combo2_);
  setTabOrder(combo2_, text2_);
  setTabOrder(text2_, command1_);
  combo1_->setFocus();
}

// Watches two boxes without swallowing anything: the event goes on to the base class in every
// case.
bool Frmlogin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_ && event->type() == QEvent::Resize) {
    const int h = text1_->height() - 4;
    // Two pixels are left free on each side of the button. In a box 170 wide, a button of 30
    // starts at 138 and ends at 168.
    command1_->setGeometry(text1_->width() - command1_->width() - 2, 2, command1_->width(), h);
  } else if (watched == combo1_ && event->type() == QEvent::FocusOut) {
    // Opening the list or switching to another program is no leaving of the box.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A real move to another control takes over the company and reloads the users.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) companyLeft();
  }
  return QDialog::eventFilter(watched, event);
}

// Column 0 is dwbm, which is not shown, so the name is column 1. The telephone and fax columns
// exist only in the longer query and must not be read without keepPhones.
void Frmlogin::fillCompanies(bool keepPhones) {
  const QString sql = keepPhones ? QStringLiteral("select dwbm, dwname,tel,fax  from usedw ")
                                 : QStringLiteral("select dwbm, dwname  from usedw ");
  auto rs = ls().sysdb->openRecordset(sql);
  combo1_->clear();
  for (; !rs.eof(); rs.moveNext()) {
    combo1_->addItem(kv::text::Trim(rs.text(1)));
    if (keepPhones) {
      ls().dwtel = kv::text::Trim(rs.text(2));
      ls().dwfax = kv::text::Trim(rs.text(3));
    }
  }
  if (combo1_->count() > 0)
    combo1_->setCurrentIndex(0);
  else
    combo1_->setEditText(QStringLiteral(" "));
}

// Leaves the user list empty: it is filled once the focus leaves the company box, which also sets
// ls().curdw.
void Frmlogin::prepareForStartup() {
  fillCompanies(true);
  text1_->setText(kv::text::dateText(kv::sys::clock().today()));
}

// Fills the users at once, so a new login does not depend on the company box being left first. The
// telephone and fax numbers in the login state stay as they are.
void Frmlogin::prepareForRelogin() {
  fillCompanies(false);
  text1_->setText(kv::text::dateText(kv::sys::clock().today()));
  fillUsers();
}

// Runs modally on a local dialog and returns nothing, because finishLogin has already updated the
// shared state and shown the main window by the time exec returns. After a cancel, user and
// working date are unchanged.
void Frmlogin::relogin() {
  Frmlogin w;
  w.prepareForRelogin();
  w.exec();
}

void Frmlogin::fillUsers() {
  combo2_->clear();
  for (const shell::UserAdmin::User& u : shell::UserAdmin(*ls().sysdb).users())
    combo2_->addItem(u.username);
  if (combo2_->count() > 0) combo2_->setCurrentIndex(0);
}

// Takes the text of the box, not the list entry, so a typed company name counts too.
void Frmlogin::companyLeft() {
  ls().curdw = combo1_->currentText();
  fillUsers();
}

void Frmlogin::pickDate() {
  // A cancelled picker gives today's date, which then replaces the text in the box.
  text1_->setText(kv::text::dateText(Frmdate::pick(this, kv::sys::clock().today())));
  text1_->setFocus();
}

// Fills date and returns true, or explains the format and returns false with the text selected, so
// that the next typing replaces it. Callers must stop on false, as date is then invalid.
bool Frmlogin::readWorkDate(QDate* date) {
  *date = kv::text::readDate(text1_->text());
  if (date->isValid()) return true;
  ShowMsg(QStringLiteral("日期格式错误！请输入 yyyy-MM-dd"), QString());
  text1_->setFocus();
  text1_->selectAll();
  return false;
}

void Frmlogin::checkLogin() {
  using Outcome = shell::UserAdmin::Login::Outcome;
  shell::UserAdmin admin(*ls().sysdb);
  // The user name is passed on as it stands in the box; from here on the name returned in
  // login.username is used.
  const shell::UserAdmin::Login login = admin.checkLogin(combo2_->currentText(), text2_->text());
  switch (login.outcome) {
    case Outcome::NoUsers:
      offerFirstUser();
      return;
    case Outcome::UnknownUser:  // a user the table does not hold: close without a word
      reject();
      return;
    case Outcome::WrongPassword:
      ShowMsg(QStringLiteral("密码错误！"), QString());
      text2_->setFocus();
      return;
    case Outcome::Granted:
      break;
  }
  // The date is read after the password has been accepted but before anything is stored, so a
  // wrong date keeps the window open and leaves database and login state untouched.
  QDate date;
  if (!readWorkDate(&date)) return;
  admin.storeHashedAfterLogin(login, text2_->text());
  finishLogin(login.username, date);
}

// Three answers, three ways: No closes the dialog, Cancel returns to it with the boxes unchanged,
// and Yes goes on to create the user.
void Frmlogin::offerFirstUser() {
  const int answer = kv::forms::AskYesNoCancel(
      QStringLiteral("系统中还没有用户。是否以输入的用户名和密码建立第一个用户（拥有全部权限）？"));
  if (answer == kv::forms::AnsNo) {  // as for any user the table does not hold
    reject();
    return;
  }
  if (answer != kv::forms::AnsYes) return;

  const QString name = combo2_->currentText().trimmed();
  if (name.isEmpty()) {
    ShowMsg(QStringLiteral("用户名不能为空！"), QString());
    combo2_->setFocus();
    return;
  }
  // Trimming serves only this test. A password of blanks is refused, but one with blanks around it
  // is passed on in full, while the name is stored trimmed.
  if (text2_->text().trimmed().isEmpty()) {
    ShowMsg(QStringLiteral("密码不能为空！"), QString());
    text2_->setFocus();
    return;
  }
  QDate date;
  if (!readWorkDate(&date)) return;

  QString error;
  // The table may have gained users since checkLogin looked. In that case nothing is created here
  // and the same name and password go through the ordinary check, as for any existing user.
  switch (shell::UserAdmin(*ls().sysdb).addFirstUser(name, text2_->text(), &error)) {
    case shell::UserAdmin::FirstUserOutcome::UsersExist:  // made at another workstation meanwhile
      checkLogin();
      return;
    case shell::UserAdmin::FirstUserOutcome::Failed:
      ShowMsg(error, QString());
      return;
    case shell::UserAdmin::FirstUserOutcome::Created:
      break;
  }
  finishLogin(name, date);
}

// User and date are in the shared state before the main window is shown. accept only ends the
// dialog's event loop, so the call after it still runs, before exec returns to its caller.
void Frmlogin::finishLogin(const QString& user, const QDate& date) {
  ls().curuser = user;
  ls().workdate = date;
  succeeded_ = true;
  accept();
  showMainWindow();
}
