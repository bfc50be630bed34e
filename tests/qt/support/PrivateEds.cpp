/*
 * Runs a session bus and the Evolution services as child processes of one test, with their
 * environment pointing into a temporary home. startBus has to succeed first: it sets the address
 * that start hands to later children and that waitForName connects to. startServices then brings
 * up the registry, and after it the factory. A step that fails leaves its reason in why. Teardown
 * goes the other way: the factory with its descendants, the registry, then the bus.
 */
#include "tests/qt/support/PrivateEds.h"

#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

namespace vp {

namespace {

constexpr char kRegistry[] = "/usr/libexec/evolution-source-registry";
constexpr char kFactory[] = "/usr/libexec/evolution-addressbook-factory";
constexpr char kSourcesName[] = "org.gnome.evolution.dataserver.Sources5";
constexpr char kFactoryName[] = "org.gnome.evolution.dataserver.AddressBook10";
// Each wait gets this limit to itself, so startServices, which waits several times, can take
// longer in total.
constexpr int kStartMilliseconds = 30000;
constexpr int kStopMilliseconds = 5000;
constexpr int kPollMilliseconds = 50;

// The parent of a process and whether it is still running (not a zombie), from /proc.
bool readStat(qint64 pid, qint64* parent) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or ")", so the split
    // begins after the last ")". From "42 (a b) S 7 1" it leaves "S 7 1": state S, parent 7.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // A zombie has already ended and only waits to be collected by its parent. Counting it as
    // running would keep killFactory polling until its deadline.
    if (fields.size() < 2 || fields[0] == "Z") return false;
    *parent = fields[1].toLongLong();
    return true;
}

bool isRunning(qint64 pid) {
    qint64 parent = 0;
    return readStat(pid, &parent);
}

}  // namespace

PrivateEds::PrivateEds() {
    for (const char* folder : {"/home/.config", "/home/.local/share", "/home/.cache", "/run"}) {
        QDir().mkpath(directory_.path() + folder);
    }
    // The XDG rules want a runtime folder that its owner alone can enter, which is mode 0700.
    QFile::setPermissions(directory_.path() + "/run",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The bus goes last because stopServices still asks it whether the registry's name is gone.
PrivateEds::~PrivateEds() {
    stopServices();
    stop(bus_);
}

// Returns a process that has started, or null with why set. With readOutput both output streams
// stay in the QProcess for the caller to read; otherwise standard output is dropped and errors go
// to the test's own error stream.
std::unique_ptr<QProcess> PrivateEds::start(const QString& program, const QStringList& arguments,
                                            bool readOutput) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home());
    environment.insert("XDG_CONFIG_HOME", home() + "/.config");
    environment.insert("XDG_DATA_HOME", home() + "/.local/share");
    environment.insert("XDG_CACHE_HOME", home() + "/.cache");
    environment.insert("XDG_RUNTIME_DIR", directory_.path() + "/run");
    // The memory backend keeps settings inside each process, so the user's stored settings are
    // neither read nor changed.
    environment.insert("GSETTINGS_BACKEND", "memory");
    environment.remove("DISPLAY");
    // GSettings finds its schemas through the data folders; a test desktop may have moved them.
    environment.remove("XDG_DATA_DIRS");
    environment.remove("XDG_CONFIG_DIRS");
    environment.remove("WAYLAND_DISPLAY");
    // The address is still empty when the bus daemon is first launched; the services and the
    // reader started afterwards get the private bus.
    if (!address_.isEmpty()) environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
    process->setProcessEnvironment(environment);
    if (!readOutput) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
    }
    process->start(program, arguments);
    if (!process->waitForStarted(kStartMilliseconds)) {
        why = (program + " could not start: " + process->errorString()).toStdString();
        return nullptr;
    }
    return process;
}

bool PrivateEds::startBus() {
    if (!directory_.isValid()) {
        why = "no temporary directory";
        return false;
    }
    const QString socket = directory_.path() + "/bus";
    QFile config(directory_.path() + "/bus.conf");
    if (!config.open(QIODevice::WriteOnly)) {
        why = "the bus configuration could not be written";
        return false;
    }
    // No service folders: nothing starts on demand.
    config.write(QString("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                         "Configuration 1.0//EN\" "
                         "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                         "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                         "<auth>EXTERNAL</auth><policy context=\"default\">"
                         "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                     .arg(socket)
                     .toUtf8());
    // Closing writes out what QFile still buffers, so the daemon finds the whole configuration.
    config.close();
    if (!QFileInfo::exists("/usr/bin/dbus-daemon")) {
        why = "dbus-daemon is not installed";
        return false;
    }
    bus_ = start("/usr/bin/dbus-daemon",
                 {"--config-file=" + config.fileName(), "--nofork", "--nopidfile"});
    if (!bus_) return false;
    address_ = "unix:path=" + socket;
    const QDeadlineTimer deadline(kStartMilliseconds);
    // The socket file can exist before the daemon answers, so a trial connection decides. The loop
    // also ends early when the daemon exits.
    while (!deadline.hasExpired() && bus_->state() == QProcess::Running) {
        if (QFileInfo::exists(socket)) {
            // Qt keeps connections by name, so a fresh name makes each attempt open a new one
            // instead of getting an earlier one back.
            const QString name = "private-eds-" + QUuid::createUuid().toString();
            const bool connected = QDBusConnection::connectToBus(address_, name).isConnected();
            QDBusConnection::disconnectFromBus(name);
            if (connected) return true;
        }
        QThread::msleep(kPollMilliseconds);
    }
    why = "the private session bus did not start";
    return false;
}

// Polls until the service's state on the bus equals owned: true waits for the name to appear,
// false for it to vanish. Gives false when time runs out or the connection is lost first.
bool PrivateEds::waitForName(const QString& service, bool owned) {
    const QString name = "private-eds-" + QUuid::createUuid().toString();
    QDBusConnection bus = QDBusConnection::connectToBus(address_, name);
    const QDeadlineTimer deadline(kStartMilliseconds);
    bool done = false;
    while (!done && !deadline.hasExpired() && bus.isConnected()) {
        done = bus.interface()->isServiceRegistered(service).value() == owned;
        if (!done) QThread::msleep(kPollMilliseconds);
    }
    QDBusConnection::disconnectFromBus(name);
    return done;
}

bool PrivateEds::startServices() {
    for (const char* program : {kRegistry, kFactory}) {
        if (!QFileInfo::exists(program)) {
            why = std::string(program) + " is not installed (evolution-data-server)";
            return false;
        }
    }
    // The factory gets its address books from the registry, and nothing on this bus starts on
    // demand, so the registry must own its name before the factory is launched.
    registry_ = start(kRegistry, {});
    if (!registry_) return false;
    if (!waitForName(kSourcesName, true)) {
        why = "the source registry did not come on the bus";
        return false;
    }
    factory_ = start(kFactory, {});
    if (!factory_) return false;
    if (!waitForName(kFactoryName, true)) {
        why = "the address book factory did not come on the bus";
        return false;
    }
    return true;
}

// Lists the factory and all its descendants, breadth first, by growing the list while walking it.
// If factory 100 has child 120 and that has child 130, the first pass over /proc adds 120, the
// second 130, the third nothing. The list is empty when the factory is not running.
QList<qint64> PrivateEds::factoryProcesses() const {
    QList<qint64> found;
    if (!factory_ || factory_->state() != QProcess::Running) return found;
    found << factory_->processId();
    // The factory's book processes, and theirs.
    for (qsizetype next = 0; next < found.size(); ++next) {
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            bool isNumber = false;
            const qint64 pid = entry.toLongLong(&isNumber);
            qint64 parent = 0;
            if (isNumber && readStat(pid, &parent) && parent == found[next]) found << pid;
        }
    }
    return found;
}

// Stopped processes keep their bus connections and names, so a call to them stays unanswered
// instead of failing at once.
void PrivateEds::pauseFactory(bool paused) {
    for (const qint64 pid : factoryProcesses()) {
        ::kill(static_cast<pid_t>(pid), paused ? SIGSTOP : SIGCONT);
    }
}

void PrivateEds::killFactory() {
    // The list is taken before the first signal: once the factory is dead, its children get
    // another parent and could no longer be found through it.
    const QList<qint64> processes = factoryProcesses();
    for (const qint64 pid : processes) ::kill(static_cast<pid_t>(pid), SIGKILL);
    if (factory_) factory_->waitForFinished(kStopMilliseconds);
    // QProcess waits only for the factory itself, so the other processes are watched through
    // /proc, with one deadline shared by all of them.
    const QDeadlineTimer deadline(kStopMilliseconds);
    for (const qint64 pid : processes) {
        while (isRunning(pid) && !deadline.hasExpired()) QThread::msleep(kPollMilliseconds);
    }
    factory_.reset();
}

// Asks the process to end, and kills it if it is still there after five seconds. The pointer is
// null afterwards in either case, so a second call does nothing.
void PrivateEds::stop(std::unique_ptr<QProcess>& process) {
    if (!process) return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(kStopMilliseconds)) {
            process->kill();
            process->waitForFinished(kStopMilliseconds);
        }
    }
    process.reset();
}

void PrivateEds::stopServices() {
    pauseFactory(false);
    killFactory();
    stop(registry_);
    // A later startServices could otherwise take the old registry's name for the new one's and
    // start the factory too early.
    if (bus_) waitForName(kSourcesName, false);
}

QByteArray PrivateEds::readContacts() {
    std::unique_ptr<QProcess> reader =
        start("/usr/bin/python3", {VP_SOURCE_DIR "/tests/qt/support/read_eds_contacts.py"}, true);
    if (!reader) {
        ADD_FAILURE() << why;
        return {};
    }
    if (!reader->waitForFinished(60000)) {
        // A reader that hangs is ended here, before the failure is recorded.
        stop(reader);
        ADD_FAILURE() << "the contact reader did not finish";
        return {};
    }
    // A non-zero exit code fails the test with the reader's error text but does not return early,
    // so whatever was printed still reaches the caller.
    EXPECT_EQ(reader->exitCode(), 0) << reader->readAllStandardError().toStdString();
    return reader->readAllStandardOutput();
}

}  // namespace vp
