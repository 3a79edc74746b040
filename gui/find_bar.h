#ifndef HOARD_GUI_FIND_BAR_H_
#define HOARD_GUI_FIND_BAR_H_

#include <QWidget>
#include <cstddef>
#include <memory>
#include <vector>

#include "gui/text_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace hoard::gui {

class ListBox;

// Edit ▸ Find…: a bar under the lists that finds a text, ignoring the case of letters, in the
// list that had the focus last, or in all lists (also when no list has had the focus yet), and
// says how many matches there are. The count of a long list goes on in short steps between the
// window's events, so that typing the text never waits for it. Next and Previous select the
// following or the preceding match and go round at the end; in all lists they go on into the
// next or previous list. Escape closes the bar.
class FindBar : public QWidget {
  Q_OBJECT

 public:
  // lists in the window's order; they outlive the bar.
  FindBar(std::vector<ListBox*> lists, QWidget* parent = nullptr);

  // Shows the bar with its text selected, searching the list that has the focus now.
  void Open();

  void FindNext();
  void FindPrevious();
  // Hides the bar and gives the focus back to the list it searched.
  void Close();

  // What the count label says: "3 of 120 matches in Gems", "No match in all lists", and
  // "Counting matches in all lists…" until the count is done.
  QString Status() const;

  // Whether the matches are being counted still.
  bool Counting() const { return search_ != nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The lists searched: the last focused one, or every list.
  std::vector<ListBox*> Searched() const;
  // Starts the count anew, and counts as much as one step does.
  void Recount();
  // Counts on for one step's time, then leaves the rest to the next step.
  void CountOn();
  void Step(bool forward);
  // Says how many matches there are, and which of them the one at at in at_list is, if any.
  void ShowCount(ListBox* at_list, std::size_t at);
  QString ScopeName() const;

  std::vector<ListBox*> lists_;
  ListBox* current_ = nullptr;  // the list focused last; none before the first
  QLineEdit* text_ = nullptr;
  QCheckBox* all_lists_ = nullptr;
  QLabel* count_ = nullptr;
  std::size_t matches_ = 0;
  bool recount_pending_ = false;
  // The count under way: what it looks for, the list it has come to among those searched and
  // where in it the next match may start; nothing once it is done.
  std::unique_ptr<TextSearch> search_;
  std::size_t counted_lists_ = 0;
  std::size_t counted_to_ = 0;
  QTimer* count_step_ = nullptr;
  // The match Next or Previous selected, which the count names once it is done.
  ListBox* found_list_ = nullptr;
  std::size_t found_at_ = 0;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_FIND_BAR_H_
