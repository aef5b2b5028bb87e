/*
 * Makes labels behave like push buttons: mouse events become signals, and LabelButtonSet answers
 * them by swapping the face picture and the caption colour. The set reads faces and colour from
 * the window's labels at each event and holds plain pointers to them, so they must live as long as
 * it is in use.
 */
#include "app/shell/labelbutton.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

void ClickableLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) leftDown_ = true;
  emit pressed(e->button());
  // Accepting keeps the event from passing on to the parent widget.
  e->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
  // Worked out before leftDown_ is cleared. Releasing after dragging off the label gives
  // released() but no clicked().
  const bool click =
      e->button() == Qt::LeftButton && leftDown_ && rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) leftDown_ = false;
  emit released(e->button());
  e->accept();
  // Sent last, so the normal face is already back when a click handler starts.
  if (click) emit clicked();
}

QSize ButtonCaption::sizeHint() const {
  // Measures the trimmed text, just as paintEvent() draws it.
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text().trimmed());
  return text + QSize(8, 4);
}

void ButtonCaption::paintEvent(QPaintEvent*) {
  QPainter p(this);
  style()->drawItemText(&p, contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), text().trimmed(), foregroundRole());
}

QPixmap paintButtonFace(bool pressed) {
  QPixmap face(91, 24);
  face.fill(Qt::transparent);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offset centres the 1-pixel outline on whole pixels: 0.5 to 90.5 across a width
  // of 91.
  const QRectF r(0.5, 0.5, 90, 23);
  QPainterPath path;
  path.addRoundedRect(r, 5, 5);

  QLinearGradient g(0, 0, 0, 24);
  if (pressed) {
    g.setColorAt(0, QColor(0xa9, 0xbb, 0xd8));
    g.setColorAt(1, QColor(0xdc, 0xe5, 0xf3));
  } else {
    g.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
    g.setColorAt(0.5, QColor(0xe4, 0xeb, 0xf6));
    g.setColorAt(1, QColor(0xc4, 0xd2, 0xe8));
  }
  p.fillPath(path, g);

  // A light edge on top for the raised face, a dark one for the pressed face.
  p.setPen(QPen(pressed ? QColor(0x6d, 0x80, 0xa3) : QColor(255, 255, 255, 200), 1));
  // Stops 5 pixels short of both sides, where the rounded corners begin.
  p.drawLine(QPointF(5, 1.5), QPointF(86, 1.5));
  p.setPen(QPen(QColor(0x5b, 0x72, 0x9c), 1));
  p.drawPath(path);
  return face;
}

LabelButtonSet::LabelButtonSet(QLabel* normalFace, QLabel* pressedFace, QLabel* normalCaption,
                               QObject* parent)
    : QObject(parent),
      normalFace_(normalFace),
      pressedFace_(pressedFace),
      normalCaption_(normalCaption) {}

void LabelButtonSet::add(ClickableLabel* caption, QLabel* face) {
  // Using the set as context ends this connection when the set is destroyed.
  connect(caption, &ClickableLabel::pressed, this, [this, caption, face](Qt::MouseButton b) {
    if (b != Qt::LeftButton) return;
    face->setPixmap(pressedFace_->pixmap());
    setTextColor(caption, Qt::black);
  });
  connect(caption, &ClickableLabel::released, this, [this, caption, face](Qt::MouseButton) {
    face->setPixmap(normalFace_->pixmap());
    setTextColor(caption, textColor(normalCaption_));
  });
}

QColor LabelButtonSet::textColor(const QWidget* w) {
  return w->palette().color(QPalette::WindowText);
}

void LabelButtonSet::setTextColor(QWidget* w, const QColor& c) {
  // Works on a copy of the palette, so the label's other colours stay.
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  w->setPalette(pal);
}
