/*
 * Builds the main window and ties its widgets to rolling, printing, saving and finding. A roll
 * reads the inputs into a FormState, lets the press function fill in its results, shows them in
 * the result fields and keeps seed and form in rolled_. Saving and copying the report start from
 * that kept press but take the name and results from the screen, so edits made by hand are
 * included; printing reads the screen alone. The table kResultFieldNames drives the result fields:
 * the same index finds a field's widget in fields_ and its text in the results. BuildWindow has to
 * run before AddOutputBars, which extends its layout.
 */
#include "app/gui/main_form.h"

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
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstring>
#include <optional>
#include <sstream>

#include "app/gui/about_box.h"
#include "app/gui/busy_cursor.h"
#include "app/gui/counter.h"
#include "app/gui/find_bar.h"
#include "app/gui/flow_layout.h"
#include "app/gui/list_box.h"
#include "app/gui/menus.h"
#include "app/gui/press_status_bar.h"
#include "app/gui/print_dialogs.h"
#include "app/gui/print_options.h"
#include "app/gui/qt_printer.h"
#include "app/gui/save_press.h"
#include "app/gui/seed_dialog.h"
#include "app/output/writers.h"
#include "app/press.h"

namespace hoard::gui {
namespace {

// Types A to K fill the left column of counters, L to V the right one.
constexpr int kCountersPerColumn = 11;

// Plain text is set because a QLabel otherwise guesses the format and could read some texts as
// markup.
QLabel* Text(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Starts from the label's own font, so a heading differs from the other texts in weight only.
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
  // A group of one goes straight into the flow; a longer one is wrapped in a widget of its own,
  // which the flow can only move as a whole. No group may be empty, and the first part of a longer
  // group must be a real widget that already has its parent, because the wrapper takes that
  // parent.
  auto* line = new FlowLayout;
  for (const auto& parts : groups) {
    if (parts.size() == 1) {
      line->addWidget(*parts.begin());
      continue;
    }
    auto* group = new QWidget((*parts.begin())->parentWidget());
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    // Without spacing the parts read as one sentence, so the gaps between words come from the
    // blanks in the texts themselves.
    row->setSpacing(0);
    for (QWidget* part : parts) row->addWidget(part);
    line->addWidget(group);
  }
  return line;
}

// Starts at "0", so a window that has not rolled yet shows zeros in its number fields.
QLineEdit* MakeNumberBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(QStringLiteral("0"), parent);
  box->setObjectName(QLatin1String(name));
  box->setAlignment(Qt::AlignRight);
  // Room for the widest numbers: totals such as "1.234568E+07" and values of 13 digits.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 14);
  return box;
}

}  // namespace

// The defaults set here are the real press function, a question dialog and the system's printer;
// the setters below can replace each of them. The window is built in a fixed order: the fields and
// the layout first, then the bars that are added to them.
MainForm::MainForm(RandomDice& dice, QWidget* parent)
    : QWidget(parent),
      dice_(dice),
      press_(RollTreasure),
      ask_([this](std::string_view question) { return AskWithDialog(question); }),
      make_printer_([this] {
        // Runs when something is printed, not here in the constructor. By then AddOutputBars has
        // made press_status_, which the note needs, and the printer is looked up anew for each
        // print.
        const SystemPrinter system = FindSystemPrinter();
        if (!system.note.isEmpty()) press_status_->Note(system.note);
        return QtPrinter::ForSystemPrinter(system);
      }) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Form1"));
  BuildWindow();
  AddOutputBars();
  print_options_ = new PrintOptions(this);
}

MainForm::~MainForm() = default;

// This and the next two setters swap a default from the constructor for another function, which
// counts from the next roll, question or print on.
void MainForm::SetPress(PressFunction press) { press_ = std::move(press); }
void MainForm::SetPrompt(AskFunction ask) { ask_ = std::move(ask); }
void MainForm::SetPrinterFactory(PrinterFactory make_printer) {
  make_printer_ = std::move(make_printer);
}

// Compares the names letter by letter in table order and gives null for a name that is not in the
// table. BuildWindow passes the result straight into layouts and Line, so the names it uses must
// match the table exactly.
QWidget* MainForm::Field(const char* name) const {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (std::strcmp(kResultFieldNames[i].name, name) == 0) return fields_[i];
  }
  return nullptr;
}

// Makes every result field first, since Field, and CountLine through it, can only hand out widgets
// that are already in fields_. The rest places them from top to bottom: name and switches,
// buttons, the middle row of columns, then the magic items.
void MainForm::BuildWindow() {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    const ResultFieldName& field = kResultFieldNames[i];
    // This flag decides the widget's class. ReadForm, ShowResults and AddOutputBars cast by the
    // same flag, so a field made as another class here would break their static_casts.
    if (field.multi_line) {
      fields_[i] = new ListBox(QLatin1String(field.name), this);
    } else {
      fields_[i] = MakeNumberBox(field.name, this);
    }
  }

  // "There are " [count] words [value] unit.
  const auto CountLine = [this](const char* count, const char* words, const char* value,
                                const char* unit) {
    return Line({{Text("There are ", this), Field(count)},
                 {Text(words, this)},
                 {Field(value), Text(unit, this)}});
  };

  auto* window = new QVBoxLayout(this);

  // The name and the two switches.
  auto* top = new QHBoxLayout;
  title_ = new QLineEdit(this);
  title_->setObjectName(QStringLiteral("Title"));
  title_->setMinimumWidth(260);
  spell_list_ = new QCheckBox(QStringLiteral("Use expanded spell list"), this);
  spell_list_->setObjectName(QStringLiteral("SpellList"));
  spell_list_->setChecked(true);
  ac4_book_ = new QCheckBox(QStringLiteral("Use AC4 - The Book of Marvelous Magic"), this);
  ac4_book_->setObjectName(QStringLiteral("AC4Book"));
  ac4_book_->setChecked(true);
  top->addWidget(Text("Treasure Name:", this));
  // The name field shares the row's spare width with the stretch at the end, two parts to one.
  top->addWidget(title_, 2);
  top->addSpacing(24);
  top->addWidget(spell_list_);
  top->addSpacing(24);
  top->addWidget(ac4_book_);
  top->addStretch(1);
  window->addLayout(top);

  // The buttons.
  auto* buttons = new QHBoxLayout;
  // The order matters: the connections below pick the buttons by index, 0 for Clear to 3 for
  // PrintOps.
  const std::array<std::pair<const char*, const char*>, 4> kButtons{{
      {"Clear", "Clear Treasure Types"},
      {"go", "Roll Treasure"},
      {"Hardcopy", "Print"},
      {"PrintOps", "Print Options"},
  }};
  std::array<QPushButton*, 4> pressed{};
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    pressed[i] = new QPushButton(QString::fromLatin1(kButtons[i].second), this);
    pressed[i]->setObjectName(QLatin1String(kButtons[i].first));
    buttons->addWidget(pressed[i]);
  }
  buttons->addStretch(1);
  window->addLayout(buttons);
  connect(pressed[0], &QPushButton::clicked, this, &MainForm::ClearCounters);
  connect(pressed[1], &QPushButton::clicked, this, &MainForm::Roll);
  connect(pressed[2], &QPushButton::clicked, this, &MainForm::PrintTreasure);
  // The options window is not modal and may already be open behind this one. Calling show on a
  // visible window does nothing, so raise and activateWindow bring it to the front.
  connect(pressed[3], &QPushButton::clicked, this, [this] {
    print_options_->show();
    print_options_->raise();
    print_options_->activateWindow();
  });

  auto* middle = new QHBoxLayout;
  // Spare height is split three parts to this row and two to the magic items below.
  window->addLayout(middle, 3);

  // The quantity counters, A to K on the left and L to V on the right.
  auto* counters = new QGridLayout;
  counters->setHorizontalSpacing(4);
  counters->setVerticalSpacing(2);
  // Each half of the grid takes three columns: letter, quantity, counter. The left half uses
  // columns 0 to 2, the right one 4 to 6, and the "Quantity" heading spans the last two of its
  // half.
  for (int column = 0; column < 2; ++column) {
    counters->addWidget(Heading("Treasure Type", this), 0, column * 4, 1, 1);
    counters->addWidget(Heading("Quantity", this), 0, column * 4 + 1, 1, 2);
  }
  // Column 3 holds no widget; it is the gap between the two halves.
  counters->setColumnMinimumWidth(3, 16);
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    // Row 0 belongs to the headings, hence the + 1. Type N is number 13, so it lands in row 13 %
    // 11 + 1 = 3 and column 13 / 11 * 4 = 4, the third line of the right half.
    const int row = type % kCountersPerColumn + 1;
    const int column = type / kCountersPerColumn * 4;
    auto* letter = new QLabel(QString(QChar('A' + type)), this);
    letter->setObjectName(ElementName("Label3", type));
    letter->setAlignment(Qt::AlignCenter);
    // The label starts empty instead of showing 0, the same state ClearCounters brings back.
    quantity_labels_[type] = MakeQuantityLabel(ElementName("NText", type), QString(), this);
    counters_[type] = MakeCounter(ElementName("NT", type), 0, this);
    ShowQuantityOf(counters_[type], quantity_labels_[type]);
    counters->addWidget(letter, row, column);
    counters->addWidget(quantity_labels_[type], row, column + 1);
    counters->addWidget(counters_[type], row, column + 2);
  }
  // The empty row below the last counters takes all the spare height, so the counters stay close
  // together at the top.
  counters->setRowStretch(kCountersPerColumn + 1, 1);
  middle->addLayout(counters);
  middle->addSpacing(12);

  // Coins, the grand total and the special treasures.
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
  // An empty third column takes the spare width and keeps each unit right beside its number.
  coins->setColumnStretch(2, 1);
  auto* coin_column = new QVBoxLayout;
  coin_column->addLayout(coins);
  coin_column->addLayout(CountLine("TotalCoins", "coins for a value of ", "TotalCoinValue", " gp"));
  coin_column->addSpacing(8);
  coin_column->addLayout(Line({{Text("This treasure's total monetary value is ", this)},
                               {Field("TotalValue"), Text("gp", this)}}));
  coin_column->addSpacing(8);
  coin_column->addWidget(Heading("Specials:", this));
  coin_column->addWidget(Field("specialPrint"), 1);
  coin_column->addLayout(
      CountLine("specialNo", "special items for a value of ", "specialValue", "gp"));
  middle->addLayout(coin_column, 4);
  middle->addSpacing(12);

  // Gems, then jewelry at the far right.
  auto* gems = new QVBoxLayout;
  gems->addWidget(Heading("Gems:", this));
  gems->addWidget(Field("gemPrint"), 1);
  gems->addLayout(CountLine("gemNo", " gems with a value of ", "gemValue", "gp"));
  middle->addLayout(gems, 4);
  middle->addSpacing(12);
  auto* jewelry = new QVBoxLayout;
  jewelry->addWidget(Heading("Jewelry:", this));
  jewelry->addWidget(Field("jewelryPrint"), 1);
  jewelry->addLayout(
      CountLine("jewelryNo", " pieces of jewelry with a value of ", "jewelryValue", "gp"));
  middle->addLayout(jewelry, 5);

  // The magic items across the whole width.
  window->addWidget(Heading("Magic Items:", this));
  window->addWidget(Field("magicItem"), 2);

  // Tab walks the window as it reads: the name field, which has the focus when the window
  // opens, the switches, the buttons, then the result fields.
  QWidget* previous = title_;
  // Each call links the next widget behind the one before it, so the order of the calls is the tab
  // order. The result fields follow in the order of kResultFieldNames, not by their place on the
  // screen.
  const auto TabTo = [this, &previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  TabTo(spell_list_);
  TabTo(ac4_book_);
  for (QWidget* button : pressed) TabTo(button);
  for (QWidget* field : fields_) TabTo(field);
  title_->setFocus();
}

// The handlers capture only this and read the members when they are called. That is why the menu
// can be made before find_bar_ and press_status_ exist.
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
  // The cast relies on BuildWindow having installed a QVBoxLayout, which is a QBoxLayout; before
  // that, layout() would be null.
  auto* window = static_cast<QBoxLayout*>(layout());
  window->setMenuBar(MakeMenuBar(this, handlers));
  std::vector<ListBox*> lists;
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    // Only the multi-line fields go to the find bar, in table order; number boxes are left out of
    // the search.
    if (kResultFieldNames[i].multi_line) lists.push_back(static_cast<ListBox*>(fields_[i]));
  }
  find_bar_ = new FindBar(std::move(lists), this);
  window->addWidget(find_bar_);
  press_status_ = new PressStatusBar(this);
  window->addWidget(press_status_);
}

// Leaves the results at their defaults, so a roll starts from the inputs alone and nothing still
// on the screen gets into it.
FormState MainForm::ReadInputs() const {
  FormState form;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    form.quantities[type] = Quantity(*counters_[type]);
  }
  form.title = title_->text().toStdString();
  form.spell_list = spell_list_->isChecked();
  form.ac4_book = ac4_book_->isChecked();
  return form;
}

// Adds the result texts as they stand on the screen, including what the user typed over them. They
// need not match the last roll or the inputs beside them.
FormState MainForm::ReadForm() const {
  FormState form = ReadInputs();
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    // The table holds a pointer to a member of ResultFields, and .* applies it to this form's
    // results. The reference then writes straight into that member.
    std::string& text = form.results.*kResultFieldNames[i].text;
    if (kResultFieldNames[i].multi_line) {
      text = static_cast<const ListBox*>(fields_[i])->Text();
    } else {
      text = static_cast<const QLineEdit*>(fields_[i])->text().toStdString();
    }
  }
  return form;
}

// The counterpart of ReadForm: the same table and the same casts, in the other direction.
void MainForm::ShowResults(const ResultFields& results) {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    const std::string& text = results.*kResultFieldNames[i].text;
    if (kResultFieldNames[i].multi_line) {
      static_cast<ListBox*>(fields_[i])->SetText(text);
    } else {
      auto* box = static_cast<QLineEdit*>(fields_[i]);
      box->setText(QString::fromStdString(text));
      // Setting the text leaves the cursor at its end, which would scroll a number wider than the
      // box to its last digits. Position 0 shows the leading ones.
      box->setCursorPosition(0);
    }
  }
}

void MainForm::Roll() {
  // A fresh seed for every press keeps presses unpredictable, and each can be rolled again.
  RollWithSeed(output::FreshSeed());
}

// The common path of a fresh roll, a roll with a typed seed and an opened press file. The inputs
// come from the widgets, so a caller with other inputs has to show them first.
void MainForm::RollWithSeed(std::uint64_t seed) {
  const BusyCursor busy;
  FormState form = ReadInputs();
  // Starting the dice anew makes the roll depend on the seed and the inputs only, not on how many
  // numbers earlier rolls drew.
  dice_ = RandomDice(seed);
  press_(form, dice_);
  ShowResults(form.results);
  press_status_->ShowPress(form, seed);
  // Keeps the inputs as they were rolled. Later changes to the counters or switches do not reach
  // this copy, so seed and inputs stay a matching pair.
  rolled_ = output::Press{seed, form};
}

// Mixes two sources: seed, quantities and switches from the last roll, name and results from the
// screen. If 3 of a type were rolled and its counter then moved to 5, the press still says 3, the
// number that belongs to its seed. Before the first roll it holds seed 0 and the current inputs.
output::Press MainForm::CurrentPress() const {
  output::Press press = rolled_.value_or(output::Press{0, ReadInputs()});
  const FormState shown = ReadForm();
  press.form.title = shown.title;
  press.form.results = shown.results;
  return press;
}

void MainForm::ShowInputs(const FormState& form) {
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    // The sign is turned on the way in: a quantity of 3 is set as -3. ReadInputs reads it back
    // through Quantity, which has to undo this for an opened press to roll with its own
    // quantities.
    counters_[type]->setValue(-form.quantities[type]);
  }
  title_->setText(QString::fromStdString(form.title));
  spell_list_->setChecked(form.spell_list);
  ac4_book_->setChecked(form.ac4_book);
}

// Without a seed from the dialog nothing is rolled and the window stays as it is.
void MainForm::AskSeedAndRoll() {
  if (const std::optional<std::uint64_t> seed = AskForSeed(this)) RollWithSeed(*seed);
}

// Resets the quantities only; the name, the switches and the results stay.
void MainForm::ClearCounters() {
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    counters_[type]->setValue(0);
    // Comes after the reset, because the label follows its counter and could otherwise be left
    // showing 0 instead of nothing.
    quantity_labels_[type]->clear();
  }
}

// A cancelled dialog and an empty answer both come back as an empty string, so the caller cannot
// tell them apart.
std::string MainForm::AskWithDialog(std::string_view question) {
  bool answered = false;
  const QString answer = QInputDialog::getText(this, QStringLiteral("Print"),
                                               QString::fromUtf8(question.data(), question.size()),
                                               QLineEdit::Normal, QString(), &answered);
  return answered ? answer.toStdString() : std::string();
}

// The questions, the page check and the printing happen inside PrintOnRequest, which calls back
// here for each answer. The form is read before the first question, so one state of the window is
// printed throughout.
void MainForm::PrintTreasure() {
  const FormState form = ReadForm();
  const std::unique_ptr<Printer> printer = make_printer_();
  // Optional, so that the busy cursor can be switched on and off between the dialogs instead of
  // lasting for the whole function.
  std::optional<BusyCursor> busy;
  const AskFunction ask = [&](std::string_view question) {
    std::string answer = ask_(question);
    // A long report takes a while to lay out and print; the questions themselves are not busy.
    if (IsPrintAnswer(answer)) busy.emplace();
    return answer;
  };
  // Gives the normal cursor back while the question is open and sets the busy one again only on a
  // yes. Cancel is the default button, so pressing Enter by habit does not start a long print.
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
  // Ends the busy cursor before a warning may open below.
  busy.reset();
  if (outcome.printed) press_status_->Note(PrintedNote(outcome.pages, outcome.destination));
  if (outcome.problem) {
    press_status_->Note(QStringLiteral("Not printed."));
    QMessageBox::warning(this, QStringLiteral("Print"), QString::fromStdString(*outcome.problem));
  }
}

// Built anew on each call from the screen and the current print limits, so the preview and "Print
// To" show edits and changed limits at once.
std::vector<std::string> MainForm::Report() const {
  const FormState form = ReadForm();
  return BuildReport(form.title, form.results, print_options_->Limits());
}

void MainForm::Preview() {
  const int pages = ShowPrintPreview(this, Report());
  press_status_->Note(QStringLiteral("The report has %1 page%2.")
                          .arg(pages)
                          .arg(pages == 1 ? QString() : QStringLiteral("s")));
}

void MainForm::SaveAs() {
  QFileDialog dialog(this, QStringLiteral("Save As"));
  dialog.setObjectName(QStringLiteral("SaveAsDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The filters stand in the order of kSaveTypes, so the index of a filter is also the index of
  // its type. Both lookups below depend on that.
  QStringList filters;
  for (const SaveType& type : kSaveTypes) filters.push_back(FilterOf(type));
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QLatin1String(kSaveTypes.front().extension));
  // Keeps the suffix that is added to a bare file name in step with the chosen filter. Without it,
  // every such name would get the suffix of the first type.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(QLatin1String(kSaveTypes[filters.indexOf(filter)].extension));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // A filter that is not in the list gives -1, which max turns into 0, the first type.
  const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
  const QString path = dialog.selectedFiles().front();
  const SaveType& type = TypeOf(path, kSaveTypes[chosen]);
  // Other formats can be written without a roll, but a press file exists to be rolled again, and
  // before the first roll CurrentPress has only a placeholder seed of 0.
  if (type.format == output::Format::kPressFile && !rolled_) {
    QMessageBox::information(this, QStringLiteral("Save As"),
                             QStringLiteral("A Hoard press file holds the seed of a press: roll "
                                            "one with \"Roll Treasure\" first."));
    return;
  }
  // There are three outcomes: saved, failed with a problem to show, or neither. The last changes
  // nothing in the window and opens no message.
  const SaveResult result = SavePress(this, path, type, CurrentPress(), print_options_->Limits());
  if (result.saved) {
    press_status_->Note(
        QStringLiteral("Saved \"%1\" (%2).").arg(path, QLatin1String(type.filter_name)));
  } else if (!result.problem.isEmpty()) {
    press_status_->Note(QStringLiteral("Not saved."));
    QMessageBox::warning(this, QStringLiteral("Save As"), result.problem);
  }
}

// Does not show the stored results. It restores the inputs, rolls them again with the stored seed
// and compares the outcome with the file, field by field.
void MainForm::Open() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open"), QString(),
      FilterOf(kSaveTypes.front()) + QStringLiteral(";;All files (*)"));
  if (path.isEmpty()) return;
  std::variant<output::Press, QString> opened = OpenPress(path);
  if (const auto* problem = std::get_if<QString>(&opened)) {
    QMessageBox::warning(this, QStringLiteral("Open"), *problem);
    return;
  }
  const output::Press& stored = std::get<output::Press>(opened);
  // Must come before the roll, because RollWithSeed reads its inputs from the widgets.
  ShowInputs(stored.form);
  RollWithSeed(stored.seed);
  // Read back from the fields, as CurrentPress does for a save, so a change that a widget makes to
  // its text does not count as a difference by itself.
  const ResultFields rolled = ReadForm().results;
  QStringList differing;
  for (const ResultFieldName& field : kResultFieldNames) {
    if (rolled.*field.text != stored.form.results.*field.text) {
      differing.push_back(QLatin1String(field.name));
    }
  }
  press_status_->Note(QStringLiteral("Opened \"%1\" and rolled it again from its seed.").arg(path));
  if (!differing.isEmpty()) {
    QMessageBox::warning(
        this, QStringLiteral("Open"),
        QStringLiteral("Rolled again from its seed, the press of \"%1\" is not the one stored "
                       "in the file: the treasure tables have changed since it was saved. The "
                       "window shows the press as this version rolls it. Fields that differ: %2.")
            .arg(path, differing.join(QStringLiteral(", "))));
  }
}

// Writes the press from CurrentPress, so the inputs are those of the last roll while the name and
// results are those on the screen.
void MainForm::CopyReport() {
  std::ostringstream report;
  output::WriteReport(CurrentPress(), print_options_->Limits(), report);
  QGuiApplication::clipboard()->setText(QString::fromStdString(report.str()));
  press_status_->Note(QStringLiteral("The report is on the clipboard."));
}

// If the outcome is neither printed nor a problem, the status bar keeps its text and no message
// opens.
void MainForm::PrintToChosen() {
  const PrintOutcome outcome = PrintToChosenPrinter(this, Report());
  if (outcome.printed) press_status_->Note(PrintedNote(outcome.pages, outcome.destination));
  if (outcome.problem) {
    press_status_->Note(QStringLiteral("Not printed."));
    QMessageBox::warning(this, QStringLiteral("Print To"),
                         QString::fromStdString(*outcome.problem));
  }
}

}  // namespace hoard::gui
