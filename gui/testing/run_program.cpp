/*
 * Runs other programs for the tests and waits for them, with standard input on the null device so
 * that none can hang waiting for input. RunProgram is the general form, on which Succeeds and
 * PdfPages build. HoardCliOutput starts its own process because it must keep the two output
 * channels apart.
 */
#include "gui/testing/run_program.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace hoard::gui::testing {

ProgramRun RunProgram(const QString& program, const QStringList& arguments, int timeout_ms) {
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // Also false when the program could not be started, in which case errorString says why.
  if (!process.waitForFinished(timeout_ms)) return {-1, process.errorString()};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAll())};
}

bool Succeeds(const QString& program, const QStringList& arguments) {
  return RunProgram(program, arguments).status == 0;
}

std::string HoardCliOutput(const std::vector<std::string>& arguments) {
  QStringList words;
  for (const std::string& argument : arguments) words << QString::fromStdString(argument);
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(QStringLiteral(HOARD_CLI), words);
  const bool finished = process.waitForFinished(60000);
  const QByteArray out = process.readAllStandardOutput();
  // This expectation does not end the test, so the caller still gets whatever was written.
  EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
      << "hoard-cli failed: " << process.readAllStandardError().toStdString();
  return out.toStdString();
}

std::optional<int> PdfPages(const QString& path) {
  const ProgramRun info = RunProgram(QStringLiteral("pdfinfo"), {path});
  if (info.status != 0) return std::nullopt;
  // MultilineOption lets ^ and $ match at each line, so "Pages:   12" is found amid the other
  // lines and gives 12.
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("^Pages: +([0-9]+)$"), QRegularExpression::MultilineOption)
          .match(info.out);
  if (!pages.hasMatch()) return std::nullopt;
  return pages.captured(1).toInt();
}

}  // namespace hoard::gui::testing
