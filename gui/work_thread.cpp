#include "gui/work_thread.h"

#include <new>

namespace hoard::gui {
namespace {

// A thread that runs a copy of work, so that work is still whole for the caller where the
// thread cannot start; null where there is no memory for it.
std::unique_ptr<QThread> MakeThread(const std::function<void()>& work) {
  try {
    return std::unique_ptr<QThread>(QThread::create(work));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Starts thread; false where the system could not start it. A thread that did start is
// running or, when its work was short, has finished already.
bool Started(QThread& thread) {
  thread.start();
  return thread.isRunning() || thread.isFinished();
}

}  // namespace

std::unique_ptr<QThread> RunOnWorkThread(const std::function<void()>& work) {
  std::unique_ptr<QThread> thread = MakeThread(work);
  if (thread && Started(*thread)) return thread;
  work();
  return nullptr;
}

void RunOnDetachedWorkThread(const std::function<void()>& work) {
  if (QThread* thread = MakeThread(work).release()) {
    // Connected before the start, so that even work that ends at once deletes its thread.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (Started(*thread)) return;
    delete thread;
  }
  work();
}

}  // namespace hoard::gui
