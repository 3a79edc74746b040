#ifndef HOARD_GUI_PRINT_DIALOGS_H_
#define HOARD_GUI_PRINT_DIALOGS_H_

#include <QString>
#include <string>
#include <vector>

#include "core/report.h"

class QWidget;

namespace hoard::gui {

// File ▸ Print Preview…: the pages that "Print" would print on the system printer, with their
// count in the dialog's title. Returns that count.
int ShowPrintPreview(QWidget* parent, const std::vector<std::string>& steps);

// File ▸ Print To…: the system print dialog (printer, copies, pages, paper), then the report on
// the printer chosen there. Nothing is printed when the dialog is cancelled.
PrintOutcome PrintToChosenPrinter(QWidget* parent, const std::vector<std::string>& steps);

// A count of pages in words: "1 page", "3 pages".
QString PageCount(int pages);

// What the status bar says after a print: "Printed 3 pages on the printer "Office"."
QString PrintedNote(int pages, const std::string& destination);

}  // namespace hoard::gui

#endif  // HOARD_GUI_PRINT_DIALOGS_H_
