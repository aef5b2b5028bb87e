#pragma once
// The start-up splash: a window without a title bar, centred on the screen, with the program's
// title over a painted background. A typed key, a mouse press or its timer closes it.
#include <QDialog>

class QTimer;

class frmaSplash : public QDialog {
  Q_OBJECT
 public:
  explicit frmaSplash(QWidget* parent = nullptr);

  // Fires once, 10 seconds after the window was made, and closes it.
  QTimer* Timer1 = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;
};
