/*
 * Tests saving and reopening presses with real files in temporary folders. SmallPress rolls one
 * fixed press, and CommandLine has hoard-cli roll the same one from the same seed, title and
 * quantities, so that its output serves as the expected text for the text formats, the JSON fields
 * and the PDF. Other tests cover folders that cannot be written, the question before a long PDF,
 * the choice of a type by name and filter, and press files that cannot be opened.
 */
#include "gui/save_press.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "gui/testing/full_folder.h"
#include "gui/testing/message_box_answers.h"
#include "gui/testing/run_program.h"

namespace hoard::gui {
namespace {

constexpr std::uint64_t kSeed = 2026;
// The same numbers stand as "10,30,5" in the --print-limits arguments below; change them together.
constexpr PrintLimits kLimits{10, 30, 5};

// H=2 A=1, both switches on, named with a quote: rolled as hoard-cli rolls it.
Press SmallPress() {
  PressState form;
  // Places count from A, so H is 7 and A is 0; quantities and title have to match the arguments in
  // CommandLine.
  form.quantities[7] = 2;
  form.quantities[0] = 1;
  form.title = "Dragon's lair";
  return RollPress(kSeed, form);
}

// What hoard-cli writes for the small press with the extra arguments.
std::string CommandLine(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(),
                   {"--seed", std::to_string(kSeed), "--title", "Dragon's lair", "H=2", "A=1"});
  return testing::HoardCliOutput(arguments);
}

std::string Contents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

const SaveType& Type(output::Format format) {
  for (const SaveType& type : kSaveTypes) {
    // The PDF entry has no format, so it equals none asked for; a format missing from the table
    // falls through to kPdfType.
    if (type.format == format) return type;
  }
  return kPdfType;
}

TEST(SavePress, WritesTheBytesOfHoardCliAndAPressFileThatReadsBack) {
  QTemporaryDir dir;
  const Press press = SmallPress();
  const std::vector<std::tuple<output::Format, const char*, std::vector<std::string>>> cases{
      {output::Format::kReport, "report.txt", {"--report", "--print-limits", "10,30,5"}},
      {output::Format::kText, "listing.txt", {}},
      {output::Format::kJson, "fields.json", {"--json"}},
  };
  for (const auto& [format, name, arguments] : cases) {
    const QString path = dir.filePath(name);
    const SaveResult result = SavePress(nullptr, path, Type(format), press, kLimits);
    EXPECT_TRUE(result.saved) << result.problem.toStdString();
    EXPECT_EQ(Contents(path), CommandLine(arguments)) << name;
  }
  const QString press_file = dir.filePath("lair.hoard.json");
  ASSERT_TRUE(
      SavePress(nullptr, press_file, Type(output::Format::kPressFile), press, kLimits).saved);
  // Checked by reading it back rather than by its bytes: seed, quantities, title and each result
  // text must come through.
  const auto opened = OpenPress(press_file);
  ASSERT_TRUE(std::holds_alternative<Press>(opened)) << std::get<QString>(opened).toStdString();
  const Press& read = std::get<Press>(opened);
  EXPECT_EQ(read.seed, kSeed);
  EXPECT_EQ(read.state.quantities, press.state.quantities);
  EXPECT_EQ(read.state.title, "Dragon's lair");
  for (const ResultFieldName& field : kResultFieldNames) {
    EXPECT_EQ(read.state.results.*field.text, press.state.results.*field.text) << field.name;
  }
}

TEST(SavePress, WritesThePdfThatPrintWouldPrint) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  ASSERT_TRUE(SavePress(nullptr, path, kPdfType, SmallPress(), kLimits).saved);
  const testing::ProgramRun text = testing::RunProgram("pdftotext", {"-layout", path, "-"});
  ASSERT_EQ(text.status, 0) << text.out.toStdString();
  QStringList printed;
  for (const QString& line : text.out.split('\n')) {
    // Page layout changes margins and blank lines, so both sides are compared as trimmed lines
    // without the empty ones; a form feed marks a page break.
    if (!line.trimmed().isEmpty()) printed.push_back(line.trimmed().replace('\f', ""));
  }
  QStringList report;
  for (const QString& line :
       QString::fromStdString(CommandLine({"--report", "--print-limits", "10,30,5"})).split('\n')) {
    if (!line.trimmed().isEmpty()) report.push_back(line.trimmed());
  }
  // Keeps two nearly empty lists from passing as equal.
  ASSERT_GT(report.size(), 5);
  EXPECT_EQ(printed, report);
}

TEST(SavePress, LeavesNoFileAndNamesTheFileAndTheReasonWhenItCannotWrite) {
  QTemporaryDir dir;
  testing::FullFolder full(testing::FullFolder::Kind::kFull);
  testing::FullFolder read_only(testing::FullFolder::Kind::kReadOnly);
  // The folder "vanished" is never made, so this place needs no mount and is tried on every run.
  std::vector<std::pair<QString, QString>> places{
      {dir.filePath("vanished/lair"), "No such file or directory"}};
  // Mount gives the reason when it cannot mount; the place is then left out and the reason goes
  // into the skip message.
  const std::optional<std::string> no_full = full.Mount();
  if (!no_full) places.emplace_back(full.FilePath("lair"), "No space left on device");
  const std::optional<std::string> no_read_only = read_only.Mount();
  if (!no_read_only) places.emplace_back(read_only.FilePath("lair"), "Read-only file system");
  // A press whose texts do not fit on the full disk.
  Press press = SmallPress();
  press.state.results.magic_item = std::string(200000, 'x');
  for (const auto& [place, reason] : places) {
    for (const SaveType& type : kSaveTypes) {
      // Several types share an extension and so a path, which works because no attempt may leave a
      // file there.
      const QString path = place + '.' + type.extension;
      const SaveResult result = SavePress(nullptr, path, type, press, kStartPrintLimits);
      EXPECT_FALSE(result.saved) << path.toStdString();
      EXPECT_TRUE(result.problem.contains('"' + path + '"')) << result.problem.toStdString();
      EXPECT_TRUE(result.problem.contains(reason)) << result.problem.toStdString();
      EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    }
    // Nor a temporary file beside it.
    const QStringList left = QDir(QFileInfo(place).path()).entryList(QDir::Files);
    // "filler" is the one name that may remain; a folder that does not exist lists as empty.
    EXPECT_TRUE(left.isEmpty() || left == QStringList{"filler"}) << left.join(' ').toStdString();
  }
  // Skipping comes last, so the places that were available have been checked by then.
  if (no_full || no_read_only) {
    GTEST_SKIP() << "Not tried on a full or read-only disk: " << no_full.value_or("")
                 << no_read_only.value_or("");
  }
}

TEST(SavePress, AsksBeforeAPdfOfMoreThanAThousandPages) {
  QTemporaryDir dir;
  Press press = SmallPress();
  // Enough lines to pass 1000 pages; the pattern below takes four digits only, so the count also
  // has to stay under 10000.
  for (int line = 0; line < 80000; ++line) press.state.results.magic_item += "Sword +1\r\n";
  testing::MessageBoxAnswers messages;
  // Cancel goes first: after Save the file would exist, and the check that a refusal leaves none
  // would fail.
  for (const auto& [answer, saved] :
       {std::pair{QMessageBox::Cancel, false}, std::pair{QMessageBox::Save, true}}) {
    messages.Next(answer);
    const QString path = dir.filePath("long.pdf");
    const SaveResult result = SavePress(nullptr, path, kPdfType, press, kStartPrintLimits);
    const QString question = messages.TakeOnlyText();
    EXPECT_TRUE(question.contains(QRegularExpression("The PDF will have [0-9]{4} pages")))
        << question.toStdString();
    EXPECT_EQ(result.saved, saved);
    // Declining is no failure, so the problem is empty for both answers.
    EXPECT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
    EXPECT_EQ(QFileInfo::exists(path), saved);
  }
}

TEST(SaveType, FollowsTheExtensionAndElseTheChosenFilter) {
  const SaveType& report = Type(output::Format::kReport);
  const SaveType& listing = Type(output::Format::kText);
  const SaveType& journal = Type(output::Format::kFoundryJournal);
  const SaveType& fields = Type(output::Format::kJson);
  const SaveType& press = Type(output::Format::kPressFile);
  // Each case gives the path, the filter chosen and the type expected. "lair.hoard.json" with the
  // JSON fields chosen becomes a press file, as "json" does not end with ".hoard.json".
  const std::vector<std::tuple<QString, const SaveType*, const SaveType*>> cases{
      {"lair.pdf", &report, &kPdfType},
      {"lair.PDF", &press, &kPdfType},
      {"lair.txt", &listing, &listing},
      {"lair.txt", &fields, &report},
      {"lair.json", &journal, &journal},
      {"lair.json", &listing, &fields},
      {"lair.hoard.json", &fields, &press},
      {"lair.md", &report, &Type(output::Format::kMarkdown)},
      {"lair", &journal, &journal},
      {"lair.notes", &listing, &listing},
      // A press file is a JSON document: the generic extension keeps the filter chosen.
      {"lair.json", &press, &press},
      {"lair.JSON", &press, &press},
      {"lair.json", &report, &fields},
  };
  for (const auto& [path, chosen, saved_as] : cases) {
    // Names are compared because kPdfType and its copy in kSaveTypes are separate objects, so
    // their addresses differ.
    EXPECT_STREQ(TypeOf(path, *chosen).filter_name, saved_as->filter_name)
        << path.toStdString() << " chosen " << chosen->filter_name;
  }
  EXPECT_EQ(FilterOf(press), "Hoard press, to open again (*.hoard.json)");
}

TEST(OpenPress, NamesTheFileAndWhatIsWrong) {
  QTemporaryDir dir;
  const QString broken = dir.filePath("broken.hoard.json");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Valid JSON, but not a press file: it opens and is then refused by the reader.
  file.write("{\"format\": \"something else\"}");
  file.close();
  const std::vector<std::pair<QString, QString>> cases{
      {dir.filePath("missing.hoard.json"), "could not be opened: No such file or directory"},
      {broken, "is not a Hoard press file"},
  };
  for (const auto& [path, problem] : cases) {
    const auto opened = OpenPress(path);
    ASSERT_TRUE(std::holds_alternative<QString>(opened));
    EXPECT_TRUE(std::get<QString>(opened).contains('"' + path + '"'));
    EXPECT_TRUE(std::get<QString>(opened).contains(problem))
        << std::get<QString>(opened).toStdString();
  }
}

}  // namespace
}  // namespace hoard::gui
