#ifndef HOARD_GUI_TESTING_CUPS_SCHEDULER_H_
#define HOARD_GUI_TESTING_CUPS_SCHEDULER_H_

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

// Starts scheduler, or ends the test that needs it: skipped with the reason on a developer's
// machine without cupsd, failed under CI (CI set), where every print test must run.
#define HOARD_START_CUPS_SCHEDULER_OR_END_TEST(scheduler)              \
  if (const auto hoard_no_scheduler = (scheduler).Start()) {           \
    if (std::getenv("CI") != nullptr) {                                \
      FAIL() << "No CUPS scheduler under CI: " << *hoard_no_scheduler; \
    }                                                                  \
    GTEST_SKIP() << "No CUPS scheduler: " << *hoard_no_scheduler;      \
  }

namespace hoard::gui::testing {

// A CUPS scheduler of a test's own: its configuration, spool, logs and socket in a temporary
// folder, and CUPS_SERVER pointing this process at it, so that a test can add, refuse and stop
// queues without touching the system's scheduler. Each queue keeps the documents it prints, as
// they were sent, in its own folder. Stopped and removed when destroyed.
class CupsScheduler {
 public:
  CupsScheduler();
  ~CupsScheduler();
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Why no scheduler can be started here, or nothing once it runs.
  std::optional<std::string> Start();
  void Stop();

  // A queue that takes documents as they are and keeps them in Documents(queue).
  bool AddQueue(const QString& queue);
  bool SetDefault(const QString& queue);
  bool Reject(const QString& queue);

  QString Documents(const QString& queue) const;

  // The one document the queue printed, once it is complete; empty when none came in time.
  QString WaitForDocument(const QString& queue) const;

  // How many jobs the scheduler ever took.
  int JobCount() const;

 private:
  QString Path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
  QProcess cupsd_;
  std::optional<QByteArray> previous_server_;  // CUPS_SERVER before this scheduler
};

}  // namespace hoard::gui::testing

#endif  // HOARD_GUI_TESTING_CUPS_SCHEDULER_H_
