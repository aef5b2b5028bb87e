#pragma once
// The printer the control prints to: its page, its dialog and the job. One printer for all
// controls of the library, kept with its settings between runs; tests install one that writes
// a PDF file and answers the dialog themselves.
#include <QList>
#include <QMarginsF>
#include <QPicture>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "export.h"

class QPainter;
class QPrinter;
class QWidget;

namespace printpreview {

class PRINTPREVIEW_EXPORT PrinterBackend {
 public:
  virtual ~PrinterBackend();
  // 1 portrait, 2 landscape.
  virtual void setOrientation(int orientation) = 0;
  // The paper's width and height in twips.
  virtual QSizeF pageTwips() const = 0;
  // Twips per printer pixel, across and down.
  virtual QPointF twipsPerPixel() const = 0;
  // The edges of the paper the printer cannot print on, twips; none unless it says.
  virtual QMarginsF unprintableTwips() const;
  // Whether a job can be started now.
  virtual bool ready() const = 0;
  // The printer dialog owned by the window; false when the user cancels.
  virtual bool dialog(QWidget* owner) = 0;
  // The printer's name; empty when there is no printer.
  virtual QString deviceName() const = 0;
  // The printer's own settings window owned by the window; false when it cannot be opened.
  virtual bool properties(QWidget* owner) = 0;
  // Prints the pages, each drawn in printer pixels from the paper's top left; throws
  // ControlError when the printer refuses the job.
  virtual void print(const QList<QPicture>& pages, const QString& jobName) = 0;
};

// A QPrinter: the system's default printer, or a PDF file when a path is given.
class PRINTPREVIEW_EXPORT QPrinterBackend : public PrinterBackend {
 public:
  explicit QPrinterBackend(std::optional<QString> pdfPath = std::nullopt);
  ~QPrinterBackend() override;
  void setOrientation(int orientation) override;
  QSizeF pageTwips() const override;
  QPointF twipsPerPixel() const override;
  QMarginsF unprintableTwips() const override;
  bool ready() const override;
  bool dialog(QWidget* owner) override;
  QString deviceName() const override;
  bool properties(QWidget* owner) override;
  void print(const QList<QPicture>& pages, const QString& jobName) override;

  // PDF printers show no dialog: this is its answer, and the number of times it (or the
  // settings window) was asked.
  bool dialogAnswer = true;
  // Stands for the person at the printer dialog when set: it chooses on the printer and
  // answers whether they pressed OK (tests).
  std::function<bool(QPrinter&)> chooser;
  int dialogsShown = 0;
  // Pages printed by the last job (tests read it back).
  int pagesPrinted = 0;

 private:
  std::unique_ptr<QPrinter> printer_;
  bool pdf_;
};

// Plays a page drawn in the device's own pixels onto a painter on that device (a picture on
// its own plays back scaled from the screen's resolution to the device's).
PRINTPREVIEW_EXPORT void playPage(QPainter& painter, const QPicture& page);

// The printer the runs print to: the host's own when it set one, else the system's.
PRINTPREVIEW_EXPORT PrinterBackend& printerBackend();
// Installs a printer of the host's own; nullptr goes back to the system's. While the host's own
// is set, a failed Preview() or LVPrint() the host calls throws ControlError instead of showing
// a box (tessadel.h).
PRINTPREVIEW_EXPORT void setPrinterBackend(std::unique_ptr<PrinterBackend> backend);

}  // namespace printpreview
