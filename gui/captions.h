#ifndef HOARD_GUI_CAPTIONS_H_
#define HOARD_GUI_CAPTIONS_H_

#include <QString>

namespace hoard::gui {

// A caption as it reads aloud and in tips: without the '&' that marks its mnemonic
// ("&Find…" reads "Find…").
inline QString WithoutMnemonic(QString caption) {
  caption.remove(QLatin1Char('&'));
  return caption;
}

}  // namespace hoard::gui

#endif  // HOARD_GUI_CAPTIONS_H_
