/*
 * Builds a window's menu bar whose entries run the callbacks it is given. MakeMenuBar creates the
 * bar, adds each menu through AddMenu and fills it through AddEntry, which makes the action, names
 * it, gives it its shortcuts and connects it; the two Keys overloads supply those shortcuts. The
 * callbacks are copied into the connections, so the MenuHandlers object may go away after the
 * call. The bar and the actions have window as parent and are deleted with it.
 */
#include "gui/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "gui/captions.h"

namespace hoard::gui {
namespace {

// An entry of menu; caption carries its mnemonic ("&Find…").
QAction* AddEntry(QMenu* menu, QWidget* window, const char* name, const QString& caption,
                  const QList<QKeySequence>& shortcuts, const std::function<void()>& handler) {
  auto* action = new QAction(caption, window);
  action->setObjectName(QLatin1String(name));
  // An empty list leaves the entry without a shortcut, reachable from the menu alone.
  action->setShortcuts(shortcuts);
  action->setShortcutContext(Qt::WindowShortcut);
  const QString plain = WithoutMnemonic(caption);
  action->setToolTip(plain);
  action->setStatusTip(plain);
  // The lambda keeps its own copy of handler, and with window as context the connection ends when
  // window is destroyed. An empty handler would throw std::bad_function_call when the entry is
  // chosen, not while the menu is built.
  QObject::connect(action, &QAction::triggered, window, [handler] { handler(); });
  // Shortcuts of actions work only in a widget they are added to.
  window->addAction(action);
  menu->addAction(action);
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QLatin1String(name));
  menu->setAccessibleName(WithoutMnemonic(caption));
  menu->setTitle(caption);
  return menu;
}

// The platform decides how many sequences come back: several, one or none.
QList<QKeySequence> Keys(QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); }

// Takes Qt's portable spelling, such as "Ctrl+Shift+C", and gives a list of that single sequence.
QList<QKeySequence> Keys(const char* keys) { return {QKeySequence(QLatin1String(keys))}; }

}  // namespace

QMenuBar* MakeMenuBar(QWidget* window, const MenuHandlers& handlers) {
  auto* bar = new QMenuBar(window);
  bar->setObjectName(QStringLiteral("MenuBar"));
  bar->setAccessibleName(QStringLiteral("Menu bar"));
  const QString ellipsis = QString(QChar(0x2026));

  QMenu* file = AddMenu(bar, "FileMenu", QStringLiteral("&File"));
  // A press has no file of its own, so Save asks where to save as well.
  AddEntry(file, window, "SaveAs", QStringLiteral("Save &As") + ellipsis,
           Keys(QKeySequence::SaveAs) + Keys(QKeySequence::Save), handlers.save_as);
  AddEntry(file, window, "Open", QStringLiteral("&Open") + ellipsis, Keys(QKeySequence::Open),
           handlers.open);
  file->addSeparator();
  AddEntry(file, window, "PrintPreview", QStringLiteral("Print Pre&view") + ellipsis, {},
           handlers.print_preview);
  AddEntry(file, window, "PrintTo", QStringLiteral("&Print To") + ellipsis,
           Keys(QKeySequence::Print), handlers.print_to);
  file->addSeparator();
  // The one entry without a callback in MenuHandlers. It goes through close(), so the window's
  // closeEvent can still refuse.
  AddEntry(file, window, "Quit", QStringLiteral("&Quit"), Keys(QKeySequence::Quit),
           [window] { window->close(); });

  // The mnemonics within a menu must differ: here C, M, F, N, V, R and H, which is why some sit
  // inside a word.
  QMenu* edit = AddMenu(bar, "EditMenu", QStringLiteral("&Edit"));
  // The list boxes keep Ctrl+C for their own selection.
  AddEntry(edit, window, "CopyReport", QStringLiteral("&Copy Report"), Keys("Ctrl+Shift+C"),
           handlers.copy_report);
  AddEntry(edit, window, "CopyCommandEntry", QStringLiteral("Copy Co&mmand"), {},
           handlers.copy_command);
  edit->addSeparator();
  AddEntry(edit, window, "Find", QStringLiteral("&Find") + ellipsis, Keys(QKeySequence::Find),
           handlers.find);
  AddEntry(edit, window, "FindNext", QStringLiteral("Find &Next"), Keys(QKeySequence::FindNext),
           handlers.find_next);
  AddEntry(edit, window, "FindPrevious", QStringLiteral("Find Pre&vious"),
           Keys(QKeySequence::FindPrevious), handlers.find_previous);
  edit->addSeparator();
  AddEntry(edit, window, "RollWithSeedEntry", QStringLiteral("&Roll with seed") + ellipsis,
           Keys("Ctrl+Shift+R"), handlers.roll_with_seed);
  AddEntry(edit, window, "ShareAmongParty", QStringLiteral("S&hare Among the Party") + ellipsis, {},
           handlers.share_among_party);

  QMenu* help = AddMenu(bar, "HelpMenu", QStringLiteral("&Help"));
  AddEntry(help, window, "About", QStringLiteral("&About Hoard"), {}, handlers.about);
  return bar;
}

}  // namespace hoard::gui
