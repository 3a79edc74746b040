#include "gui/party_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "core/listing.h"
#include "gui/busy_cursor.h"
#include "gui/main_form.h"
#include "gui/message_box.h"
#include "gui/save_press.h"
#include "gui/work_thread.h"
#include "output/split_sections.h"
#include "output/writers.h"
#include "text/lines.h"

namespace hoard::gui {
namespace {

constexpr int kNameColumn = 0;
constexpr int kPortionColumn = 1;
// The portion of a row's share, in halves, under its text.
constexpr int kHalvesRole = Qt::UserRole;

// The party of a first start.
constexpr char kFirstParty[] = "4";

// How long a split runs before the dialog says that it is splitting.
constexpr std::chrono::milliseconds kQuietSplit(150);

// The size of the dialog where the screen has room: the columns of the split side by side.
constexpr QSize kDialogSize(960, 700);

// The forms a split is saved in, in the file dialog's order.
struct SplitSaveType {
  output::SplitFormat format;
  const char* filter_name;
};
constexpr std::array<SplitSaveType, 3> kSplitSaveTypes{{
    {output::SplitFormat::kText, "Text"},
    {output::SplitFormat::kMarkdown, "Markdown"},
    {output::SplitFormat::kCsv, "Spreadsheet, CSV"},
}};

QString ExtensionText(output::SplitFormat format) {
  const std::string_view extension = output::ExtensionOf(format);
  return QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size()));
}

QString FilterOf(const SplitSaveType& type) {
  return QStringLiteral("%1 (*.%2)")
      .arg(QLatin1String(type.filter_name), ExtensionText(type.format));
}

// The portion chosen from a list of every portion, 0.5 to 10.
class PortionDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                        const QModelIndex& /*index*/) const override {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("PortionChoice"));
    choice->setAccessibleName(QStringLiteral("Portion"));
    for (int halves = 1; halves <= kMostHalves; ++halves) {
      choice->addItem(QString::fromStdString(PortionText(halves)), halves);
    }
    return choice;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* choice = static_cast<QComboBox*>(editor);
    choice->setCurrentIndex(choice->findData(index.data(kHalvesRole)));
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    const auto* choice = static_cast<QComboBox*>(editor);
    model->setData(index, choice->currentData(), kHalvesRole);
    model->setData(index, choice->currentText(), Qt::DisplayRole);
  }
};

// The remembered party, or the first start's when there is none that can share.
output::StoredParty RememberedParty() {
  QSettings settings;
  const QString spec = settings.value(QLatin1String(kPartySpecKey)).toString();
  auto shares = ParseShares(spec.toStdString());
  if (!std::holds_alternative<std::vector<Share>>(shares)) shares = ParseShares(kFirstParty);
  return {std::get<std::vector<Share>>(std::move(shares)),
          {settings.value(QLatin1String(kMakeChangeKey), false).toBool(),
           settings.value(QLatin1String(kSellValuablesKey), false).toBool()}};
}

// A button that Enter in the table does not press.
QPushButton* MakeButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  button->setAutoDefault(false);
  return button;
}

// A switch of the split.
QCheckBox* MakeSwitch(const QString& caption, const QString& name, QWidget* parent) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  check->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  return check;
}

// A key of the shares table that does what a button beside it does.
void AddTableKey(QTableWidget* table, const QKeySequence& key, QPushButton* button) {
  auto* shortcut = new QShortcut(key, table, nullptr, nullptr, Qt::WidgetShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
  button->setToolTip(key.toString(QKeySequence::NativeText));
}

QString TextOf(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The columns of the split that hold numbers, cp to the weight, are aligned to the right.
constexpr int kFirstNumberColumn = 2;

// A row of the split: a share or the leftover.
QTreeWidgetItem* MakeSplitRow(const output::SplitRow& texts) {
  auto* row = new QTreeWidgetItem;
  for (std::size_t column = 0; column < texts.size(); ++column) {
    const int at = static_cast<int>(column);
    row->setText(at, TextOf(texts[column]));
    if (at >= kFirstNumberColumn) row->setTextAlignment(at, Qt::AlignRight | Qt::AlignVCenter);
  }
  return row;
}

// The lines of the magic items' field that are not empty.
QStringList MagicItemLines(const ResultFields& fields) {
  QStringList lines;
  ForEachLine(fields.magic_item, [&lines](std::string_view line) {
    if (!line.empty()) lines.push_back(TextOf(line));
  });
  return lines;
}

}  // namespace

// A split worked out on the work thread, with what the dialog shows of it.
struct PartyDialog::Shown {
  output::StoredParty party;
  HoardSplit split;
  std::vector<output::SplitRow> rows;  // the shares', then the leftover's
  std::vector<std::string> notes;      // the sentences under the table
  // The records of the fields, for a press without its own: what a share's valuables are
  // named from.
  std::optional<PressRecords> read_back;
  std::optional<QStringList> magic_items;  // only with the first split
};

PartyDialog::PartyDialog(Press press, std::optional<output::StoredParty> party, QWidget* parent,
                         SplitFunction split)
    : QDialog(parent),
      press_(std::make_shared<const Press>(std::move(press))),
      split_function_(std::move(split)) {
  setObjectName(QStringLiteral("ShareAmongPartyDialog"));
  setWindowTitle(QStringLiteral("Share Among the Party"));
  const output::StoredParty start = party ? *std::move(party) : RememberedParty();
  auto* outer = new QVBoxLayout(this);
  auto* content = new QWidget(this);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  AddShareControls(*layout);
  AddSwitches(*layout);
  make_change_->setChecked(start.options.make_change);
  sell_valuables_->setChecked(start.options.sell_valuables);
  AddSplitControls(*layout);
  const QSize available = screen()->availableSize();
  if (available.height() < kDialogSize.height() || available.width() < kDialogSize.width()) {
    // On a small screen (a large scale factor) the party and the split scroll under the
    // buttons, each at the height it asks for.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PartyAndSplit"));
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    // The control the focus moves to by a key (Tab or its letter) scrolls into view.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, content](QWidget*, QWidget* now) {
      if (now != nullptr && content->isAncestorOf(now)) scroll->ensureWidgetVisible(now);
    });
  } else {
    outer->addWidget(content, 1);
  }
  AddButtons(*outer);
  resize(kDialogSize.boundedTo(available));
  for (std::size_t i = 0; i < start.shares.size(); ++i) {
    InsertShare(static_cast<int>(i), start.shares[i]);
  }
  table_->setCurrentCell(0, kNameColumn);
  connect(table_, &QTableWidget::itemChanged, this, &PartyDialog::SplitAgain);
  connect(make_change_, &QCheckBox::toggled, this, &PartyDialog::SplitAgain);
  connect(sell_valuables_, &QCheckBox::toggled, this, &PartyDialog::SplitAgain);
  SplitAgain();
}

PartyDialog::~PartyDialog() {
  // The work thread reads the press and hands its split to this dialog.
  if (worker_) worker_->wait();
}

void PartyDialog::AddShareControls(QVBoxLayout& layout) {
  auto* caption = new QLabel(QStringLiteral("S&hares (name and portion):"), this);
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("Shares"));
  table_->setAccessibleName(QStringLiteral("Shares"));
  table_->setAccessibleDescription(
      QStringLiteral("Insert adds a share, Delete removes it, Ctrl+Up and Ctrl+Down move it"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Portion")});
  table_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  // Rows as high as their text, so that a party of five shows whole.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table; the arrows move between its cells.
  table_->setTabKeyNavigation(false);
  table_->setItemDelegateForColumn(kPortionColumn, new PortionDelegate(table_));
  caption->setBuddy(table_);

  auto* buttons = new QHBoxLayout;
  QPushButton* add = MakeButton(QStringLiteral("&Add"), QStringLiteral("AddShare"), this);
  QPushButton* remove = MakeButton(QStringLiteral("&Remove"), QStringLiteral("RemoveShare"), this);
  QPushButton* up = MakeButton(QStringLiteral("Move &up"), QStringLiteral("MoveShareUp"), this);
  QPushButton* down =
      MakeButton(QStringLiteral("Move &down"), QStringLiteral("MoveShareDown"), this);
  for (QPushButton* button : {add, remove, up, down}) buttons->addWidget(button);
  buttons->addStretch();
  connect(add, &QPushButton::clicked, this, &PartyDialog::AddShare);
  connect(remove, &QPushButton::clicked, this, &PartyDialog::RemoveShare);
  connect(up, &QPushButton::clicked, this, [this] { MoveShare(-1); });
  connect(down, &QPushButton::clicked, this, [this] { MoveShare(1); });
  AddTableKey(table_, QKeySequence(Qt::Key_Insert), add);
  AddTableKey(table_, QKeySequence(Qt::Key_Delete), remove);
  AddTableKey(table_, QKeySequence(Qt::CTRL | Qt::Key_Up), up);
  AddTableKey(table_, QKeySequence(Qt::CTRL | Qt::Key_Down), down);

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("SharesProblem"));
  problem_->setAccessibleName(QStringLiteral("Problem with the shares"));
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  problem_->hide();

  layout.addWidget(caption);
  layout.addWidget(table_, 1);
  layout.addLayout(buttons);
  layout.addWidget(problem_);
}

void PartyDialog::AddSwitches(QVBoxLayout& layout) {
  make_change_ = MakeSwitch(QStringLiteral("Make &change"), QStringLiteral("MakeChange"), this);
  sell_valuables_ =
      MakeSwitch(QStringLiteral("Sell &valuables"), QStringLiteral("SellValuables"), this);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("Splitting"));
  progress_->setAccessibleName(QStringLiteral("Splitting the hoard"));
  // A bar without steps: the split says nothing of how far it has come.
  progress_->setRange(0, 0);
  progress_->setTextVisible(false);
  progress_->setMaximumWidth(160);
  working_ = new QLabel(QStringLiteral("Splitting the hoard") + QChar(0x2026), this);
  auto* switches = new QHBoxLayout;
  switches->addWidget(make_change_);
  switches->addWidget(sell_valuables_);
  switches->addStretch();
  switches->addWidget(working_);
  switches->addWidget(progress_);
  ShowWorking(false);
  // A split that is done at once (all but the largest presses) shows no flash of the bar.
  working_delay_ = new QTimer(this);
  working_delay_->setSingleShot(true);
  working_delay_->setInterval(kQuietSplit);
  connect(working_delay_, &QTimer::timeout, this, [this] { ShowWorking(true); });
  layout.addLayout(switches);
}

void PartyDialog::AddSplitControls(QVBoxLayout& layout) {
  auto* caption = new QLabel(QStringLiteral("Spli&t (open a share to see its valuables):"), this);
  split_ = new QTreeWidget(this);
  split_->setObjectName(QStringLiteral("Split"));
  split_->setAccessibleName(QStringLiteral("Split"));
  QStringList columns;
  for (const std::string_view column : output::kSplitColumns) columns.push_back(TextOf(column));
  split_->setHeaderLabels(columns);
  for (int column = kFirstNumberColumn; column < columns.size(); ++column) {
    split_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  split_->setUniformRowHeights(true);
  split_->setAllColumnsShowFocus(true);
  // Every column as wide as its texts, the tree scrolling where the dialog is narrower.
  split_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  split_->header()->setStretchLastSection(false);
  connect(split_, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* row) { ShowValuablesOf(*row); });
  caption->setBuddy(split_);

  notes_ = new QLabel(this);
  notes_->setObjectName(QStringLiteral("SplitNotes"));
  notes_->setAccessibleName(QStringLiteral("Notes on the split"));
  notes_->setTextFormat(Qt::PlainText);
  notes_->setWordWrap(true);

  auto* magic_caption = new QLabel(QStringLiteral("&Magic items, in no share (Hoard does not weigh "
                                                  "them):"),
                                   this);
  magic_items_ = new QListView(this);
  magic_items_->setObjectName(QStringLiteral("MagicItems"));
  magic_items_->setAccessibleName(QStringLiteral("Magic items, in no share"));
  magic_items_->setModel(new QStringListModel(magic_items_));
  magic_items_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  magic_items_->setUniformItemSizes(true);
  magic_caption->setBuddy(magic_items_);

  layout.addWidget(caption);
  layout.addWidget(split_, 2);
  layout.addWidget(notes_);
  layout.addWidget(magic_caption);
  layout.addWidget(magic_items_, 1);
}

void PartyDialog::AddButtons(QVBoxLayout& layout) {
  copy_ = MakeButton(QStringLiteral("C&opy"), QStringLiteral("CopySplit"), this);
  save_ = MakeButton(QStringLiteral("&Save As") + QChar(0x2026), QStringLiteral("SaveSplit"), this);
  QPushButton* close = MakeButton(QStringLiteral("Close"), QStringLiteral("Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  buttons->addStretch();
  buttons->addWidget(close);
  connect(copy_, &QPushButton::clicked, this, &PartyDialog::CopySplit);
  connect(save_, &QPushButton::clicked, this, &PartyDialog::SaveSplit);
  connect(close, &QPushButton::clicked, this, &PartyDialog::reject);
  layout.addLayout(buttons);
}

std::vector<Share> PartyDialog::Shares() const {
  std::vector<Share> shares;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const std::string name = table_->item(row, kNameColumn)->text().toStdString();
    shares.push_back({std::string(TrimmedName(name)),
                      table_->item(row, kPortionColumn)->data(kHalvesRole).toInt()});
  }
  return shares;
}

bool PartyDialog::Splitting() const { return splitting_; }

QString PartyDialog::SplitText() const {
  if (!shown_ || splitting_) return QString();
  std::ostringstream text;
  output::WriteSplit(output::SplitFormat::kText, *press_, shown_->split, text);
  return QString::fromStdString(text.str());
}

std::optional<output::StoredParty> PartyDialog::SharedParty() const { return shared_party_; }

void PartyDialog::InsertShare(int row, const Share& share) {
  const QSignalBlocker quiet(table_);
  table_->insertRow(row);
  table_->setItem(row, kNameColumn, new QTableWidgetItem(QString::fromStdString(share.name)));
  auto* portion = new QTableWidgetItem(QString::fromStdString(PortionText(share.halves)));
  portion->setData(kHalvesRole, share.halves);
  table_->setItem(row, kPortionColumn, portion);
}

void PartyDialog::AddShare() {
  // A name no share has yet, for the user to type over.
  const std::vector<Share> shares = Shares();
  QString name;
  for (std::size_t number = shares.size() + 1;; ++number) {
    name = QStringLiteral("Share %1").arg(number);
    const std::string text = name.toStdString();
    if (std::none_of(shares.begin(), shares.end(),
                     [&text](const Share& share) { return share.name == text; })) {
      break;
    }
  }
  const int row = table_->rowCount();
  InsertShare(row, {name.toStdString(), 2});
  table_->setCurrentCell(row, kNameColumn);
  table_->setFocus();
  SplitAgain();
}

void PartyDialog::RemoveShare() {
  const int row = table_->currentRow();
  if (row < 0) return;
  table_->removeRow(row);
  table_->setFocus();
  SplitAgain();
}

void PartyDialog::MoveShare(int step) {
  const int row = table_->currentRow();
  const int to = row + step;
  if (row < 0 || to < 0 || to >= table_->rowCount()) return;
  const int column = table_->currentColumn();
  const Share share = Shares()[static_cast<std::size_t>(row)];
  // The name as typed, blanks and all, moves with its row.
  const QString name = table_->item(row, kNameColumn)->text();
  {
    const QSignalBlocker quiet(table_);
    table_->removeRow(row);
  }
  InsertShare(to, share);
  {
    const QSignalBlocker quiet(table_);
    table_->item(to, kNameColumn)->setText(name);
  }
  table_->setCurrentCell(to, column);
  SplitAgain();
}

void PartyDialog::SplitAgain() {
  const std::vector<Share> shares = Shares();
  const std::optional<std::string> problem = SharesProblem(shares);
  if (problem) {
    problem_->setText(QString::fromStdString(*problem));
    problem_->show();
    shown_.reset();
    split_->clear();
    notes_->clear();
    copy_->setEnabled(false);
    save_->setEnabled(false);
    return;
  }
  problem_->hide();
  problem_->clear();
  shared_party_ =
      output::StoredParty{shares, {make_change_->isChecked(), sell_valuables_->isChecked()}};
  Remember();
  StartSplit();
}

void PartyDialog::StartSplit() {
  copy_->setEnabled(false);
  save_->setEnabled(false);
  if (splitting_) {
    split_again_ = true;
    return;
  }
  splitting_ = true;
  if (!progress_->isVisibleTo(this)) working_delay_->start();
  auto shown = std::make_shared<Shown>();
  shown->party = *shared_party_;
  // The magic items are the same for every party.
  const bool with_magic_items = !magic_items_asked_;
  magic_items_asked_ = true;
  worker_ =
      RunOnWorkThread([this, shown, with_magic_items, press = press_, split = split_function_] {
        shown->split = split(*press, shown->party.shares, shown->party.options);
        shown->rows = output::SplitRows(shown->split);
        shown->notes = output::SplitNotes(shown->split);
        // A press without its records is split as its fields show it, as SplitPress does.
        if (!press->records) shown->read_back = RecordsOfFields(press->state.results);
        if (with_magic_items) shown->magic_items = MagicItemLines(press->state.results);
        // The dialog waits for this thread before it goes, and what is posted to it goes with it.
        QMetaObject::invokeMethod(
            this, [this, shown] { FinishSplit(shown); }, Qt::QueuedConnection);
      });
}

void PartyDialog::FinishSplit(std::shared_ptr<Shown> shown) {
  if (worker_) worker_->wait();
  worker_.reset();
  splitting_ = false;
  if (shown->magic_items) {
    static_cast<QStringListModel*>(magic_items_->model())->setStringList(*shown->magic_items);
  }
  if (split_again_) {
    split_again_ = false;
    // The party or a switch changed while this split was worked out: the party as it stands
    // now is split, unless it can no longer share.
    if (!problem_->isVisibleTo(this)) StartSplit();
    if (splitting_) return;
  }
  working_delay_->stop();
  ShowWorking(false);
  if (problem_->isVisibleTo(this)) return;
  ShowSplit(*shown);
  shown_ = std::move(shown);
  copy_->setEnabled(true);
  save_->setEnabled(true);
}

void PartyDialog::ShowWorking(bool working) {
  progress_->setVisible(working);
  working_->setVisible(working);
}

void PartyDialog::ShowSplit(const Shown& shown) {
  const int current = split_->indexOfTopLevelItem(split_->currentItem());
  split_->clear();
  QList<QTreeWidgetItem*> rows;
  for (std::size_t i = 0; i < shown.rows.size(); ++i) {
    QTreeWidgetItem* row = MakeSplitRow(shown.rows[i]);
    const bool share = i < shown.split.parts.size();
    if (share && !shown.split.parts[i].valuables.empty()) {
      row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    if (!share) {
      // The leftover's row stands apart from the shares'.
      QFont bold = row->font(0);
      bold.setBold(true);
      row->setFont(0, bold);
    }
    rows.push_back(row);
  }
  split_->addTopLevelItems(rows);
  // The row the user stood on stays current, else the first: the keys start from a row.
  split_->setCurrentItem(
      split_->topLevelItem(std::clamp(current, 0, split_->topLevelItemCount() - 1)));
  QStringList notes;
  for (const std::string& note : shown.notes) notes.push_back(QString::fromStdString(note));
  notes_->setText(notes.join(QLatin1Char('\n')));
}

void PartyDialog::ShowValuablesOf(QTreeWidgetItem& row) {
  const int share = split_->indexOfTopLevelItem(&row);
  if (!shown_ || share < 0 || row.childCount() > 0 ||
      static_cast<std::size_t>(share) >= shown_->split.parts.size()) {
    return;
  }
  // Grouped as the row opens: a share of the largest press holds some 18,000 valuables.
  const PressRecords& records = press_->records ? *press_->records : *shown_->read_back;
  HoardSplit of_share;
  of_share.parts.push_back(shown_->split.parts[static_cast<std::size_t>(share)]);
  const std::vector<std::vector<output::ValuableGroup>> groups =
      output::GroupedValuables(press_->state.results, records, of_share);
  QList<QTreeWidgetItem*> lines;
  for (const output::ValuableGroup& group : groups.front()) {
    lines.push_back(new QTreeWidgetItem({QString::fromStdString(output::GroupLine(group))}));
  }
  row.addChildren(lines);
  // A line of valuables reads whole across the columns of numbers.
  for (int i = 0; i < row.childCount(); ++i) row.child(i)->setFirstColumnSpanned(true);
}

void PartyDialog::Remember() const {
  QSettings settings;
  settings.setValue(QLatin1String(kPartySpecKey), QString::fromStdString(SharesSpec(Shares())));
  settings.setValue(QLatin1String(kMakeChangeKey), make_change_->isChecked());
  settings.setValue(QLatin1String(kSellValuablesKey), sell_valuables_->isChecked());
}

void PartyDialog::CopySplit() { QApplication::clipboard()->setText(SplitText()); }

void PartyDialog::SaveSplit() {
  if (!shown_) return;
  QStringList filters;
  QStringList extensions;
  for (const SplitSaveType& type : kSplitSaveTypes) {
    filters.push_back(FilterOf(type));
    extensions.push_back(ExtensionText(type.format));
  }
  const std::optional<ChosenFile> chosen =
      ChooseFileToSave(this, QStringLiteral("Save Split As"), QStringLiteral("SaveSplitDialog"),
                       filters, extensions);
  if (!chosen) return;
  const QString& path = chosen->path;
  // The name's extension decides, where it is one of the forms; else the filter chosen.
  output::SplitFormat format = kSplitSaveTypes[chosen->filter].format;
  for (const SplitSaveType& type : kSplitSaveTypes) {
    if (path.endsWith(QLatin1Char('.') + ExtensionText(type.format), Qt::CaseInsensitive)) {
      format = type.format;
    }
  }
  // What was split is the party shown: no change can have come while the file was chosen.
  const std::shared_ptr<const Shown> shown = shown_;
  const BusyCursor busy;
  const SaveResult result = SaveDocument(
      path, [&](std::ostream& out) { output::WriteSplit(format, *press_, shown->split, out); });
  if (!result.saved) {
    ShowMessage(this, QMessageBox::Warning, QStringLiteral("Save Split As"), result.problem);
  }
}

void ShareAmongParty(MainForm& form) {
  std::optional<Press> press;
  {
    const BusyCursor busy;
    press = form.PressAsRolled(Records::kKept);
  }
  if (!press) {
    ShowMessage(&form, QMessageBox::Information, QStringLiteral("Share Among the Party"),
                QStringLiteral("There is no hoard to share yet: roll one with \"Roll Treasure\" "
                               "first."));
    return;
  }
  PartyDialog dialog(*std::move(press), form.party(), &form);
  dialog.exec();
  if (std::optional<output::StoredParty> party = dialog.SharedParty()) {
    form.SetParty(std::move(party));
  }
}

}  // namespace hoard::gui
