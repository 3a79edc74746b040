#ifndef HOARD_GUI_MAIN_FORM_H_
#define HOARD_GUI_MAIN_FORM_H_

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/press.h"
#include "core/press_state.h"
#include "core/report.h"
#include "gui/list_box.h"
#include "gui/main_form_layout.h"
#include "gui/press_runner.h"
#include "output/writers.h"

namespace hoard::gui {

class FindBar;
class PressStatusBar;
class PrintOptions;

// The program's main window ("Form1"): the hoard's name, the two catalogue switches, the 22
// quantity counters, the buttons and every result field. It only copies between its widgets
// and a PressState: "Roll Treasure" hands the state to the press and shows what comes back,
// "Print" hands the fields to the report printing.
class MainForm : public QWidget {
  Q_OBJECT

 public:
  // The documents being filled for the list boxes of one press, by result field.
  using ListLoadings = std::array<std::unique_ptr<ListBox::Loading>, kResultFieldNames.size()>;
  // Makes the printer for one press of "Print".
  using PrinterFactory = std::function<std::unique_ptr<Printer>()>;

  explicit MainForm(QWidget* parent = nullptr);
  ~MainForm() override;

  // What "Roll Treasure" rolls with; RollPress unless a test says otherwise.
  void SetRollFunction(RollFunction roll);
  // The printing question is asked through ask instead of the input dialog.
  void SetPrompt(AskFunction ask);
  void SetPrinterFactory(PrinterFactory make_printer);

  PrintOptions& print_options() const { return *print_options_; }
  PressStatusBar& press_status() const { return *press_status_; }
  FindBar& find_bar() const { return *find_bar_; }

  // The window's state as its widgets show it: quantities, name, switches and field texts.
  PressState ReadForm() const;

  // The size the window takes when it is not maximized, on a screen whose free area is
  // available: nine tenths of it each way, or all of it where that is less than the layout
  // needs.
  QSize RestoredSize(const QSize& available) const;

  // Writes every result field.
  void ShowResults(const ResultFields& results);

  // Sets the quantities, the name and the switches.
  void ShowInputs(const PressState& form);

  // One press of "Roll Treasure" from seed, like "Roll Treasure" itself; once every field is
  // shown, the status bar shows the seed and the command that rolls the same press, and then
  // runs, when given. Does nothing while another press runs.
  void RollWithSeed(std::uint64_t seed, std::function<void()> then = {});

  // The press as the window shows it, which the report and every document for people are made
  // of: the seed, quantities and switches it was rolled with, and the name and the result
  // fields as they stand now, with the user's edits.
  Press PressAsShown() const;

  // The press as it was rolled, which the press file and the command hold: the seed,
  // quantities, switches and name it was rolled with and the fields they roll. The fields are
  // rolled again from the seed rather than kept beside the lists' own copy, with their records
  // when kept (for the hoard as data). Nothing before the first press.
  std::optional<Press> PressAsRolled(Records records = Records::kNone) const;

  // Whether a press of "Roll Treasure" is being rolled; the window stays responsive meanwhile.
  bool PressRunning() const;

  // The party the press shown was shared among (Share Among the Party, or the press file it
  // was opened from), which its press file keeps; nothing until it is shared, and nothing
  // again once another press starts.
  const std::optional<output::StoredParty>& party() const { return party_; }
  void SetParty(std::optional<output::StoredParty> party) { party_ = std::move(party); }

 signals:
  // A press started (running) or every field of it is shown (not running).
  void PressRunningChanged(bool running);

 private:
  // Connects the buttons and the quantities' Enter.
  void ConnectControls();
  // The quantities, the name and the switches; the result fields keep their start texts.
  PressState ReadInputs() const;
  // The menu bar, the find bar under the lists and the status bar.
  void AddOutputBars();
  void AskSeedAndRoll();
  // Starts a press on its own thread; the fields show its result once it is done.
  void Roll();
  void SetPressRunning(bool running);
  // Shows every field of a finished press at once.
  void ShowPress(const ResultFields& results, ListLoadings& lists);
  void ClearCounters();
  void PrintTreasure();
  void PrintToChosen();
  // Notes where a print went, or that it did not print and, in a box titled title, why.
  void ShowPrintOutcome(const PrintOutcome& outcome, const QString& title);
  void Preview();
  void CopyReport();
  std::vector<std::string> Report() const;
  std::string AskWithDialog(std::string_view question);

  RollFunction roll_;
  AskFunction ask_;
  PrinterFactory make_printer_;
  MainFormControls controls_;
  PrintOptions* print_options_ = nullptr;
  PressStatusBar* press_status_ = nullptr;
  FindBar* find_bar_ = nullptr;
  // What the press shown was rolled from, without its result fields; nothing before the first
  // press.
  std::optional<Press> rolled_;
  std::optional<output::StoredParty> party_;
  PressRunner* press_runner_ = nullptr;
  // Where the focus was when a press disabled it, and where that moved it.
  std::pair<QWidget*, QWidget*> moved_focus_;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_MAIN_FORM_H_
