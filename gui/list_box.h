#ifndef HOARD_GUI_LIST_BOX_H_
#define HOARD_GUI_LIST_BOX_H_

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

class QsciScintilla;

namespace hoard::gui {

// A multi-line result box that looks and behaves like a plain text box: editable, a vertical
// scroll bar and a horizontal one where a line is wider than the box, no wrapping, and a typed
// line break is "\r\n" like the listing's. It holds millions of
// lines without slowing the window down. The rest of the window sees only its text.
class ListBox : public QWidget {
  Q_OBJECT

 public:
  // However the window is laid out, a box shows at least this many whole lines, also with its
  // horizontal scroll bar shown: a short screen scrolls the lists rather than hiding anything.
  static constexpr int kLeastLinesShown = 4;

  explicit ListBox(const QString& name, QWidget* parent = nullptr);

  // A text made into a document for a box away from the window's thread, where filling the
  // document of a long list takes its time: made by StartLoading on the window's thread,
  // filled by Load on any one thread, then shown by Show.
  class Loading {
   public:
    ~Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    // Takes a copy of text (UTF-8); false when there was no memory for it.
    bool Load(std::string_view text);
    bool loaded() const { return loaded_; }

   private:
    friend class ListBox;
    explicit Loading(void* loader) : loader_(loader) {}

    void* loader_;  // Scintilla's loader, until the box takes its document
    bool loaded_ = false;
  };

  std::unique_ptr<Loading> StartLoading() const;

  // Shows the text of loading, which must have loaded, as one undo-free change; the box's
  // previous document is freed.
  void Show(std::unique_ptr<Loading> loading);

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

  // Names the box's editor and its scroll bars for assistive technology.
  void SetAccessibleName(const QString& name);

  // The height of one line of text, in pixels.
  int LineHeight() const;
  // How many whole lines the box shows at its present size.
  int LinesShown() const;

  // The editor that shows the text, for focus and keyboard input.
  QWidget* Editor() const;

 signals:
  // The text changed, by the user, by SetText or by Show.
  void TextChanged();

 private:
  QsciScintilla* editor_;
};

}  // namespace hoard::gui

#endif  // HOARD_GUI_LIST_BOX_H_
