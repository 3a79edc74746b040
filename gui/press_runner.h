#ifndef HOARD_GUI_PRESS_RUNNER_H_
#define HOARD_GUI_PRESS_RUNNER_H_

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/press.h"
#include "core/press_state.h"

namespace hoard::gui {

// Rolls the press of seed and state: its dice made from seed, its result fields written.
// RollPress, unless a test stands in for it.
using RollFunction = std::function<Press(std::uint64_t seed, PressState state, Records records)>;

// Runs one press of "Roll Treasure" at a time on a thread of its own, so that the window
// stays responsive while a large press is rolled; every draw of the press stays on that one
// thread, in order. The finished press comes back on the thread that owns the runner.
class PressRunner : public QObject {
  Q_OBJECT

 public:
  // Given the press rolled, or nothing where memory ran out during the roll.
  using Done = std::function<void(std::optional<Press> press)>;

  explicit PressRunner(QObject* parent = nullptr);
  // A press still running is abandoned: its thread ends on its own and its result is dropped.
  ~PressRunner() override;

  // Rolls the press of seed and state with roll, then calls done with it. Does nothing while
  // another press runs.
  void Start(const RollFunction& roll, std::uint64_t seed, PressState state, const Done& done);

  bool running() const { return job_ != nullptr; }

 private:
  struct Job;

  // The press thread's work: the roll, then done queued to the runner's thread.
  static void Run(const std::shared_ptr<Job>& job, const RollFunction& roll, Done done);

  std::shared_ptr<Job> job_;  // of the press running; none between presses
};

// Makes every thread of the program allocate from one heap, so that what a press frees on
// its threads is reused by the next press instead of staying with per-thread heaps (the
// window's memory would grow with every press). Call once at program start.
void UseOneHeapForAllThreads();

// From HoldFreedMemory on, the heap keeps what is freed, large blocks too, rather than giving
// it back to the system at once: a press reuses the pages of the lists it replaces instead of
// the system mapping and zeroing fresh ones for each of its large blocks. ReturnFreedMemory
// gives back all the heap holds free, and frees as usual again.
void HoldFreedMemory();
void ReturnFreedMemory();

}  // namespace hoard::gui

#endif  // HOARD_GUI_PRESS_RUNNER_H_
