#include "gui/party_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "gui/busy_cursor.h"
#include "gui/main_form.h"
#include "gui/message_box.h"
#include "gui/save_press.h"
#include "output/writers.h"

namespace hoard::gui {
namespace {

constexpr int kNameColumn = 0;
constexpr int kPortionColumn = 1;
// The portion of a row's share, in halves, under its text.
constexpr int kHalvesRole = Qt::UserRole;

// The party of a first start.
constexpr char kFirstParty[] = "4";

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
std::vector<Share> RememberedShares() {
  const QString spec = QSettings().value(QLatin1String(kPartySpecKey)).toString();
  auto shares = ParseShares(spec.toStdString());
  if (auto* remembered = std::get_if<std::vector<Share>>(&shares)) return std::move(*remembered);
  return std::get<std::vector<Share>>(ParseShares(kFirstParty));
}

// A button that Enter in the table does not press.
QPushButton* MakeButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  button->setAutoDefault(false);
  return button;
}

// A switch of the split, as remembered under key.
QCheckBox* MakeSwitch(const QString& caption, const QString& name, const char* key,
                      QWidget* parent) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  check->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  check->setChecked(QSettings().value(QLatin1String(key), false).toBool());
  return check;
}

}  // namespace

PartyDialog::PartyDialog(Press press, QWidget* parent) : QDialog(parent), press_(std::move(press)) {
  setObjectName(QStringLiteral("ShareAmongPartyDialog"));
  setWindowTitle(QStringLiteral("Share Among the Party"));
  auto* layout = new QVBoxLayout(this);
  AddShareControls(*layout);
  AddSplitControls(*layout);
  resize(640, 640);
  const std::vector<Share> shares = RememberedShares();
  for (std::size_t i = 0; i < shares.size(); ++i) InsertShare(static_cast<int>(i), shares[i]);
  table_->setCurrentCell(0, kNameColumn);
  connect(table_, &QTableWidget::itemChanged, this, &PartyDialog::ShowSplit);
  ShowSplit();
}

void PartyDialog::AddShareControls(QVBoxLayout& layout) {
  auto* caption = new QLabel(QStringLiteral("S&hares (name and portion):"), this);
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("Shares"));
  table_->setAccessibleName(QStringLiteral("Shares"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Portion")});
  table_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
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

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("SharesProblem"));
  problem_->setAccessibleName(QStringLiteral("Problem with the shares"));
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  problem_->hide();

  layout.addWidget(caption);
  layout.addWidget(table_);
  layout.addLayout(buttons);
  layout.addWidget(problem_);
}

void PartyDialog::AddSplitControls(QVBoxLayout& layout) {
  make_change_ = MakeSwitch(QStringLiteral("Make &change"), QStringLiteral("MakeChange"),
                            kMakeChangeKey, this);
  sell_valuables_ = MakeSwitch(QStringLiteral("Sell &valuables"), QStringLiteral("SellValuables"),
                               kSellValuablesKey, this);
  auto* switches = new QHBoxLayout;
  switches->addWidget(make_change_);
  switches->addWidget(sell_valuables_);
  switches->addStretch();
  connect(make_change_, &QCheckBox::toggled, this, &PartyDialog::ShowSplit);
  connect(sell_valuables_, &QCheckBox::toggled, this, &PartyDialog::ShowSplit);

  auto* caption = new QLabel(QStringLiteral("Spli&t:"), this);
  split_ = new QPlainTextEdit(this);
  split_->setObjectName(QStringLiteral("Split"));
  split_->setAccessibleName(QStringLiteral("Split"));
  split_->setReadOnly(true);
  // Tab leaves the text, which is not typed in.
  split_->setTabChangesFocus(true);
  split_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  split_->setLineWrapMode(QPlainTextEdit::NoWrap);
  split_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  caption->setBuddy(split_);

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

  layout.addLayout(switches);
  layout.addWidget(caption);
  layout.addWidget(split_, 1);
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

QString PartyDialog::SplitText() const { return split_->toPlainText(); }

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
  ShowSplit();
}

void PartyDialog::RemoveShare() {
  const int row = table_->currentRow();
  if (row < 0) return;
  table_->removeRow(row);
  table_->setFocus();
  ShowSplit();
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
  ShowSplit();
}

void PartyDialog::ShowSplit() {
  const std::vector<Share> shares = Shares();
  const std::optional<std::string> problem = SharesProblem(shares);
  copy_->setEnabled(!problem);
  save_->setEnabled(!problem);
  if (problem) {
    problem_->setText(QString::fromStdString(*problem));
    problem_->show();
    split_->clear();
    return;
  }
  problem_->hide();
  problem_->clear();
  Remember();
  const HoardSplit split = SplitAmong(shares);
  std::ostringstream text;
  output::WriteSplit(output::SplitFormat::kText, press_, split, text);
  split_->setPlainText(QString::fromStdString(text.str()));
}

HoardSplit PartyDialog::SplitAmong(const std::vector<Share>& shares) const {
  // The largest press takes a moment to split.
  const BusyCursor busy;
  return output::SplitPress(press_, shares,
                            {make_change_->isChecked(), sell_valuables_->isChecked()});
}

void PartyDialog::Remember() const {
  QSettings settings;
  settings.setValue(QLatin1String(kPartySpecKey), QString::fromStdString(SharesSpec(Shares())));
  settings.setValue(QLatin1String(kMakeChangeKey), make_change_->isChecked());
  settings.setValue(QLatin1String(kSellValuablesKey), sell_valuables_->isChecked());
}

void PartyDialog::CopySplit() { QApplication::clipboard()->setText(SplitText()); }

void PartyDialog::SaveSplit() {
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
  const HoardSplit split = SplitAmong(Shares());
  const BusyCursor busy;
  const SaveResult result = SaveDocument(
      path, [&](std::ostream& out) { output::WriteSplit(format, press_, split, out); });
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
  PartyDialog dialog(*std::move(press), &form);
  dialog.exec();
}

}  // namespace hoard::gui
