#pragma once
// The print system's queues as the system printer service sees them: which queue is the
// default, the paper it is set up for, whether it takes jobs now, a QPrinter printing on it,
// and whether the job just handed to it was taken. On Linux this is CUPS (cupsprintsystem.cpp);
// tests put a queue of their own in its place.
#include <QPageSize>
#include <QString>
#include <memory>

class QPrinter;

namespace kv::print {

class PrintSystem {
 public:
  virtual ~PrintSystem() = default;
  // The name of the default queue; empty when no printer is installed.
  virtual QString defaultQueue() = 0;
  // The paper the queue is set up for; an invalid size when it names none.
  virtual QPageSize defaultPageSize(const QString& queue) = 0;
  // Why the queue takes no jobs now (it refuses them, is stopped or cannot be found); empty
  // when it takes them.
  virtual QString refusal(const QString& queue) = 0;
  // A printer printing on the queue, with the page the printer library starts it with.
  virtual std::unique_ptr<QPrinter> printer(const QString& queue) = 0;
  // Asked right after a printer has handed its job over: why the queue refused it; empty when
  // the job was taken.
  virtual QString jobRefusal() = 0;
};

// The print system of this machine (CUPS).
std::unique_ptr<PrintSystem> makeCupsPrintSystem();

}  // namespace kv::print
