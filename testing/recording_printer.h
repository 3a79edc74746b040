#ifndef HOARD_TESTING_RECORDING_PRINTER_H_
#define HOARD_TESTING_RECORDING_PRINTER_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/report.h"

namespace hoard::testing {

// A printer for tests: remembers every call and every print step, and fails where told to.
class RecordingPrinter final : public Printer {
 public:
  bool Begin() override {
    calls.push_back("begin");
    return !fail_begin;
  }
  void Print(std::string_view text) override { steps.emplace_back(text); }
  bool End() override {
    calls.push_back("end");
    return !fail_end;
  }
  std::string Problem() const override { return problem; }
  int CountPages(const std::vector<std::string>& counted) override {
    calls.push_back("count");
    counted_steps = counted;
    return pages;
  }
  std::string Destination() const override { return destination; }

  bool fail_begin = false;
  bool fail_end = false;
  std::string problem = "the printer is on fire";
  int pages = 1;
  std::string destination = "the recording printer";
  std::vector<std::string> calls;  // "count", "begin", "end"
  std::vector<std::string> steps;
  std::vector<std::string> counted_steps;
};

// Hands every call on to a printer that outlives it, so that a test can read what was
// printed after the window has dropped the printer it was given.
class PrinterProxy final : public Printer {
 public:
  explicit PrinterProxy(Printer& target) : target_(target) {}
  bool Begin() override { return target_.Begin(); }
  void Print(std::string_view text) override { target_.Print(text); }
  bool End() override { return target_.End(); }
  std::string Problem() const override { return target_.Problem(); }
  int CountPages(const std::vector<std::string>& steps) override {
    return target_.CountPages(steps);
  }
  std::string Destination() const override { return target_.Destination(); }

 private:
  Printer& target_;
};

}  // namespace hoard::testing

#endif  // HOARD_TESTING_RECORDING_PRINTER_H_
