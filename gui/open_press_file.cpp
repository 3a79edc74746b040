/*
 * Opens a saved press in the window by rolling it again and comparing the outcome with what was
 * stored. OpenPressFile asks for a path and hands it to OpenPressFileAt, which reads the file,
 * fills in the inputs and starts the roll. The rest happens in the callback given to RollWithSeed:
 * the status note, the warnings and the party's split, in that order.
 */
#include "gui/open_press_file.h"

#include <QFileDialog>
#include <QStringList>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "core/field_comparison.h"
#include "gui/main_form.h"
#include "gui/main_form_layout.h"
#include "gui/message_box.h"
#include "gui/party_dialog.h"
#include "gui/press_status_bar.h"
#include "gui/save_press.h"

namespace hoard::gui {
namespace {

// Says that the press of path rolled again is not the one stored in it.
void WarnOfChangedTables(MainForm& form, const QString& path,
                         const std::vector<std::string_view>& differing) {
  QStringList names;
  for (const std::string_view name : differing) {
    // A string_view need not end in a null character, so the length is passed along.
    names.push_back(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
  }
  ShowMessage(&form, QMessageBox::Warning, QStringLiteral("Open"),
              QStringLiteral("Rolled again from its seed, the press of \"%1\" is not the one "
                             "stored in the file: the treasure tables have changed since it was "
                             "saved. The window shows the press as this version rolls it. Fields "
                             "that differ: %2.")
                  .arg(path, names.join(QStringLiteral(", "))));
}

// Says that the name of the press of path, of length characters, was cut to what the name
// field holds.
void WarnOfCutTitle(MainForm& form, const QString& path, qsizetype length) {
  ShowMessage(&form, QMessageBox::Warning, QStringLiteral("Open"),
              QStringLiteral("The name of the hoard in \"%1\" has %2 characters, more than the "
                             "name field holds: the window keeps the first %3 of them.")
                  .arg(path)
                  .arg(length)
                  .arg(kLongestTitle));
}

}  // namespace

void OpenPressFile(MainForm& form) {
  const QString path = QFileDialog::getOpenFileName(
      &form, QStringLiteral("Open"), QString(),
      FilterOf(kSaveTypes.front()) + QStringLiteral(";;All files (*)"));
  // The path is empty when the user cancels the dialog, and the window then stays as it was.
  if (!path.isEmpty()) OpenPressFileAt(form, path);
}

void OpenPressFileAt(MainForm& form, const QString& path) {
  // Holds either the file's contents or the text that tells the user why it could not be opened.
  std::variant<output::PressFile, QString> opened = OpenPressAndParty(path);
  if (const auto* problem = std::get_if<QString>(&opened)) {
    ShowMessage(&form, QMessageBox::Warning, QStringLiteral("Open"), *problem);
    return;
  }
  // The callback below holds a share of this, so the stored press lives until the callback is
  // done, however late it runs. The form is captured by reference and has to outlive it.
  auto stored = std::make_shared<output::PressFile>(std::get<output::PressFile>(std::move(opened)));
  // Measured on the stored title, because the name field may hold only part of it. The size is in
  // UTF-16 units, so a character outside the basic plane counts as two.
  const qsizetype title_length = QString::fromStdString(stored->press.state.title).size();
  form.ShowInputs(stored->press.state);
  form.RollWithSeed(stored->press.seed, [&form, path, stored, title_length] {
    // Compares what the form shows after the roll with the stored results; an empty list means the
    // press came out the same.
    const std::vector<std::string_view> differing =
        DifferingFields(form.ReadForm().results, stored->press.state.results);
    form.press_status().Note(
        QStringLiteral("Opened \"%1\" and rolled it again from its seed.").arg(path));
    // A name of exactly kLongestTitle units fits and brings no warning.
    if (title_length > kLongestTitle) WarnOfCutTitle(form, path, title_length);
    if (!differing.empty()) WarnOfChangedTables(form, path, differing);
    if (stored->party) {
      // The file was saved with the press shared among its party: the split is shown again.
      form.SetParty(std::move(stored->party));
      ShareAmongParty(form);
    }
  });
}

}  // namespace hoard::gui
