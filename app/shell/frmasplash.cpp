/*
 * Paints a frameless start-up window entirely in code and closes it on the first of three events:
 * the timer, a typed key or a mouse press. The timer starts in the constructor, so its ten seconds
 * also cover any time before the window is shown. Position is settled at each show, the picture at
 * each paint.
 */
#include "app/shell/frmasplash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>

#include "platform/forms/namedwidgets.h"

namespace {
const QString kTitle = QStringLiteral("进销存管理系统");
}

frmaSplash::frmaSplash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setFixedSize(480, 280);
  setFocusPolicy(Qt::NoFocus);

  Timer1 = kv::forms::named<QTimer>(this, QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(10000);
  connect(Timer1, &QTimer::timeout, this, &QWidget::close);
  Timer1->start();
}

// Centres on the primary screen's available area, which leaves out panels and docks. Without a
// screen the window stays where it was put.
void frmaSplash::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r = rect();
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
}

void frmaSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF area = rect();

  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, QColor(0x0d, 0x2b, 0x5c));
  sky.setColorAt(1, QColor(0x1f, 0x6f, 0x9c));
  p.fillRect(area, sky);
  QRadialGradient glow(area.width() * 0.8, area.height() * 0.15, area.width() * 0.6);
  glow.setColorAt(0, QColor(255, 255, 255, 70));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(area, glow);

  // A few rising bars, as of a chart of goods coming in and going out.
  p.setPen(Qt::NoPen);
  const int bars[] = {24, 40, 32, 54, 46, 68, 60, 84};
  for (int i = 0; i < 8; ++i) {
    p.setBrush(QColor(255, 255, 255, 28 + i * 4));
    p.drawRoundedRect(QRectF(26 + i * 24, area.height() - 20 - bars[i], 16, bars[i]), 2, 2);
  }
  p.setPen(QPen(QColor(255, 255, 255, 120), 1));
  p.drawLine(QPointF(16, area.height() - 20), QPointF(area.width() - 16, area.height() - 20));

  QFont title = font();
  title.setPointSize(30);
  title.setBold(true);
  p.setFont(title);
  const QRectF titleBox(0, area.height() * 0.22, area.width(), area.height() * 0.36);
  p.setPen(QColor(0, 0, 0, 150));  // the shadow
  // Drawn before the title, so that the title covers all but the offset edge.
  p.drawText(titleBox.translated(3, 3), Qt::AlignCenter, kTitle);
  p.setPen(QColor(0xff, 0xf3, 0xc4));
  p.drawText(titleBox, Qt::AlignCenter, kTitle);

  QFont small = font();
  small.setPointSize(11);
  p.setFont(small);
  p.setPen(QColor(255, 255, 255, 200));
  p.drawText(area.adjusted(0, 0, -20, -32), Qt::AlignRight | Qt::AlignBottom,
             QStringLiteral("Korvane"));
}

void frmaSplash::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  // Shift or Ctrl alone gives no text, so it does not close the window and is passed on as
  // ignored.
  const bool types =
      !e->text().isEmpty() || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape;
  if (types)
    close();
  else
    e->ignore();
}

void frmaSplash::mousePressEvent(QMouseEvent*) { close(); }
