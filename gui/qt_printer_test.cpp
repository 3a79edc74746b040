/*
 * Prints small made-up reports through QtPrinter and judges the outcome by what arrives: the text
 * and word boxes that pdftotext reads back from the PDF, the page count, the files left behind or
 * the jobs in a CUPS queue. The report builders give the steps to print, and LongReport also fills
 * in the lines expected back, so that input and expectation come from one place. PrintAll takes a
 * printer through Begin, Print and End for the runs that must succeed; the failure tests make
 * those calls themselves, since there Begin or End has to return false. Tests that need a queue
 * derive from a fixture, while the PDF tests write into a temporary folder.
 */
#include "gui/qt_printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "gui/testing/cups_scheduler.h"
#include "gui/testing/full_folder.h"
#include "gui/testing/run_program.h"

namespace hoard::gui {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

// The report of a long hoard: its name, a list longer than a page, and a closing total.
std::vector<std::string> LongReport(std::vector<std::string>& lines) {
  // Assigning replaces whatever the caller's vector held, so one vector can serve several calls.
  lines = {"Dragon's lair"};
  std::string list;
  for (int line = 1; line <= 150; ++line) {
    const QString text =
        QStringLiteral("Line %1 = %2 gold pieces").arg(line, 3, 10, QChar('0')).arg(line * 10);
    lines.push_back(text.toStdString());
    // The break goes between lines, so the list ends without one. The total is still expected on a
    // line of its own, which makes these reports also check that a new Print call starts a new
    // line.
    list += (line > 1 ? "\r\n" : "") + text.toStdString();
  }
  lines.push_back("The treasure's total value is 7550 gp");
  return {"Dragon's lair\r\n", list, "The treasure's total value is 7550 gp\r\n"};
}

void PrintAll(Printer& printer, const std::vector<std::string>& steps) {
  // ASSERT returns from this helper only; after a failure here the calling test still runs its own
  // checks.
  ASSERT_TRUE(printer.Begin()) << printer.Problem();
  for (const std::string& step : steps) printer.Print(step);
  ASSERT_TRUE(printer.End()) << printer.Problem();
}

// The text of a PDF file, page by page, with the empty lines left out.
std::vector<std::vector<std::string>> PagesOf(const QString& pdf) {
  const ProgramRun text = RunProgram("pdftotext", {"-layout", pdf, "-"});
  // An ASSERT would not compile here, because it returns without a value and this function returns
  // the pages.
  EXPECT_EQ(text.status, 0) << text.out.toStdString();
  std::vector<std::vector<std::string>> pages;
  // pdftotext puts a form feed after each page, so splitting leaves an empty part behind the last
  // one, which is skipped.
  for (const QString& page : text.out.split('\f', Qt::SkipEmptyParts)) {
    std::vector<std::string>& lines = pages.emplace_back();
    for (const QString& line : page.split('\n')) {
      if (!line.trimmed().isEmpty()) lines.push_back(line.trimmed().toStdString());
    }
    // A page with nothing but blank lines is dropped again, so the size of the result counts pages
    // that carry text.
    if (lines.empty()) pages.pop_back();
  }
  return pages;
}

// Every line in order, across more than one page.
void ExpectEveryLineInOrder(const QString& pdf, const std::vector<std::string>& expected) {
  const std::vector<std::vector<std::string>> pages = PagesOf(pdf);
  // Without a second page the comparison below would say nothing about page breaks.
  EXPECT_GE(pages.size(), 2u);
  std::vector<std::string> printed;
  // The pages are joined before comparing, so a line lost or printed twice at a page break shows
  // up as a difference.
  for (const auto& page : pages) printed.insert(printed.end(), page.begin(), page.end());
  EXPECT_EQ(printed, expected);
}

TEST(QtPrinter, WritesEveryLineInOrderOnPagesItBreaksItself) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  std::vector<std::string> lines;
  const std::vector<std::string> steps = LongReport(lines);
  PrintAll(*QtPrinter::ForPdfFile(pdf), steps);
  ExpectEveryLineInOrder(pdf, lines);
}

TEST(QtPrinter, PrintsFourTenthsOfAnInchRightOfThePrintableAreaAndStaysOnThePage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  std::vector<std::string> lines;
  PrintAll(*QtPrinter::ForPdfFile(pdf), LongReport(lines));
  const ProgramRun boxes = RunProgram("pdftotext", {"-bbox", pdf, "-"});
  ASSERT_EQ(boxes.status, 0) << boxes.out.toStdString();

  // Never painted on; it only supplies the default PDF paper and margins to measure against. Its
  // rectangle is in points, 72 to the inch, like the boxes pdftotext reports.
  QPrinter reference(QPrinter::HighResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  const QRectF printable = reference.pageLayout().paintRectPoints();
  // The groups are the left edge, the top and the bottom of a word; the right edge is matched but
  // not captured.
  static const QRegularExpression kWord(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                     "yMax=\"([0-9.]+)\">"));
  double left = 1e9;
  double lowest = 0;
  int words = 0;
  for (auto match = kWord.globalMatch(boxes.out); match.hasNext();) {
    const auto word = match.next();
    left = std::min(left, word.captured(1).toDouble());
    EXPECT_GE(word.captured(2).toDouble(), printable.top() - 0.5);
    lowest = std::max(lowest, word.captured(3).toDouble());
    ++words;
  }
  // Guards against a pattern that matches nothing, which would let the checks in the loop pass
  // without having run.
  ASSERT_GT(words, 150);
  // 0.4 inch is 28.8 points; the tolerance leaves room for the small gap between a glyph's origin
  // and its box.
  EXPECT_NEAR(left, printable.left() + 0.4 * 72, 1.5);
  EXPECT_LE(lowest, printable.bottom() + 0.5);
}

// A report with one line far wider than the page, between two short ones.
std::vector<std::string> WideReport(std::string& wide) {
  wide.clear();
  for (int word = 1; word <= 40; ++word) wide += "Word" + std::to_string(word) + " ";
  wide += "End";
  return {"Short line before\r\n", wide, "Short line after"};
}

TEST(QtPrinter, ContinuesALineWiderThanThePageIndentedOnTheNextLine) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("wide.pdf");
  std::string wide;
  PrintAll(*QtPrinter::ForPdfFile(pdf), WideReport(wide));
  const ProgramRun boxes = RunProgram("pdftotext", {"-bbox", pdf, "-"});
  ASSERT_EQ(boxes.status, 0) << boxes.out.toStdString();
  static const QRegularExpression kWord(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"[0-9.]+\">([^<]*)</word>"));
  QPrinter reference(QPrinter::HighResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  const QRectF printable = reference.pageLayout().paintRectPoints();
  std::vector<std::string> words;
  // The map sorts by top, so walking it goes down the page. This relies on the report fitting on
  // one page, as tops start over on the next.
  std::map<double, double> line_starts;  // top of each printed line -> its leftmost word
  for (auto match = kWord.globalMatch(boxes.out); match.hasNext();) {
    const auto word = match.next();
    words.push_back(word.captured(4).toStdString());
    EXPECT_LE(word.captured(3).toDouble(), printable.right() + 0.5) << words.back();
    const double top = word.captured(2).toDouble();
    // emplace leaves an existing entry alone, so a further word on the same line has to lower the
    // stored left edge itself.
    auto [at, added] = line_starts.emplace(top, word.captured(1).toDouble());
    if (!added) at->second = std::min(at->second, word.captured(1).toDouble());
  }
  // Every word, in order, none cut off.
  std::vector<std::string> expected{"Short", "line", "before"};
  for (int word = 1; word <= 40; ++word) expected.push_back("Word" + std::to_string(word));
  expected.insert(expected.end(), {"End", "Short", "line", "after"});
  EXPECT_EQ(words, expected);
  // The wide line takes more than one printed line; its continuations are indented.
  ASSERT_GE(line_starts.size(), 4u);
  const double left = printable.left() + 0.4 * 72;
  auto line = line_starts.begin();
  EXPECT_NEAR(line->second, left, 1.5);                  // "Short line before"
  EXPECT_NEAR((++line)->second, left, 1.5);              // the wide line's start
  // Continuations stand 0.3 inch, or 21.6 points, further in than a line's start. Only the first
  // continuation is measured.
  EXPECT_NEAR((++line)->second, left + 0.3 * 72, 1.5);   // its continuation
  EXPECT_NEAR(line_starts.rbegin()->second, left, 1.5);  // "Short line after"
}

TEST(QtPrinter, CountsThePagesItPrints) {
  QTemporaryDir dir;
  std::vector<std::string> lines;
  std::string wide;
  for (const std::vector<std::string>& steps : {LongReport(lines), WideReport(wide)}) {
    const QString pdf = dir.filePath("counted.pdf");
    auto printer = QtPrinter::ForPdfFile(pdf);
    // Counting comes before Begin and on the same printer, so it must neither need an open
    // document nor disturb the one printed next.
    const int counted = printer->CountPages(steps);
    PrintAll(*printer, steps);
    // Read after End, so the page count has to outlast the finished document.
    EXPECT_EQ(printer->PagesPrinted(), counted);
    EXPECT_EQ(testing::PdfPages(pdf), counted);
  }
  // A report without steps still counts as one page.
  EXPECT_EQ(QtPrinter::ForPdfFile(dir.filePath("x.pdf"))->CountPages({}), 1);
}

TEST(QtPrinter, LeavesNoFileWhenThePdfCannotBeWritten) {
  QTemporaryDir dir;
  const QString read_only = dir.filePath("read-only");
  ASSERT_TRUE(QDir().mkpath(read_only));
  // Without write permission on the folder no file can be created in it.
  QFile::setPermissions(read_only, QFile::ReadOwner | QFile::ExeOwner);
  const QString vanished = dir.filePath("vanished/report.pdf");
  testing::FullFolder full;
  std::vector<std::pair<QString, QString>> cases{
      {vanished, "No such file or directory"},
  };
  // Root is not held back by the permission bits, so this case would print successfully there.
  if (geteuid() != 0) cases.emplace_back(read_only + "/report.pdf", "Permission denied");
  // An empty result means the full folder is ready; otherwise it holds the reason, which is used
  // for the skip at the end.
  const std::optional<std::string> no_full_folder = full.Mount();
  if (!no_full_folder) cases.emplace_back(full.FilePath("report.pdf"), "No space left on device");
  std::vector<std::string> lines;
  for (const auto& [path, reason] : cases) {
    auto printer = QtPrinter::ForPdfFile(path);
    // The failure may come at Begin, when the file cannot be opened, or as late as End, when the
    // disk is full; either is accepted.
    bool printed = printer->Begin();
    if (printed) {
      for (const std::string& step : LongReport(lines)) printer->Print(step);
      printed = printer->End();
    }
    EXPECT_FALSE(printed) << path.toStdString();
    const QString problem = QString::fromStdString(printer->Problem());
    EXPECT_TRUE(problem.contains('"' + path + '"')) << problem.toStdString();
    EXPECT_TRUE(problem.contains(reason)) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
  }
  QFile::setPermissions(read_only, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Skipping comes last so that the other cases have been checked by then.
  if (no_full_folder) GTEST_SKIP() << "Not tried on a full disk: " << *no_full_folder;
}

// Every print-queue test has a CUPS scheduler of its own.
class CupsQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { HOARD_START_CUPS_SCHEDULER_OR_END_TEST(scheduler_); }

  testing::CupsScheduler scheduler_;
};

TEST_F(CupsQueueTest, PrintsEveryLineThroughARealQueue) {
  ASSERT_TRUE(scheduler_.AddQueue("HoardTestPdf"));
  std::vector<std::string> lines;
  PrintAll(*QtPrinter::ForQueue("HoardTestPdf"), LongReport(lines));
  const QString printed = scheduler_.WaitForDocument("HoardTestPdf");
  ASSERT_FALSE(printed.isEmpty()) << "no document reached the queue";
  ExpectEveryLineInOrder(printed, lines);
}

TEST_F(CupsQueueTest, SaysSoWhenTheQueueRefusesTheDocument) {
  ASSERT_TRUE(scheduler_.AddQueue("HoardTestRejecting"));
  ASSERT_TRUE(scheduler_.Reject("HoardTestRejecting"));
  auto printer = QtPrinter::ForQueue("HoardTestRejecting");
  // Begin has to succeed even though the queue rejects jobs: the refusal comes when End hands over
  // the finished document.
  ASSERT_TRUE(printer->Begin()) << printer->Problem();
  printer->Print("Dragon's lair");
  EXPECT_FALSE(printer->End());
  // The message needs both halves: that the document was not taken, and the reason the queue gave.
  EXPECT_NE(printer->Problem().find("did not take the treasure"), std::string::npos)
      << printer->Problem();
  EXPECT_NE(printer->Problem().find("not accepting jobs"), std::string::npos) << printer->Problem();
}

TEST_F(CupsQueueTest, AFullDiskFailsThePrintWithItsReasonAndSendsNothing) {
  ASSERT_TRUE(scheduler_.AddQueue("HoardTestPdf"));
  // A document of many pages, so that the disk fills up between pages.
  std::vector<std::string> steps;
  std::vector<std::string> lines;
  for (int copy = 0; copy < 20; ++copy) {
    const std::vector<std::string> report = LongReport(lines);
    steps.insert(steps.end(), report.begin(), report.end());
  }
  auto printer = QtPrinter::ForQueue("HoardTestPdf", {}, [] {
    // Linux lets /dev/full be opened like any file but fails each write with "No space left on
    // device", so no disk has to be filled.
    auto full = std::make_unique<QFile>("/dev/full");
    full->open(QIODevice::WriteOnly);
    return full;
  });
  ASSERT_TRUE(printer->Begin()) << printer->Problem();
  for (const std::string& step : steps) printer->Print(step);
  EXPECT_FALSE(printer->End());
  const std::string problem = printer->Problem();
  EXPECT_NE(problem.find("No space left on device"), std::string::npos) << problem;
  // Failing to start another page is only a consequence of the full disk and must not replace the
  // real reason.
  EXPECT_EQ(problem.find("new page"), std::string::npos) << problem;
  // Both the job list and the queue's output folder are checked, so a truncated document would be
  // noticed in either place.
  EXPECT_EQ(scheduler_.JobCount(), 0);
  EXPECT_TRUE(QDir(scheduler_.Documents("HoardTestPdf")).isEmpty());
}

TEST_F(CupsQueueTest, TellsANotRunningServiceFromNoPrinterAndNamesTheQueueItTakes) {
  // The steps build on one another: no queue, one, two, two with a default, then a stopped
  // service.
  const SystemPrinter none = FindSystemPrinter();
  EXPECT_TRUE(none.queue.isEmpty());
  EXPECT_TRUE(none.problem.contains("No printer is set up")) << none.problem.toStdString();

  ASSERT_TRUE(scheduler_.AddQueue("HoardB"));
  const SystemPrinter one = FindSystemPrinter();
  EXPECT_EQ(one.queue, "HoardB");
  EXPECT_EQ(one.note, "");
  EXPECT_EQ(one.problem, "");

  ASSERT_TRUE(scheduler_.AddQueue("HoardA"));
  const SystemPrinter two = FindSystemPrinter();
  // HoardA was added after HoardB and is still expected first, so "first" does not mean the order
  // of adding.
  EXPECT_EQ(two.queue, "HoardA");
  EXPECT_TRUE(two.note.contains("\"HoardA\", the first of 2 printers")) << two.note.toStdString();

  ASSERT_TRUE(scheduler_.SetDefault("HoardB"));
  const SystemPrinter chosen = FindSystemPrinter();
  EXPECT_EQ(chosen.queue, "HoardB");
  EXPECT_EQ(chosen.note, "");

  scheduler_.Stop();
  const SystemPrinter stopped = FindSystemPrinter();
  EXPECT_TRUE(stopped.queue.isEmpty());
  EXPECT_TRUE(stopped.problem.contains("printing service (CUPS) is not running"))
      << stopped.problem.toStdString();
  // The problem found by the lookup must come out of Begin word for word.
  auto printer = QtPrinter::ForSystemPrinter(stopped);
  EXPECT_FALSE(printer->Begin());
  EXPECT_EQ(printer->Problem(), stopped.problem.toStdString());
}

TEST(QtPrinter, SaysSoWhenTheQueueIsUnknown) {
  auto unknown = QtPrinter::ForQueue("HoardNoSuchQueue");
  EXPECT_FALSE(unknown->Begin());
  EXPECT_NE(unknown->Problem().find("\"HoardNoSuchQueue\" is not known"), std::string::npos)
      << unknown->Problem();
  // Printing after a failed Begin must be harmless, and End must still report failure.
  unknown->Print("nothing");
  EXPECT_FALSE(unknown->End());
}

}  // namespace
}  // namespace hoard::gui
