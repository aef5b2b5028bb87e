#include "app/printing/printdocument.h"

#include <memory>

#include "app/printing/frmprn.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/pagetarget.h"
#include "platform/printing/previewcontrol.h"
#include "platform/printing/printerservice.h"

namespace {

const QString kDefaultJobName = QStringLiteral("Korvane");

void unloadPreview() {
  if (kv::forms::isLoaded<Frmprn>()) kv::forms::defaultInstance<Frmprn>().close();
}

void showPreview(Frmprn& frm, PreviewMode mode) {
  if (mode == PreviewMode::Modeless) {
    kv::forms::showDefault<Frmprn>();
    return;
  }
  // A window already open modeless has to be shown again to become modal.
  if (frm.isVisible()) frm.hide();
  frm.exec();  // deletes the window when it is closed
}

}  // namespace

bool printDocument(bool toPreview, const std::function<void(PrnCls&)>& draw, PreviewMode mode,
                   const QString& jobName) {
  Frmprn& frm = kv::forms::defaultInstance<Frmprn>();
  PrnCls& prn = Frmprn::Prn();
  const QString name = jobName.isEmpty() ? kDefaultJobName : jobName;
  std::unique_ptr<kv::print::PageTarget> printer;
  try {
    kv::print::PageTarget* target = nullptr;
    if (toPreview) {
      // Printed from the preview, the document keeps its name.
      frm.preview1()->setDocumentName(name);
      target = &frm.preview1()->target();
    } else {
      printer = kv::print::printerService().openPrinter(name);
      target = printer.get();
    }
    prn.PrintStartDoc(*target, 1);
    draw(prn);
    prn.EndDoc();
  } catch (const kv::print::PrintError& error) {
    printer.reset();  // drops the unfinished job
    if (!frm.isVisible()) unloadPreview();
    kv::print::reportPrintError(error);
    return false;
  }
  if (toPreview) {
    showPreview(frm, mode);
  } else {
    unloadPreview();
  }
  return true;
}
