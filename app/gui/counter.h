#ifndef HOARD_APP_GUI_COUNTER_H_
#define HOARD_APP_GUI_COUNTER_H_

#include <QLabel>
#include <QScrollBar>
#include <QString>

namespace hoard::gui {

// A quantity counter: a vertical scroll bar from -32767 (top, quantity 32767) to 0 (bottom,
// quantity 0). The upper arrow raises the quantity; arrows and clicks on the track step by 1.
QScrollBar* MakeCounter(const QString& name, int quantity, QWidget* parent);

// The counter's quantity: the absolute value of its scroll bar.
int Quantity(const QScrollBar& counter);

// A bordered, right-aligned label showing text.
QLabel* MakeQuantityLabel(const QString& name, const QString& text, QWidget* parent);

// Makes label show the counter's quantity as a plain number whenever the counter moves.
void ShowQuantityOf(QScrollBar* counter, QLabel* label);

// "NT_3": the object name of element index of a control array.
QString ElementName(const char* array, int index);

}  // namespace hoard::gui

#endif  // HOARD_APP_GUI_COUNTER_H_
