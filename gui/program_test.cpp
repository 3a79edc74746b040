/*
 * Checks the program's identity, its reading of arguments and the built program from outside. The
 * first test applies IdentifyHoard to the running test application and compares the icon drawn
 * with what a window and the About box show; the second runs a table of command lines through
 * ReadArguments; the third starts the executable and looks at its status and output. What
 * IdentifyHoard sets belongs to the whole process and stays set after its test.
 */
#include "gui/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "gui/about_box.h"
#include "gui/main_form.h"
#include "gui/press_status_bar.h"
#include "gui/testing/message_box_answers.h"
#include "gui/testing/run_program.h"

namespace hoard::gui {
namespace {

// How many of image's pixels are not transparent.
int OpaquePixels(const QImage& image) {
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Half-transparent edge pixels count too, as the test is for an alpha above 0.
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  return opaque;
}

TEST(IdentifyHoard, NamesTheProgramHoardWithItsDesktopEntryAndIcon) {
  IdentifyHoard();
  EXPECT_EQ(QCoreApplication::applicationName(), "Hoard");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Hoard");
  // The chest of the installed picture, not a blank or a generic icon.
  const QImage drawn = HoardIcon().pixmap(64).toImage();
  ASSERT_EQ(drawn.size(), QSize(64, 64));
  // More than 1365 of the 4096 pixels must be painted.
  EXPECT_GT(OpaquePixels(drawn), 64 * 64 / 3);
  MainForm form;
  // A widget without an icon of its own reports the application's.
  EXPECT_EQ(form.windowIcon().pixmap(64).toImage(), drawn);
  // The title stays "Form1", whatever the program is called.
  form.show();
  // windowHandle is null until the native window exists, so the form has to be shown first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.windowHandle()->title(), "Form1");
  // The About box shows the icon and the name.
  testing::MessageBoxAnswers messages;
  ShowAbout(&form);
  // ASSERT rather than EXPECT, since front() on an empty list is undefined.
  ASSERT_EQ(messages.boxes().size(), 1u);
  EXPECT_EQ(messages.boxes().front().icon_pixmap.toImage(), drawn);
  EXPECT_EQ(messages.boxes().front().title, "About Hoard");
}

TEST(ReadArguments, TakesOnePressFileHelpAndVersionAndRefusesTheRest) {
  const QString version = HoardVersion();
  struct Case {
    QStringList arguments;
    std::optional<QString> file;
    std::optional<int> exit_status;
    QString text;  // the start of what is printed
  };
  // In the third case -- ends the options, so the name after it may start with a dash.
  const std::vector<Case> cases{
      {{"hoard"}, {}, {}, ""},
      {{"hoard", "lair.hoard.json"}, "lair.hoard.json", {}, ""},
      {{"hoard", "--", "-lair.hoard.json"}, "-lair.hoard.json", {}, ""},
      {{"hoard", "--version"}, {}, 0, "hoard " + version + "\n"},
      {{"hoard", "--help"}, {}, 0, "Usage: hoard [options] [FILE]\n"},
      {{"hoard", "a.hoard.json", "b.hoard.json"},
       {},
       2,
       "hoard: one press file at most; see hoard --help\n"},
      {{"hoard", "--bogus"}, {}, 2, "hoard: unknown option '--bogus'; see hoard --help\n"},
      {{"hoard", "-z", "lair.hoard.json"}, {}, 2, "hoard: unknown option '-z'; see hoard --help\n"},
  };
  for (const Case& a_case : cases) {
    const StartRequest request = ReadArguments(a_case.arguments);
    const std::string arguments = a_case.arguments.join(' ').toStdString();
    EXPECT_EQ(request.file, a_case.file) << arguments;
    EXPECT_EQ(request.exit_status, a_case.exit_status) << arguments;
    // Every text starts with an empty one, so startsWith would let unwanted output pass here.
    if (a_case.text.isEmpty()) {
      EXPECT_TRUE(request.text.isEmpty()) << arguments << ": " << request.text.toStdString();
    } else {
      EXPECT_TRUE(request.text.startsWith(a_case.text))
          << arguments << ": " << request.text.toStdString();
    }
  }
}

TEST(HoardProgram, PrintsItsVersionAndRefusesTwoFilesWithStatusTwo) {
  // The output ends with the program's own line; Qt may warn of the environment before it.
  const testing::ProgramRun version = testing::RunProgram(HOARD_WINDOW, {"--version"});
  EXPECT_EQ(version.status, 0) << version.out.toStdString();
  // The version must fill a line of its own: either after a newline or as the whole output.
  EXPECT_TRUE(version.out.endsWith("\nhoard " + HoardVersion() + "\n") ||
              version.out == "hoard " + HoardVersion() + "\n")
      << version.out.toStdString();
  const testing::ProgramRun two =
      testing::RunProgram(HOARD_WINDOW, {"a.hoard.json", "b.hoard.json"});
  EXPECT_EQ(two.status, 2);
  EXPECT_TRUE(two.out.endsWith("hoard: one press file at most; see hoard --help\n"))
      << two.out.toStdString();
}

}  // namespace
}  // namespace hoard::gui
