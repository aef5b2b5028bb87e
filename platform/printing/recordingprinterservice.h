#pragma once
// A printer service that prints into recording targets (see recordingtarget.h): every job's
// lines go to one journal, and the printer can be made absent, refuse jobs or fail at the end.
// For tests of the print routines; nothing reaches a real printer.
#include <QStringList>
#include <vector>

#include "platform/printing/printerservice.h"
#include "platform/printing/recordingtarget.h"

namespace kv::print {

class RecordingPrinterService : public PrinterService {
 public:
  // The default printer's page; nothing = no printer installed (opening one fails).
  std::optional<PageMetrics> page = a4Metrics();
  QString openError;          // when not empty, opening a printer fails with this text
  QString endError;           // when not empty, ending a job fails with this text
  bool dialogAccepts = true;  // the answer of the printer dialog and of the page set-up
  // What the page set-up is set to when it is accepted; nothing keeps the layout there was.
  std::optional<QPageLayout> setupChoice;
  // How the printers measure text: fixed cells by default, or the fonts' own metrics as the
  // preview measures them.
  RecordingTarget::Metrics metrics = RecordingTarget::Metrics::Fixed;

  QStringList journal;                // the lines of every job printed, in order
  QStringList jobNames;               // the name of every job opened
  int dialogs = 0;                    // how often the printer dialog was shown
  int pageSetups = 0;                 // how often the page set-up was asked for
  std::vector<PageMetrics> jobPages;  // the page of every job opened

  // The default printer's page, in the page layout chosen when there is one.
  std::optional<PageMetrics> defaultPage() override;
  std::unique_ptr<PageTarget> openPrinter(const QString& jobName) override;
  std::unique_ptr<PageTarget> choosePrinter(QWidget* parent, const QString& jobName,
                                            int pageCount) override;
  bool pageSetup(QWidget*) override;
};

}  // namespace kv::print
