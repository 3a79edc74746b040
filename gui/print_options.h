#ifndef HOARD_GUI_PRINT_OPTIONS_H_
#define HOARD_GUI_PRINT_OPTIONS_H_

#include <QDialog>
#include <array>

#include "core/report.h"

namespace hoard::gui {

class QuantityControl;

// The non-modal "Form2" dialog with the three print limits, each a quantity control from 0 to
// 32767 that starts at 30. "OK" hides it; the limits keep their values while the program runs.
class PrintOptions : public QDialog {
  Q_OBJECT

 public:
  explicit PrintOptions(QWidget* parent = nullptr);

  // Gems, jewelry, special treasures.
  PrintLimits Limits() const;

 private:
  std::array<QuantityControl*, kPrintLimitCount> limits_{};
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_PRINT_OPTIONS_H_
