/*
 * Builds the dialog that holds the print limits and reads them back on demand. One index, kind,
 * ties together the caption, the control, its start value, its grid row and its entry in
 * PrintLimits, so these orders must stay the same.
 */
#include "gui/print_options.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/quantity_control.h"

namespace hoard::gui {

PrintOptions::PrintOptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrintOptions"));
  setWindowTitle(QStringLiteral("Form2"));
  setModal(false);
  static constexpr std::array<const char*, kPrintLimitCount> kCaptions{
      "Maximum number of gems to print",
      "Maximum number of jewelry to print",
      "Maximum number of special treasures to print",
  };
  auto* layout = new QGridLayout(this);
  for (int kind = 0; kind < kPrintLimitCount; ++kind) {
    auto* caption = new QLabel(QString::fromLatin1(kCaptions[kind]), this);
    limits_[kind] =
        new QuantityControl(ElementName("PrintLimitP", kind), ElementName("PrintLimit", kind),
                            caption->text(), kStartPrintLimits[kind], this);
    caption->setBuddy(limits_[kind]->box());
    layout->addWidget(caption, kind, 0);
    layout->addWidget(limits_[kind], kind, 1);
  }
  auto* done = new QPushButton(QStringLiteral("OK"), this);
  done->setObjectName(QStringLiteral("Done"));
  // Enter in a quantity box must not press OK and hide the dialog.
  done->setAutoDefault(false);
  connect(done, &QPushButton::clicked, this, &QWidget::hide);
  // With the limits in rows 0 to 2, the button takes row 3, across both columns.
  layout->addWidget(done, kPrintLimitCount, 0, 1, 2, Qt::AlignCenter);
}

PrintLimits PrintOptions::Limits() const {
  PrintLimits limits{};
  // Reads the controls as they stand now, so a change counts without OK.
  for (int kind = 0; kind < kPrintLimitCount; ++kind) limits[kind] = limits_[kind]->Quantity();
  return limits;
}

}  // namespace hoard::gui
