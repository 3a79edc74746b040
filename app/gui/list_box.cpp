/*
 * Wraps a QScintilla editor as a list box for very long texts. Text goes in and out through direct
 * Scintilla messages, and the editor's change signal is passed on as TextChanged. Positions are
 * byte offsets into the UTF-8 text, so those used for the selection also index what Text and View
 * return.
 */
#include "app/gui/list_box.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QVBoxLayout>

namespace hoard::gui {

ListBox::ListBox(const QString& name, QWidget* parent)
    : QWidget(parent), editor_(new QsciScintilla(this)) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  // Focus given to the box goes on to the editor, which handles the keys.
  setFocusProxy(editor_);
  // The window's layout, not the editor, decides how large the box is.
  setMinimumSize(120, 60);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // A zero minimum and the Ignored policy cancel the editor's own size hint, so it simply fills
  // the box.
  editor_->setMinimumSize(0, 0);
  editor_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

  editor_->setUtf8(true);
  editor_->setFont(QApplication::font());
  editor_->setMarginsFont(QApplication::font());
  for (int margin = 0; margin < editor_->margins(); ++margin) {
    editor_->setMarginWidth(margin, 0);
  }
  editor_->setLexer(nullptr);
  editor_->setWrapMode(QsciScintilla::WrapNone);
  // This sets the break for newly typed lines; text put in by SetText keeps its own.
  editor_->setEolMode(QsciScintilla::EolWindows);
  editor_->setEolVisibility(false);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 1);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETVSCROLLBAR, 1);
  // The horizontal range follows the longest line shown instead of a fixed width.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
  // Tracking only ever widens the range, which is why it starts from 1.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
  editor_->setCaretLineVisible(false);
  editor_->setBraceMatching(QsciScintilla::NoBraceMatch);
  editor_->setAutoIndent(false);
  editor_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // One SetText can raise this twice, for the clearing and for the appending.
  connect(editor_, &QsciScintilla::textChanged, this, &ListBox::TextChanged);
}

void ListBox::SetText(std::string_view text) {
  // The bytes go in as they are: no copy, no conversion of line breaks, and no undo record of
  // a text that may hold millions of lines.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
  editor_->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
  editor_->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()),
                         text.data());
  // Drops the undo steps recorded before, which refer to text that is gone, before recording
  // starts again.
  editor_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
  editor_->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
  // Back to 1, or a short text would keep the scroll range of a wider one shown before.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1UL);
}

std::string ListBox::Text() const {
  const long length = editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  // One byte more than the text, for the NUL that SCI_GETTEXT writes: "abc" needs 4 bytes and is
  // cut back to 3 below.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  editor_->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                         text.data());
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Points into the editor's own memory without a copy, so the view holds only until the text next
// changes; use Text for anything kept longer.
std::string_view ListBox::View() const {
  const long length = editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* text = reinterpret_cast<const char*>(
      editor_->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return {text, static_cast<std::size_t>(length)};
}

// The anchor goes to start and the caret to end, and the editor scrolls to show the caret.
void ListBox::Select(std::size_t start, std::size_t end) {
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(start),
                         static_cast<long>(end));
}

// The smaller end of the selection, whichever way it was made.
std::size_t ListBox::SelectionStart() const {
  return static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

std::size_t ListBox::SelectionEnd() const {
  return static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

QWidget* ListBox::Editor() const { return editor_; }

}  // namespace hoard::gui
