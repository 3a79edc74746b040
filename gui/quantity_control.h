#ifndef HOARD_GUI_QUANTITY_CONTROL_H_
#define HOARD_GUI_QUANTITY_CONTROL_H_

#include <QLineEdit>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <optional>

namespace hoard::gui {

// The counter of a quantity: a vertical scroll bar from -32767 (top, quantity 32767) to 0
// (bottom, quantity 0). The upper arrow and a click on the track above the thumb raise the
// quantity by 1, the lower arrow and the track below lower it by 1. Dragging the thumb moves
// the quantity by one for every pixel the pointer travels, up to raise it, so a slip of the
// mouse moves it by a few, never across the whole range.
class QuantityCounter : public QScrollBar {
  Q_OBJECT

 public:
  static constexpr int kQuantityPerPixel = 1;

  explicit QuantityCounter(QWidget* parent = nullptr);

  // The quantity: the absolute value of the scroll bar.
  int Quantity() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Draws the arrows as buttons as large as they are, over the bar the style draws.
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<int> drag_start_y_;
  int drag_start_value_ = 0;
};

// The number box of a quantity. Assistive technology reads it as the quantity's one spin
// button: its name and its value, 0 to 32767, also while the box shows nothing; the counter
// beside it is described as the box's counter, and a label whose buddy it is as its label.
class QuantityBox : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;
};

// One quantity, 0 to 32767: a bordered, right-aligned number box that takes a typed quantity
// and the counter beside it, as tall as the box and kept in step with it. The box is the one tab
// stop; Up and Down (and the wheel, over the box or the counter) step by 1, Page Up and Page Down
// by 100, and Enter reports Entered. A typed text that is no quantity (a letter, a sign, a blank,
// more than 32767) is refused: the box keeps its last good text and a tool tip says why. The box is
// empty until the quantity is first set, and again after Clear.
class QuantityControl : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPageStep = 100;

  // box_name and counter_name are the object names of the box and the counter; the box
  // carries accessible_name. shown is the quantity the box starts showing, if any.
  QuantityControl(const QString& box_name, const QString& counter_name,
                  const QString& accessible_name, std::optional<int> shown,
                  QWidget* parent = nullptr);
  ~QuantityControl() override;

  int Quantity() const;
  // Moves the counter to quantity (clamped to 0 to 32767); the box shows it.
  void SetQuantity(int quantity);
  // The counter to 0, then the box empty.
  void Clear();

  QLineEdit* box() const { return box_; }
  QuantityCounter* counter() const { return counter_; }

  // Why a typed text was refused.
  static QString RefusalText();

 signals:
  void Entered();
  // A typed or pasted text was refused; the box kept its last good text.
  void Refused(const QString& why);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Takes the wheel over the box and the counter.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowQuantity(int quantity);
  void TakeTypedText(const QString& text);

  QuantityBox* box_;
  QuantityCounter* counter_;
  int wheel_angle_ = 0;  // eighths of a degree not yet turned into steps
};

// "NT_3": the object name of element index of a control array.
QString ElementName(const char* array, int index);

}  // namespace hoard::gui

#endif  // HOARD_GUI_QUANTITY_CONTROL_H_
