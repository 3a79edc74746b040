#include "app/gui/press_runner.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <mutex>
#include <thread>
#include <utility>

namespace hoard::gui {

// What the press thread shares with the runner. The thread keeps it alive until it ends, so
// that a runner deleted in the meantime leaves it nothing dangling.
struct PressRunner::Job {
  std::mutex mutex;
  PressRunner* runner = nullptr;  // null once the runner is gone
  FormState form;
};

PressRunner::PressRunner(QObject* parent) : QObject(parent) {}

PressRunner::~PressRunner() {
  if (!job_) return;
  const std::lock_guard lock(job_->mutex);
  job_->runner = nullptr;
}

void PressRunner::Start(Press press, FormState form, Dice& dice, Done done) {
  if (running_) return;
  running_ = true;
  job_ = std::make_shared<Job>();
  job_->runner = this;
  job_->form = std::move(form);
  std::thread([job = job_, press = std::move(press), done = std::move(done), &dice]() mutable {
    press(dice, job->form);
    const std::lock_guard lock(job->mutex);
    if (job->runner == nullptr) return;
    // Queued to the runner's thread; dropped there if the runner is deleted before it runs.
    QMetaObject::invokeMethod(
        job->runner,
        [job, done = std::move(done)] {
          PressRunner& runner = *job->runner;
          runner.running_ = false;
          runner.job_.reset();
          done(std::move(job->form));
        },
        Qt::QueuedConnection);
  }).detach();
}

void UseOneHeapForAllThreads() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace hoard::gui
