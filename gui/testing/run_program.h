#ifndef HOARD_GUI_TESTING_RUN_PROGRAM_H_
#define HOARD_GUI_TESTING_RUN_PROGRAM_H_

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace hoard::gui::testing {

struct ProgramRun {
  int status;   // the exit status; -1 when the program did not start, crashed or took too long
  QString out;  // its output and error output, or why it did not run
};

// Runs a program to its end with no input; its error output joins its output.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, int timeout_ms = 30000);

// Whether the program ran to its end with exit status 0.
bool Succeeds(const QString& program, const QStringList& arguments);

// What the hoard-cli program built beside the tests writes to its standard output for
// arguments, byte for byte; a test failure, naming its error output, where it does not end with
// exit status 0.
std::string HoardCliOutput(const std::vector<std::string>& arguments);

// The pages of the PDF file at path, as pdfinfo counts them; nothing when it cannot read it.
std::optional<int> PdfPages(const QString& path);

}  // namespace hoard::gui::testing

#endif  // HOARD_GUI_TESTING_RUN_PROGRAM_H_
