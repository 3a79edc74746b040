#ifndef HOARD_GUI_TESTING_NEXT_DIALOG_H_
#define HOARD_GUI_TESTING_NEXT_DIALOG_H_

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>

namespace hoard::gui::testing {

// Runs act on the modal dialog that what the caller does next opens, once it is open: the
// dialog's own event loop runs act.
inline void OnNextDialog(std::function<void(QWidget*)> act) {
  QMetaObject::invokeMethod(
      qApp,
      [act = std::move(act)] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
            << "no dialog opened";
        act(QApplication::activeModalWidget());
      },
      Qt::QueuedConnection);
}

}  // namespace hoard::gui::testing

#endif  // HOARD_GUI_TESTING_NEXT_DIALOG_H_
