#ifndef HOARD_GUI_PAGE_FLOW_H_
#define HOARD_GUI_PAGE_FLOW_H_

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <functional>
#include <string_view>

class QPaintDevice;

namespace hoard::gui {

// Lays the report's lines out on pages of a paint device: each line 0.4 inch to the right of
// the printable area's left edge, one under the other, a new page whenever a page is full. A
// line wider than the page continues on the next line, indented, broken after its last blank
// that still fits (within a word when there is none), so that nothing is cut off at the edge.
class PageFlow {
 public:
  // Draws one printed line with its baseline starting at the point.
  using Draw = std::function<void(const QPointF& baseline, const QString& text)>;
  // Starts the next page; false when it could not be started.
  using NewPage = std::function<bool()>;

  PageFlow(const QFont& font, const QPaintDevice& device);

  // Lays out every line of text ("\r\n", "\n" or "\r" break it). Returns false, and lays out
  // nothing more, once new_page has failed.
  bool Lay(std::string_view text, const Draw& draw, const NewPage& new_page);

  // The pages used so far: 1 from the start.
  int Pages() const { return pages_; }

 private:
  bool LayLine(const QString& line, const Draw& draw, const NewPage& new_page);

  QFontMetricsF metrics_;
  qreal left_;
  qreal width_;   // from left_ to the printable area's right edge
  qreal indent_;  // of a line's continuation
  qreal page_height_;
  qreal top_ = 0;  // of the next line
  int pages_ = 1;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_PAGE_FLOW_H_
