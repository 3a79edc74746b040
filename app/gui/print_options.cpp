/*
 * A small window that stays open beside the main one and holds the print limits. Its counters are
 * the only store: Limits reads them at each call, so a change counts from the next report on,
 * without pressing OK.
 */
#include "app/gui/print_options.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/gui/counter.h"

namespace hoard::gui {

PrintOptions::PrintOptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrintOptions"));
  setWindowTitle(QStringLiteral("Form2"));
  setModal(false);
  // The captions, the start values and the limits share one index, so their order must agree.
  static constexpr std::array<const char*, kPrintLimitCount> kCaptions{
      "Maximum number of gems to print",
      "Maximum number of jewelry to print",
      "Maximum number of special treasures to print",
  };
  auto* layout = new QGridLayout(this);
  for (int kind = 0; kind < kPrintLimitCount; ++kind) {
    auto* caption = new QLabel(QString::fromLatin1(kCaptions[kind]), this);
    QLabel* shown = MakeQuantityLabel(ElementName("PrintLimitP", kind),
                                      QString::number(kStartPrintLimits[kind]), this);
    limits_[kind] = MakeCounter(ElementName("PrintLimit", kind), kStartPrintLimits[kind], this);
    ShowQuantityOf(limits_[kind], shown);
    layout->addWidget(caption, kind, 0);
    layout->addWidget(shown, kind, 1);
    layout->addWidget(limits_[kind], kind, 2);
  }
  auto* done = new QPushButton(QStringLiteral("OK"), this);
  done->setObjectName(QStringLiteral("Done"));
  done->setAutoDefault(false);
  // OK only hides the window. The counters live on, so Limits keeps working and the values are
  // still there when it is shown again.
  connect(done, &QPushButton::clicked, this, &QWidget::hide);
  layout->addWidget(done, kPrintLimitCount, 0, 1, 3, Qt::AlignCenter);
}

PrintLimits PrintOptions::Limits() const {
  PrintLimits limits{};
  for (int kind = 0; kind < kPrintLimitCount; ++kind) limits[kind] = Quantity(*limits_[kind]);
  return limits;
}

}  // namespace hoard::gui
