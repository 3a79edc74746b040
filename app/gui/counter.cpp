/*
 * Builds quantity counters from scroll bars that hold the quantity negated, and labels that follow
 * them with the sign dropped.
 */
#include "app/gui/counter.h"

#include <cstdlib>

#include "app/form_state.h"

namespace hoard::gui {

QScrollBar* MakeCounter(const QString& name, int quantity, QWidget* parent) {
  auto* counter = new QScrollBar(Qt::Vertical, parent);
  counter->setObjectName(name);
  // The top of a vertical bar is its minimum, so the upper arrow takes -5 to -6 and the quantity
  // from 5 to 6.
  counter->setRange(-kMaxQuantity, 0);
  counter->setSingleStep(1);
  counter->setPageStep(1);
  // Set after the range: a new bar starts at 0 to 99 and would clamp a negative value to 0.
  counter->setValue(-quantity);
  counter->setFixedSize(18, 34);
  return counter;
}

int Quantity(const QScrollBar& counter) { return std::abs(counter.value()); }

QLabel* MakeQuantityLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
  return label;
}

void ShowQuantityOf(QScrollBar* counter, QLabel* label) {
  // Fires on changes only, so the label must be created with the starting quantity as its text.
  QObject::connect(counter, &QScrollBar::valueChanged, label,
                   [label](int value) { label->setText(QString::number(std::abs(value))); });
}

QString ElementName(const char* array, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

}  // namespace hoard::gui
