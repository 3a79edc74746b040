#ifndef HOARD_GUI_QT_PRINTER_H_
#define HOARD_GUI_QT_PRINTER_H_

#include <QFileDevice>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/report.h"
#include "gui/page_flow.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace hoard::gui {

// The print queue the "Print" button prints on.
struct SystemPrinter {
  QString queue;    // empty when there is none
  QString note;     // which queue was taken, when the system has several and no default
  QString problem;  // why there is none: no queue set up, or the printing service not running
};

// The system's default print queue, or its first one when none is the default.
SystemPrinter FindSystemPrinter();

// The paper and margins that "Print" lays the report out on: those of the system printer.
QPageLayout SystemPageLayout();

// How a print queue is to print a document, as the system print dialog sets it.
struct QueueOptions {
  int copies = 1;
  bool collate = true;
  QString page_ranges;                     // "1-3,5"; empty for every page
  std::optional<QPageLayout> page_layout;  // the queue's default paper when not set
};

// Opens the file that a document for a print queue is written into before it is sent.
using SpoolOpener = std::function<std::unique_ptr<QFileDevice>()>;

// Prints the report with Qt at high resolution in the default font, laid out by PageFlow. A
// document for a print queue is written as PDF and handed to CUPS on End, so that a spool
// file that could not be written completely, or a queue that refuses the document, is
// reported, and a truncated document is never sent. A PDF file is written atomically: on a
// failure nothing is left under its name. Nothing fails silently.
class QtPrinter final : public Printer {
 public:
  // The queue of system, or a printer whose Begin fails with system's problem.
  static std::unique_ptr<QtPrinter> ForSystemPrinter(const SystemPrinter& system);

  // The CUPS print queue of that name; the spool file is a temporary file unless
  // open_spool says otherwise.
  static std::unique_ptr<QtPrinter> ForQueue(const QString& queue, QueueOptions options = {},
                                             SpoolOpener open_spool = nullptr);

  // A PDF file at path instead of a printer, on the default paper unless layout is given.
  static std::unique_ptr<QtPrinter> ForPdfFile(const QString& path,
                                               std::optional<QPageLayout> layout = {});

  // Paints on printer, which outlives this, such as the printer of a print preview.
  static std::unique_ptr<QtPrinter> OnPrinter(QPrinter& printer);

  ~QtPrinter() override;

  bool Begin() override;
  void Print(std::string_view text) override;
  bool End() override;
  std::string Problem() const override;
  int CountPages(const std::vector<std::string>& steps) override;
  std::string Destination() const override;

  // The paper and margins the document is laid out on.
  QPageLayout PageLayout() const;

  // The pages printed so far.
  int PagesPrinted() const { return flow_ ? flow_->Pages() : 0; }

 private:
  enum class Target { kQueue, kPdfFile, kPrinter };
  class CheckedFile;

  QtPrinter(Target target, QString name);

  bool Fail(const QString& problem);
  // Why writing the document failed, as the file or the print engine says.
  QString WriteProblem() const;
  bool StartPage();

  Target target_;
  QString name_;  // of the queue or the PDF file
  QueueOptions options_;
  SpoolOpener open_spool_;
  QPrinter* printer_ = nullptr;           // when painting on a printer
  std::unique_ptr<QFileDevice> file_;     // the spool or the PDF file while writing
  std::unique_ptr<CheckedFile> checked_;  // what the PDF writer writes file_ through
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  std::optional<PageFlow> flow_;
  QString unavailable_;  // why the system has no printer to print on
  QString problem_;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_QT_PRINTER_H_
