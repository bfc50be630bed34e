#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/qt/desktop/SingleInstance.h"

namespace {

void printLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

// Listens on the address and connects to it until the queue of connections waiting to be
// accepted is full, as someone who wants every later connect to wait would. Whether it could.
bool listenAndFillQueue(const sockaddr_un& address, socklen_t length) {
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0) return false;
    if (bind(server, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(server, 0) != 0) {
        close(server);
        return false;
    }
    for (int filled = 0; filled < 64; ++filled) {
        const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (client < 0) break;
        if (connect(client, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            close(client);
            break;
        }
    }
    return true;  // the descriptors stay open until the process ends
}

bool squatAbstractName(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() + 1 > sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    return listenAndFillQueue(
        address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
}

bool squatPath(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return listenAndFillQueue(address, sizeof address);
}

// Does, as another user, what could keep the user UID's instances from meeting: takes the
// application id on the session bus, binds the abstract socket names that instances once used
// and makes the shared temporary folder's place for UID's socket its own, open to all.
int squat(const QString& applicationId, const QString& uid) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const bool ownsName = bus.isConnected() && bus.interface() &&
                          bus.interface()->registerService(applicationId).value() ==
                              QDBusConnectionInterface::ServiceRegistered;
    printLine(ownsName ? "bus: owned" : "bus: refused");

    const QString oldName = applicationId.section(u'.', -1).toLower();
    int squatted = 0;
    for (const QString& name : {applicationId, oldName + u'-' + uid + u'-',
                                oldName + u'-' + uid + QStringLiteral("-_0")}) {
        squatted += squatAbstractName(name.toStdString());
    }
    const QString folder = QDir::tempPath() + QStringLiteral("/vantopad-") + uid;
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0777) == 0 || errno == EEXIST) chmod(path.constData(), 0777);
    squatted += squatPath((folder + u'/' + applicationId + ".socket").toStdString());
    const int lock = open(QFile::encodeName(folder + u'/' + applicationId + ".lock").constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    squatted += lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0;
    printLine("squatting " + std::to_string(squatted));
    return QCoreApplication::exec();
}

}  // namespace

// Usage: single_instance_probe APPLICATION_ID
//   Prints "secondary" and exits when a running instance holds the id. Otherwise prints
//   "primary", then "activated" for each later start or activation, and runs until stopped.
// Usage: single_instance_probe --release-when-activated APPLICATION_ID
//   As the first form, but gives its place up at the first activation, prints "released" and
//   runs on, as a program whose end is held up would.
// Usage: single_instance_probe --squat APPLICATION_ID UID
//   Squats, as the user it runs as, every place user UID's instances could meet at, prints what
//   it got and runs until stopped.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QStringLiteral("--squat")) {
        return squat(arguments.at(2), arguments.at(3));
    }
    const bool releaseWhenActivated =
        arguments.size() == 3 && arguments.at(1) == QStringLiteral("--release-when-activated");
    if (arguments.size() != 2 && !releaseWhenActivated) {
        std::fputs(
            "usage: single_instance_probe APPLICATION_ID\n"
            "       single_instance_probe --release-when-activated APPLICATION_ID\n"
            "       single_instance_probe --squat APPLICATION_ID UID\n",
            stderr);
        return 2;
    }
    vp::SingleInstance instance(arguments.last());
    if (!instance.tryBecomePrimary()) {
        printLine("secondary");
        return 0;
    }
    QObject::connect(&instance, &vp::SingleInstance::activationRequested,
                     [&instance, releaseWhenActivated] {
                         printLine("activated");
                         if (!releaseWhenActivated) return;
                         instance.release();
                         printLine("released");
                     });
    printLine("primary");
    return QCoreApplication::exec();
}
