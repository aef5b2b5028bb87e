#pragma once
// The main window: menus, toolbar, user panel and status bar, from which every window of the
// program is opened after the rights check of its function area.
#include <QMainWindow>
#include <QTimer>
#include <functional>

class QAction;
class QLabel;

class frmmain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmmain(QWidget* parent = nullptr);
  ~frmmain() override;

  // How a window of a later subsystem is opened, by its form name ("Frmjhd"). The program
  // registers its windows at start; an item whose form has no opener stays disabled, and
  // registering an opener later enables its items in every open main window.
  static void setOpener(const QString& formName, std::function<void()> open);
  static void clearOpeners();  // tests

  // The item 重新登录 shows the login window again (Frmlogin::relogin) and then refreshes the
  // user labels, whatever the outcome. Tests put another handler in its place; nullptr restores
  // the login window.
  static void setReloginHandler(std::function<void()> relogin);

  // lblUser := curuser; lblLoginTime := workdate, three blanks, the current time.
  void refreshUserLabels();

  // The options window turns the item 客户开单价查询 (xsgl8) on and off with the option
  // 是否需要开单价; it stays disabled while its window has no opener.
  void setInvoicedPriceQueryEnabled(bool enabled);

  // The date and time panels follow the clock service once a second through this timer.
  // Tests stop it and drive the panels with tickClock, so that none waits for a second.
  QTimer& clockTimer() { return clockTimer_; }
  void tickClock() { updateClockPanels(); }

 protected:
  bool event(QEvent* e) override;

 private:
  void buildMenus();
  void buildToolbar();
  void buildStatusBar();
  void updateEnabledStates();
  void updateClockPanels();
  void firstActivation();
  void relogin();

  QLabel* lblUser_ = nullptr;
  QLabel* lblLoginTime_ = nullptr;
  QLabel* panels_[4] = {};
  QAction* xsgl8_ = nullptr;
  QTimer clockTimer_;
  bool invoicedPriceQueryAllowed_ = false;
  bool activated_ = false;  // the first activation has run
};

// Loads the main window if needed and shows it modeless; returns it.
frmmain& showMainWindow();
