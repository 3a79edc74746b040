#ifndef HOARD_GUI_WORK_THREAD_H_
#define HOARD_GUI_WORK_THREAD_H_

#include <QThread>
#include <functional>
#include <memory>

namespace hoard::gui {

// Runs work on a thread of its own and returns the thread, for the caller to wait for. Where no
// thread can be started (no memory for one, or the system has none to spare) work runs on the
// calling thread before this returns, which is slower only, and nothing is returned.
std::unique_ptr<QThread> RunOnWorkThread(const std::function<void()>& work);

// The same for work that nobody waits for: its thread deletes itself once work has returned.
void RunOnDetachedWorkThread(const std::function<void()>& work);

}  // namespace hoard::gui

#endif  // HOARD_GUI_WORK_THREAD_H_
