/*
 * Fills a message box on the stack with the icon, version, purpose and licence, and hands it to
 * ShowMessageBox, so each call builds a new one.
 */
#include "gui/about_box.h"

#include <QAbstractButton>
#include <QApplication>

#include "core/version.h"
#include "gui/message_box.h"

namespace hoard::gui {

QString HoardVersion() { return QString::fromLatin1(kVersion); }

void ShowAbout(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("AboutHoard"));
  box.setWindowTitle(QStringLiteral("About Hoard"));
  box.setIconPixmap(QApplication::windowIcon().pixmap(64));
  box.setTextFormat(Qt::PlainText);
  box.setText(QStringLiteral("Hoard %1").arg(HoardVersion()));
  box.setInformativeText(
      QStringLiteral("Rolls treasure hoards of the types A to V: coins, gems, jewelry, special "
                     "treasures and magic items, by the game's treasure tables.\n\n"
                     "Licensed under the GNU General Public License, version 3 or (at your "
                     "option) any later version (%1). There is no warranty.")
          .arg(QString::fromLatin1(kLicense)));
  box.setStandardButtons(QMessageBox::Close);
  // The Close button exists only once setStandardButtons has added it; asked for earlier, button
  // would return null and this call would go through a null pointer.
  box.button(QMessageBox::Close)->setAccessibleName(QStringLiteral("Close"));
  ShowMessageBox(box);
}

}  // namespace hoard::gui
