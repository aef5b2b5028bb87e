#pragma once
// Line and shape controls for host forms. A line is given by its two ends and a shape by its
// kind, both in twips of the parent; each paints itself on the form as it prints.
#include <QColor>
#include <QWidget>

#include "export.h"

namespace printpreview {

class PRINTPREVIEW_EXPORT LineControl : public QWidget {
  Q_OBJECT
 public:
  explicit LineControl(QWidget* parent = nullptr);
  // The ends in twips of the parent; the widget covers them.
  void setEnds(int x1, int y1, int x2, int y2);
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  QColor BorderColor = Qt::black;
  int BorderStyle = 1;
  int BorderWidth = 1;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

class PRINTPREVIEW_EXPORT ShapeControl : public QWidget {
  Q_OBJECT
 public:
  explicit ShapeControl(QWidget* parent = nullptr);
  int Shape = 0;
  QColor BackColor = Qt::white;
  int BackStyle = 0;
  QColor BorderColor = Qt::black;
  int BorderStyle = 1;
  int BorderWidth = 1;
  int FillStyle = 1;
  QColor FillColor = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace printpreview
