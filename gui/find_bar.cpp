/*
 * Finds typed text in one list or all of them, moves the selection from match to match and counts
 * the matches without holding up typing. A change of text, scope or list content leads to Recount,
 * which drops the old count and starts CountOn; that works in short steps, restarted by a timer,
 * and keeps its place in counted_lists_ and counted_to_. Step searches by itself and need not wait
 * for the count. ShowCount brings both together, keeping the match found so that its number can be
 * shown once the count is done.
 */
#include "gui/find_bar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "gui/captions.h"
#include "gui/list_box.h"
#include "gui/text_search.h"

namespace hoard::gui {
namespace {

// The list's name as the window heads it.
QString ListName(const ListBox* list) {
  // Any object name not listed here reads as Magic Items, so a further list needs a line of its
  // own.
  const QString name = list->objectName();
  if (name == QLatin1String("gemPrint")) return QStringLiteral("Gems");
  if (name == QLatin1String("jewelryPrint")) return QStringLiteral("Jewelry");
  if (name == QLatin1String("specialPrint")) return QStringLiteral("Specials");
  return QStringLiteral("Magic Items");
}

// One step of a count searches this many bytes, then sees whether its time is up.
constexpr std::size_t kCountChunk = std::size_t{1} << 20;
// A step of a count takes about this long, short enough for typing to go on meanwhile.
constexpr qint64 kCountStepMilliseconds = 5;

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAccessibleName(WithoutMnemonic(caption));
  // Keeps a dialog's auto-default rule from pressing the button on Enter, which in the text field
  // already means FindNext.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

FindBar::FindBar(std::vector<ListBox*> lists, QWidget* parent)
    : QWidget(parent), lists_(std::move(lists)) {
  setObjectName(QStringLiteral("FindBar"));
  setAccessibleName(QStringLiteral("Find bar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 2, 0, 2);
  auto* caption = new QLabel(QStringLiteral("F&ind:"), this);
  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("FindText"));
  text_->setAccessibleName(QStringLiteral("Text to find"));
  // A clear button of our own: the line edit's built-in one has no name to announce.
  QAction* clear = text_->addAction(style()->standardIcon(QStyle::SP_LineEditClearButton),
                                    QLineEdit::TrailingPosition);
  clear->setText(QStringLiteral("Clear text to find"));
  clear->setVisible(false);
  connect(clear, &QAction::triggered, text_, &QLineEdit::clear);
  connect(text_, &QLineEdit::textChanged, clear,
          [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
  // The label's mnemonic, Alt+I, moves the focus to its buddy.
  caption->setBuddy(text_);
  QPushButton* previous = Button(QStringLiteral("&Previous"), "FindPreviousButton", this);
  QPushButton* next = Button(QStringLiteral("&Next"), "FindNextButton", this);
  all_lists_ = new QCheckBox(QStringLiteral("In &all lists"), this);
  all_lists_->setObjectName(QStringLiteral("FindInAllLists"));
  all_lists_->setAccessibleName(QStringLiteral("In all lists"));
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("FindCount"));
  count_->setAccessibleName(QStringLiteral("Matches"));
  count_->setTextFormat(Qt::PlainText);
  QPushButton* close = Button(QStringLiteral("Close"), "FindClose", this);
  row->addWidget(caption);
  row->addWidget(text_, 1);
  row->addWidget(previous);
  row->addWidget(next);
  row->addWidget(all_lists_);
  row->addWidget(count_, 1);
  row->addWidget(close);

  count_step_ = new QTimer(this);
  count_step_->setSingleShot(true);
  // With no interval the timer fires once the events already waiting are handled, so keystrokes
  // get their turn between two steps of a count.
  count_step_->setInterval(0);
  connect(count_step_, &QTimer::timeout, this, &FindBar::CountOn);
  connect(text_, &QLineEdit::textChanged, this, &FindBar::Recount);
  connect(text_, &QLineEdit::returnPressed, this, &FindBar::FindNext);
  connect(all_lists_, &QCheckBox::toggled, this, &FindBar::Recount);
  connect(next, &QPushButton::clicked, this, &FindBar::FindNext);
  connect(previous, &QPushButton::clicked, this, &FindBar::FindPrevious);
  connect(close, &QPushButton::clicked, this, &FindBar::Close);
  // current_ stays on the list that last had the focus while the focus is in the bar itself, so
  // typing there still searches that list. With all lists searched, a new current list leaves the
  // count as it is.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (ListBox* list : lists_) {
      if (now != nullptr && list->isAncestorOf(now) && list != current_) {
        current_ = list;
        if (!all_lists_->isChecked()) Recount();
      }
    }
  });
  for (ListBox* list : lists_) {
    // A new press or an edit changes the count; one count for a burst of changes.
    connect(list, &ListBox::TextChanged, this, [this] {
      // Changes behind a hidden bar are passed over, because Open counts afresh.
      if (recount_pending_ || !isVisible()) return;
      recount_pending_ = true;
      QTimer::singleShot(0, this, &FindBar::Recount);
    });
  }
  hide();
}

void FindBar::Open() {
  // Opened before any list had the focus, it searches them all.
  if (current_ == nullptr) all_lists_->setChecked(true);
  show();
  text_->setFocus();
  text_->selectAll();
  Recount();
}

// ScopeName makes the same test, and the two must change together, or the label would name other
// lists than those counted.
std::vector<ListBox*> FindBar::Searched() const {
  if (all_lists_->isChecked() || current_ == nullptr) return lists_;
  return {current_};
}

QString FindBar::ScopeName() const {
  return all_lists_->isChecked() || current_ == nullptr ? QStringLiteral("all lists")
                                                        : ListName(current_);
}

void FindBar::Recount() {
  recount_pending_ = false;
  matches_ = 0;
  found_list_ = nullptr;
  search_.reset();
  // A step still waiting from the old count must not run: CountOn uses search_, which stays null
  // when the text is empty.
  count_step_->stop();
  std::string needle = text_->text().toStdString();
  if (needle.empty()) {
    count_->clear();
    return;
  }
  search_ = std::make_unique<TextSearch>(std::move(needle));
  counted_lists_ = 0;
  counted_to_ = 0;
  // The first step runs at once, so short lists show their count without a notice of counting.
  CountOn();
}

void FindBar::CountOn() {
  QElapsedTimer step;
  step.start();
  const std::vector<ListBox*> searched = Searched();
  while (counted_lists_ < searched.size()) {
    // The text is taken anew each step: an edit between steps may have moved it.
    const std::string_view text = searched[counted_lists_]->View();
    while (counted_to_ < text.size()) {
      // The matches that start in the next chunk; the last may reach past its end.
      const std::size_t end = std::min(text.size(), counted_to_ + kCountChunk);
      // Reaches just far enough for a match starting on the chunk's last byte: with 3 bytes sought
      // and end at 100, the part holds 102 bytes, and a match at 99 fills 99 to 101.
      const std::string_view part = text.substr(0, end + search_->Length() - 1);
      std::optional<std::size_t> at = search_->Next(part, counted_to_);
      for (; at && *at < end; at = search_->Next(part, counted_to_)) {
        ++matches_;
        // Matches do not overlap: "aa" is counted twice in "aaaa", at 0 and 2.
        counted_to_ = *at + search_->Length();
      }
      // A match across the chunk's end has already moved counted_to_ past end; going back would
      // search its tail again.
      counted_to_ = std::max(counted_to_, end);
      // Looked at only after a whole chunk, so every step gets on, however slow it is.
      if (step.elapsed() >= kCountStepMilliseconds) {
        count_->setText(QStringLiteral("Counting matches in %1%2").arg(ScopeName(), QChar(0x2026)));
        count_step_->start();
        return;
      }
    }
    ++counted_lists_;
    counted_to_ = 0;
  }
  search_.reset();
  ShowCount(found_list_, found_at_);
}

void FindBar::ShowCount(ListBox* at_list, std::size_t at) {
  // Kept before the early return, since CountOn passes them back here when the count ends.
  found_list_ = at_list;
  found_at_ = at;
  if (Counting()) return;  // the count, once done, says it
  if (matches_ == 0) {
    count_->setText(QStringLiteral("No match in %1").arg(ScopeName()));
    return;
  }
  const QString matches =
      matches_ == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(matches_);
  if (at_list == nullptr) {
    count_->setText(QStringLiteral("%1 in %2").arg(matches, ScopeName()));
    return;
  }
  // The match's number: the matches before it, in its list and the lists searched before it.
  const TextSearch search(text_->text().toStdString());
  // With two matches before this one in its list and five in the lists ahead, the number is 1 + 2
  // + 5 = 8.
  std::size_t number = 1 + search.Count(at_list->View().substr(0, at));
  for (const ListBox* list : Searched()) {
    if (list == at_list) break;
    number += search.Count(list->View());
  }
  count_->setText(QStringLiteral("%1 of %2 in %3").arg(number).arg(matches, ScopeName()));
}

QString FindBar::Status() const { return count_->text(); }

// The focus returns to the last list used, or to the first if none was, so the bar needs at least
// one list.
void FindBar::Close() {
  hide();
  (current_ != nullptr ? current_ : lists_.front())->setFocus();
}

void FindBar::FindNext() { Step(true); }
void FindBar::FindPrevious() { Step(false); }

void FindBar::Step(bool forward) {
  if (!isVisible()) {
    Open();
    return;
  }
  const std::string needle = text_->text().toStdString();
  if (needle.empty()) return;
  // Until a waiting recount has run, matches_ belongs to the text before the change.
  if (recount_pending_) Recount();
  const TextSearch search(needle);
  const std::vector<ListBox*> searched = Searched();
  const auto here = std::find(searched.begin(), searched.end(), current_);
  const std::size_t first = here == searched.end() ? 0 : here - searched.begin();
  // From the selection in the current list on, through the others, and round to where it began.
  for (std::size_t step = 0; step <= searched.size(); ++step) {
    // With three lists and first at 1, forward visits 1, 2, 0, 1 and backward 1, 0, 2, 1. The
    // extra visit searches the starting list from its far end, for matches on the other side of
    // the selection.
    const std::size_t index =
        forward ? (first + step) % searched.size()
                : (first + searched.size() - step % searched.size()) % searched.size();
    ListBox* list = searched[index];
    const std::string_view text = list->View();
    std::optional<std::size_t> found;
    // Starting at the selection's edge keeps a repeated Next from finding the match it has just
    // selected.
    if (step == 0) {
      found = forward ? search.Next(text, list->SelectionEnd())
                      : search.Previous(text, list->SelectionStart());
    } else {
      found = forward ? search.Next(text, 0) : search.Previous(text, text.size());
    }
    if (found) {
      // The next step then goes on from this list, even if the focus never leaves the bar.
      current_ = list;
      list->Select(*found, *found + search.Length());
      ShowCount(list, *found);
      return;
    }
  }
  ShowCount(nullptr, 0);
}

void FindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Close();
    return;
  }
  // Other keys go to the base class, which leaves them unaccepted for the parent widget to handle.
  QWidget::keyPressEvent(event);
}

}  // namespace hoard::gui
