#include "gui/main_form.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "core/roll_treasure.h"
#include "gui/about_box.h"
#include "gui/busy_cursor.h"
#include "gui/find_bar.h"
#include "gui/flow_layout.h"
#include "gui/list_box.h"
#include "gui/menus.h"
#include "gui/press_runner.h"
#include "gui/press_status_bar.h"
#include "gui/print_dialogs.h"
#include "gui/print_options.h"
#include "gui/qt_printer.h"
#include "gui/quantity_control.h"
#include "gui/save_press.h"
#include "gui/seed_dialog.h"
#include "output/writers.h"
#include "platform/spare_thread.h"

namespace hoard::gui {
namespace {

// Types A to K fill the left column of counters, L to V the right one.
constexpr int kCountersPerColumn = 11;

QLabel* Text(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* Heading(const char* text, QWidget* parent) {
  QLabel* label = Text(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A line of fixed texts and fields side by side, such as "There are " [gemNo] " gems ...",
// that continues on another row where the column is too narrow for it. The parts of one
// group, such as a number and its unit, stay together on one row.
FlowLayout* Line(std::initializer_list<std::initializer_list<QWidget*>> groups) {
  auto* line = new FlowLayout;
  for (const auto& parts : groups) {
    if (parts.size() == 1) {
      line->addWidget(*parts.begin());
      continue;
    }
    auto* group = new QWidget((*parts.begin())->parentWidget());
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QWidget* part : parts) row->addWidget(part);
    line->addWidget(group);
  }
  return line;
}

// What assistive technology calls each result field, in the order of kResultFieldNames.
constexpr std::array<const char*, kResultFieldNames.size()> kFieldAccessibleNames{
    "Copper pieces",
    "Silver pieces",
    "Electrum pieces",
    "Gold pieces",
    "Platinum pieces",
    "Coin count",
    "Coin value",
    "Gems",
    "Gem count",
    "Gem value",
    "Jewelry",
    "Jewelry count",
    "Jewelry value",
    "Total value",
    "Special treasures",
    "Special treasure count",
    "Special treasure value",
    "Magic items"};

// Keeps a row of widgets, such as the count lines under lists side by side, as tall as the
// tallest of them at its present width, so that the lists above them stay equally tall.
class EqualHeights : public QObject {
 public:
  EqualHeights(std::vector<QWidget*> widgets, QObject* parent)
      : QObject(parent), widgets_(std::move(widgets)) {
    for (QWidget* widget : widgets_) widget->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Equalize();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Equalize() {
    int height = 0;
    for (QWidget* widget : widgets_) {
      height = std::max(height, widget->layout()->heightForWidth(widget->width()));
    }
    for (QWidget* widget : widgets_) widget->setMinimumHeight(height);
  }

  std::vector<QWidget*> widgets_;
};

void ShowNumber(QLineEdit& box, const std::string& text) {
  box.setText(QString::fromStdString(text));
  box.setCursorPosition(0);
}

// Fills each list's document with its text, the long lists side by side on threads of their
// own (they draw nothing), and frees each text once its document holds it.
void LoadLists(ResultFields& results, MainForm::ListLoadings& lists) {
  std::vector<std::thread> loaders;
  loaders.reserve(kResultFieldNames.size());
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (!kResultFieldNames[i].multi_line) continue;
    auto load = [&text = results.*kResultFieldNames[i].text, &loading = *lists[i]] {
      if (loading.Load(text)) std::string().swap(text);
    };
    std::thread loader = SpareThread(load);
    if (loader.joinable()) {
      loaders.push_back(std::move(loader));  // never allocates: the room is reserved
    } else {
      load();
    }
  }
  for (std::thread& loader : loaders) loader.join();
}

// Every result field empty, as a press leaves them while it is rolled.
ResultFields EmptyResults() {
  ResultFields empty;
  for (const ResultFieldName& field : kResultFieldNames) (empty.*field.text).clear();
  return empty;
}

QLineEdit* MakeNumberBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(QStringLiteral("0"), parent);
  box->setObjectName(QLatin1String(name));
  box->setAlignment(Qt::AlignRight);
  // Room for the widest numbers: totals such as "1.234568E+07" and values of 13 digits.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 14);
  return box;
}

}  // namespace

MainForm::MainForm(RandomDice& dice, QWidget* parent)
    : QWidget(parent),
      dice_(dice),
      press_(RollTreasure),
      ask_([this](std::string_view question) { return AskWithDialog(question); }),
      make_printer_([this] {
        const SystemPrinter system = FindSystemPrinter();
        if (!system.note.isEmpty()) press_status_->Note(system.note);
        return QtPrinter::ForSystemPrinter(system);
      }) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Form1"));
  BuildWindow();
  AddOutputBars();
  print_options_ = new PrintOptions(this);
  press_runner_ = new PressRunner(this);
}

MainForm::~MainForm() {
  // A press abandoned with the window leaves no busy cursor behind.
  if (PressRunning()) QApplication::restoreOverrideCursor();
}

void MainForm::SetPress(PressFunction press) { press_ = std::move(press); }
void MainForm::SetPrompt(AskFunction ask) { ask_ = std::move(ask); }
void MainForm::SetPrinterFactory(PrinterFactory make_printer) {
  make_printer_ = std::move(make_printer);
}

QWidget* MainForm::Field(const char* name) const {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (std::strcmp(kResultFieldNames[i].name, name) == 0) return fields_[i];
  }
  return nullptr;
}

void MainForm::BuildWindow() {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    const ResultFieldName& field = kResultFieldNames[i];
    const QString accessible_name = QString::fromLatin1(kFieldAccessibleNames[i]);
    if (field.multi_line) {
      auto* list = new ListBox(QLatin1String(field.name), this);
      list->SetAccessibleName(accessible_name);
      fields_[i] = list;
    } else {
      fields_[i] = MakeNumberBox(field.name, this);
      fields_[i]->setAccessibleName(accessible_name);
    }
  }

  auto* window = new QVBoxLayout(this);
  window->addLayout(BuildNameAndSwitches());
  window->addLayout(BuildButtons());

  // The quantities and the valuables side by side above the magic items, which take every
  // pixel of height the others do not need; the user may move both dividers.
  auto* upper = new QWidget(this);
  auto* upper_row = new QHBoxLayout(upper);
  upper_row->setContentsMargins(0, 0, 0, 0);
  upper_row->addWidget(BuildQuantities());
  upper_row->addSpacing(8);
  upper_row->addWidget(BuildValuables(), 1);
  upper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* areas = new QSplitter(Qt::Vertical, this);
  areas->setObjectName(QStringLiteral("AreaSplitter"));
  areas->setChildrenCollapsible(false);
  areas->addWidget(upper);
  areas->addWidget(BuildMagicItems());
  areas->setStretchFactor(0, 0);
  areas->setStretchFactor(1, 1);
  window->addWidget(areas, 1);

  // Tab walks the window as it reads: the name field, which has the focus when the window
  // opens, the switches, the buttons, the quantities from A to V, then the result fields.
  QWidget* previous = title_;
  const auto TabTo = [&previous](QWidget* next) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  };
  TabTo(spell_list_);
  TabTo(ac4_book_);
  for (QWidget* button : buttons_) TabTo(button);
  for (QuantityControl* quantity : quantities_) TabTo(quantity->box());
  for (QWidget* field : fields_) TabTo(field);
  title_->setFocus();
}

QLayout* MainForm::BuildNameAndSwitches() {
  auto* top = new QHBoxLayout;
  title_ = new QLineEdit(this);
  title_->setObjectName(QStringLiteral("Title"));
  title_->setAccessibleName(QStringLiteral("Treasure name"));
  title_->setMinimumWidth(260);
  spell_list_ = new QCheckBox(QStringLiteral("Use expanded spell list"), this);
  spell_list_->setObjectName(QStringLiteral("SpellList"));
  spell_list_->setChecked(true);
  ac4_book_ = new QCheckBox(QStringLiteral("Use AC4 - The Book of Marvelous Magic"), this);
  ac4_book_->setObjectName(QStringLiteral("AC4Book"));
  ac4_book_->setChecked(true);
  QLabel* title_caption = Text("Treasure Name:", this);
  title_caption->setBuddy(title_);
  top->addWidget(title_caption);
  top->addWidget(title_, 2);
  top->addSpacing(24);
  top->addWidget(spell_list_);
  top->addSpacing(24);
  top->addWidget(ac4_book_);
  top->addStretch(1);
  return top;
}

QLayout* MainForm::BuildButtons() {
  auto* buttons = new QHBoxLayout;
  const std::array<std::pair<const char*, const char*>, 4> kButtons{{
      {"Clear", "Clear Treasure Types"},
      {"go", "Roll Treasure"},
      {"Hardcopy", "Print"},
      {"PrintOps", "Print Options"},
  }};
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    buttons_[i] = new QPushButton(QString::fromLatin1(kButtons[i].second), this);
    buttons_[i]->setObjectName(QLatin1String(kButtons[i].first));
    buttons->addWidget(buttons_[i]);
  }
  buttons->addStretch(1);
  connect(buttons_[0], &QPushButton::clicked, this, &MainForm::ClearCounters);
  connect(buttons_[1], &QPushButton::clicked, this, &MainForm::Roll);
  connect(buttons_[2], &QPushButton::clicked, this, &MainForm::PrintTreasure);
  connect(buttons_[3], &QPushButton::clicked, this, [this] {
    print_options_->show();
    print_options_->raise();
    print_options_->activateWindow();
  });
  return buttons;
}

QWidget* MainForm::BuildQuantities() {
  auto* area = new QWidget(this);
  auto* counters = new QGridLayout(area);
  counters->setContentsMargins(0, 0, 0, 0);
  counters->setHorizontalSpacing(4);
  // The counters, a little taller than their boxes, keep the rows apart.
  counters->setVerticalSpacing(0);
  for (int column = 0; column < 2; ++column) {
    counters->addWidget(Heading("Treasure Type", this), 0, column * 3);
    counters->addWidget(Heading("Quantity", this), 0, column * 3 + 1);
  }
  counters->setColumnMinimumWidth(2, 16);
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const int row = type % kCountersPerColumn + 1;
    const int column = type / kCountersPerColumn * 3;
    auto* letter = new QLabel(QString(QChar('A' + type)), this);
    letter->setObjectName(ElementName("Label3", type));
    letter->setAlignment(Qt::AlignCenter);
    quantities_[type] = new QuantityControl(
        ElementName("NText", type), ElementName("NT", type),
        QStringLiteral("Treasure type %1 quantity").arg(QChar('A' + type)), std::nullopt, this);
    connect(quantities_[type], &QuantityControl::Entered, go(), &QPushButton::click);
    counters->addWidget(letter, row, column);
    counters->addWidget(quantities_[type], row, column + 1);
  }
  counters->setRowStretch(kCountersPerColumn + 1, 1);
  area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return area;
}

QWidget* MainForm::BuildValuables() {
  // "There are " [count] words [value] unit.
  const auto CountLine = [this](const char* count, const char* words, const char* value,
                                const char* unit) {
    return Line({{Text("There are ", this), Field(count)},
                 {Text(words, this)},
                 {Field(value), Text(unit, this)}});
  };
  // A heading, a list box and its count line.
  std::vector<QWidget*> count_lines;
  const auto ListArea = [this, &count_lines](const char* heading, const char* list,
                                             QLayout* count_line) {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Heading(heading, this));
    column->addWidget(Field(list), 1);
    auto* line = new QWidget(area);
    line->setLayout(count_line);
    count_line->setContentsMargins(0, 0, 0, 0);
    column->addWidget(line);
    count_lines.push_back(line);
    return area;
  };

  // Coins, their count and value, and the grand total below them.
  auto* coin_area = new QWidget(this);
  auto* coin_column = new QVBoxLayout(coin_area);
  coin_column->setContentsMargins(0, 0, 0, 0);
  auto* coins = new QGridLayout;
  coins->setVerticalSpacing(2);
  coins->addWidget(Heading("Coins:", this), 0, 0, 1, 2);
  const std::array<std::pair<const char*, const char*>, 5> kCoins{{
      {"cpPrint", "cp"},
      {"spPrint", "sp"},
      {"epPrint", "ep"},
      {"gpPrint", "gp"},
      {"ppPrint", "pp"},
  }};
  for (int coin = 0; coin < 5; ++coin) {
    coins->addWidget(Field(kCoins[coin].first), coin + 1, 0);
    coins->addWidget(Text(kCoins[coin].second, this), coin + 1, 1);
  }
  coins->setColumnStretch(2, 1);
  coin_column->addLayout(coins);
  coin_column->addLayout(CountLine("TotalCoins", "coins for a value of ", "TotalCoinValue", " gp"));
  coin_column->addSpacing(8);
  coin_column->addLayout(Line({{Text("This treasure's total monetary value is ", this)},
                               {Field("TotalValue"), Text("gp", this)}}));
  coin_column->addStretch(1);
  // The coins need no more room than their narrowest arrangement; the lists take the rest.
  coin_area->setMaximumWidth(coin_area->minimumSizeHint().width());

  // Then the special treasures, the gems and the jewelry at the far right, each as tall as the
  // others.
  auto* valuables = new QSplitter(Qt::Horizontal, this);
  valuables->setObjectName(QStringLiteral("ValuablesSplitter"));
  valuables->setChildrenCollapsible(false);
  valuables->addWidget(coin_area);
  valuables->addWidget(
      ListArea("Specials:", "specialPrint",
               CountLine("specialNo", "special items for a value of ", "specialValue", "gp")));
  valuables->addWidget(ListArea("Gems:", "gemPrint",
                                CountLine("gemNo", " gems with a value of ", "gemValue", "gp")));
  valuables->addWidget(ListArea(
      "Jewelry:", "jewelryPrint",
      CountLine("jewelryNo", " pieces of jewelry with a value of ", "jewelryValue", "gp")));
  // The special treasures have the longest lines.
  valuables->setStretchFactor(0, 0);
  valuables->setStretchFactor(1, 4);
  valuables->setStretchFactor(2, 3);
  valuables->setStretchFactor(3, 3);
  new EqualHeights(std::move(count_lines), valuables);
  return valuables;
}

QWidget* MainForm::BuildMagicItems() {
  auto* area = new QWidget(this);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Heading("Magic Items:", this));
  column->addWidget(Field("magicItem"), 1);
  return area;
}

QSize MainForm::RestoredSize(const QSize& available) const {
  return (available * 0.9).expandedTo(minimumSizeHint()).boundedTo(available);
}

void MainForm::AddOutputBars() {
  MenuHandlers handlers;
  handlers.save_as = [this] { SaveAs(); };
  handlers.open = [this] { Open(); };
  handlers.copy_report = [this] { CopyReport(); };
  handlers.print_preview = [this] { Preview(); };
  handlers.print_to = [this] { PrintToChosen(); };
  handlers.copy_command = [this] { press_status_->CopyCommand(); };
  handlers.find = [this] { find_bar_->Open(); };
  handlers.find_next = [this] { find_bar_->FindNext(); };
  handlers.find_previous = [this] { find_bar_->FindPrevious(); };
  handlers.roll_with_seed = [this] { AskSeedAndRoll(); };
  handlers.about = [this] { ShowAbout(this); };
  auto* window = static_cast<QBoxLayout*>(layout());
  window->setMenuBar(MakeMenuBar(this, handlers));
  std::vector<ListBox*> lists;
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (kResultFieldNames[i].multi_line) lists.push_back(static_cast<ListBox*>(fields_[i]));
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
    form.quantities[type] = quantities_[type]->Quantity();
  }
  form.title = title_->text().toStdString();
  form.expanded_spells = spell_list_->isChecked();
  form.marvelous_magic = ac4_book_->isChecked();
  return form;
}

PressState MainForm::ReadForm() const {
  PressState form = ReadInputs();
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    std::string& text = form.results.*kResultFieldNames[i].text;
    if (kResultFieldNames[i].multi_line) {
      text = static_cast<const ListBox*>(fields_[i])->Text();
    } else {
      text = static_cast<const QLineEdit*>(fields_[i])->text().toStdString();
    }
  }
  return form;
}

void MainForm::ShowResults(const ResultFields& results) {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    const std::string& text = results.*kResultFieldNames[i].text;
    if (kResultFieldNames[i].multi_line) {
      static_cast<ListBox*>(fields_[i])->SetText(text);
    } else {
      ShowNumber(*static_cast<QLineEdit*>(fields_[i]), text);
    }
  }
}

void MainForm::Roll() {
  // A fresh seed for every press keeps presses unpredictable, and each can be rolled again.
  RollWithSeed(FreshSeed());
}

void MainForm::RollWithSeed(std::uint64_t seed, std::function<void()> then) {
  if (press_runner_->running()) return;
  PressState form = ReadInputs();
  // The previous press's texts go before the next press is rolled, not after.
  ShowResults(EmptyResults());
  // The list boxes' documents are filled on the press's threads, the fields shown at once.
  auto lists = std::make_shared<ListLoadings>();
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (kResultFieldNames[i].multi_line) {
      (*lists)[i] = static_cast<const ListBox*>(fields_[i])->StartLoading();
    }
  }
  SetPressRunning(true);
  dice_ = RandomDice(seed);
  press_runner_->Start(
      [press = press_, lists](Dice& dice, PressState& state) {
        press(dice, state);
        LoadLists(state.results, *lists);
      },
      std::move(form), dice_,
      [this, lists, seed, then = std::move(then)](std::optional<PressState> press) {
        if (!press) {
          SetPressRunning(false);
          rolled_.reset();
          press_status_->ShowNoPress();
          QMessageBox::warning(this, QStringLiteral("Roll Treasure"),
                               QStringLiteral("There is not memory enough to roll this press."));
          return;
        }
        PressState& rolled = *press;
        ShowPress(rolled.results, *lists);
        SetPressRunning(false);
        press_status_->ShowPress(rolled, seed);
        // What the press was rolled from; its texts are the fields'.
        rolled.results = ResultFields();
        rolled_ = Press{seed, std::move(rolled)};
        if (then) then();
      });
}

Press MainForm::CurrentPress() const {
  Press press = rolled_.value_or(Press{0, ReadInputs()});
  const PressState shown = ReadForm();
  press.state.title = shown.title;
  press.state.results = shown.results;
  return press;
}

void MainForm::ShowInputs(const PressState& form) {
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    if (form.quantities[type] > 0) {
      quantities_[type]->SetQuantity(form.quantities[type]);
    } else {
      quantities_[type]->Clear();
    }
  }
  title_->setText(QString::fromStdString(form.title));
  spell_list_->setChecked(form.expanded_spells);
  ac4_book_->setChecked(form.marvelous_magic);
}

void MainForm::AskSeedAndRoll() {
  if (const std::optional<std::uint64_t> seed = AskForSeed(this)) RollWithSeed(*seed);
}

void MainForm::ShowPress(const ResultFields& results, ListLoadings& lists) {
  QStringList not_shown;
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    const std::string& text = results.*kResultFieldNames[i].text;
    if (!kResultFieldNames[i].multi_line) {
      ShowNumber(*static_cast<QLineEdit*>(fields_[i]), text);
    } else if (lists[i]->loaded()) {
      static_cast<ListBox*>(fields_[i])->Show(std::move(lists[i]));
    } else {
      not_shown << fields_[i]->accessibleName();
    }
  }
#ifdef __GLIBC__
  // The press's threads freed hundreds of megabytes in pieces; the system gets them back now
  // rather than the window keeping them until the next press.
  malloc_trim(0);
#endif
  if (!not_shown.isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("Roll Treasure"),
                         QStringLiteral("There is not memory enough to show these lists: %1.")
                             .arg(not_shown.join(QStringLiteral(", "))));
  }
}

void MainForm::SetPressRunning(bool running) {
  // While a press runs, nothing may start another one, change what it reads or print fields
  // it has not written yet: those controls are disabled, not queued.
  QWidget* const guarded[] = {buttons_[0], buttons_[1], buttons_[2], spell_list_, ac4_book_};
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
  for (QuantityControl* quantity : quantities_) quantity->Clear();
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
  const PressState form = ReadForm();
  const std::unique_ptr<Printer> printer = make_printer_();
  std::optional<BusyCursor> busy;
  const AskFunction ask = [&](std::string_view question) {
    std::string answer = ask_(question);
    // A long report takes a while to lay out and print; the questions themselves are not busy.
    if (IsPrintAnswer(answer)) busy.emplace();
    return answer;
  };
  const GoOnFunction go_on = [&](int pages) {
    busy.reset();
    const bool print =
        QMessageBox::question(
            this, QStringLiteral("Print"),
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
    QMessageBox::warning(this, title, QString::fromStdString(*outcome.problem));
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

void MainForm::SaveAs() {
  QFileDialog dialog(this, QStringLiteral("Save As"));
  dialog.setObjectName(QStringLiteral("SaveAsDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const SaveType& type : kSaveTypes) filters.push_back(FilterOf(type));
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QLatin1String(kSaveTypes.front().extension));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(QLatin1String(kSaveTypes[filters.indexOf(filter)].extension));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
  const QString path = dialog.selectedFiles().front();
  const SaveType& type = TypeOf(path, kSaveTypes[chosen]);
  if (type.format == output::Format::kPressFile && !rolled_) {
    QMessageBox::information(this, QStringLiteral("Save As"),
                             QStringLiteral("A Hoard press file holds the seed of a press: roll "
                                            "one with \"Roll Treasure\" first."));
    return;
  }
  const SaveResult result = SavePress(this, path, type, CurrentPress(), print_options_->Limits());
  if (result.saved) {
    press_status_->Note(
        QStringLiteral("Saved \"%1\" (%2).").arg(path, QLatin1String(type.filter_name)));
  } else if (!result.problem.isEmpty()) {
    press_status_->Note(QStringLiteral("Not saved."));
    QMessageBox::warning(this, QStringLiteral("Save As"), result.problem);
  }
}

void MainForm::Open() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open"), QString(),
      FilterOf(kSaveTypes.front()) + QStringLiteral(";;All files (*)"));
  if (path.isEmpty()) return;
  std::variant<Press, QString> opened = OpenPress(path);
  if (const auto* problem = std::get_if<QString>(&opened)) {
    QMessageBox::warning(this, QStringLiteral("Open"), *problem);
    return;
  }
  auto stored = std::make_shared<Press>(std::get<Press>(std::move(opened)));
  ShowInputs(stored->state);
  RollWithSeed(stored->seed, [this, path, stored] {
    const ResultFields rolled = ReadForm().results;
    QStringList differing;
    for (const ResultFieldName& field : kResultFieldNames) {
      if (rolled.*field.text != stored->state.results.*field.text) {
        differing.push_back(QLatin1String(field.name));
      }
    }
    press_status_->Note(
        QStringLiteral("Opened \"%1\" and rolled it again from its seed.").arg(path));
    if (!differing.isEmpty()) {
      QMessageBox::warning(
          this, QStringLiteral("Open"),
          QStringLiteral("Rolled again from its seed, the press of \"%1\" is not the one stored "
                         "in the file: the treasure tables have changed since it was saved. The "
                         "window shows the press as this version rolls it. Fields that differ: "
                         "%2.")
              .arg(path, differing.join(QStringLiteral(", "))));
    }
  });
}

void MainForm::CopyReport() {
  std::ostringstream report;
  output::WriteReport(CurrentPress(), print_options_->Limits(), report);
  QGuiApplication::clipboard()->setText(QString::fromStdString(report.str()));
  press_status_->Note(QStringLiteral("The report is on the clipboard."));
}

void MainForm::PrintToChosen() {
  ShowPrintOutcome(PrintToChosenPrinter(this, Report()), QStringLiteral("Print To"));
}

}  // namespace hoard::gui
