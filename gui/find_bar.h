#ifndef HOARD_GUI_FIND_BAR_H_
#define HOARD_GUI_FIND_BAR_H_

#include <QWidget>
#include <cstddef>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace hoard::gui {

class ListBox;

// Edit ▸ Find…: a bar under the lists that finds a text, ignoring the case of letters, in the
// list that had the focus last, or in all lists (also when no list has had the focus yet), and
// says how many matches there are. Next
// and Previous select the following or the preceding match and go round at the end; in all
// lists they go on into the next or previous list. Escape closes the bar.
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

  // What the count label says: "3 of 120 matches in Gems", "No match in all lists".
  QString Status() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The lists searched: the last focused one, or every list.
  std::vector<ListBox*> Searched() const;
  void Recount();
  void Step(bool forward);
  void ShowCount(ListBox* at_list, std::size_t at);
  QString ScopeName() const;

  std::vector<ListBox*> lists_;
  ListBox* current_ = nullptr;  // the list focused last; none before the first
  QLineEdit* text_ = nullptr;
  QCheckBox* all_lists_ = nullptr;
  QLabel* count_ = nullptr;
  std::size_t matches_ = 0;
  bool recount_pending_ = false;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_FIND_BAR_H_
