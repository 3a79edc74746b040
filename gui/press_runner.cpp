#include "gui/press_runner.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <limits>
#include <mutex>
#include <new>
#include <utility>

#include "gui/work_thread.h"

namespace hoard::gui {

// What the press thread shares with the runner. The thread keeps it alive until it ends, so
// that a runner deleted in the meantime leaves it nothing dangling.
struct PressRunner::Job {
  std::mutex mutex;
  PressRunner* runner = nullptr;  // null once the runner is gone
  std::uint64_t seed = 0;
  PressState state;             // what the press is rolled from
  std::optional<Press> rolled;  // nothing where memory ran out during the roll
};

PressRunner::PressRunner(QObject* parent) : QObject(parent) {}

PressRunner::~PressRunner() {
  if (!job_) return;
  const std::lock_guard lock(job_->mutex);
  job_->runner = nullptr;
}

void PressRunner::Start(const RollFunction& roll, std::uint64_t seed, PressState state,
                        const Done& done) {
  if (running()) return;
  job_ = std::make_shared<Job>();
  job_->runner = this;
  job_->seed = seed;
  job_->state = std::move(state);
  // Where no thread can be started, the press runs here and the window waits for it.
  RunOnDetachedWorkThread([job = job_, roll, done] { Run(job, roll, done); });
}

void PressRunner::Run(const std::shared_ptr<Job>& job, const RollFunction& roll, Done done) {
  try {
    job->rolled = roll(job->seed, std::move(job->state), Records::kNone);
  } catch (const std::bad_alloc&) {
    // What the roll has filled so far is no press; done hears that none was rolled.
  }
  const std::lock_guard lock(job->mutex);
  if (job->runner == nullptr) return;
  // Queued to the runner's thread; dropped there if the runner is deleted before it runs.
  QMetaObject::invokeMethod(
      job->runner,
      [job, done = std::move(done)] {
        PressRunner& runner = *job->runner;
        runner.job_.reset();
        done(std::move(job->rolled));
      },
      Qt::QueuedConnection);
}

void UseOneHeapForAllThreads() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

void HoldFreedMemory() {
#ifdef __GLIBC__
  // Large blocks come from the heap instead of mappings of their own, and the heap's top is
  // not given back on each free.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
  // The C library's own settings.
  mallopt(M_MMAP_MAX, 65536);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace hoard::gui
