#include "gui/press_runner.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "platform/spare_thread.h"

namespace hoard::gui {

// What the press thread shares with the runner. The thread keeps it alive until it ends, so
// that a runner deleted in the meantime leaves it nothing dangling.
struct PressRunner::Job {
  std::mutex mutex;
  PressRunner* runner = nullptr;  // null once the runner is gone
  PressState form;
  bool rolled = false;  // false where memory ran out during the press
};

PressRunner::PressRunner(QObject* parent) : QObject(parent) {}

PressRunner::~PressRunner() {
  if (!job_) return;
  const std::lock_guard lock(job_->mutex);
  job_->runner = nullptr;
}

void PressRunner::Start(const Press& press, PressState form, Dice& dice, const Done& done) {
  if (running()) return;
  job_ = std::make_shared<Job>();
  job_->runner = this;
  job_->form = std::move(form);
  std::thread thread =
      SpareThread([job = job_, press, done, &dice] { Run(job, press, done, dice); });
  if (thread.joinable()) {
    thread.detach();
  } else {
    Run(job_, press, done, dice);  // the window waits for the press
  }
}

void PressRunner::Run(const std::shared_ptr<Job>& job, const Press& press, Done done, Dice& dice) {
  try {
    press(dice, job->form);
    job->rolled = true;
  } catch (const std::bad_alloc&) {
    // What the press has filled so far is no press; done hears that none was rolled.
  }
  const std::lock_guard lock(job->mutex);
  if (job->runner == nullptr) return;
  // Queued to the runner's thread; dropped there if the runner is deleted before it runs.
  QMetaObject::invokeMethod(
      job->runner,
      [job, done = std::move(done)] {
        PressRunner& runner = *job->runner;
        runner.job_.reset();
        done(job->rolled ? std::optional(std::move(job->form)) : std::nullopt);
      },
      Qt::QueuedConnection);
}

void UseOneHeapForAllThreads() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace hoard::gui
