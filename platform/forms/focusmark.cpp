/*
 * Swaps the application's style for a proxy that lets the wrapped style paint a push button or
 * tool button first and then strokes a frame on top if the button is focused and enabled. The
 * frame comes last because the button's own background would cover it otherwise.
 */
#include "platform/forms/focusmark.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace kv::forms {

namespace {

class FocusMarkStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton) mark(option, painter);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ToolButton) mark(option, painter);
  }

 private:
  static void mark(const QStyleOption* option, QPainter* painter) {
    if (!(option->state & State_HasFocus) || !(option->state & State_Enabled)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // With a pen 2 wide centred on a rectangle inset by 2, the frame covers 1 to 3 pixels inside
    // the button's edge.
    painter->drawRect(QRectF(option->rect).adjusted(2, 2, -2, -2));
    painter->restore();
  }
};

}  // namespace

void installFocusMark() {
  if (dynamic_cast<FocusMarkStyle*>(QApplication::style())) return;
  // A new style of the same name is wrapped, since setStyle() deletes the application's old style
  // object.
  QApplication::setStyle(new FocusMarkStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace kv::forms
