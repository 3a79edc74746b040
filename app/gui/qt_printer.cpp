/*
 * Prints text line by line through Qt into a PDF, which is either the result itself or a temporary
 * file handed to a CUPS queue. Begin opens the document, Print adds text and End closes it and
 * sends it off, in that order. A failure is kept in problem_ and ends the painter, after which
 * Print and End do nothing.
 */
#include "app/gui/qt_printer.h"

#include <cups/cups.h>

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace hoard::gui {
namespace {

// Becomes device units in Begin: at a resolution of 1200, the text starts 480 units from the left.
constexpr qreal kLeftOffsetInches = 0.4;
constexpr char kJobTitle[] = "Hoard treasure";

}  // namespace

// Takes the default printer, or else the first one available. With none at all the queue stays
// empty, and Begin reports that.
std::unique_ptr<QtPrinter> QtPrinter::ForSystemPrinter() {
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (!printers.isEmpty()) printer = printers.front();
  }
  return ForQueue(printer.isNull() ? QString() : printer.printerName());
}

std::unique_ptr<QtPrinter> QtPrinter::ForQueue(const QString& queue) {
  return std::unique_ptr<QtPrinter>(new QtPrinter(queue, QString()));
}

std::unique_ptr<QtPrinter> QtPrinter::ForPdfFile(const QString& path) {
  return std::unique_ptr<QtPrinter>(new QtPrinter(QString(), path));
}

QtPrinter::QtPrinter(QString queue, QString pdf_path)
    : queue_(std::move(queue)), pdf_path_(std::move(pdf_path)) {}

// Closes a document left open while the printer it draws on still exists.
QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

// Returns false so that a caller can record the problem and leave in one statement.
bool QtPrinter::Fail(const QString& problem) {
  problem_ = problem;
  if (painter_.isActive()) painter_.end();
  return false;
}

bool QtPrinter::Begin() {
  problem_.clear();
  if (queue_.isEmpty() && pdf_path_.isEmpty()) {
    return Fail(
        QStringLiteral("There is no printer on this system, so the treasure cannot be "
                       "printed. Set up a printer and print again."));
  }
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Qt's own print engine drops the answer of the print queue, so the document is written
  // as PDF and handed to the queue here, where a refusal can be seen and reported.
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setDocName(QString::fromLatin1(kJobTitle));
  QString output = pdf_path_;
  if (!queue_.isEmpty()) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue_);
    if (info.isNull()) {
      return Fail(QStringLiteral("The printer \"%1\" is not known to this system, so the "
                                 "treasure cannot be printed.")
                      .arg(queue_));
    }
    if (info.defaultPageSize().isValid()) printer_->setPageSize(info.defaultPageSize());
    // Kept as a member because the file must last until End has handed it over; deleting the
    // object removes it.
    spool_ = std::make_unique<QTemporaryFile>();
    if (!spool_->open()) {
      return Fail(QStringLiteral("The document for the printer cannot be written: %1")
                      .arg(spool_->errorString()));
    }
    output = spool_->fileName();
  }
  printer_->setOutputFileName(output);
  if (!painter_.begin(printer_.get())) {
    return Fail(QStringLiteral("The printer could not start the document \"%1\".").arg(output));
  }
  // Measured for the printer, not the screen, so the heights are in the units the page uses.
  const QFontMetricsF metrics(painter_.font(), printer_.get());
  line_height_ = metrics.lineSpacing();
  ascent_ = metrics.ascent();
  left_ = kLeftOffsetInches * printer_->resolution();
  page_height_ = printer_->height();
  top_ = 0;
  return true;
}

void QtPrinter::PrintLine(const QString& line) {
  // With a page height of 100 and lines of 30, the fourth line would reach 120 and moves to a new
  // page. The test for top_ > 0 keeps a line taller than the page from leaving an empty page
  // before it.
  if (top_ > 0 && top_ + line_height_ > page_height_) {
    if (!printer_->newPage()) {
      Fail(QStringLiteral("The printer could not start a new page."));
      return;
    }
    top_ = 0;
  }
  // drawText places the baseline, so the ascent is added to keep the top of the line at top_.
  painter_.drawText(QPointF(left_, top_ + ascent_), line);
  top_ += line_height_;
}

void QtPrinter::Print(std::string_view text) {
  if (!painter_.isActive()) return;
  // The pair comes first, so "\r\n" counts as one break and not two.
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const QString& line : all.split(kBreak)) {
    // A failed page change ends the painter in the middle of the text; the remaining lines are
    // then dropped.
    if (!painter_.isActive()) return;
    PrintLine(line);
  }
}

bool QtPrinter::End() {
  if (!painter_.isActive()) return false;
  // The PDF is complete only once the painter has ended, so this comes before the file goes to the
  // queue.
  if (!painter_.end()) return Fail(QStringLiteral("The printer could not finish the document."));
  if (queue_.isEmpty()) return true;
  const QByteArray queue = queue_.toLocal8Bit();
  const QByteArray file = spool_->fileName().toLocal8Bit();
  const int job = cupsPrintFile(queue.constData(), file.constData(), kJobTitle, 0, nullptr);
  spool_.reset();
  // CUPS numbers its jobs from 1 and returns 0 when it did not accept the file.
  if (job == 0) {
    return Fail(QStringLiteral("The printer \"%1\" did not take the treasure: %2")
                    .arg(queue_, QString::fromLocal8Bit(cupsLastErrorString())));
  }
  return true;
}

std::string QtPrinter::Problem() const { return problem_.toStdString(); }

}  // namespace hoard::gui
