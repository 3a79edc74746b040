/*
 * Lays text out in pages and delivers them to a CUPS queue, a PDF file or a QPrinter owned by the
 * caller. For the first two, Begin stacks a painter, a PDF writer, a CheckedFile and the file;
 * Print lets the flow place lines and call StartPage between pages; End closes the stack from the
 * top, then commits the file or sends it. Calls go Begin, Print for each text, End. A step that
 * fails goes through Fail, which ends the painter, so later Print calls do nothing, End returns
 * false and Problem keeps the reason.
 */
#include "gui/qt_printer.h"

#include <cups/cups.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <vector>

namespace hoard::gui {
namespace {

// Both the title inside the PDF and the name of the job in the queue.
constexpr char kJobTitle[] = "Hoard treasure";
// The dots per inch of QPrinter::HighResolution for PDF.
constexpr int kResolution = 1200;

// The report's font: the default one.
QFont ReportFont() { return QFont(); }

// The paper and margins Qt gives a new PDF document on this system.
QPageLayout DefaultPageLayout() {
  QPrinter reference(QPrinter::HighResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  return reference.pageLayout();
}

// Begin paints on such a writer and CountPages measures on one, so both see the same resolution
// and paper. The writer keeps a pointer to device, which must outlive it.
std::unique_ptr<QPdfWriter> MakeWriter(QIODevice& device, const QPageLayout& layout) {
  auto writer = std::make_unique<QPdfWriter>(&device);
  writer->setResolution(kResolution);
  writer->setPageLayout(layout);
  writer->setTitle(QString::fromLatin1(kJobTitle));
  writer->setCreator(QStringLiteral("Hoard"));
  return writer;
}

std::unique_ptr<QFileDevice> TemporarySpool() {
  auto spool = std::make_unique<QTemporaryFile>();
  // A failure to open is not reported here: Begin looks at isOpen and asks the file for the
  // reason.
  spool->open();
  return spool;
}

// Whether the print scheduler answers at all.
bool SchedulerAnswers() {
  // Waits up to 5000 milliseconds for an answer. FindSystemPrinter asks only when it found no
  // queue, so the wait does not hold up a normal print.
  http_t* connection =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
  if (connection == nullptr) return false;
  httpClose(connection);
  return true;
}

}  // namespace

// Hands every write on to a file and keeps the first failure: a file forgets its error at its
// next write, and a failed flush of its buffer when it is closed is not reported at all, so
// without this a document cut short by a full disk would pass for a whole one.
class QtPrinter::CheckedFile final : public QIODevice {
 public:
  explicit CheckedFile(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }

  // Writes out what the file still buffers; false once any write has failed.
  bool Finish() {
    if (failure_.isEmpty() && !file_.flush()) failure_ = file_.errorString();
    return failure_.isEmpty();
  }

  bool Failed() const { return !failure_.isEmpty(); }
  QString Failure() const { return failure_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 length) override {
    if (Failed()) return -1;
    const qint64 written = file_.write(data, length);
    // A short write is a failure too: 1000 bytes taken of 4096 would leave the document
    // incomplete.
    if (written != length) failure_ = file_.errorString();
    return written;
  }

 private:
  // Not owned; the file must outlive this object.
  QFileDevice& file_;
  QString failure_;
};

SystemPrinter FindSystemPrinter() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  SystemPrinter system;
  std::vector<QString> queues;
  for (int i = 0; i < count; ++i) {
    // An instance is another set of options for a queue of the same name; counting it would list
    // that queue twice.
    if (dests[i].instance != nullptr) continue;
    queues.push_back(QString::fromLocal8Bit(dests[i].name));
    if (dests[i].is_default) system.queue = queues.back();
  }
  cupsFreeDests(count, dests);
  if (queues.empty()) {
    system.problem = !SchedulerAnswers()
                         ? QStringLiteral(
                               "The printing service (CUPS) is not running, so the treasure cannot "
                               "be printed. Start the printing service and print again.")
                         : QStringLiteral(
                               "No printer is set up on this system, so the treasure cannot be "
                               "printed. Set up a printer and print again.");
  } else if (system.queue.isEmpty()) {
    // With Attic and Office listed in that order and no default, Attic is taken and the note calls
    // it the first of 2 printers; a single queue is taken without a note.
    system.queue = queues.front();
    if (queues.size() > 1) {
      system.note = QStringLiteral(
                        "No printer is set as the default: printing on \"%1\", the "
                        "first of %2 printers.")
                        .arg(system.queue)
                        .arg(queues.size());
    }
  }
  return system;
}

std::unique_ptr<QtPrinter> QtPrinter::ForSystemPrinter(const SystemPrinter& system) {
  if (!system.problem.isEmpty()) {
    // The reason travels in an object like any other, so a caller learns of it from Begin and
    // needs no case of its own.
    auto unavailable = std::unique_ptr<QtPrinter>(new QtPrinter(Target::kQueue, QString()));
    unavailable->unavailable_ = system.problem;
    return unavailable;
  }
  return ForQueue(system.queue);
}

QPageLayout SystemPageLayout() {
  return QtPrinter::ForSystemPrinter(FindSystemPrinter())->PageLayout();
}

std::unique_ptr<QtPrinter> QtPrinter::ForQueue(const QString& queue, QueueOptions options,
                                               SpoolOpener open_spool) {
  auto printer = std::unique_ptr<QtPrinter>(new QtPrinter(Target::kQueue, queue));
  printer->options_ = std::move(options);
  printer->open_spool_ = open_spool ? std::move(open_spool) : TemporarySpool;
  return printer;
}

std::unique_ptr<QtPrinter> QtPrinter::ForPdfFile(const QString& path,
                                                 std::optional<QPageLayout> layout) {
  auto printer = std::unique_ptr<QtPrinter>(new QtPrinter(Target::kPdfFile, path));
  printer->options_.page_layout = std::move(layout);
  return printer;
}

std::unique_ptr<QtPrinter> QtPrinter::OnPrinter(QPrinter& printer) {
  auto painting = std::unique_ptr<QtPrinter>(new QtPrinter(Target::kPrinter, QString()));
  // Only the address is kept: printer must live as long as painting.
  painting->printer_ = &printer;
  return painting;
}

QtPrinter::QtPrinter(Target target, QString name) : target_(target), name_(std::move(name)) {}

QtPrinter::~QtPrinter() {
  // The painter has to end while its device still exists. An uncommitted PDF file is dropped by
  // QSaveFile, so a file already at that path stays as it was.
  if (painter_.isActive()) painter_.end();
}

// Takes everything down and returns false, so that a step can end by returning its result. The
// message is built before the call, while WriteProblem can still read checked_.
bool QtPrinter::Fail(const QString& problem) {
  problem_ = problem;
  if (painter_.isActive()) painter_.end();
  // Each goes before what it points to: the writer writes to checked_, and checked_ to file_.
  writer_.reset();
  checked_.reset();
  // A PDF file is not committed and a spool file is not sent: neither is left behind.
  file_.reset();
  return false;
}

QString QtPrinter::WriteProblem() const {
  if (checked_ != nullptr && checked_->Failed()) return checked_->Failure();
  if (printer_ != nullptr && printer_->printerState() == QPrinter::Error) {
    return QStringLiteral("the print system reported an error");
  }
  return QStringLiteral("Qt's print engine gave no reason");
}

// Looks for the layout in order: the caller's printer, a layout given in the options, the queue's
// default paper, the system's default. Begin and CountPages both use it, so they lay the report
// out on the same page.
QPageLayout QtPrinter::PageLayout() const {
  if (printer_ != nullptr) return printer_->pageLayout();
  if (options_.page_layout) return *options_.page_layout;
  QPageLayout layout = DefaultPageLayout();
  if (target_ == Target::kQueue) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name_);
    if (!info.isNull() && info.defaultPageSize().isValid()) {
      layout.setPageSize(info.defaultPageSize());
    }
  }
  return layout;
}

bool QtPrinter::Begin() {
  problem_.clear();
  if (!unavailable_.isEmpty()) return Fail(unavailable_);
  QPagedPaintDevice* device = printer_;
  if (target_ == Target::kQueue) {
    if (QPrinterInfo::printerInfo(name_).isNull()) {
      return Fail(QStringLiteral("The printer \"%1\" is not known to this system, so the "
                                 "treasure cannot be printed.")
                      .arg(name_));
    }
    file_ = open_spool_();
    if (file_ == nullptr || !file_->isOpen()) {
      return Fail(QStringLiteral("The document for the printer cannot be written: %1")
                      .arg(file_ != nullptr ? file_->errorString() : QString()));
    }
  } else if (target_ == Target::kPdfFile) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an existing
    // file is untouched until End.
    auto file = std::make_unique<QSaveFile>(name_);
    if (!file->open(QIODevice::WriteOnly)) {
      return Fail(
          QStringLiteral("The file \"%1\" cannot be written: %2").arg(name_, file->errorString()));
    }
    file_ = std::move(file);
  }
  if (file_ != nullptr) {
    checked_ = std::make_unique<CheckedFile>(*file_);
    writer_ = MakeWriter(*checked_, PageLayout());
    device = writer_.get();
  }
  // Beginning also opens the first page, so StartPage is needed only from the second page on.
  if (!painter_.begin(device)) {
    return Fail(QStringLiteral("The document for %1 could not be started: %2")
                    .arg(QString::fromStdString(Destination()), WriteProblem()));
  }
  painter_.setFont(ReportFont());
  flow_.emplace(ReportFont(), *device);
  return true;
}

bool QtPrinter::StartPage() {
  // A document that can no longer be written is not worth another page.
  if (checked_ != nullptr && checked_->Failed()) {
    return Fail(QStringLiteral("The document for %1 could not be written: %2")
                    .arg(QString::fromStdString(Destination()), WriteProblem()));
  }
  QPagedPaintDevice* device = printer_ != nullptr ? static_cast<QPagedPaintDevice*>(printer_)
                                                  : static_cast<QPagedPaintDevice*>(writer_.get());
  if (!device->newPage()) {
    return Fail(QStringLiteral("Page %1 of the document for %2 could not be started: %3")
                    .arg(flow_->Pages() + 1)
                    .arg(QString::fromStdString(Destination()))
                    .arg(WriteProblem()));
  }
  return true;
}

void QtPrinter::Print(std::string_view text) {
  // After a failure the remaining texts are skipped, so callers need not check after each one.
  if (!painter_.isActive()) return;
  flow_->Lay(
      text,
      [this](const QPointF& baseline, const QString& line) { painter_.drawText(baseline, line); },
      [this] { return StartPage(); });
}

bool QtPrinter::End() {
  // No document is open; after a failure problem_ keeps its reason.
  if (!painter_.isActive()) return false;
  if (!painter_.end()) {
    return Fail(QStringLiteral("The document for %1 could not be finished: %2")
                    .arg(QString::fromStdString(Destination()), WriteProblem()));
  }
  // The writer goes before Finish, so it cannot write after the last flush.
  writer_.reset();
  if (target_ == Target::kPrinter) return true;
  if (target_ == Target::kPdfFile) {
    auto* file = static_cast<QSaveFile*>(file_.get());
    // commit runs only when every write went through; otherwise Fail drops the file and the target
    // keeps its old content.
    if (!checked_->Finish() || !file->commit()) {
      return Fail(QStringLiteral("The file \"%1\" could not be written: %2")
                      .arg(name_, checked_->Failed() ? checked_->Failure() : file->errorString()));
    }
    checked_.reset();
    file_.reset();
    return true;
  }
  if (!checked_->Finish()) {
    return Fail(QStringLiteral("The document for the printer \"%1\" could not be written "
                               "completely (%2), so nothing was sent to the printer.")
                    .arg(name_, checked_->Failure()));
  }
  // Finish has flushed everything; file_ has to stay, since CUPS reads the spool by its name.
  checked_.reset();
  cups_option_t* options = nullptr;
  int option_count = 0;
  // Three collated copies of pages 2-4 give copies=3, collate=true and page-ranges=2-4, so
  // option_count ends at 3; one copy of all pages sends no options.
  if (options_.copies > 1) {
    option_count = cupsAddOption("copies", QByteArray::number(options_.copies).constData(),
                                 option_count, &options);
    option_count =
        cupsAddOption("collate", options_.collate ? "true" : "false", option_count, &options);
  }
  if (!options_.page_ranges.isEmpty()) {
    option_count = cupsAddOption("page-ranges", options_.page_ranges.toLatin1().constData(),
                                 option_count, &options);
  }
  const QByteArray queue = name_.toLocal8Bit();
  const QByteArray spool = file_->fileName().toLocal8Bit();
  const int job =
      cupsPrintFile(queue.constData(), spool.constData(), kJobTitle, option_count, options);
  cupsFreeOptions(option_count, options);
  // CUPS has read the spool by now, and a QTemporaryFile is deleted with its object.
  file_.reset();
  if (job == 0) {
    return Fail(QStringLiteral("The printer \"%1\" did not take the treasure: %2")
                    .arg(name_, QString::fromLocal8Bit(cupsLastErrorString())));
  }
  return true;
}

std::string QtPrinter::Problem() const { return problem_.toStdString(); }

// Runs the same layout as a print with the drawing left out, so no file is written and no job is
// sent. It leaves painter_, flow_ and file_ alone.
int QtPrinter::CountPages(const std::vector<std::string>& steps) {
  QBuffer nowhere;
  std::unique_ptr<QPdfWriter> writer;
  const QPaintDevice* device = printer_;
  if (device == nullptr) {
    writer = MakeWriter(nowhere, PageLayout());
    device = writer.get();
  }
  PageFlow flow(ReportFont(), *device);
  const auto skip = [](const QPointF&, const QString&) {};
  const auto next = [] { return true; };
  for (const std::string& step : steps) flow.Lay(step, skip, next);
  return flow.Pages();
}

std::string QtPrinter::Destination() const {
  switch (target_) {
    case Target::kQueue:
      return QStringLiteral("the printer \"%1\"").arg(name_).toStdString();
    case Target::kPdfFile:
      return QStringLiteral("the file \"%1\"").arg(name_).toStdString();
    case Target::kPrinter:
      break;
  }
  return "the preview";
}

}  // namespace hoard::gui
