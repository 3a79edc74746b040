#ifndef HOARD_APP_GUI_LIST_BOX_H_
#define HOARD_APP_GUI_LIST_BOX_H_

#include <QWidget>
#include <string>
#include <string_view>

class QsciScintilla;

namespace hoard::gui {

// A multi-line result box that looks and behaves like a plain text box: editable, both scroll
// bars, no wrapping, and a typed line break is "\r\n" like the listing's. It holds millions of
// lines without slowing the window down. The rest of the window sees only its text.
class ListBox : public QWidget {
  Q_OBJECT

 public:
  explicit ListBox(const QString& name, QWidget* parent = nullptr);

  // Replaces the whole text (UTF-8), as one undo-free change.
  void SetText(std::string_view text);

  // The whole text (UTF-8), line breaks as they stand.
  std::string Text() const;

  // The whole text without a copy; valid until the text changes.
  std::string_view View() const;

  // Selects the bytes from start to end and scrolls them into view.
  void Select(std::size_t start, std::size_t end);

  // Where the selection (or the caret, when nothing is selected) starts and ends.
  std::size_t SelectionStart() const;
  std::size_t SelectionEnd() const;

  // The editor that shows the text, for focus and keyboard input.
  QWidget* Editor() const;

 signals:
  // The text changed, by the user or by SetText.
  void TextChanged();

 private:
  QsciScintilla* editor_;
};

}  // namespace hoard::gui

#endif  // HOARD_APP_GUI_LIST_BOX_H_
