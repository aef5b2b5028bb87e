#pragma once
// A small host form for the print-and-preview tests: the control and a few text controls at
// known places, and a printer that writes a PDF file.
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "controls/printpreview/printerbackend.h"
#include "controls/printpreview/runstate.h"
#include "controls/printpreview/tessadel.h"

namespace pptest {

// Places a widget at a pixel position and size on its parent.
template <class W>
W* place(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* widget = new W(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
  return widget;
}

struct HostForm {
  HostForm();
  ~HostForm();
  QWidget form;
  printpreview::Tessadel* control;
  QTemporaryDir dir;
  printpreview::QPrinterBackend* printer;
  QString pdfPath() const { return dir.filePath("out.pdf"); }
};

// A text of n numbered lines.
QString numberedLines(int n);

inline HostForm::HostForm() {
  form.setObjectName("Form1");
  form.resize(600, 400);
  control = new printpreview::Tessadel(&form);
  control->move(500, 5);
  auto backend = std::make_unique<printpreview::QPrinterBackend>(pdfPath());
  printer = backend.get();
  printpreview::setPrinterBackend(std::move(backend));
}

inline HostForm::~HostForm() {
  printpreview::setPrinterBackend(nullptr);
  printpreview::runState().surfaceFactory = nullptr;
  printpreview::runState().PageImages.clear();
}

inline QString numberedLines(int n) {
  QStringList lines;
  for (int i = 0; i < n; ++i) lines << QStringLiteral("line%1").arg(i);
  return lines.join('\n');
}

}  // namespace pptest
