/*
 * Runs the two print dialogs and words their results. Both hand the report's steps to PrintSteps
 * through a QtPrinter: the preview paints on the QPrinter its dialog supplies, while the print
 * dialog's QPrinter only carries the user's choices to a PDF file or a queue. Each of the two
 * calls blocks until its dialog is closed.
 */
#include "gui/print_dialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "gui/busy_cursor.h"
#include "gui/qt_printer.h"

namespace hoard::gui {

int ShowPrintPreview(QWidget* parent, const std::vector<std::string>& steps) {
  QPrinter printer(QPrinter::HighResolution);
  // The paper of the printer that "Print" prints on, laid out as there.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageLayout(SystemPageLayout());
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  dialog.setAccessibleName(QStringLiteral("Print Preview"));
  if (parent != nullptr) dialog.resize(parent->window()->size() * 0.9);
  // Set anew at each paint request, so the last one counts; stays 0 if none comes.
  int pages = 0;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
    const BusyCursor busy;
    // painting holds a pointer to target and is destroyed at the end of each request, so no
    // painter is left active on it.
    const std::unique_ptr<QtPrinter> painting = QtPrinter::OnPrinter(*target);
    PrintSteps(*painting, steps);
    pages = painting->PagesPrinted();
    dialog.setWindowTitle(QStringLiteral("Print Preview: %1").arg(PageCount(pages)));
  });
  dialog.exec();
  return pages;
}

PrintOutcome PrintToChosenPrinter(QWidget* parent, const std::vector<std::string>& steps) {
  QPrinter chosen(QPrinter::HighResolution);
  QPrintDialog dialog(&chosen, parent);
  dialog.setObjectName(QStringLiteral("PrintTo"));
  dialog.setWindowTitle(QStringLiteral("Print To"));
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                    QAbstractPrintDialog::PrintCollateCopies);
  PrintOutcome outcome;
  if (dialog.exec() != QDialog::Accepted) return outcome;
  std::unique_ptr<QtPrinter> printer;
  if (!chosen.outputFileName().isEmpty()) {
    printer = QtPrinter::ForPdfFile(chosen.outputFileName(), chosen.pageLayout());
  } else {
    QueueOptions options;
    options.copies = chosen.copyCount();
    options.collate = chosen.collateCopies();
    // Pages 2 to 4 become "2-4"; for another choice the string stays empty and the queue gets no
    // page-ranges option.
    if (chosen.printRange() == QPrinter::PageRange) {
      options.page_ranges = chosen.pageRanges().toString();
    }
    options.page_layout = chosen.pageLayout();
    printer = QtPrinter::ForQueue(chosen.printerName(), options);
  }
  const BusyCursor busy;
  outcome.printed = PrintSteps(*printer, steps);
  outcome.pages = printer->PagesPrinted();
  if (!outcome.printed) outcome.problem = printer->Problem();
  outcome.destination = printer->Destination();
  return outcome;
}

QString PageCount(int pages) {
  return pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages);
}

QString PrintedNote(int pages, const std::string& destination) {
  // Both values go in at one pass, so a %1 or %2 inside a printer's name stays as it is.
  return QStringLiteral("Printed %1 on %2.")
      .arg(PageCount(pages), QString::fromStdString(destination));
}

}  // namespace hoard::gui
