#ifndef HOARD_CORE_REPORT_H_
#define HOARD_CORE_REPORT_H_

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/press_state.h"

namespace hoard {

// How many gems, pieces of jewelry and special treasures (in that order) the report lists one
// by one; a longer list is left out and only its count line is printed.
inline constexpr int kPrintLimitCount = 3;
using PrintLimits = std::array<int, kPrintLimitCount>;
inline constexpr int kStartPrintLimit = 30;
inline constexpr PrintLimits kStartPrintLimits{kStartPrintLimit, kStartPrintLimit,
                                               kStartPrintLimit};

// The question asked before printing.
inline constexpr char kPrintQuestion[] = "Print this treasure (Y/N)?";

// The number a text begins with, after optional blanks: digits with an optional sign, decimal
// point and exponent ("31", "1.234568E+07"); 0 when the text does not begin with a number.
double LeadingNumber(std::string_view text);

// Whether the report lists valuables one by one under limit, their count field's text being
// count: the number it begins with (LeadingNumber) is at most the limit.
bool ListsOneByOne(std::string_view count, int limit);

// The list fields (gem_print, jewelry_print, special_print) that the report of fields under
// limits leaves out: those whose count is above its limit (ListsOneByOne).
std::vector<std::string ResultFields::*> ListsLeftOut(const ResultFields& fields,
                                                      const PrintLimits& limits);

// The print steps of the report, in order. The printer ends every step with a line break; a
// step that is followed by an empty line carries one more line break ("\r\n") at its end. List
// texts are single steps that keep their own line breaks. The fields are read as their texts
// stand: only the exact text "0" counts as zero.
std::vector<std::string> BuildReport(std::string_view title, const ResultFields& fields,
                                     const PrintLimits& limits);

// The same print steps handed to step one by one, the list texts without a copy.
void ForEachReportStep(std::string_view title, const ResultFields& fields,
                       const PrintLimits& limits,
                       const std::function<void(std::string_view)>& step);

// Only "Y" or "y" is a yes to the printing question; "yes", " Y" and a cancelled prompt
// (empty text) are not.
bool IsPrintAnswer(std::string_view answer);

// A document on a printer. Begin, any number of Print, End; after a false return Problem()
// says in one sentence what went wrong, and nothing more is printed.
class Printer {
 public:
  virtual ~Printer() = default;

  // Starts a document at the top of its first page.
  virtual bool Begin() = 0;

  // Prints text, then a line break. Line breaks inside text ("\r\n", "\n" or "\r") start new
  // lines; a full page continues on a new one.
  virtual void Print(std::string_view text) = 0;

  // Ends the document and hands it to the printer.
  virtual bool End() = 0;

  virtual std::string Problem() const = 0;

  // How many pages the print steps fill on this printer, found without printing them.
  virtual int CountPages(const std::vector<std::string>& steps) = 0;

  // Where the document goes, in words for the user ("the printer \"Office\"").
  virtual std::string Destination() const = 0;
};

// Prints the steps as one document: Begin, every step, End. False when the printer failed; its
// Problem() then says why.
bool PrintSteps(Printer& printer, const std::vector<std::string>& steps);

// Asks for one line of text with the question and returns the answer; empty when cancelled.
using AskFunction = std::function<std::string(std::string_view question)>;

// A print of more than this many pages asks before it starts.
inline constexpr int kPagesPrintedWithoutAsking = 20;

// Asks whether a print of pages pages is to go on; false cancels it.
using GoOnFunction = std::function<bool(int pages)>;

// What one press of "Print" came to.
struct PrintOutcome {
  bool printed = false;                // the whole report went to the printer
  int pages = 0;                       // the pages it fills, once the answer was yes
  std::string destination;             // where it went, as the printer says it
  std::optional<std::string> problem;  // why it could not be printed
};

// One press of "Print": asks the printing question and, on a yes, prints the report of the
// fields; a report of more than kPagesPrintedWithoutAsking pages asks go_on first.
PrintOutcome PrintOnRequest(const AskFunction& ask, const GoOnFunction& go_on, Printer& printer,
                            std::string_view title, const ResultFields& fields,
                            const PrintLimits& limits);

}  // namespace hoard

#endif  // HOARD_CORE_REPORT_H_
