#include "app/gui/qt_printer.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <set>

namespace hoard::gui {
namespace {

struct ProgramRun {
  int status;
  QString out;
};

// Runs a program to its end with no input; its error output joins its output.
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      int timeout_ms = 30000) {
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(timeout_ms)) return {-1, process.errorString()};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAll())};
}

// The report of a long hoard: its name, a list longer than a page, and a closing total.
std::vector<std::string> LongReport(std::vector<std::string>& lines) {
  // The steps to print are returned, while lines receives what should appear on paper: 152 lines,
  // being the name, the 150 entries and the total.
  lines = {"Dragon's lair"};
  std::string list;
  for (int line = 1; line <= 150; ++line) {
    const QString text =
        QStringLiteral("Line %1 = %2 gold pieces").arg(line, 3, 10, QChar('0')).arg(line * 10);
    lines.push_back(text.toStdString());
    // The break goes before each entry but the first, so the list ends without one. The tests
    // still expect the total on a line of its own, which makes the start of a step the start of a
    // line.
    list += (line > 1 ? "\r\n" : "") + text.toStdString();
  }
  lines.push_back("The treasure's total value is 7550 gp");
  return {"Dragon's lair\r\n", list, "The treasure's total value is 7550 gp\r\n"};
}

// A failed assertion here leaves only this helper, not the test that called it, so callers go on
// to check the output themselves.
void PrintAll(Printer& printer, const std::vector<std::string>& steps) {
  ASSERT_TRUE(printer.Begin()) << printer.Problem();
  for (const std::string& step : steps) printer.Print(step);
  ASSERT_TRUE(printer.End()) << printer.Problem();
}

// The text of a PDF file, page by page, with the empty lines left out.
std::vector<std::vector<std::string>> PagesOf(const QString& pdf) {
  const ProgramRun text = RunProgram("pdftotext", {"-layout", pdf, "-"});
  EXPECT_EQ(text.status, 0) << text.out.toStdString();
  std::vector<std::vector<std::string>> pages;
  // pdftotext ends each page with a form feed, so the last one would otherwise yield an extra,
  // empty page.
  for (const QString& page : text.out.split('\f', Qt::SkipEmptyParts)) {
    std::vector<std::string>& lines = pages.emplace_back();
    for (const QString& line : page.split('\n')) {
      // Layout mode reproduces the left margin as spaces, which are trimmed to compare the bare
      // text.
      if (!line.trimmed().isEmpty()) lines.push_back(line.trimmed().toStdString());
    }
    if (lines.empty()) pages.pop_back();
  }
  return pages;
}

// Every line in order, across more than one page.
void ExpectEveryLineInOrder(const QString& pdf, const std::vector<std::string>& expected) {
  const std::vector<std::vector<std::string>> pages = PagesOf(pdf);
  // A single page would leave the page breaks untested.
  EXPECT_GE(pages.size(), 2u);
  std::vector<std::string> printed;
  for (const auto& page : pages) printed.insert(printed.end(), page.begin(), page.end());
  EXPECT_EQ(printed, expected);
}

TEST(QtPrinter, WritesEveryLineInOrderOnPagesItBreaksItself) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  std::vector<std::string> lines;
  const std::vector<std::string> steps = LongReport(lines);
  // The printer is a temporary that is gone after this statement; End has committed the file by
  // then, so it can be read.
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

  QPrinter reference(QPrinter::HighResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  // In points, 72 to the inch, the unit in which pdftotext gives its word boxes.
  const QRectF printable = reference.pageLayout().paintRectPoints();
  static const QRegularExpression kWord(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                     "yMax=\"([0-9.]+)\">"));
  // Starts beyond any real position, so the first word replaces it.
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
  // Guards the checks around it against a pattern that matches nothing. The 150 entries alone have
  // six words each, about 900 in all.
  ASSERT_GT(words, 150);
  // Four tenths of an inch are 0.4 * 72 = 28.8 points; the tolerance allows for the blank space
  // beside a glyph.
  EXPECT_NEAR(left, printable.left() + 0.4 * 72, 1.5);
  EXPECT_LE(lowest, printable.bottom() + 0.5);
}

TEST(QtPrinter, SaysSoWhenThereIsNoPrinter) {
  auto printer = QtPrinter::ForQueue(QString());
  EXPECT_FALSE(printer->Begin());
  EXPECT_NE(printer->Problem().find("There is no printer on this system"), std::string::npos);
  printer->Print("nothing");
  EXPECT_FALSE(printer->End());

  auto unknown = QtPrinter::ForQueue("HoardNoSuchQueue");
  EXPECT_FALSE(unknown->Begin());
  EXPECT_NE(unknown->Problem().find("\"HoardNoSuchQueue\" is not known"), std::string::npos)
      << unknown->Problem();
}

// A CUPS queue of the cups-pdf printer for the tests; CUPS is started when it is not
// running and this process may start it (as root, as in CI). Safe to repeat.
class CupsQueueTest : public ::testing::Test {
 protected:
  // Why the queue cannot be had here, or nothing when it stands ready.
  static std::optional<std::string> SetUpQueue(const QString& queue) {
    if (!SchedulerRunning()) {
      if (geteuid() != 0 || !QFileInfo::exists("/usr/sbin/cupsd")) {
        return "the CUPS scheduler is not running and only root can start /usr/sbin/cupsd";
      }
      QProcess cupsd;
      cupsd.setStandardInputFile(QProcess::nullDevice());
      cupsd.setStandardOutputFile(QProcess::nullDevice());
      cupsd.setStandardErrorFile(QProcess::nullDevice());
      cupsd.start("/usr/sbin/cupsd", {});
      cupsd.waitForFinished(10000);
      for (int wait = 0; wait < 100 && !SchedulerRunning(); ++wait) QThread::msleep(100);
      if (!SchedulerRunning()) return "the CUPS scheduler did not start";
    }
    const ProgramRun added = RunProgram("lpadmin", {"-p", queue, "-E", "-v", "cups-pdf:/", "-m",
                                                    "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"});
    if (added.status != 0) {
      return "no cups-pdf queue can be added (printer-driver-cups-pdf missing, or not allowed): " +
             added.out.toStdString();
    }
    return std::nullopt;
  }

  static bool SchedulerRunning() {
    return RunProgram("lpstat", {"-r"}).out.contains("scheduler is running");
  }

  // Where cups-pdf puts the documents of this user.
  static QString OutputFolder() {
    QString folder = QStringLiteral("${HOME}/PDF");
    QFile conf("/etc/cups/cups-pdf.conf");
    if (conf.open(QIODevice::ReadOnly)) {
      for (const QString& line : QString::fromLocal8Bit(conf.readAll()).split('\n')) {
        if (line.startsWith("Out ")) folder = line.mid(4).trimmed();
      }
    }
    const passwd* user = getpwuid(geteuid());
    folder.replace("${HOME}", QString::fromLocal8Bit(user->pw_dir));
    folder.replace("${USER}", QString::fromLocal8Bit(user->pw_name));
    return folder;
  }

  static std::set<QString> Documents(const QString& folder) {
    const QStringList names = QDir(folder).entryList({"*.pdf"}, QDir::Files);
    return {names.begin(), names.end()};
  }
};

TEST_F(CupsQueueTest, PrintsEveryLineThroughARealQueue) {
  const QString queue = "HoardTestPdf";
  if (auto why = SetUpQueue(queue)) GTEST_SKIP() << "No CUPS print queue: " << *why;
  const QString folder = OutputFolder();
  const std::set<QString> before = Documents(folder);
  std::vector<std::string> lines;
  PrintAll(*QtPrinter::ForQueue(queue), LongReport(lines));
  QString printed;
  for (int wait = 0; wait < 600 && printed.isEmpty(); ++wait) {
    for (const QString& name : Documents(folder)) {
      if (!before.count(name)) printed = QDir(folder).filePath(name);
    }
    QThread::msleep(100);
  }
  ASSERT_FALSE(printed.isEmpty()) << "no document appeared in " << folder.toStdString();
  // cups-pdf writes the file before it is complete; wait until it stops growing.
  for (qint64 size = -1; size != QFileInfo(printed).size();) {
    size = QFileInfo(printed).size();
    QThread::msleep(300);
  }
  // cups-pdf renders the document again through PostScript, which keeps the glyphs but not
  // the letters behind them, so the words themselves are checked on the PDF file above; here
  // every line must reach the paper, over more than one page.
  const std::vector<std::vector<std::string>> pages = PagesOf(printed);
  EXPECT_GE(pages.size(), 2u);
  std::size_t printed_lines = 0;
  for (const auto& page : pages) printed_lines += page.size();
  EXPECT_EQ(printed_lines, lines.size());
  QFile::remove(printed);
}

TEST_F(CupsQueueTest, SaysSoWhenTheQueueRefusesTheDocument) {
  const QString queue = "HoardTestRejecting";
  if (auto why = SetUpQueue(queue)) GTEST_SKIP() << "No CUPS print queue: " << *why;
  ASSERT_EQ(RunProgram("cupsreject", {queue}).status, 0);
  auto printer = QtPrinter::ForQueue(queue);
  ASSERT_TRUE(printer->Begin()) << printer->Problem();
  printer->Print("Dragon's lair");
  EXPECT_FALSE(printer->End());
  EXPECT_NE(printer->Problem().find("did not take the treasure"), std::string::npos)
      << printer->Problem();
  EXPECT_NE(printer->Problem().find("not accepting jobs"), std::string::npos) << printer->Problem();
}

}  // namespace
}  // namespace hoard::gui
