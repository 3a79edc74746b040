/*
 * Runs a private cupsd out of a temporary folder and drives it with the CUPS command line tools.
 * Start writes the configuration and a small backend script, points CUPS_SERVER at a socket in
 * that folder, launches cupsd and polls until it answers. AddQueue ties a queue to a folder under
 * out/, the backend copies each job there, and WaitForDocument polls that folder for the result.
 * Queue calls need a successful Start first, since the tools find the scheduler through
 * CUPS_SERVER.
 */
#include "gui/testing/cups_scheduler.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "gui/testing/run_program.h"

namespace hoard::gui::testing {
namespace {

constexpr char kCupsd[] = "/usr/sbin/cupsd";
constexpr char kSystemServerBin[] = "/usr/lib/cups";

// Keeps each document in the folder after "hoardtest:" in the queue's device URI; a document
// appears under its final name only once it is complete.
constexpr char kBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct hoardtest "Unknown" "Hoard test backend"'; exit 0; fi
folder=${DEVICE_URI#hoardtest:}
part="$folder/job-$1.part"
if [ $# -ge 6 ]; then cp "$6" "$part"; else cat > "$part"; fi || exit 1
chmod 0644 "$part" && mv "$part" "$folder/job-$1.pdf"
)";

// A write may only reach QFile's buffer, so the flush must succeed too before the text counts as
// written. The permissions are set explicitly, so the process's umask does not decide them.
bool WriteFile(const QString& path, const QByteArray& text,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() &&
         file.setPermissions(permissions);
}

}  // namespace

// Saved here because Start overwrites the variable. An empty optional means it was not set at all,
// which differs from set to an empty value.
CupsScheduler::CupsScheduler() {
  if (qEnvironmentVariableIsSet("CUPS_SERVER")) previous_server_ = qgetenv("CUPS_SERVER");
}

// The scheduler is stopped before the members go, so it no longer uses the folder when folder_
// removes it. The last call makes libcups drop the server name it holds, so that the restored
// environment counts again.
CupsScheduler::~CupsScheduler() {
  Stop();
  if (previous_server_) {
    qputenv("CUPS_SERVER", *previous_server_);
  } else {
    qunsetenv("CUPS_SERVER");
  }
  cupsSetServer(nullptr);
}

std::optional<std::string> CupsScheduler::Start() {
  if (!QFileInfo::exists(kCupsd)) return std::string("there is no ") + kCupsd;
  if (!folder_.isValid()) return "no temporary folder";
  // The scheduler's print jobs may run as another user, who must reach the queues' folders.
  QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
  const QDir root(folder_.path());
  for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "bin/backend", "out"}) {
    if (!root.mkpath(sub)) return std::string("cannot make ") + sub;
  }
  // ServerBin names a single folder, so the system's helper programs are linked into it, for
  // example bin/filter to /usr/lib/cups/filter. bin/backend is a real folder instead, which holds
  // just the test backend.
  for (const char* sub : {"filter", "daemon", "cgi-bin", "monitor", "notifier"}) {
    QFile::link(QString::fromLatin1(kSystemServerBin) + '/' + sub, Path("bin/") + sub);
  }
  const QString socket = Path("cups.sock");
  const QByteArray cupsd_conf = QStringLiteral(
                                    "Listen %1\n"
                                    "LogLevel info\n"
                                    "Browsing No\n"
                                    "WebInterface No\n"
                                    "DefaultAuthType None\n"
                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                    "  </Limit>\n</Policy>\n")
                                    .arg(socket)
                                    .toLocal8Bit();
  // One arg call replaces every %1, so all these paths lie under the same temporary folder.
  const QByteArray files_conf = QStringLiteral(
                                    "ServerRoot %1/etc\n"
                                    "ServerBin %1/bin\n"
                                    "DataDir /usr/share/cups\n"
                                    "RequestRoot %1/spool\n"
                                    "TempDir %1/spool/tmp\n"
                                    "CacheDir %1/cache\n"
                                    "StateDir %1/state\n"
                                    "ErrorLog %1/log/error_log\n"
                                    "AccessLog %1/log/access_log\n"
                                    "PageLog %1/log/page_log\n"
                                    "Printcap %1/etc/printcap\n")
                                    .arg(folder_.path())
                                    .toLocal8Bit();
  if (!WriteFile(Path("etc/cupsd.conf"), cupsd_conf) ||
      !WriteFile(Path("etc/cups-files.conf"), files_conf) ||
      !WriteFile(Path("bin/backend/hoardtest"), kBackend,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)) {
    return "cannot write the scheduler's configuration";
  }
  // Set before any tool is started, because lpadmin, lpstat and cupsreject inherit the environment
  // of this process.
  qputenv("CUPS_SERVER", socket.toLocal8Bit());
  cupsSetServer(nullptr);  // read CUPS_SERVER again
  cupsd_.setStandardInputFile(QProcess::nullDevice());
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // With -f cupsd stays in the foreground. Otherwise it would fork and the process watched here
  // would end, so that state() and Stop would no longer speak of the scheduler.
  cupsd_.start(kCupsd, {"-f", "-c", Path("etc/cupsd.conf"), "-s", Path("etc/cups-files.conf")});
  if (!cupsd_.waitForStarted(10000))
    return "cupsd did not start: " + cupsd_.errorString().toStdString();
  // Ready once this process itself gets through: the scheduler refuses connections for a
  // moment after it has started listening.
  for (int wait = 0; wait < 200; ++wait) {
    // The connection is only a probe, given up after 1000 ms and closed at once. lpstat must
    // succeed as well, since the queues are later managed by separate programs like it.
    if (http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                          HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr)) {
      httpClose(connection);
      if (Succeeds("lpstat", {"-r"})) return std::nullopt;
    }
    // A cupsd that has exited, say over its configuration, will not answer any more, so the rest
    // of the 200 rounds is not waited out.
    if (cupsd_.state() == QProcess::NotRunning) break;
    QThread::msleep(50);
  }
  return "cupsd did not answer: " + cupsd_.readAll().toStdString();
}

// Does nothing when cupsd is not running, so a test may call it before the destructor does. cupsd
// gets 10 seconds to end in an orderly way before it is killed.
void CupsScheduler::Stop() {
  if (cupsd_.state() == QProcess::NotRunning) return;
  cupsd_.terminate();
  if (!cupsd_.waitForFinished(10000)) {
    cupsd_.kill();
    cupsd_.waitForFinished(10000);
  }
}

QString CupsScheduler::Documents(const QString& queue) const { return Path("out/" + queue); }

bool CupsScheduler::AddQueue(const QString& queue) {
  const QString documents = Documents(queue);
  if (!QDir().mkpath(documents)) return false;
  // Written by the job, which may run as another user.
  QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
  // The backend strips "hoardtest:" from this URI to get its target folder, which is why the
  // folder is made first. After -p, -E enables the queue and lets it accept jobs.
  return Succeeds("lpadmin", {"-p", queue, "-E", "-v", "hoardtest:" + documents});
}

bool CupsScheduler::SetDefault(const QString& queue) { return Succeeds("lpadmin", {"-d", queue}); }

// The queue stays in place but takes no new jobs.
bool CupsScheduler::Reject(const QString& queue) { return Succeeds("cupsreject", {queue}); }

QString CupsScheduler::WaitForDocument(const QString& queue) const {
  const QDir documents(Documents(queue));
  // 600 rounds of 50 ms give a job about 30 seconds. Unfinished documents end in .part and so do
  // not match the pattern.
  for (int wait = 0; wait < 600; ++wait) {
    const QStringList done = documents.entryList({"*.pdf"}, QDir::Files);
    if (!done.isEmpty()) return documents.filePath(done.front());
    QThread::msleep(50);
  }
  return QString();
}

// "-W all" lists finished jobs along with waiting ones, one line each, so the newlines give the
// count. Only standard output is read, which keeps error messages out of it; if lpstat cannot
// start, the result is 0.
int CupsScheduler::JobCount() const {
  QProcess lpstat;
  lpstat.start("lpstat", {"-W", "all", "-o"});
  lpstat.waitForFinished(30000);
  return static_cast<int>(lpstat.readAllStandardOutput().count('\n'));
}

}  // namespace hoard::gui::testing
