#ifndef HOARD_GUI_SAVE_PRESS_H_
#define HOARD_GUI_SAVE_PRESS_H_

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <variant>

#include "core/press.h"
#include "core/report.h"
#include "output/writers.h"

class QWidget;

namespace hoard::gui {

// What a press is saved as: one of the writers' formats, or the printed report as PDF.
struct SaveType {
  std::optional<output::Format> format;  // nothing for PDF
  const char* filter_name;               // "Report as printed, text"
  const char* extension;                 // "txt", without the dot
};

inline constexpr SaveType kPdfType{std::nullopt, "Report as printed, PDF", "pdf"};

// Every type File ▸ Save As… offers, in its order.
inline constexpr std::array<SaveType, 10> kSaveTypes{{
    {output::Format::kPressFile, "Hoard press, to open again", "hoard.json"},
    {output::Format::kReport, "Report as printed, text (current print limits)", "txt"},
    {output::Format::kText, "Full listing, text (every line of every list)", "txt"},
    {output::Format::kJson, "JSON result fields, as hoard-cli --json", "json"},
    kPdfType,
    {output::Format::kMarkdown, "Markdown", "md"},
    {output::Format::kFoundryJournal, "Foundry VTT journal entry", "json"},
    {output::Format::kItems, "Hoard as data, items JSON, as hoard-cli --items", "items.json"},
    {output::Format::kCsv, "Spreadsheet, CSV, as hoard-cli --csv", "csv"},
    {output::Format::kFoundryActor, "Foundry VTT loot actor (Old-School Essentials)", "actor.json"},
}};

// The file dialog's filter of a type: "Markdown (*.md)".
QString FilterOf(const SaveType& type);

// The type a file is saved as: the chosen one when its extension is the name's or ends with it
// (a press file's "hoard.json" ends with the generic "json"), else the first type with the
// name's extension; the chosen one for a name without a known extension.
const SaveType& TypeOf(const QString& path, const SaveType& chosen);

// What saving came to: saved, or not, with the problem (none when the user said no).
struct SaveResult {
  bool saved;
  QString problem;
};

// Writes press as type into path, atomically: on a failure nothing is left under path, and the
// problem names the file and the reason. A PDF of more than 1000 pages asks parent first; a
// "no" saves nothing. A press file keeps party, when given. Shows a busy cursor meanwhile.
SaveResult SavePress(QWidget* parent, const QString& path, const SaveType& type, const Press& press,
                     const PrintLimits& limits, const output::StoredParty* party = nullptr);

// A file chosen to save into, with the index of the filter chosen with it.
struct ChosenFile {
  QString path;
  qsizetype filter;
};

// Asks for a file to save into with a dialog titled title, offering filters ("Markdown (*.md)")
// whose default extensions are extensions, in the same order; the default extension follows
// the filter chosen. Nothing when cancelled.
std::optional<ChosenFile> ChooseFileToSave(QWidget* parent, const QString& title,
                                           const QString& object_name, const QStringList& filters,
                                           const QStringList& extensions);

// Writes what write hands its stream into path, atomically, as SavePress writes a press: on a
// failure nothing is left under path, and the problem names the file and the reason.
SaveResult SaveDocument(const QString& path, const std::function<void(std::ostream&)>& write);

// Reads a press file: the press and the party it keeps, or the problem naming the file and what
// is wrong.
std::variant<output::PressFile, QString> OpenPressAndParty(const QString& path);

// The same, for the press alone.
std::variant<Press, QString> OpenPress(const QString& path);

}  // namespace hoard::gui

#endif  // HOARD_GUI_SAVE_PRESS_H_
