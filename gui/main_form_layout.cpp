#include "gui/main_form_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/flow_layout.h"
#include "gui/list_box.h"
#include "gui/quantity_control.h"

namespace hoard::gui {
namespace {

// Types A to K fill the left column of counters, L to V the right one.
constexpr int kCountersPerColumn = 11;

// A result field of ResultFields.
using FieldText = std::string ResultFields::*;

// What assistive technology calls each result field that is not a coin; a coin is called by
// the name of its kind ("Copper pieces").
struct FieldAccessibleName {
  FieldText text;
  const char* name;
};
constexpr std::array<FieldAccessibleName, 13> kFieldAccessibleNames{{
    {&ResultFields::total_coins, "Coin count"},
    {&ResultFields::total_coin_value, "Coin value"},
    {&ResultFields::gem_print, "Gems"},
    {&ResultFields::gem_no, "Gem count"},
    {&ResultFields::gem_value, "Gem value"},
    {&ResultFields::jewelry_print, "Jewelry"},
    {&ResultFields::jewelry_no, "Jewelry count"},
    {&ResultFields::jewelry_value, "Jewelry value"},
    {&ResultFields::total_value, "Total value"},
    {&ResultFields::special_print, "Special treasures"},
    {&ResultFields::special_no, "Special treasure count"},
    {&ResultFields::special_value, "Special treasure value"},
    {&ResultFields::magic_item, "Magic items"},
}};
static_assert(kCoinKinds.size() + kFieldAccessibleNames.size() == kResultFieldNames.size(),
              "every result field has an accessible name");

// The result fields as the window reads them, which Tab follows: the coins and the totals
// under them, then each list from left to right with its count line, and the magic items.
constexpr std::array<FieldText, kResultFieldNames.size()> kFieldsAsRead{
    &ResultFields::cp_print,         &ResultFields::sp_print,      &ResultFields::ep_print,
    &ResultFields::gp_print,         &ResultFields::pp_print,      &ResultFields::total_coins,
    &ResultFields::total_coin_value, &ResultFields::total_value,   &ResultFields::special_print,
    &ResultFields::special_no,       &ResultFields::special_value, &ResultFields::gem_print,
    &ResultFields::gem_no,           &ResultFields::gem_value,     &ResultFields::jewelry_print,
    &ResultFields::jewelry_no,       &ResultFields::jewelry_value, &ResultFields::magic_item,
};
static_assert(
    [] {
      for (const ResultFieldName& field : kResultFieldNames) {
        if (std::count(kFieldsAsRead.begin(), kFieldsAsRead.end(), field.text) != 1) return false;
      }
      return true;
    }(),
    "Tab reaches every result field once");

QString AccessibleNameOf(FieldText text) {
  for (const CoinKind& coin : kCoinKinds) {
    if (coin.amount == text) {
      return QString::fromLatin1(coin.name.data(), static_cast<qsizetype>(coin.name.size()));
    }
  }
  for (const FieldAccessibleName& field : kFieldAccessibleNames) {
    if (field.text == text) return QString::fromLatin1(field.name);
  }
  return QString();
}

// A label that, where it wraps, still asks for the room of its text on one line (Qt's own
// would ask for a squarer shape), and wraps only where it gets less.
class Label : public QLabel {
 public:
  using QLabel::QLabel;

  QSize sizeHint() const override {
    if (!wordWrap()) return QLabel::sizeHint();
    const int frame = 2 * (frameWidth() + margin());
    return fontMetrics().size(Qt::TextSingleLine, text()).grownBy(contentsMargins()) +
           QSize(frame, frame);
  }
};

QLabel* Text(std::string_view text, QWidget* parent) {
  auto* label =
      new Label(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), parent);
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
      // A text on its own wraps where the column is narrower than it.
      if (auto* text = qobject_cast<QLabel*>(*parts.begin())) text->setWordWrap(true);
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

// A divider reads as a separator, the role of the bar between two panes that moves.
QAccessibleInterface* MakeDividerAccessible(const QString& class_name, QObject* object) {
  if (object != nullptr && object->isWidgetType() &&
      class_name == QLatin1String(QSplitterHandle::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
  }
  return nullptr;
}

// Names the dividers between the areas of splitter, from the first to the last, for assistive
// technology.
void NameDividers(QSplitter* splitter, std::initializer_list<const char*> names) {
  static const bool accessible_installed = [] {
    QAccessible::installFactory(&MakeDividerAccessible);
    return true;
  }();
  (void)accessible_installed;
  int handle = 1;  // the first area has none before it
  for (const char* name : names) {
    splitter->handle(handle++)->setAccessibleName(QString::fromLatin1(name));
  }
}

QLineEdit* MakeNumberBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(QStringLiteral("0"), parent);
  box->setObjectName(QLatin1String(name));
  box->setAlignment(Qt::AlignRight);
  // Room for the widest numbers: totals such as "1.234568E+07" and values of 13 digits.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 14);
  return box;
}

// Builds the window's areas, one builder per area, and keeps the controls they make.
class MainFormLayout {
 public:
  explicit MainFormLayout(QWidget& window) : window_(&window) {}

  MainFormControls LayOut();

 private:
  void MakeFields();
  QLayout* BuildNameAndSwitches();
  QLayout* BuildButtons();
  QWidget* BuildQuantities();
  // Coins and totals, special treasures, gems, jewelry.
  QWidget* BuildValuables();
  QWidget* BuildMagicItems();
  QWidget* Field(FieldText text) const;

  QWidget* window_;
  MainFormControls controls_;
};

MainFormControls MainFormLayout::LayOut() {
  // Tab walks the controls in the order they are made, which is the order the window reads:
  // the name field, which has the focus when the window opens, the switches, the buttons, the
  // quantities from A to V, then the result fields, and on to whatever the window adds below
  // them. Qt keeps a compound control (a list box with its editor) whole only in that order.
  auto* column = new QVBoxLayout(window_);
  // Narrow margins leave small screens their room for the lists.
  column->setContentsMargins(6, 4, 6, 4);
  column->setSpacing(4);
  column->addLayout(BuildNameAndSwitches());
  column->addLayout(BuildButtons());
  QWidget* const quantities = BuildQuantities();
  MakeFields();

  // The quantities and the valuables side by side above the magic items, which take every
  // pixel of height the others do not need; the user may move both dividers.
  auto* upper = new QWidget(window_);
  auto* upper_row = new QHBoxLayout(upper);
  upper_row->setContentsMargins(0, 0, 0, 0);
  upper_row->addWidget(quantities);
  upper_row->addSpacing(8);
  upper_row->addWidget(BuildValuables(), 1);
  upper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* areas = new QSplitter(Qt::Vertical, window_);
  areas->setObjectName(QStringLiteral("AreaSplitter"));
  areas->setChildrenCollapsible(false);
  areas->addWidget(upper);
  areas->addWidget(BuildMagicItems());
  areas->setStretchFactor(0, 0);
  areas->setStretchFactor(1, 1);
  NameDividers(areas, {"Divider above the magic items"});
  column->addWidget(areas, 1);
  controls_.title->setFocus();
  return controls_;
}

void MainFormLayout::MakeFields() {
  for (const FieldText text : kFieldsAsRead) {
    const auto field =
        std::find_if(kResultFieldNames.begin(), kResultFieldNames.end(),
                     [text](const ResultFieldName& name) { return name.text == text; });
    QWidget*& control = controls_.fields[field - kResultFieldNames.begin()];
    if (field->multi_line) {
      auto* list = new ListBox(QLatin1String(field->name), window_);
      list->SetAccessibleName(AccessibleNameOf(text));
      control = list;
    } else {
      control = MakeNumberBox(field->name, window_);
      control->setAccessibleName(AccessibleNameOf(text));
    }
  }
}

QWidget* MainFormLayout::Field(FieldText text) const {
  for (std::size_t i = 0; i < kResultFieldNames.size(); ++i) {
    if (kResultFieldNames[i].text == text) return controls_.fields[i];
  }
  return nullptr;
}

QLayout* MainFormLayout::BuildNameAndSwitches() {
  auto* top = new QHBoxLayout;
  QLineEdit*& title = controls_.title;
  title = new QLineEdit(window_);
  title->setObjectName(QStringLiteral("Title"));
  title->setAccessibleName(QStringLiteral("Treasure name"));
  title->setMaxLength(kLongestTitle);
  title->setMinimumWidth(260);
  const auto Switch = [this](const char* caption, const char* name) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), window_);
    box->setObjectName(QLatin1String(name));
    box->setChecked(true);
    return box;
  };
  controls_.expanded_spells = Switch("Use expanded spell list", "SpellList");
  controls_.marvelous_magic = Switch("Use AC4 - The Book of Marvelous Magic", "AC4Book");
  QLabel* title_caption = Text("Treasure Name:", window_);
  title_caption->setBuddy(title);
  top->addWidget(title_caption);
  top->addWidget(title, 2);
  top->addSpacing(24);
  top->addWidget(controls_.expanded_spells);
  top->addSpacing(24);
  top->addWidget(controls_.marvelous_magic);
  top->addStretch(1);
  return top;
}

QLayout* MainFormLayout::BuildButtons() {
  auto* buttons = new QHBoxLayout;
  const auto Button = [this, buttons](const char* caption, const char* name) {
    auto* button = new QPushButton(QString::fromLatin1(caption), window_);
    button->setObjectName(QLatin1String(name));
    buttons->addWidget(button);
    return button;
  };
  controls_.clear = Button("Clear Treasure Types", "Clear");
  controls_.go = Button("Roll Treasure", "go");
  controls_.print = Button("Print", "Hardcopy");
  controls_.print_options = Button("Print Options", "PrintOps");
  buttons->addStretch(1);
  return buttons;
}

QWidget* MainFormLayout::BuildQuantities() {
  auto* area = new QWidget(window_);
  auto* counters = new QGridLayout(area);
  counters->setContentsMargins(0, 0, 0, 0);
  counters->setHorizontalSpacing(4);
  counters->setVerticalSpacing(2);
  for (int column = 0; column < 2; ++column) {
    counters->addWidget(Heading("Treasure Type", window_), 0, column * 3);
    counters->addWidget(Heading("Quantity", window_), 0, column * 3 + 1);
  }
  counters->setColumnMinimumWidth(2, 16);
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const int row = type % kCountersPerColumn + 1;
    const int column = type / kCountersPerColumn * 3;
    auto* letter = new QLabel(QString(QChar('A' + type)), window_);
    letter->setObjectName(ElementName("Label3", type));
    letter->setAlignment(Qt::AlignCenter);
    QuantityControl*& quantity = controls_.quantities[type];
    quantity = new QuantityControl(
        ElementName("NText", type), ElementName("NT", type),
        QStringLiteral("Treasure type %1 quantity").arg(QChar('A' + type)), std::nullopt, window_);
    // A screen reader names the box by its quantity and reads the letter as its label.
    letter->setBuddy(quantity->box());
    counters->addWidget(letter, row, column);
    counters->addWidget(quantity, row, column + 1);
  }
  counters->setRowStretch(kCountersPerColumn + 1, 1);
  area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return area;
}

QWidget* MainFormLayout::BuildValuables() {
  QWidget* const window = window_;
  // "There are " [count] words [value] unit.
  const auto CountLine = [this, window](FieldText count, const char* words, FieldText value,
                                        const char* unit) {
    return Line({{Text("There are ", window)},
                 {Field(count)},
                 {Text(words, window)},
                 {Field(value), Text(unit, window)}});
  };
  // A heading, a list box and its count line.
  std::vector<QWidget*> count_lines;
  const auto ListArea = [this, window, &count_lines](const char* heading, FieldText list,
                                                     QLayout* count_line) {
    auto* area = new QWidget(window);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Heading(heading, window));
    column->addWidget(Field(list), 1);
    auto* line = new QWidget(area);
    line->setLayout(count_line);
    count_line->setContentsMargins(0, 0, 0, 0);
    column->addWidget(line);
    count_lines.push_back(line);
    return area;
  };

  // Coins, their count and value, and the grand total below them.
  auto* coin_area = new QWidget(window);
  auto* coin_column = new QVBoxLayout(coin_area);
  coin_column->setContentsMargins(0, 0, 0, 0);
  auto* coins = new QGridLayout;
  coins->setVerticalSpacing(2);
  coins->addWidget(Heading("Coins:", window), 0, 0, 1, 2);
  for (int row = 1; const CoinKind& coin : kCoinKinds) {
    coins->addWidget(Field(coin.amount), row, 0);
    coins->addWidget(Text(coin.unit, window), row++, 1);
  }
  coins->setColumnStretch(2, 1);
  coin_column->addLayout(coins);
  coin_column->addLayout(CountLine(&ResultFields::total_coins, "coins for a value of ",
                                   &ResultFields::total_coin_value, " gp"));
  coin_column->addSpacing(8);
  coin_column->addLayout(Line({{Text("This treasure's total monetary value is ", window)},
                               {Field(&ResultFields::total_value), Text("gp", window)}}));
  coin_column->addStretch(1);

  // Then the special treasures, the gems and the jewelry at the far right, each as tall as the
  // others. The coins keep the width their longest text needs unwrapped (and less only where
  // the window is narrow); the lists take the rest.
  auto* valuables = new QSplitter(Qt::Horizontal, window);
  valuables->setObjectName(QStringLiteral("ValuablesSplitter"));
  valuables->setChildrenCollapsible(false);
  valuables->addWidget(coin_area);
  valuables->addWidget(
      ListArea("Specials:", &ResultFields::special_print,
               CountLine(&ResultFields::special_no, "special items for a value of ",
                         &ResultFields::special_value, "gp")));
  valuables->addWidget(ListArea(
      "Gems:", &ResultFields::gem_print,
      CountLine(&ResultFields::gem_no, " gems with a value of ", &ResultFields::gem_value, "gp")));
  valuables->addWidget(
      ListArea("Jewelry:", &ResultFields::jewelry_print,
               CountLine(&ResultFields::jewelry_no, " pieces of jewelry with a value of ",
                         &ResultFields::jewelry_value, "gp")));
  // The lists share what the coins leave in these parts, the special treasures having the
  // longest lines. A splitter keeps the parts its areas start with, whatever their texts ask.
  valuables->setStretchFactor(0, 0);
  constexpr std::array<int, 3> kListParts{4, 3, 3};
  QList<int> widths{coin_area->sizeHint().width()};
  for (int list = 0; list < 3; ++list) {
    valuables->setStretchFactor(list + 1, kListParts[list]);
    widths.push_back(kListParts[list] * 100);
  }
  valuables->setSizes(widths);
  NameDividers(valuables, {"Divider between the coins and the specials",
                           "Divider between the specials and the gems",
                           "Divider between the gems and the jewelry"});
  new EqualHeights(std::move(count_lines), valuables);
  return valuables;
}

QWidget* MainFormLayout::BuildMagicItems() {
  auto* area = new QWidget(window_);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Heading("Magic Items:", window_));
  column->addWidget(Field(&ResultFields::magic_item), 1);
  return area;
}

}  // namespace

MainFormControls LayOutMainForm(QWidget& window) { return MainFormLayout(window).LayOut(); }

}  // namespace hoard::gui
