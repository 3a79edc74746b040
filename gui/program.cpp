/*
 * Sets the identity the program shows and turns its command line into a request, without opening
 * the file, printing or ending the process itself. HoardIcon draws pixmaps, so IdentifyHoard needs
 * the application object to exist first. ReadArguments settles mistakes in options before help,
 * help before version, and both before it counts the files.
 */
#include "gui/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>

#include "core/version.h"

namespace hoard::gui {
namespace {

// The sizes of the icon drawn ahead, from a menu's to a dock's on a screen of twice the
// density; others are scaled from the nearest.
constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

QString Mistake(const QString& what) {
  return QStringLiteral("hoard: %1; see hoard --help\n").arg(what);
}

}  // namespace

QIcon HoardIcon() {
  QSvgRenderer picture(QStringLiteral(":/org.example.Hoard.svg"));
  QIcon icon;
  for (const int size : kIconSizes) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared before the picture is drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void IdentifyHoard() {
  QCoreApplication::setApplicationName(QStringLiteral("Hoard"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Hoard"));
  QApplication::setWindowIcon(HoardIcon());
}

StartRequest ReadArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Rolls treasure hoards by treasure type in a window."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("A Hoard press file (.hoard.json) to open, as File > Open does."),
      QStringLiteral("[FILE]"));
  // parse, unlike process, reports a mistake instead of ending the program, so the caller gets the
  // text and status 2.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return {{}, 2, Mistake(parser.errorText())};
    // The parser gives names without their dashes: z becomes -z again, and bogus becomes --bogus.
    const QString dashes = unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
    return {{}, 2, Mistake(QStringLiteral("unknown option '%1%2'").arg(dashes, unknown.front()))};
  }
  if (parser.isSet(help)) {
    // Qt's first line names the program by the path it was started with.
    QString text = parser.helpText();
    // The newline itself is kept, so the rest of the help still starts on its own line.
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: hoard [options] [FILE]"));
    return {{}, 0, text};
  }
  if (parser.isSet(version)) {
    return {{}, 0, QStringLiteral("hoard %1\n").arg(QString::fromLatin1(kVersion))};
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return {{}, 2, Mistake(QStringLiteral("one press file at most"))};
  // Neither a file nor a status, which asks for a plain start.
  if (files.isEmpty()) return {};
  return {files.front(), {}, {}};
}

}  // namespace hoard::gui
