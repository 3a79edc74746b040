#include "gui/list_box.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstddef>
#include <new>

// Scintilla's interface for filling a document away from the window's thread, returned by
// SCI_CREATELOADER. QScintilla does not install Scintilla's header that declares it, so it is
// declared here as Scintilla declares it: in the global namespace, with the same members.
class ILoader {
 public:
  virtual int Release() = 0;
  virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
  virtual void* ConvertToDocument() = 0;
};

namespace hoard::gui {
namespace {

ILoader* AsLoader(void* loader) { return static_cast<ILoader*>(loader); }

// The editor of a box, which behaves as a plain text box of the window does: Tab moves the
// focus on, Shift+Tab back (with Ctrl too), rather than typing or removing a tab; and a copied
// or dragged selection has Qt's line breaks, which the clipboard gives every program as the
// system's own, not the list's "\r\n".
class ListEditor final : public QsciScintilla {
 public:
  using QsciScintilla::QsciScintilla;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
      QsciScintilla::keyPressEvent(event);
      return;
    }
    const bool back =
        event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    // The editor's own override keeps the focus for typing tabs; the window's chain moves it.
    QWidget::focusNextPrevChild(!back);  // NOLINT(bugprone-parent-virtual-call)
    event->accept();
  }

  QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override {
    QByteArray lines = text;
    lines.replace("\r\n", "\n");
    return QsciScintilla::toMimeData(lines, rectangular);
  }
};

}  // namespace

ListBox::ListBox(const QString& name, QWidget* parent)
    : QWidget(parent), editor_(new ListEditor(this)) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  setFocusProxy(editor_);
  // The window's layout, not the editor, decides how large the box is, down to a few lines.
  setMinimumWidth(120);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
  editor_->setEolMode(QsciScintilla::EolWindows);
  editor_->setEolVisibility(false);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, 1);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETVSCROLLBAR, 1);
  // The horizontal range follows the longest line shown instead of a fixed width.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
  editor_->setCaretLineVisible(false);
  editor_->setBraceMatching(QsciScintilla::NoBraceMatch);
  editor_->setAutoIndent(false);
  // A list has no annotations; shown, the editor would measure each line's annotation height
  // whenever it takes a document, a walk over millions of lines on the window's thread.
  editor_->setAnnotationDisplay(QsciScintilla::AnnotationHidden);
  editor_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  SetText({});
  setMinimumHeight(kLeastLinesShown * LineHeight() +
                   editor_->horizontalScrollBar()->sizeHint().height() + 2 * editor_->frameWidth());
  connect(editor_, &QsciScintilla::textChanged, this, &ListBox::TextChanged);
}

int ListBox::LineHeight() const {
  return static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
}

int ListBox::LinesShown() const {
  return static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
}

ListBox::Loading::~Loading() {
  if (loader_ != nullptr) AsLoader(loader_)->Release();
}

bool ListBox::Loading::Load(std::string_view text) {
  loaded_ = AsLoader(loader_)->AddData(text.data(), static_cast<std::ptrdiff_t>(text.size())) ==
            QsciScintillaBase::SC_STATUS_OK;
  return loaded_;
}

std::unique_ptr<ListBox::Loading> ListBox::StartLoading() const {
  // The list is plain text with no lexer: its document keeps no style byte per character,
  // which halves its memory and the time to fill it. Scintilla hands the loader back as the
  // message's integer result.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return std::unique_ptr<Loading>(new Loading(reinterpret_cast<void*>(editor_->SendScintilla(
      QsciScintillaBase::SCI_CREATELOADER, 0UL,
      static_cast<long>(QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE)))));
}

void ListBox::Show(std::unique_ptr<Loading> loading) {
  void* const document = AsLoader(loading->loader_)->ConvertToDocument();
  loading->loader_ = nullptr;
  // The editor takes its own reference and drops the previous document's.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL, document);
  editor_->SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL, document);
  // Code page and line break are the document's own settings.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE,
                         static_cast<unsigned long>(QsciScintillaBase::SC_CP_UTF8));
  editor_->setEolMode(QsciScintilla::EolWindows);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
  editor_->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1UL);
  // A new document is no modification of the old one, so the editor says nothing of it.
  emit TextChanged();
}

void ListBox::SetText(std::string_view text) {
  // The bytes go in as they are: no conversion of line breaks, and no undo record of a text
  // that may hold millions of lines.
  std::unique_ptr<Loading> loading = StartLoading();
  if (!loading->Load(text)) throw std::bad_alloc();
  Show(std::move(loading));
}

std::string ListBox::Text() const {
  const long length = editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  editor_->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                         text.data());
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string_view ListBox::View() const {
  const long length = editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  // Scintilla hands the text's address back as the message's integer result.
  const auto* text = reinterpret_cast<const char*>(  // NOLINT(performance-no-int-to-ptr)
      editor_->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return {text, static_cast<std::size_t>(length)};
}

void ListBox::Select(std::size_t start, std::size_t end) {
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(start),
                         static_cast<long>(end));
}

std::size_t ListBox::SelectionStart() const {
  return static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

std::size_t ListBox::SelectionEnd() const {
  return static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

void ListBox::SetAccessibleName(const QString& name) {
  // The editor alone carries the name: a screen reader would read the box around it as a
  // second object of the same name.
  editor_->setAccessibleName(name);
  editor_->verticalScrollBar()->setAccessibleName(name + QStringLiteral(", up and down"));
  editor_->horizontalScrollBar()->setAccessibleName(name + QStringLiteral(", left and right"));
}

QWidget* ListBox::Editor() const { return editor_; }

}  // namespace hoard::gui
