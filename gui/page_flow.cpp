#include "gui/page_flow.h"

#include <QPaintDevice>
#include <algorithm>

#include "text/lines.h"

namespace hoard::gui {
namespace {

constexpr qreal kLeftOffsetInches = 0.4;
constexpr qreal kContinuationIndentInches = 0.3;

}  // namespace

PageFlow::PageFlow(const QFont& font, const QPaintDevice& device)
    : metrics_(font, &device),
      left_(kLeftOffsetInches * device.logicalDpiX()),
      width_(device.width() - left_),
      indent_(kContinuationIndentInches * device.logicalDpiX()),
      page_height_(device.height()) {}

bool PageFlow::Lay(std::string_view text, const Draw& draw, const NewPage& new_page) {
  return ForEachLine(
      text,
      [&](std::string_view line) {
        return LayLine(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())), draw,
                       new_page);
      },
      LineEnds::kAnyBreak);
}

bool PageFlow::LayLine(const QString& line, const Draw& draw, const NewPage& new_page) {
  QString rest = line;
  qreal indent = 0;
  while (true) {
    if (top_ > 0 && top_ + metrics_.lineSpacing() > page_height_) {
      if (!new_page()) return false;
      ++pages_;
      top_ = 0;
    }
    const qreal room = width_ - indent;
    // The longest start of the line that fits, at least one character so that it moves on:
    // first a length that no longer fits, doubling from a short one, then halving the gap, so
    // that a line of any length costs about as much as the pieces it is cut into.
    // Measured on the start alone: Qt lays out the whole text it is given.
    const auto Fits = [&](qsizetype length) {
      return metrics_.horizontalAdvance(QString::fromRawData(rest.constData(), length)) <= room;
    };
    qsizetype fits = 0;
    qsizetype probe = std::min<qsizetype>(64, rest.size());
    while (Fits(probe)) {
      fits = probe;
      if (probe == rest.size()) break;
      probe = std::min<qsizetype>(probe * 2, rest.size());
    }
    if (fits < rest.size()) {
      qsizetype low = std::max<qsizetype>(fits, 1);
      qsizetype high = probe - 1;
      while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (Fits(middle)) {
          low = middle;
        } else {
          high = middle - 1;
        }
      }
      fits = low;
      const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fits);
      if (blank > 0) fits = blank;
    }
    draw(QPointF(left_ + indent, top_ + metrics_.ascent()), rest.left(fits));
    top_ += metrics_.lineSpacing();
    if (fits == rest.size()) return true;
    qsizetype next = fits;
    while (next < rest.size() && rest[next] == QLatin1Char(' ')) ++next;
    rest = rest.mid(next);
    if (rest.isEmpty()) return true;
    indent = indent_;
  }
}

}  // namespace hoard::gui
