/*
 * Builds the main window's menus and toolbar from the tables kMenu and kButtons and opens forms by
 * name through functions registered at run time. An action that opens a form carries the form's
 * name as a dynamic property, and updateEnabledStates compares it with the registered openers to
 * enable or disable the action. A click passes through runGuarded, which checks the right, then
 * network mode, and then calls the opener. The opener map, the re-login handler and the list of
 * live windows are shared by all instances, so one registration reaches every open window. User
 * and company texts are filled in on the first activation, not during construction.
 */
#include "app/shell/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <map>
#include <vector>

#include "app/shell/frmlogin.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "app/shell/rights.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/windowregistry.h"
#include "platform/system/services.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace {

// Area 0 is a real area (goods purchase uses it), so the mark for "no check" has to be a negative
// number.
constexpr short kNoRight = -1;
// Dynamic property of every action that opens a form: the form's name.
constexpr const char* kFormProperty = "form";

// One row of the menu bar: a top menu (form is nullptr) or an item of the last top menu.
struct MenuEntry {
  bool top;
  const char* name;
  const char* caption;
  short area;                  // kNoRight: opens without a rights check
  const char* form;            // nullptr: handled by the window itself (help, re-login)
  const char* networkRefusal;  // backup and restore: refused in network mode with this text
};

// Order matters: an item joins the menu of the nearest top row above it, so the table must begin
// with a top row. buildMenus recognises the names help, ab6, kf4 and xsgl8 by comparison; renaming
// one of them here alone would lose its special treatment.
const MenuEntry kMenu[] = {
    {true, "kf", "&K 资料录入", kNoRight, nullptr, nullptr},
    {false, "kf7", "分类资料录入", 4, "Frmpb", nullptr},
    {false, "pb", "商品品牌", kNoRight, "Frmpb1", nullptr},
    {false, "kf2", "商品资料录入", 4, "Frmxp", nullptr},
    {false, "kf3", "供商资料录入", 4, "FrmVendor", nullptr},
    {false, "kf5", "仓库资料录入", 4, "Frmwarehouse", nullptr},
    {false, "kf6", "职员资料录入", 4, "Frmzrgl", nullptr},
    {false, "kf1", "客户资料录入", 4, "Frmkfadd", nullptr},
    {false, "kf4", "销售方式录入", 4, "Frmxshs", nullptr},
    {false, "kf8", "商品期初数据录入", 4, "Frmjhd1", nullptr},
    {false, "kf9", "商品盘点增减", 4, "Frmjhd2", nullptr},
    {true, "jhgl", "&J 进货管理", kNoRight, nullptr, nullptr},
    {false, "jhgl1", "商品进货单", 0, "Frmjhd", nullptr},
    {false, "jhgl3", "商品调拔单", 0, "Frmjhd3", nullptr},
    {false, "jhgl2", "商品进货统计", kNoRight, "Frmjhtj", nullptr},
    {true, "xsgl", "&X 销售管理", kNoRight, nullptr, nullptr},
    {false, "xsgl1", "商品销售单", 2, "Fpos", nullptr},
    {false, "xsgl2", "商品销售统计", 6, "Frmxstj", nullptr},
    {false, "xsgl3", "客户销售明细", 6, "Frmkflq", nullptr},
    {false, "xsgl10", "客户对帐", kNoRight, "Frmdj", nullptr},
    {false, "xsgl4", "客户销售统计", 6, "Frmkftj", nullptr},
    {false, "xsgl8", "客户开单价查询", kNoRight, "Frmkfkdlq", nullptr},
    {false, "xsgl5", "销售排行榜", 6, "Frmkftj1", nullptr},
    {false, "xsgl6", "销售单查询修改", 3, "Frmlslq", nullptr},
    {false, "xsgl7", "销售额统计", 6, "Frmrjs", nullptr},
    {false, "ab11", "商品报价", kNoRight, "Frmbj", nullptr},
    {true, "kclq", "&T 库存查询", kNoRight, nullptr, nullptr},
    {false, "kclq1", " 库存查询", 7, "Frmkclq", nullptr},
    {true, "ys", "&K 应收应付", kNoRight, nullptr, nullptr},
    {false, "ys1", "供商应付", 8, "Frmyf", nullptr},
    {false, "ys2", "客户应收", 8, "Frmys", nullptr},
    {true, "about", "&A 关于", kNoRight, nullptr, nullptr},
    {false, "help", "帮助", kNoRight, nullptr, nullptr},
    {false, "ab2", "使用单位", 5, "Frmdw", nullptr},
    {false, "ab3", " 用户", 5, "Frmuser", nullptr},
    {false, "ab5", "密码修改", kNoRight, "Frmpass", nullptr},
    {false, "ab6", "重新登录", kNoRight, nullptr, nullptr},
    {false, "ab7", "数据备份", 9, "Frmbak", "网络用户不能备份数据！"},
    {false, "ab8", "数据恢复", 10, "Frmbak1", "网络用户不能恢复数据！"},
    {false, "ab9", "过期数据删除", 11, "Frmdele", nullptr},
    {false, "ab10", "选项", 5, "Frmsel", nullptr},
    {false, "ab4", "关于......", kNoRight, "frmAbout", nullptr},
};

// The toolbar's buttons; the indexes between them are separators. form nullptr: exit.
struct ToolButton {
  int index;
  const char* caption;
  const char* key;
  const char* toolTip;  // empty: the button has none
  short area;
  const char* form;
  QStyle::StandardPixmap icon;
};

// Equals the highest index in kButtons: seven buttons at the odd positions 1 to 13 and six
// separators between them. A button added at 15 would need 15 here, or the assertion in
// buildToolbar fails.
constexpr int kToolbarSize = 13;

const ToolButton kButtons[] = {
    {1, "客户资料", "kfcl", "录入客户资料", 4, "Frmkfadd", QStyle::SP_DirHomeIcon},
    {3, "商品资料", "kfhh", "录入商品资料", 4, "Frmxp", QStyle::SP_FileDialogDetailedView},
    {5, "商品进货", "kflq", "录入入仓单", 0, "Frmjhd", QStyle::SP_ArrowDown},
    {7, "商品销售", "hhlq", "录入销售单", 2, "Fpos", QStyle::SP_ArrowUp},
    {9, "退出系统", "EXIT", "退出系统", kNoRight, nullptr, QStyle::SP_DialogCloseButton},
    {11, "库存查询", "", "库存查询", 7, "Frmkclq", QStyle::SP_FileDialogContentsView},
    {13, "商品退换", "", "", 2, "Fpos4", QStyle::SP_BrowserReload},
};

const QString kVersionText = QStringLiteral("进销存管理系统-- 版本 3.0.0");
const QString kCaption = QStringLiteral("进销存管理系统");

// The map is created on first use, so openers can be registered before any main window exists.
std::map<QString, std::function<void()>>& openers() {
  static std::map<QString, std::function<void()>> registered;
  return registered;
}

std::function<void()>& reloginHandler() {
  static std::function<void()> handler;
  return handler;
}

// Every main window alive, so that a late opener enables its items.
std::vector<frmmain*>& liveWindows() {
  // The pointers are not owning: the constructor adds a window and the destructor takes it out.
  static std::vector<frmmain*> windows;
  return windows;
}

// Network mode as backup and restore see it: the setting "sh" read as a number is not 0. A value
// that is not a number at all counts as local mode.
bool isNetworkMode() {
  const QString& sh = ls().ssh;
  return kv::text::IsNumeric(sh) && kv::text::Val(sh) != 0;
}

// A name without an opener is ignored silently.
void openForm(const QString& form) {
  const auto it = openers().find(form);
  if (it == openers().end()) return;
  // Calling a copy keeps the function alive while it runs, even if it replaces or erases its own
  // entry in the map.
  const std::function<void()> open = it->second;  // the opener may register others
  if (open) open();
}

// The rights check, the network-mode test where the item has one, then the form.
void runGuarded(short area, const QString& form, const QString& networkRefusal) {
  // The right comes first, so a user without it does not get the network refusal. Area 0 is
  // checked like the others; only kNoRight skips the check.
  if (area != kNoRight && !shell::checkRight(area)) return;
  if (!networkRefusal.isEmpty() && isNetworkMode()) {
    kv::forms::PlainMsg(networkRefusal);
    return;
  }
  openForm(form);
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = kv::forms::named<QLabel>(parent, name, text);
  return label;
}

}  // namespace

frmmain::frmmain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(kCaption);
  resize(1000, 680);

  // The three builders must run before the calls below: buildMenus sets xsgl8_, the menu and
  // toolbar actions are what updateEnabledStates looks for, and updateClockPanels writes to labels
  // made by buildStatusBar.
  buildMenus();
  buildToolbar();
  buildStatusBar();

  auto* image = kv::forms::named<QLabel>(this, QStringLiteral("Image1"));
  image->setStyleSheet(
      QStringLiteral("QLabel#Image1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                     " stop:0 #21507d, stop:0.55 #5b8fc0, stop:1 #c9ddf0); }"));
  setCentralWidget(image);

  auto* f1 =
      kv::forms::named<QShortcut>(this, QStringLiteral("helpShortcut"), QKeySequence(Qt::Key_F1));
  // With the application context F1 also works while another window of the program is active; the
  // default context would limit it to this window.
  f1->setContext(Qt::ApplicationShortcut);
  connect(f1, &QShortcut::activated, this, [] { shell::showHelpFile(); });

  // This takes the option's value at construction only; later changes arrive through
  // setInvoicedPriceQueryEnabled. It has to precede updateEnabledStates, which reads it for xsgl8.
  invoicedPriceQueryAllowed_ = ls().optkdj != 0;
  liveWindows().push_back(this);
  updateEnabledStates();

  clockTimer_.setInterval(1000);
  connect(&clockTimer_, &QTimer::timeout, this, &frmmain::updateClockPanels);
  clockTimer_.start();
  // The timer first fires after a full second, so this direct call fills date and time at once.
  updateClockPanels();
}

// Without this removal a later setOpener or clearOpeners would call updateEnabledStates on a
// destroyed window.
frmmain::~frmmain() { std::erase(liveWindows(), this); }

void frmmain::buildMenus() {
  QMenu* current = nullptr;
  for (const MenuEntry& e : kMenu) {
    const QString name = QString::fromUtf8(e.name);
    const QString caption = QString::fromUtf8(e.caption);
    if (e.top) {
      current = menuBar()->addMenu(caption);
      current->setObjectName(name);
      continue;
    }
    QAction* a = current->addAction(caption);
    a->setObjectName(name);
    // Help and re-login get no form property. updateEnabledStates therefore passes over them, and
    // they stay enabled even when no opener is registered.
    if (name == QLatin1String("help")) {
      connect(a, &QAction::triggered, this, [] { shell::showHelpFile(); });
    } else if (name == QLatin1String("ab6")) {
      connect(a, &QAction::triggered, this, &frmmain::relogin);
    } else {
      const short area = e.area;
      const QString form = QString::fromUtf8(e.form);
      // A row without a refusal text yields an empty string, which runGuarded reads as "no network
      // test".
      const QString refusal = e.networkRefusal ? QString::fromUtf8(e.networkRefusal) : QString();
      connect(a, &QAction::triggered, this,
              [area, form, refusal] { runGuarded(area, form, refusal); });
      if (name == QLatin1String("kf4")) {
        // The sales-method item is part of the menu but never offered.
        a->setVisible(false);
        // This item is left without the form property, so registering an opener for Frmxshs cannot
        // enable it again through updateEnabledStates.
        a->setEnabled(false);
      } else {
        // Actions with the same form name switch together: an opener for "Frmjhd" enables both the
        // menu item jhgl1 and the toolbar button at index 5.
        a->setProperty(kFormProperty, form);
      }
    }
    // The pointer is kept because this item depends on an option as well as on its opener.
    if (name == QLatin1String("xsgl8")) xsgl8_ = a;
  }
}

void frmmain::buildToolbar() {
  auto* bar = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  addToolBar(bar);
  bar->setIconSize(QSize(32, 32));

  for (const ToolButton& b : kButtons) {
    QAction* a = bar->addButton(b.index, QString::fromUtf8(b.caption), QString::fromUtf8(b.key),
                                QString::fromUtf8(b.toolTip), style()->standardIcon(b.icon));
    // The exit button has no form and so no property, which keeps it enabled whatever is
    // registered.
    if (b.form) a->setProperty(kFormProperty, QString::fromUtf8(b.form));
  }
  Q_ASSERT(bar->count() == kToolbarSize);
  // The toolbar reports a position, which is looked up in kButtons again. The indexes there are
  // distinct, so at most one row acts on a click, and a position without a row does nothing. The
  // empty last argument of runGuarded means that toolbar buttons have no network test.
  connect(bar, &kv::forms::IndexedToolBar::buttonClick, this, [this](int index) {
    for (const ToolButton& b : kButtons) {
      if (b.index != index) continue;
      if (!b.form) {
        close();
      } else {
        runGuarded(b.area, QString::fromUtf8(b.form), QString());
      }
    }
  });

  // The user panel sits at the right end of the toolbar.
  auto* spacer = new QWidget(bar);
  // The spacer takes up the free width and so pushes the panel to the right edge; it must be added
  // before the panel.
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(spacer);

  auto* panel = kv::forms::named<QFrame>(bar, QStringLiteral("picUserInfo"));
  panel->setStyleSheet(QStringLiteral(
      "QFrame#picUserInfo { border: 1px solid #7f9db9; border-radius: 3px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fc, stop:1 #cfe0f1); }"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(10, 4, 12, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  lblUser_ = makeLabel(QStringLiteral("lblUser"), QString(), panel);
  lblLoginTime_ = makeLabel(QStringLiteral("lblLoginTime"), QString(), panel);
  // Room for "yyyy-MM-dd   HH:mm:ss" so that the panel does not jump on the first activation.
  lblLoginTime_->setMinimumWidth(
      lblLoginTime_->fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88   88:88:88")) + 4);
  grid->addWidget(makeLabel(QStringLiteral("Label3"), QStringLiteral("用户:"), panel), 0, 0);
  grid->addWidget(lblUser_, 0, 1);
  grid->addWidget(makeLabel(QStringLiteral("Label4"), QStringLiteral("时间:"), panel), 1, 0);
  grid->addWidget(lblLoginTime_, 1, 1);
  bar->addWidget(panel);
}

void frmmain::buildStatusBar() {
  auto* bar = kv::forms::named<QStatusBar>(this, QStringLiteral("StatusBar1"));
  setStatusBar(bar);
  // Array positions count from 0 but object names from 1, so panels_[0] is StatusBar1_1. The
  // panels hold company, date, time and version in that order; only the first one stretches.
  for (int i = 0; i < 4; ++i) {
    auto* panel = makeLabel(QStringLiteral("StatusBar1_%1").arg(i + 1), QString(), bar);
    panel->setContentsMargins(6, 0, 6, 0);
    panels_[i] = panel;
    bar->addWidget(panel, i == 0 ? 1 : 0);
  }
  panels_[3]->setText(kVersionText);
}

// An empty function removes the entry instead of being stored. The map thus holds only callable
// openers, and updateEnabledStates can treat the presence of a name as "can be opened".
void frmmain::setOpener(const QString& formName, std::function<void()> open) {
  if (open) {
    openers()[formName] = std::move(open);
  } else {
    openers().erase(formName);
  }
  for (frmmain* w : liveWindows()) w->updateEnabledStates();
}

void frmmain::clearOpeners() {
  openers().clear();
  for (frmmain* w : liveWindows()) w->updateEnabledStates();
}

void frmmain::setReloginHandler(std::function<void()> relogin) {
  reloginHandler() = std::move(relogin);
}

void frmmain::setInvoicedPriceQueryEnabled(bool enabled) {
  invoicedPriceQueryAllowed_ = enabled;
  updateEnabledStates();
}

// findChildren searches recursively, so one pass covers menu items and toolbar buttons alike.
// Actions without the form property keep their state. For xsgl8 both conditions must hold: with an
// opener for Frmkfkdlq but the option off, it stays disabled.
void frmmain::updateEnabledStates() {
  for (QAction* a : findChildren<QAction*>()) {
    const QVariant form = a->property(kFormProperty);
    if (!form.isValid()) continue;
    bool enabled = openers().count(form.toString()) > 0;
    if (a == xsgl8_) enabled = enabled && invoicedPriceQueryAllowed_;
    a->setEnabled(enabled);
  }
}

void frmmain::updateClockPanels() {
  // Both panels use one reading of the clock, so date and time cannot come from different sides of
  // midnight.
  const QDateTime now = kv::sys::clock().now();
  panels_[1]->setText(kv::text::dateText(now.date()));
  panels_[2]->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
}

// The time shown is the moment of this call. The clock timer does not touch the label, so it
// stands still until the next re-login or other call.
void frmmain::refreshUserLabels() {
  const shell::LoginState& s = ls();
  lblUser_->setText(s.curuser);
  lblLoginTime_->setText(kv::text::dateText(s.workdate) + QStringLiteral("   ") +
                         kv::sys::clock().now().time().toString(QStringLiteral("HH:mm:ss")));
}

void frmmain::relogin() {
  // A copy is called, so the handler may install another one while it is running.
  const std::function<void()> handler = reloginHandler();
  if (handler) {
    handler();
  } else {
    Frmlogin::relogin();
  }
  refreshUserLabels();
}

// The login state is read here rather than in the constructor, so the labels show the user and
// company in force when the window first becomes active.
void frmmain::firstActivation() {
  refreshUserLabels();
  panels_[0]->setText(kv::text::Trim(ls().curdw));
  setWindowTitle(kCaption);
  activated_ = true;
}

bool frmmain::event(QEvent* e) {
  // WindowActivate arrives each time the window becomes active again; activated_ limits the
  // filling to the first time. The event still goes on to QMainWindow afterwards.
  if (e->type() == QEvent::WindowActivate && !activated_) firstActivation();
  return QMainWindow::event(e);
}

frmmain& showMainWindow() { return kv::forms::showDefault<frmmain>(); }
