#ifndef HOARD_GUI_PRESS_RUNNER_H_
#define HOARD_GUI_PRESS_RUNNER_H_

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "core/press_state.h"
#include "dice/dice.h"

namespace hoard::gui {

// Runs one press of "Roll Treasure" at a time on a thread of its own, so that the window
// stays responsive while a large press is rolled; every draw of the press stays on that one
// thread, in order. The finished form comes back on the thread that owns the runner.
class PressRunner : public QObject {
  Q_OBJECT

 public:
  using Press = std::function<void(Dice& dice, PressState& form)>;
  // Given the form as the press left it, or nothing where memory ran out during the press.
  using Done = std::function<void(std::optional<PressState> form)>;

  explicit PressRunner(QObject* parent = nullptr);
  // A press still running is abandoned: its thread ends on its own and its result is dropped.
  ~PressRunner() override;

  // Runs press on form with dice, which must outlive the press, then done with the form.
  // Does nothing while another press runs.
  void Start(const Press& press, PressState form, Dice& dice, const Done& done);

  bool running() const { return job_ != nullptr; }

 private:
  struct Job;

  // The press thread's work: the press, then done queued to the runner's thread.
  static void Run(const std::shared_ptr<Job>& job, const Press& press, Done done, Dice& dice);

  std::shared_ptr<Job> job_;  // of the press running; none between presses
};

// Makes every thread of the program allocate from one heap, so that what a press frees on
// its threads is reused by the next press instead of staying with per-thread heaps (the
// window's memory would grow with every press). Call once at program start.
void UseOneHeapForAllThreads();

}  // namespace hoard::gui

#endif  // HOARD_GUI_PRESS_RUNNER_H_
