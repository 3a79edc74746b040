#ifndef HOARD_GUI_SEED_DIALOG_H_
#define HOARD_GUI_SEED_DIALOG_H_

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace hoard::gui {

// The seed a text gives: decimal digits only, 0 to 18446744073709551615, blanks around it
// allowed; nothing for any other text ("-1", "+5", "1e3", "0x10", a number too large).
std::optional<std::uint64_t> ParseSeed(const QString& text);

// "Roll with seed…": asks for the seed of the next press and refuses, with a message under
// the field, any text that is not a seed.
class SeedDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SeedDialog(QWidget* parent = nullptr);

  // The seed accepted; set once the dialog has been accepted.
  std::optional<std::uint64_t> Seed() const { return seed_; }

  void accept() override;

 private:
  QLineEdit* field_ = nullptr;
  QLabel* problem_ = nullptr;
  std::optional<std::uint64_t> seed_;
};

// Shows the dialog and returns the seed given, or nothing when cancelled.
std::optional<std::uint64_t> AskForSeed(QWidget* parent);

}  // namespace hoard::gui

#endif  // HOARD_GUI_SEED_DIALOG_H_
