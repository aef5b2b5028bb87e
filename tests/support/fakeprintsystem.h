#pragma once
// A print system of one queue for tests: the paper it is set up for, whether it takes jobs and
// whether it takes the job sent. Its printers write PDF files into a folder, so nothing reaches
// a real printer or needs a print server.
#include <QStringList>

#include "platform/printing/printsystem.h"

namespace kv::test {

class FakePrintSystem : public kv::print::PrintSystem {
 public:
  explicit FakePrintSystem(QString folder) : folder_(std::move(folder)) {}

  QString queue = QStringLiteral("office");  // the default queue; empty: no printer installed
  QPageSize paper;                           // the queue's paper; invalid: it names none
  QString refuses;                           // why the queue takes no jobs; empty: it takes them
  QString refusesJob;                        // why it refuses a job sent; empty: it takes it

  QStringList files;  // the file of each printer made on the queue
  int jobsSent = 0;   // jobs handed to the queue

  QString defaultQueue() override { return queue; }
  QPageSize defaultPageSize(const QString& q) override;
  QString refusal(const QString& q) override;
  std::unique_ptr<QPrinter> printer(const QString& q) override;
  QString jobRefusal() override;

 private:
  QString folder_;
};

}  // namespace kv::test
