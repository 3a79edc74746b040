#include "gui/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "gui/about_box.h"
#include "gui/busy_cursor.h"
#include "gui/find_bar.h"
#include "gui/menus.h"
#include "gui/message_box.h"
#include "gui/open_press_file.h"
#include "gui/party_dialog.h"
#include "gui/press_status_bar.h"
#include "gui/print_dialogs.h"
#include "gui/print_options.h"
#include "gui/qt_printer.h"
#include "gui/quantity_control.h"
#include "gui/save_as.h"
#include "gui/seed_dialog.h"
#include "gui/work_thread.h"
#include "output/writers.h"

namespace hoard::gui {
namespace {

void ShowNumber(QLineEdit& box, const std::string& text) {
  box.setText(QString::fromStdString(text));
  box.setCursorPosition(0);
}

// Fills each list's document with its text, the long lists side by side on threads of their
// own (they draw nothing), and frees each text once its document holds it.
void LoadLists(ResultFields& results, MainForm::ListLoadings& lists) {
  std::vector<std::unique_ptr<QThread>> loaders;
  loaders.reserve(kResultFieldNames.size());
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (!kResultFieldNames[i].multi_line) continue;
    std::unique_ptr<QThread> loader =
        RunOnWorkThread([&text = results.*kResultFieldNames[i].text, &loading = *lists[i]] {
          if (loading.Load(text)) std::string().swap(text);
        });
    if (loader) loaders.push_back(std::move(loader));  // never allocates: the room is reserved
  }
  for (const std::unique_ptr<QThread>& loader : loaders) loader->wait();
}

// Every result field empty, as a press leaves them while it is rolled.
ResultFields EmptyResults() {
  ResultFields empty;
  for (const ResultFieldName& field : kResultFieldNames) (empty.*field.text).clear();
  return empty;
}

}  // namespace

MainForm::MainForm(QWidget* parent)
    : QWidget(parent),
      roll_(RollPress),
      ask_([this](std::string_view question) { return AskWithDialog(question); }),
      make_printer_([this] {
        const SystemPrinter system = FindSystemPrinter();
        if (!system.note.isEmpty()) press_status_->Note(system.note);
        return QtPrinter::ForSystemPrinter(system);
      }) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Form1"));
  controls_ = LayOutMainForm(*this);
  ConnectControls();
  AddOutputBars();
  print_options_ = new PrintOptions(this);
  press_runner_ = new PressRunner(this);
}

MainForm::~MainForm() {
  // A press abandoned with the window leaves no busy cursor behind.
  if (PressRunning()) QApplication::restoreOverrideCursor();
}

void MainForm::SetRollFunction(RollFunction roll) { roll_ = std::move(roll); }
void MainForm::SetPrompt(AskFunction ask) { ask_ = std::move(ask); }
void MainForm::SetPrinterFactory(PrinterFactory make_printer) {
  make_printer_ = std::move(make_printer);
}

void MainForm::ConnectControls() {
  connect(controls_.clear, &QPushButton::clicked, this, &MainForm::ClearCounters);
  connect(controls_.go, &QPushButton::clicked, this, &MainForm::Roll);
  connect(controls_.print, &QPushButton::clicked, this, &MainForm::PrintTreasure);
  connect(controls_.print_options, &QPushButton::clicked, this, [this] {
    print_options_->show();
    print_options_->raise();
    print_options_->activateWindow();
  });
  for (QuantityControl* quantity : controls_.quantities) {
    connect(quantity, &QuantityControl::Entered, controls_.go, &QPushButton::click);
  }
}

QSize MainForm::RestoredSize(const QSize& available) const {
  QSize size = available * 0.9;
  // Where nine tenths are less than the layout needs, the window takes the whole of that side,
  // which leaves room for the find bar too.
  const QSize least = minimumSizeHint();
  if (size.width() < least.width()) size.setWidth(available.width());
  if (size.height() < least.height()) size.setHeight(available.height());
  return size;
}

void MainForm::AddOutputBars() {
  // Each action that reports in the status bar starts without the note of the one before.
  const auto Reporting = [this](std::function<void()> action) {
    return [this, action = std::move(action)] {
      press_status_->Note(QString());
      action();
    };
  };
  MenuHandlers handlers;
  handlers.save_as = Reporting([this] { SaveAs(*this); });
  handlers.open = Reporting([this] { OpenPressFile(*this); });
  handlers.copy_report = Reporting([this] { CopyReport(); });
  handlers.print_preview = Reporting([this] { Preview(); });
  handlers.print_to = Reporting([this] { PrintToChosen(); });
  handlers.copy_command = Reporting([this] { press_status_->CopyCommand(); });
  handlers.find = [this] { find_bar_->Open(); };
  handlers.find_next = [this] { find_bar_->FindNext(); };
  handlers.find_previous = [this] { find_bar_->FindPrevious(); };
  handlers.roll_with_seed = Reporting([this] { AskSeedAndRoll(); });
  handlers.share_among_party = Reporting([this] { ShareAmongParty(*this); });
  handlers.about = [this] { ShowAbout(this); };
  auto* window = static_cast<QBoxLayout*>(layout());
  window->setMenuBar(MakeMenuBar(this, handlers));
  std::vector<ListBox*> lists;
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (kResultFieldNames[i].multi_line) {
      lists.push_back(static_cast<ListBox*>(controls_.fields[i]));
    }
  }
  find_bar_ = new FindBar(std::move(lists), this);
  window->addWidget(find_bar_);
  press_status_ = new PressStatusBar(this);
  window->addWidget(press_status_);
  // While a press runs its fields are empty: nothing may save, print or copy them, nor start
  // another press.
  connect(this, &MainForm::PressRunningChanged, this, [this](bool running) {
    for (const char* name :
         {"SaveAs", "Open", "PrintPreview", "PrintTo", "CopyReport", "RollWithSeedEntry"}) {
      findChild<QAction*>(QLatin1String(name))->setEnabled(!running);
    }
  });
}

PressState MainForm::ReadInputs() const {
  PressState form;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    form.quantities[type] = controls_.quantities[type]->Quantity();
  }
  form.title = controls_.title->text().toStdString();
  form.expanded_spells = controls_.expanded_spells->isChecked();
  form.marvelous_magic = controls_.marvelous_magic->isChecked();
  return form;
}

PressState MainForm::ReadForm() const {
  PressState form = ReadInputs();
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    std::string& text = form.results.*kResultFieldNames[i].text;
    if (kResultFieldNames[i].multi_line) {
      text = static_cast<const ListBox*>(controls_.fields[i])->Text();
    } else {
      text = static_cast<const QLineEdit*>(controls_.fields[i])->text().toStdString();
    }
  }
  return form;
}

void MainForm::ShowResults(const ResultFields& results) {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    const std::string& text = results.*kResultFieldNames[i].text;
    if (kResultFieldNames[i].multi_line) {
      static_cast<ListBox*>(controls_.fields[i])->SetText(text);
    } else {
      ShowNumber(*static_cast<QLineEdit*>(controls_.fields[i]), text);
    }
  }
}

void MainForm::Roll() {
  // A fresh seed for every press keeps presses unpredictable, and each can be rolled again.
  RollWithSeed(FreshSeed());
}

void MainForm::RollWithSeed(std::uint64_t seed, std::function<void()> then) {
  if (press_runner_->running()) return;
  party_.reset();
  press_status_->Note(QString());
  PressState form = ReadInputs();
  // The previous press's texts go before the next press is rolled, not after, and their
  // memory stays for the press to reuse until every field is shown.
  HoldFreedMemory();
  ShowResults(EmptyResults());
  // The list boxes' documents are filled on the press's threads, the fields shown at once.
  auto lists = std::make_shared<ListLoadings>();
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (kResultFieldNames[i].multi_line) {
      (*lists)[i] = static_cast<const ListBox*>(controls_.fields[i])->StartLoading();
    }
  }
  SetPressRunning(true);
  press_runner_->Start(
      [roll = roll_, lists](std::uint64_t press_seed, PressState state, Records records) {
        Press press = roll(press_seed, std::move(state), records);
        LoadLists(press.state.results, *lists);
        return press;
      },
      seed, std::move(form),
      [this, lists, then = std::move(then)](std::optional<Press> press) {
        if (!press) {
          ReturnFreedMemory();
          SetPressRunning(false);
          rolled_.reset();
          press_status_->ShowNoPress();
          ShowMessage(this, QMessageBox::Warning, QStringLiteral("Roll Treasure"),
                      QStringLiteral("There is not memory enough to roll this press."));
          return;
        }
        ShowPress(press->state.results, *lists);
        SetPressRunning(false);
        press_status_->ShowPress(*press);
        // What the press was rolled from; its texts are the fields'.
        press->state.results = ResultFields();
        rolled_ = std::move(press);
        if (then) then();
      });
}

Press MainForm::PressAsShown() const {
  Press press = rolled_.value_or(Press{0, ReadInputs()});
  PressState shown = ReadForm();
  press.state.title = std::move(shown.title);
  press.state.results = std::move(shown.results);
  return press;
}

std::optional<Press> MainForm::PressAsRolled(Records records) const {
  if (!rolled_) return std::nullopt;
  return roll_(rolled_->seed, rolled_->state, records);
}

void MainForm::ShowInputs(const PressState& form) {
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    if (form.quantities[type] > 0) {
      controls_.quantities[type]->SetQuantity(form.quantities[type]);
    } else {
      controls_.quantities[type]->Clear();
    }
  }
  controls_.title->setText(QString::fromStdString(form.title));
  controls_.expanded_spells->setChecked(form.expanded_spells);
  controls_.marvelous_magic->setChecked(form.marvelous_magic);
}

void MainForm::AskSeedAndRoll() {
  if (const std::optional<std::uint64_t> seed = AskForSeed(this)) RollWithSeed(*seed);
}

void MainForm::ShowPress(const ResultFields& results, ListLoadings& lists) {
  QStringList not_shown;
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    const std::string& text = results.*kResultFieldNames[i].text;
    if (!kResultFieldNames[i].multi_line) {
      ShowNumber(*static_cast<QLineEdit*>(controls_.fields[i]), text);
    } else if (lists[i]->loaded()) {
      static_cast<ListBox*>(controls_.fields[i])->Show(std::move(lists[i]));
    } else {
      not_shown << static_cast<ListBox*>(controls_.fields[i])->Editor()->accessibleName();
    }
  }
  // The press's threads freed hundreds of megabytes in pieces; the system gets them back now
  // rather than the window keeping them until the next press.
  ReturnFreedMemory();
  if (!not_shown.isEmpty()) {
    ShowMessage(this, QMessageBox::Warning, QStringLiteral("Roll Treasure"),
                QStringLiteral("There is not memory enough to show these lists: %1.")
                    .arg(not_shown.join(QStringLiteral(", "))));
  }
}

void MainForm::SetPressRunning(bool running) {
  // While a press runs, nothing may start another one, change what it reads or print fields
  // it has not written yet: those controls are disabled, not queued.
  QWidget* const guarded[] = {controls_.clear, controls_.go, controls_.print,
                              controls_.expanded_spells, controls_.marvelous_magic};
  QWidget* const focused = QApplication::focusWidget();
  if (running) QApplication::setOverrideCursor(Qt::BusyCursor);
  for (QWidget* control : guarded) control->setEnabled(!running);
  if (running) {
    // Disabling the focused control moves the focus on; unless the user moves it elsewhere
    // meanwhile, it comes back after the press.
    moved_focus_ = QApplication::focusWidget() != focused
                       ? std::pair(focused, QApplication::focusWidget())
                       : std::pair<QWidget*, QWidget*>();
  } else {
    QApplication::restoreOverrideCursor();
    if (moved_focus_.first != nullptr && QApplication::focusWidget() == moved_focus_.second) {
      moved_focus_.first->setFocus();
    }
    moved_focus_ = {};
  }
  emit PressRunningChanged(running);
}

bool MainForm::PressRunning() const { return press_runner_->running(); }

void MainForm::ClearCounters() {
  for (QuantityControl* quantity : controls_.quantities) quantity->Clear();
}

std::string MainForm::AskWithDialog(std::string_view question) {
  bool answered = false;
  const QString answer = QInputDialog::getText(
      this, QStringLiteral("Print"),
      QString::fromUtf8(question.data(), static_cast<qsizetype>(question.size())),
      QLineEdit::Normal, QString(), &answered);
  return answered ? answer.toStdString() : std::string();
}

void MainForm::PrintTreasure() {
  press_status_->Note(QString());
  const PressState form = ReadForm();
  // The printer may note which queue it takes, for the question.
  const std::unique_ptr<Printer> printer = make_printer_();
  std::optional<BusyCursor> busy;
  const AskFunction ask = [&](std::string_view question) {
    std::string answer = ask_(question);
    // Answered, the question's note goes: a "no" shows nothing, a "yes" where the print went.
    press_status_->Note(QString());
    // A long report takes a while to lay out and print; the questions themselves are not busy.
    if (IsPrintAnswer(answer)) busy.emplace();
    return answer;
  };
  const GoOnFunction go_on = [&](int pages) {
    busy.reset();
    const bool print =
        ShowMessage(
            this, QMessageBox::Question, QStringLiteral("Print"),
            QStringLiteral("The report will be %1 pages long. Print all %1 pages?").arg(pages),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes;
    if (print) busy.emplace();
    return print;
  };
  const PrintOutcome outcome =
      PrintOnRequest(ask, go_on, *printer, form.title, form.results, print_options_->Limits());
  busy.reset();
  ShowPrintOutcome(outcome, QStringLiteral("Print"));
}

void MainForm::ShowPrintOutcome(const PrintOutcome& outcome, const QString& title) {
  if (outcome.printed) press_status_->Note(PrintedNote(outcome.pages, outcome.destination));
  if (outcome.problem) {
    press_status_->Note(QStringLiteral("Not printed."));
    ShowMessage(this, QMessageBox::Warning, title, QString::fromStdString(*outcome.problem));
  }
}

std::vector<std::string> MainForm::Report() const {
  const PressState form = ReadForm();
  return BuildReport(form.title, form.results, print_options_->Limits());
}

void MainForm::Preview() {
  const int pages = ShowPrintPreview(this, Report());
  press_status_->Note(QStringLiteral("The report has %1.").arg(PageCount(pages)));
}

void MainForm::CopyReport() {
  std::ostringstream report;
  output::WriteReport(PressAsShown(), print_options_->Limits(), report);
  QGuiApplication::clipboard()->setText(QString::fromStdString(report.str()));
  press_status_->Note(QStringLiteral("The report is on the clipboard."));
}

void MainForm::PrintToChosen() {
  ShowPrintOutcome(PrintToChosenPrinter(this, Report()), QStringLiteral("Print To"));
}

}  // namespace hoard::gui
