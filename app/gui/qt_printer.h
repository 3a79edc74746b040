#ifndef HOARD_APP_GUI_QT_PRINTER_H_
#define HOARD_APP_GUI_QT_PRINTER_H_

#include <QPainter>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "app/report.h"

class QPrinter;
class QTemporaryFile;

namespace hoard::gui {

// Prints the report with Qt at high resolution in the printer's default font, each line 0.4
// inch to the right of the printable area's left edge, a new page whenever a page is full.
// A document for a print queue is handed to CUPS on End, and a queue that refuses it is
// reported; nothing fails silently.
class QtPrinter final : public Printer {
 public:
  // The system's default printer, or its first printer when none is the default. When the
  // system has no printer, Begin fails and says so.
  static std::unique_ptr<QtPrinter> ForSystemPrinter();

  // The CUPS print queue of that name.
  static std::unique_ptr<QtPrinter> ForQueue(const QString& queue);

  // A PDF file at path instead of a printer.
  static std::unique_ptr<QtPrinter> ForPdfFile(const QString& path);

  ~QtPrinter() override;

  bool Begin() override;
  void Print(std::string_view text) override;
  bool End() override;
  std::string Problem() const override;

 private:
  QtPrinter(QString queue, QString pdf_path);

  void PrintLine(const QString& line);
  bool Fail(const QString& problem);

  QString queue_;     // empty when printing into a PDF file
  QString pdf_path_;  // empty when printing on a queue
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QTemporaryFile> spool_;  // the document for the queue
  QPainter painter_;
  qreal left_ = 0;
  qreal line_height_ = 0;
  qreal ascent_ = 0;
  qreal page_height_ = 0;
  qreal top_ = 0;  // of the next line
  QString problem_;
};

}  // namespace hoard::gui

#endif  // HOARD_APP_GUI_QT_PRINTER_H_
