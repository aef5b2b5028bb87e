#pragma once
// Buttons made of a caption label lying over a face picture. Pressing the left mouse button on
// a caption shows the pressed face under it and turns the caption black; releasing any button
// brings back the normal face and the normal caption colour. Each window decides what a click
// on a caption or on an uncovered part of a face does.
#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPixmap>

// A label that reports mouse presses, releases and clicks (left button pressed and released
// over it). Used both for the captions and for the face pictures.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void pressed(Qt::MouseButton button);
  void released(Qt::MouseButton button);
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool leftDown_ = false;
};

// The caption of a label-button: its text (blanks around it included, as the window gives it)
// is drawn without the outer blanks, centred over the label, with the access key underlined.
class ButtonCaption : public ClickableLabel {
  Q_OBJECT
 public:
  using ClickableLabel::ClickableLabel;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The normal (pressed = false) or pressed face of a label-button, 91 x 24 pixels.
QPixmap paintButtonFace(bool pressed);

// Ties captions to their faces. normalFace and pressedFace are the window's hidden pictures
// holding the two faces; normalCaption is its hidden label whose text colour is the normal
// caption colour.
class LabelButtonSet : public QObject {
  Q_OBJECT
 public:
  LabelButtonSet(QLabel* normalFace, QLabel* pressedFace, QLabel* normalCaption,
                 QObject* parent = nullptr);

  // Caption i over face i: press and release switch the face and the caption colour.
  void add(ClickableLabel* caption, QLabel* face);

  static QColor textColor(const QWidget* w);
  static void setTextColor(QWidget* w, const QColor& c);

 private:
  QLabel* normalFace_;
  QLabel* pressedFace_;
  QLabel* normalCaption_;
};
