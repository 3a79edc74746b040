/*
 * Writes a press to disk in the format its type names, and reads press files back. SavePress sends
 * a type without a format to SavePdf, which prints the report into a PDF; any other type goes
 * through SaveDocument, where the writer's stream passes its bytes through FileBuffer to a
 * QSaveFile. Failures come back as text for the caller to show, and an unsaved result with an
 * empty problem means the user declined.
 */
#include "gui/save_press.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <ostream>
#include <streambuf>

#include "gui/busy_cursor.h"
#include "gui/message_box.h"
#include "gui/qt_printer.h"

namespace hoard::gui {
namespace {

// A PDF of more pages than this asks before it is written.
constexpr int kPdfPagesWithoutAsking = 1000;

// Hands a stream's bytes to a file as they come; a failed write fails the stream.
class FileBuffer final : public std::streambuf {
 public:
  explicit FileBuffer(QSaveFile& file) : file_(file) {}

 protected:
  // No put area is set, so blocks arrive here and single characters in overflow. A short write
  // counts as none, which makes the stream set badbit.
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    return file_.write(data, count) == count ? count : 0;
  }
  int_type overflow(int_type c) override {
    // An eof argument carries no byte to write; not_eof reports success, since returning eof would
    // fail the stream.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return file_.write(&byte, 1) == 1 ? c : traits_type::eof();
  }

 private:
  QSaveFile& file_;
};

QString CannotBeWritten(const QString& path, const QString& reason) {
  return QStringLiteral("The file \"%1\" could not be written: %2").arg(path, reason);
}

}  // namespace

std::optional<ChosenFile> ChooseFileToSave(QWidget* parent, const QString& title,
                                           const QString& object_name, const QStringList& filters,
                                           const QStringList& extensions) {
  QFileDialog dialog(parent, title);
  dialog.setObjectName(object_name);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  // filterSelected tells only of later choices, so the first filter's extension is set here;
  // extensions must not be empty.
  dialog.setDefaultSuffix(extensions.front());
  // Position links the two lists, so each filter needs its extension at the same index and a text
  // of its own: indexOf finds the first equal one.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    dialog.setDefaultSuffix(extensions[filters.indexOf(filter)]);
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ChosenFile{dialog.selectedFiles().front(),
                    std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()))};
}

SaveResult SaveDocument(const QString& path, const std::function<void(std::ostream&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, CannotBeWritten(path, file.errorString())};
  FileBuffer buffer(file);
  std::ostream out(&buffer);
  write(out);
  // This flushes only the stream; file.flush() below pushes out what QSaveFile itself still
  // buffers, where a full disk may first show.
  out.flush();
  // A failed write may have left the file's error behind it; the stream keeps that it failed.
  if (!out || file.error() != QFileDevice::NoError || !file.flush()) {
    // Read before cancelWriting, which puts an error of its own in place of the cause.
    const QString reason = file.errorString();
    file.cancelWriting();
    return {false, CannotBeWritten(path, reason)};
  }
  // Only commit moves the temporary file onto path; an older file there is untouched until then.
  if (!file.commit()) return {false, CannotBeWritten(path, file.errorString())};
  return {true, QString()};
}

namespace {

SaveResult SavePdf(QWidget* parent, const QString& path, const Press& press,
                   const PrintLimits& limits) {
  // The pages "Print" would print, on the paper of the printer it prints on.
  const std::unique_ptr<QtPrinter> pdf = QtPrinter::ForPdfFile(path, SystemPageLayout());
  const std::vector<std::string> steps =
      BuildReport(press.state.title, press.state.results, limits);
  // Held in an optional so that the busy cursor can go while the question is up and return for the
  // printing.
  std::optional<BusyCursor> busy(std::in_place);
  const int pages = pdf->CountPages(steps);
  if (pages > kPdfPagesWithoutAsking) {
    busy.reset();
    if (ShowMessage(parent, QMessageBox::Question, QStringLiteral("Save As"),
                    QStringLiteral("The PDF will have %1 pages. Save it?").arg(pages),
                    QMessageBox::Save | QMessageBox::Cancel,
                    QMessageBox::Cancel) != QMessageBox::Save) {
      return {false, QString()};
    }
    busy.emplace();
  }
  if (!PrintSteps(*pdf, steps)) return {false, QString::fromStdString(pdf->Problem())};
  return {true, QString()};
}

// The longest extension of a type that the name ends with ("hoard.json" before "json").
QString ExtensionOf(const QString& path) {
  const QString name = QFileInfo(path).fileName().toLower();
  QString longest;
  for (const SaveType& type : kSaveTypes) {
    const QString extension = QLatin1String(type.extension);
    // The dot keeps "lairjson" from matching. For "lair.hoard.json" the press file's ten
    // characters win, and the later "json" with four cannot replace them.
    if (extension.size() > longest.size() && name.endsWith(QLatin1Char('.') + extension)) {
      longest = extension;
    }
  }
  return longest;
}

}  // namespace

QString FilterOf(const SaveType& type) {
  return QStringLiteral("%1 (*.%2)")
      .arg(QLatin1String(type.filter_name), QLatin1String(type.extension));
}

// Returns a reference to chosen or to an entry of kSaveTypes, so chosen must outlive the result.
const SaveType& TypeOf(const QString& path, const SaveType& chosen) {
  const QString extension = ExtensionOf(path);
  const QString chosen_extension = QLatin1String(chosen.extension);
  // With the press file chosen, "lair.json" stays one, since "hoard.json" ends with ".json"; with
  // JSON chosen, "lair.txt" goes on to the loop, whose first "txt" is the report as printed.
  if (extension.isEmpty() || extension == chosen_extension ||
      chosen_extension.endsWith(QLatin1Char('.') + extension)) {
    return chosen;
  }
  for (const SaveType& type : kSaveTypes) {
    if (extension == QLatin1String(type.extension)) return type;
  }
  return chosen;
}

SaveResult SavePress(QWidget* parent, const QString& path, const SaveType& type, const Press& press,
                     const PrintLimits& limits, const output::StoredParty* party) {
  if (!type.format) return SavePdf(parent, path, press, limits);
  const BusyCursor busy;
  return SaveDocument(path, [&](std::ostream& out) {
    if (type.format == output::Format::kPressFile) {
      output::WritePressFile(press, out, party);
    } else {
      output::Write(*type.format, press, limits, out);
    }
  });
}

std::variant<output::PressFile, QString> OpenPressAndParty(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("The file \"%1\" could not be opened: %2").arg(path, file.errorString());
  }
  const QByteArray document = file.readAll();
  // readAll returns the bytes it got even after a failure, so the error has to be asked for
  // separately.
  if (file.error() != QFileDevice::NoError) {
    return QStringLiteral("The file \"%1\" could not be read: %2").arg(path, file.errorString());
  }
  auto read =
      output::ReadPressFileAndParty(std::string_view(document.constData(), document.size()));
  if (auto* problem = std::get_if<output::PressFileError>(&read)) {
    return QStringLiteral("The file \"%1\" is not a Hoard press file Hoard can read: %2")
        .arg(path, QString::fromStdString(problem->message));
  }
  return std::get<output::PressFile>(std::move(read));
}

std::variant<Press, QString> OpenPress(const QString& path) {
  std::variant<output::PressFile, QString> opened = OpenPressAndParty(path);
  if (auto* file = std::get_if<output::PressFile>(&opened)) return std::move(file->press);
  return std::get<QString>(std::move(opened));
}

}  // namespace hoard::gui
