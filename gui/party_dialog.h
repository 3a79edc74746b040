#ifndef HOARD_GUI_PARTY_DIALOG_H_
#define HOARD_GUI_PARTY_DIALOG_H_

#include <QDialog>
#include <QString>
#include <vector>

#include "core/press.h"
#include "core/shares.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace hoard::gui {

class MainForm;

// The settings that remember the party for the next press and the next start: its shares as
// hoard-cli's --shares spec, and the two switches.
inline constexpr char kPartySpecKey[] = "party/spec";
inline constexpr char kMakeChangeKey[] = "party/makeChange";
inline constexpr char kSellValuablesKey[] = "party/sellValuables";

// Edit ▸ Share Among the Party…: the shares of the party as a table of names and portions,
// the split's switches, and the split of the press among them as text, to copy or save. A
// party that cannot share shows what is wrong at the table, and no split. The party and the
// switches are remembered (QSettings) whenever the party can share.
class PartyDialog : public QDialog {
  Q_OBJECT

 public:
  // press: as rolled, with its records, for the exact coins.
  explicit PartyDialog(Press press, QWidget* parent = nullptr);

  // The shares as the table holds them, names trimmed.
  std::vector<Share> Shares() const;
  // The split's text as shown; empty while the party cannot share.
  QString SplitText() const;

 private:
  // The table with its buttons and the problem under it; the switches, the split and its
  // buttons.
  void AddShareControls(QVBoxLayout& layout);
  void AddSplitControls(QVBoxLayout& layout);
  void AddShare();
  void RemoveShare();
  // Moves the current share by step rows, up (-1) or down (1).
  void MoveShare(int step);
  void InsertShare(int row, const Share& share);
  // Splits the press again after any change and shows the split or the problem.
  void ShowSplit();
  // The split of the press among shares with the switches as they stand.
  // REQUIRES: !SharesProblem(shares)
  HoardSplit SplitAmong(const std::vector<Share>& shares) const;
  void Remember() const;
  void CopySplit();
  void SaveSplit();

  Press press_;
  QTableWidget* table_ = nullptr;
  QLabel* problem_ = nullptr;
  QCheckBox* make_change_ = nullptr;
  QCheckBox* sell_valuables_ = nullptr;
  QPlainTextEdit* split_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* save_ = nullptr;
};

// Opens the dialog on the press as form rolled it; before the first press, a box says to roll
// one first.
void ShareAmongParty(MainForm& form);

}  // namespace hoard::gui

#endif  // HOARD_GUI_PARTY_DIALOG_H_
