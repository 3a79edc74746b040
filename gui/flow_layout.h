#ifndef HOARD_GUI_FLOW_LAYOUT_H_
#define HOARD_GUI_FLOW_LAYOUT_H_

#include <QLayout>
#include <QList>

namespace hoard::gui {

// Lays its widgets out left to right like words of a sentence and starts a new row when the
// next one does not fit, so that a line such as "There are " [count] " pieces of jewelry
// with a value of " [value] "gp" stays readable in a narrow column. A text that wraps (a
// label with word wrap) and is wider than the column takes a row of its own and wraps in it.
class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rect when place is set; returns the height they need.
  int Arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_FLOW_LAYOUT_H_
