#include "gui/save_as.h"

#include <QStringList>

#include "gui/busy_cursor.h"
#include "gui/main_form.h"
#include "gui/message_box.h"
#include "gui/press_status_bar.h"
#include "gui/print_options.h"

namespace hoard::gui {
namespace {

// A file to save into, and the type to save it as.
struct SaveTarget {
  QString path;
  const SaveType* type;
};

// Asks for the file; the default extension follows the filter chosen. Nothing when cancelled.
std::optional<SaveTarget> ChooseSaveTarget(QWidget* parent) {
  QStringList filters;
  QStringList extensions;
  for (const SaveType& type : kSaveTypes) {
    filters.push_back(FilterOf(type));
    extensions.push_back(QLatin1String(type.extension));
  }
  const std::optional<ChosenFile> chosen = ChooseFileToSave(
      parent, QStringLiteral("Save As"), QStringLiteral("SaveAsDialog"), filters, extensions);
  if (!chosen) return std::nullopt;
  return SaveTarget{chosen->path, &TypeOf(chosen->path, kSaveTypes[chosen->filter])};
}

}  // namespace

std::optional<Press> PressToSave(const MainForm& form, const SaveType& type) {
  // Rolling again or reading out the lists of a large press takes a moment.
  const BusyCursor busy;
  // The press file is the press as rolled; so is the hoard as data, whose records (the
  // categories of magic items, coins past the fields' rounding) only the roll knows.
  if (type.format == output::Format::kPressFile) return form.PressAsRolled();
  if (type.format && output::NeedsRecords(*type.format)) return form.PressAsRolled(Records::kKept);
  return form.PressAsShown();
}

void SaveAs(MainForm& form) {
  const std::optional<SaveTarget> target = ChooseSaveTarget(&form);
  if (!target) return;
  const std::optional<Press> press = PressToSave(form, *target->type);
  if (!press) {
    ShowMessage(&form, QMessageBox::Information, QStringLiteral("Save As"),
                QStringLiteral("A Hoard press file holds the seed of a press: roll one with "
                               "\"Roll Treasure\" first."));
    return;
  }
  const SaveResult result =
      SavePress(&form, target->path, *target->type, *press, form.print_options().Limits(),
                form.party() ? &*form.party() : nullptr);
  if (result.saved) {
    form.press_status().Note(QStringLiteral("Saved \"%1\" (%2).")
                                 .arg(target->path, QLatin1String(target->type->filter_name)));
  } else if (!result.problem.isEmpty()) {
    form.press_status().Note(QStringLiteral("Not saved."));
    ShowMessage(&form, QMessageBox::Warning, QStringLiteral("Save As"), result.problem);
  }
}

}  // namespace hoard::gui
