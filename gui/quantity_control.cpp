#include "gui/quantity_control.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "core/press_state.h"

namespace hoard::gui {
namespace {

// A counter is exactly as tall as its number box and a little wider. Its two arrows share
// that height but for a short thumb and a short track, which can still be clicked, so that
// the arrows are as large as the row allows.
constexpr int kThumbLength = 4;
constexpr int kTrackLength = 2;
constexpr int kCounterExtraWidth = 4;
// Eighths of a degree per notch of a mouse wheel.
constexpr int kWheelNotch = 120;

class CounterStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ScrollBarExtent && (option != nullptr || widget != nullptr)) {
      // The arrows' length along the bar.
      const int length = option != nullptr ? option->rect.height() : widget->height();
      return std::max(1, (length - kThumbLength - kTrackLength) / 2);
    }
    if (metric == PM_ScrollBarSliderMin) return kThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* SharedCounterStyle() {
  static QStyle* const style = [] {
    auto* counter_style = new CounterStyle;
    counter_style->setParent(qApp);
    return counter_style;
  }();
  return style;
}

// Takes the digits of a quantity, 0 to 32767, and nothing else. An empty box is quantity 0,
// as at start.
class QuantityValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& /*position*/) const override {
    if (input.size() > 5) return Invalid;
    for (const QChar digit : input) {
      if (digit < u'0' || digit > u'9') return Invalid;
    }
    return input.isEmpty() || input.toInt() <= kMaxQuantity ? Acceptable : Invalid;
  }
};

int QuantityOf(const QString& digits) { return digits.isEmpty() ? 0 : digits.toInt(); }

// Assistive technology reads and sets the box and the counter of a quantity as the quantity,
// 0 to 32767, not as the text of the box or the negative position of the scroll bar. The box
// is the quantity's spin button, with the letter as its label; the counter, a scroll bar,
// named as the box's counter, controls the box.
class QuantityAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  QuantityAccessible(QWidget* part, QAccessible::Role role) : QAccessibleWidget(part, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = IsBox();
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return QString::number(Control()->Quantity());
    return QAccessibleWidget::text(kind);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if (!IsBox() && (match & QAccessible::Controlled)) {
      related.append(
          {QAccessible::queryAccessibleInterface(Control()->box()), QAccessible::Controlled});
    }
    if (IsBox() && (match & QAccessible::Controller)) {
      related.append(
          {QAccessible::queryAccessibleInterface(Control()->counter()), QAccessible::Controller});
    }
    if (IsBox() && (match & QAccessible::Label)) {
      // Its label stands elsewhere in the window, not beside it where Qt looks for one.
      for (QLabel* label : widget()->window()->findChildren<QLabel*>()) {
        if (label->buddy() == widget()) {
          related.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        }
      }
    }
    return related;
  }
  QVariant currentValue() const override { return Control()->Quantity(); }
  void setCurrentValue(const QVariant& value) override { Control()->SetQuantity(value.toInt()); }
  QVariant maximumValue() const override { return kMaxQuantity; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  bool IsBox() const { return role() == QAccessible::SpinBox; }
  QuantityControl* Control() const {
    return static_cast<QuantityControl*>(widget()->parentWidget());
  }
};

QAccessibleInterface* MakeQuantityAccessible(const QString& class_name, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* part = static_cast<QWidget*>(object);
  if (class_name == QLatin1String(QuantityCounter::staticMetaObject.className())) {
    return new QuantityAccessible(part, QAccessible::ScrollBar);
  }
  if (class_name == QLatin1String(QuantityBox::staticMetaObject.className())) {
    return new QuantityAccessible(part, QAccessible::SpinBox);
  }
  return nullptr;
}

}  // namespace

QuantityCounter::QuantityCounter(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  static const bool accessible_installed = [] {
    QAccessible::installFactory(&MakeQuantityAccessible);
    return true;
  }();
  (void)accessible_installed;
  setStyle(SharedCounterStyle());
  setRange(-kMaxQuantity, 0);
  setSingleStep(1);
  setPageStep(1);
  // The box beside it is the quantity's one tab stop; the scroll bar's menu would jump to
  // the ends of the range.
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
}

int QuantityCounter::Quantity() const { return std::abs(value()); }

void QuantityCounter::mousePressEvent(QMouseEvent* event) {
  // Only the left button: the middle one would jump to where it is pressed.
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QStyle::SubControl part = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                                                 event->position().toPoint(), this);
  switch (part) {
    case QStyle::SC_ScrollBarSlider:
      drag_start_y_ = event->position().toPoint().y();
      drag_start_value_ = value();
      setSliderDown(true);
      break;
    // Some styles make a click on the track jump to that place; here it is a step.
    case QStyle::SC_ScrollBarSubPage:
      triggerAction(SliderSingleStepSub);
      break;
    case QStyle::SC_ScrollBarAddPage:
      triggerAction(SliderSingleStepAdd);
      break;
    default:
      QScrollBar::mousePressEvent(event);
      return;
  }
  event->accept();
}

void QuantityCounter::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_start_y_) {
    QScrollBar::mouseMoveEvent(event);
    return;
  }
  // Up, towards the top end of the range, is a higher quantity and a lower value.
  const int travel = event->position().toPoint().y() - *drag_start_y_;
  setSliderPosition(std::clamp(drag_start_value_ + travel * kQuantityPerPixel, minimum(), 0));
  event->accept();
}

void QuantityCounter::mouseReleaseEvent(QMouseEvent* event) {
  if (!drag_start_y_) {
    QScrollBar::mouseReleaseEvent(event);
    return;
  }
  drag_start_y_.reset();
  setSliderDown(false);
  event->accept();
}

void QuantityCounter::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  QStyleOptionSlider bar;
  initStyleOption(&bar);
  QPainter painter(this);
  for (const auto& [part, arrow] :
       {std::pair{QStyle::SC_ScrollBarSubLine, QStyle::PE_IndicatorArrowUp},
        std::pair{QStyle::SC_ScrollBarAddLine, QStyle::PE_IndicatorArrowDown}}) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = style()->subControlRect(QStyle::CC_ScrollBar, &bar, part, this);
    const bool pressed =
        bar.activeSubControls.testFlag(part) && bar.state.testFlag(QStyle::State_Sunken);
    button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
    style()->drawPrimitive(arrow, &button, &painter, this);
  }
}

QuantityControl::QuantityControl(const QString& box_name, const QString& counter_name,
                                 const QString& accessible_name, std::optional<int> shown,
                                 QWidget* parent)
    : QWidget(parent), box_(new QuantityBox(this)), counter_(new QuantityCounter(this)) {
  box_->setObjectName(box_name);
  box_->setAccessibleName(accessible_name);
  box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box_->setValidator(new QuantityValidator(box_));
  // Room for "32767" and the caret.
  box_->setFixedWidth(box_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  counter_->setObjectName(counter_name);
  counter_->setAccessibleName(QStringLiteral("Counter"));
  counter_->setAccessibleDescription(QStringLiteral("The counter of ") + accessible_name);
  const int height = box_->sizeHint().height();
  box_->setFixedHeight(height);
  counter_->setFixedSize(height + kCounterExtraWidth, height);
  if (shown) {
    counter_->setValue(-*shown);
    box_->setText(QString::number(*shown));
  }
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(box_);
  layout->addWidget(counter_);
  setFocusProxy(box_);
  box_->installEventFilter(this);
  counter_->installEventFilter(this);

  connect(counter_, &QScrollBar::valueChanged, this, [this](int value) {
    ShowQuantity(std::abs(value));
    QAccessibleValueChangeEvent changed(box_, std::abs(value));
    QAccessible::updateAccessibility(&changed);
  });
  connect(box_, &QLineEdit::textEdited, this, &QuantityControl::TakeTypedText);
  connect(box_, &QLineEdit::inputRejected, this, [this] {
    QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())), RefusalText(), box_);
    emit Refused(RefusalText());
  });
  connect(box_, &QLineEdit::returnPressed, this, &QuantityControl::Entered);
  // "007" typed stands for 7 and shows so once the box is left.
  connect(box_, &QLineEdit::editingFinished, this, [this] {
    if (!box_->text().isEmpty()) box_->setText(QString::number(Quantity()));
  });
}

QuantityControl::~QuantityControl() {
  // The box and the counter live on while the widget underneath is torn down; the box losing
  // the focus then must not call back into what is already gone.
  disconnect(box_, nullptr, this, nullptr);
  disconnect(counter_, nullptr, this, nullptr);
  box_->removeEventFilter(this);
  counter_->removeEventFilter(this);
}

QString QuantityControl::RefusalText() {
  return QStringLiteral("A quantity is a whole number from 0 to %1.").arg(kMaxQuantity);
}

int QuantityControl::Quantity() const { return counter_->Quantity(); }

void QuantityControl::SetQuantity(int quantity) {
  counter_->setValue(-std::clamp(quantity, 0, kMaxQuantity));
}

void QuantityControl::Clear() {
  counter_->setValue(0);
  box_->clear();
}

void QuantityControl::ShowQuantity(int quantity) {
  // While the box itself moves the counter, what was typed stays as typed ("", "007").
  if (QuantityOf(box_->text()) == quantity && box_->isModified()) return;
  box_->setText(QString::number(quantity));
}

void QuantityControl::TakeTypedText(const QString& text) { SetQuantity(QuantityOf(text)); }

void QuantityControl::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Up:
      step = 1;
      break;
    case Qt::Key_Down:
      step = -1;
      break;
    case Qt::Key_PageUp:
      step = kPageStep;
      break;
    case Qt::Key_PageDown:
      step = -kPageStep;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  SetQuantity(Quantity() + step);
  event->accept();
}

bool QuantityControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
  wheel_angle_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
  const int steps = wheel_angle_ / kWheelNotch;
  wheel_angle_ -= steps * kWheelNotch;
  SetQuantity(Quantity() + steps);
  return true;
}

QString ElementName(const char* array, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

}  // namespace hoard::gui
