#include "gui/save_as.h"

#include <QFileDialog>
#include <QStringList>
#include <algorithm>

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
  QFileDialog dialog(parent, QStringLiteral("Save As"));
  dialog.setObjectName(QStringLiteral("SaveAsDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const SaveType& type : kSaveTypes) filters.push_back(FilterOf(type));
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QLatin1String(kSaveTypes.front().extension));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(QLatin1String(kSaveTypes[filters.indexOf(filter)].extension));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
  const QString path = dialog.selectedFiles().front();
  return SaveTarget{path, &TypeOf(path, kSaveTypes[chosen])};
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
      SavePress(&form, target->path, *target->type, *press, form.print_options().Limits());
  if (result.saved) {
    form.press_status().Note(QStringLiteral("Saved \"%1\" (%2).")
                                 .arg(target->path, QLatin1String(target->type->filter_name)));
  } else if (!result.problem.isEmpty()) {
    form.press_status().Note(QStringLiteral("Not saved."));
    ShowMessage(&form, QMessageBox::Warning, QStringLiteral("Save As"), result.problem);
  }
}

}  // namespace hoard::gui
