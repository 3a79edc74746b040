/*
 * Writes the hoards of a press, handed over one at a time, as a single document in the chosen
 * format. The constructor adds up the number of hoards and creates the Form for the format, which
 * may write the document's opening at once. Each Write call then numbers the hoard, builds its
 * heading and the command that rolls it alone, and passes both to the form. Finish comes last: it
 * closes the document and flushes the block writer that the form has been filling.
 */
#include <algorithm>
#include <numeric>
#include <string>

#include "output/documents.h"
#include "output/foundry.h"
#include "output/json_writer.h"
#include "output/sections.h"
#include "output/writers.h"
#include "text/block_writer.h"
#include "text/escapes.h"

namespace hoard::output {
namespace {

// What the writers say of a hoard: "Hoard 3 of 12: type H, seed 1234", and the command that
// rolls it alone.
struct Hoard {
  // A reference, so a Hoard is good only while the press given to Write lives.
  const Press& press;
  std::string heading;
  std::string command;
};

// Expects the press of a single hoard, where one quantity is 1. The position of the first 1 gives
// the letter: index 0 is 'A', index 7 is 'H'.
char TypeLetter(const Press& hoard) {
  const auto& quantities = hoard.state.quantities;
  const auto type = std::find(quantities.begin(), quantities.end(), 1) - quantities.begin();
  return static_cast<char>('A' + type);
}

// text between single quotes for a POSIX shell, each quote of it written '\''.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the quoting is closed, an escaped quote is
      // added and the quoting is opened again: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Options appear only where the press departs from expanded spells, marvelous magic and an empty
// title. With none of them, seed 1234 and type H give "hoard-cli --seed 1234 H=1".
std::string CommandOf(const Press& hoard) {
  std::string command = "hoard-cli --seed " + std::to_string(hoard.seed);
  if (!hoard.state.expanded_spells) command += " --standard-spells";
  if (!hoard.state.marvelous_magic) command += " --standard-misc";
  if (!hoard.state.title.empty()) command += " --title=" + ShellQuoted(hoard.state.title);
  return command + " " + TypeLetter(hoard) + "=1";
}

}  // namespace

// The base of the formats. Derived forms append to out_ in their constructor, in Write and in
// Finish, so the order of those calls is the order of the document.
class EachHoardWriter::Form {
 public:
  explicit Form(std::ostream& out) : out_(out) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  // Virtual because form_ destroys the derived forms through this base.
  virtual ~Form() = default;

  virtual void Write(const Hoard& hoard) = 0;
  // Ends the document; then Flush hands its last bytes to the stream.
  virtual void Finish() = 0;
  void Flush() { out_.Flush(); }

 protected:
  BlockWriter out_;
};

namespace {

class TextForm final : public EachHoardWriter::Form {
 public:
  using Form::Form;
  void Write(const Hoard& hoard) override {
    // The blank line goes before each hoard but the first, so none is left over at the end.
    if (written_) out_.Append('\n');
    out_.Append(hoard.heading);
    out_.Append("\nTo roll it alone: ");
    out_.Append(hoard.command);
    out_.Append("\n\n");
    AppendText(out_, hoard.press);
    written_ = true;
  }
  void Finish() override {}

 private:
  bool written_ = false;
};

// A JSON array with an element per hoard, each element on lines of its own.
class ArrayForm : public EachHoardWriter::Form {
 public:
  using Form::Form;
  void Write(const Hoard& hoard) final {
    // The separator is written ahead of an element because the form can't know which hoard is the
    // last. Two hoards give "[", A, ",", B and then "]" from Finish; with no hoard, Finish writes
    // "[]".
    out_.Append(written_ ? ",\n  " : "[\n  ");
    WriteElement(hoard);
    written_ = true;
  }
  void Finish() final { out_.Append(written_ ? "\n]\n" : "[]\n"); }

 protected:
  virtual void WriteElement(const Hoard& hoard) = 0;

 private:
  bool written_ = false;
};

class JsonForm final : public ArrayForm {
 public:
  using ArrayForm::ArrayForm;

 private:
  void WriteElement(const Hoard& hoard) override {
    out_.Append("{\n    \"seed\": ");
    // The seed is written as a string because it can use 64 bits, and JSON readers that hold
    // numbers as doubles lose exactness above 2^53.
    AppendJsonString(out_, std::to_string(hoard.press.seed));
    out_.Append(",\n    \"quantities\": {\n      \"");
    out_.Append(TypeLetter(hoard.press));
    out_.Append("\": 1\n    },\n    \"fields\": ");
    AppendJsonFields(out_, hoard.press.state.results, "    ");
    out_.Append("\n  }");
  }
};

class ItemsForm final : public ArrayForm {
 public:
  using ArrayForm::ArrayForm;

 private:
  // The indent applies from the second line of the item document on, as ArrayForm::Write has
  // already indented the first.
  void WriteElement(const Hoard& hoard) override { AppendItemsDocument(out_, hoard.press, "  "); }
};

class MarkdownForm final : public EachHoardWriter::Form {
 public:
  // The title is written here, so a press without hoards has its heading too. Hoards follow at
  // level 2 and their lists at level 3.
  MarkdownForm(std::ostream& out, const Press& press) : Form(out) {
    out_.Append("# ");
    AppendMarkdownEscaped(out_, DocumentName(press.state.title));
    out_.Append('\n');
  }
  void Write(const Hoard& hoard) override {
    out_.Append("\n## ");
    AppendMarkdownEscaped(out_, hoard.heading);
    out_.Append("\n\nTo roll it alone: ");
    // The command can contain the user's title, so it is escaped like the heading to keep its
    // characters from acting as Markdown.
    AppendMarkdownEscaped(out_, hoard.command);
    out_.Append("\n\n");
    AppendMarkdownBody(out_, hoard.press.state.results, 3);
    written_ = true;
  }
  void Finish() override {
    if (!written_) out_.Append("\nNo hoards.\n");
  }

 private:
  bool written_ = false;
};

class JournalForm final : public EachHoardWriter::Form {
 public:
  JournalForm(std::ostream& out, const Press& press) : Form(out), seed_(press.seed) {
    AppendJournalStart(out_, press);
  }
  void Write(const Hoard& hoard) override {
    const std::string note = "To roll it alone: " + hoard.command;
    // seed_ belongs to the whole press and is the same on every page, so the page number is what
    // tells pages apart. It counts from 0 and rises only after the page is written.
    AppendJournalPage(out_, {seed_, pages_, hoard.heading, note, ""}, hoard.press.state.results);
    ++pages_;
  }
  void Finish() override {
    // An entry has a page, also where the press has no hoard.
    if (pages_ == 0) AppendJournalPage(out_, {seed_, 0, kUntitled, "No hoards.", ""}, {});
    AppendJournalEnd(out_);
  }

 private:
  std::uint64_t seed_;
  std::uint64_t pages_ = 0;
};

class CsvForm final : public EachHoardWriter::Form {
 public:
  // The true adds the leading "hoard" column, which Write fills with the heading. The comma in
  // "type H, seed 1234" makes AppendField put that cell in quotes.
  explicit CsvForm(std::ostream& out) : Form(out) { AppendCsvHeader(out_, true); }
  void Write(const Hoard& hoard) override { AppendCsvRows(out_, hoard.press, hoard.heading); }
  void Finish() override {}
};

}  // namespace

// The std::int64_t start value sets the type of the sum, which a plain 0 would make an int.
EachHoardWriter::EachHoardWriter(Format format, const Press& press, std::ostream& out)
    : total_(std::accumulate(press.state.quantities.begin(), press.state.quantities.end(),
                             std::int64_t{0})) {
  switch (format) {
    case Format::kJson:
      form_ = std::make_unique<JsonForm>(out);
      break;
    case Format::kItems:
      form_ = std::make_unique<ItemsForm>(out);
      break;
    case Format::kMarkdown:
      form_ = std::make_unique<MarkdownForm>(out, press);
      break;
    case Format::kFoundryJournal:
      form_ = std::make_unique<JournalForm>(out, press);
      break;
    case Format::kCsv:
      form_ = std::make_unique<CsvForm>(out);
      break;
    // Formats not listed above are written as text.
    default:
      form_ = std::make_unique<TextForm>(out);
      break;
  }
}

// Defined here, where Form is a complete type, as destroying form_ requires.
EachHoardWriter::~EachHoardWriter() = default;

void EachHoardWriter::Write(const Press& hoard) {
  // Counted before the heading is built, so the first hoard is number 1.
  ++written_;
  const std::string heading = "Hoard " + std::to_string(written_) + " of " +
                              std::to_string(total_) + ": type " + TypeLetter(hoard) + ", seed " +
                              std::to_string(hoard.seed);
  form_->Write({hoard, heading, CommandOf(hoard)});
}

// Call it once, after the last Write. It is needed without any hoard too, since that is when the
// forms write "[]" or "No hoards."
void EachHoardWriter::Finish() {
  form_->Finish();
  form_->Flush();
}

}  // namespace hoard::output
