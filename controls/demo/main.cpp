// A small host program that shows the control libraries on its forms.
#include <QApplication>

#include "controls/demo/codepickerform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  demo::CodePickerForm form;
  form.show();
  return app.exec();
}
