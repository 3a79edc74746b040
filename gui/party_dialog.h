#ifndef HOARD_GUI_PARTY_DIALOG_H_
#define HOARD_GUI_PARTY_DIALOG_H_

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/press.h"
#include "core/shares.h"
#include "output/writers.h"

class QCheckBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace hoard::gui {

class MainForm;

// The settings that remember the party for the next press and the next start: its shares as
// hoard-cli's --shares spec, and the two switches.
inline constexpr char kPartySpecKey[] = "party/spec";
inline constexpr char kMakeChangeKey[] = "party/makeChange";
inline constexpr char kSellValuablesKey[] = "party/sellValuables";

// Edit ▸ Share Among the Party…: the shares of the party as a table of names and portions,
// the split's switches, and the split of the press among them as a tree of the shares (each
// opening to its valuables) and the leftover, with notes and the magic items, which are in no
// share, below; to copy or save. A party that cannot share shows what is wrong at the table,
// and no split. The party and the switches are remembered (QSettings) whenever the party can
// share. The press is split on a thread of its own, the largest in a noticeable moment, while
// the dialog stays responsive and says that it is splitting.
class PartyDialog : public QDialog {
  Q_OBJECT

 public:
  // What splits the press among the shares; output::SplitPress unless a test says otherwise.
  using SplitFunction =
      std::function<HoardSplit(const Press&, const std::vector<Share>&, SplitOptions)>;

  // press: as rolled, with its records, for the exact coins; party: the shares and switches to
  // start with, else the remembered ones.
  explicit PartyDialog(Press press, std::optional<output::StoredParty> party = std::nullopt,
                       QWidget* parent = nullptr, SplitFunction split = output::SplitPress);
  ~PartyDialog() override;

  // The shares as the table holds them, names trimmed.
  std::vector<Share> Shares() const;
  // Whether a split is being worked out.
  bool Splitting() const;
  // The split shown, as the text of Copy; empty while the party cannot share or a split is
  // being worked out.
  QString SplitText() const;
  // The party of the split shown: the last party that could share, with its switches.
  std::optional<output::StoredParty> SharedParty() const;

 private:
  struct Shown;  // the split shown, with what the tree opens to

  // The table with its buttons and the problem under it; the switches and the progress; the
  // split, its notes and the magic items; the buttons of the split and Close.
  void AddShareControls(QVBoxLayout& layout);
  void AddSwitches(QVBoxLayout& layout);
  void AddSplitControls(QVBoxLayout& layout);
  void AddButtons(QVBoxLayout& layout);
  void AddShare();
  void RemoveShare();
  // Moves the current share by step rows, up (-1) or down (1).
  void MoveShare(int step);
  void InsertShare(int row, const Share& share);
  // After any change: shows the problem, or starts splitting the press again.
  void SplitAgain();
  // Starts the split of the party as it stands on the work thread; one split runs at a time.
  void StartSplit();
  // Takes the split the work thread finished; a party changed meanwhile is split again.
  void FinishSplit(std::shared_ptr<Shown> shown);
  void ShowWorking(bool working);
  void ShowSplit(const Shown& shown);
  void ShowValuablesOf(QTreeWidgetItem& row);
  void Remember() const;
  void CopySplit();
  void SaveSplit();

  std::shared_ptr<const Press> press_;
  SplitFunction split_function_;
  std::unique_ptr<QThread> worker_;
  bool splitting_ = false;
  bool split_again_ = false;
  bool magic_items_asked_ = false;
  std::optional<output::StoredParty> shared_party_;
  std::shared_ptr<const Shown> shown_;
  QTableWidget* table_ = nullptr;
  QLabel* problem_ = nullptr;
  QCheckBox* make_change_ = nullptr;
  QCheckBox* sell_valuables_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* working_ = nullptr;
  QTimer* working_delay_ = nullptr;
  QTreeWidget* split_ = nullptr;
  QLabel* notes_ = nullptr;
  QListView* magic_items_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* save_ = nullptr;
};

// Opens the dialog on the press as form rolled it, with the party it was shared among when it
// has one, else the remembered party; the party shown when the dialog closes becomes the
// press's (MainForm::SetParty). Before the first press, a box says to roll one first.
void ShareAmongParty(MainForm& form);

}  // namespace hoard::gui

#endif  // HOARD_GUI_PARTY_DIALOG_H_
