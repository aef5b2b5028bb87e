#pragma once
// The main window: menus, toolbar, user panel and status bar, from which every window of the
// program is opened after the rights check of its function area.
#include <QMainWindow>

#include <functional>

class frmmain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmmain(QWidget* parent = nullptr);

  // How a window of a later subsystem is opened, by its form name ("Frmjhd"). The program
  // registers its windows at start; an item whose form has no opener stays disabled.
  static void setOpener(const QString& formName, std::function<void()> open);
  static void clearOpeners();  // tests

  // lblUser := curuser; lblLoginTime := workdate, three blanks, the current time.
  void refreshUserLabels();
};

// Loads the main window if needed and shows it modeless; returns it.
frmmain& showMainWindow();
