#include "platform/qt/desktop/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <utility>

namespace vp {

namespace {

const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
// A running instance answers at once; one that does not within this is taken as gone astray,
// over the session bus and over the socket alike.
constexpr int kActivateWaitMilliseconds = 3000;
constexpr int kConnectAndWriteWaitMilliseconds = 1000;
// The first start listens right after it takes the lock; a later start waits this long for it.
constexpr int kListenWaitMilliseconds = 2000;
// A later start says what it wants at once; a connection still silent after this is dropped.
constexpr int kRequestWaitMilliseconds = 5000;
constexpr qint64 kMaxRequestLength = 64;
const QByteArray kComeForwardRequest = QByteArrayLiteral("activate\n");
const QByteArray kAcknowledgement = QByteArrayLiteral("coming\n");

// "com.vantopad.Vantopad" is served at "/com/vantopad/Vantopad", as the desktop looks for it.
QString objectPathOf(QString applicationId) {
    applicationId.replace(u'-', u'_');
    return u'/' + applicationId.replace(u'.', u'/');
}

// A folder the socket may go in: a real folder of this user that nobody else may enter, so no
// other user can listen there first or connect.
bool isPrivateFolder(const struct stat& status) {
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

bool isSameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    const int descriptor = static_cast<int>(socket.socketDescriptor());
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return false;
    return peer.uid == geteuid();
}

enum class Handover { notListening, handedOver, unanswered };

// Asks the instance listening at socketPath to come forward and waits, events flowing so that an
// instance in this very process can answer, until it acknowledges. A frozen instance still has
// its connections accepted by the kernel: only the acknowledgement tells it is alive.
Handover askToComeForward(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectAndWriteWaitMilliseconds)) return Handover::notListening;
    if (!isSameUser(socket)) return Handover::notListening;
    socket.write(kComeForwardRequest);
    QEventLoop loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (socket.canReadLine() || socket.bytesAvailable() >= kMaxRequestLength) loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    giveUp.start(kActivateWaitMilliseconds);
    if (!socket.canReadLine()) loop.exec();
    const bool acknowledged =
        socket.canReadLine() && socket.readLine(kMaxRequestLength) == kAcknowledgement;
    socket.abort();
    return acknowledged ? Handover::handedOver : Handover::unanswered;
}

void drop(QLocalSocket* connection) {
    connection->abort();
    connection->deleteLater();
}

}  // namespace

SingleInstance::SingleInstance(QString applicationId)
    : applicationId_(std::move(applicationId)),
      objectPath_(objectPathOf(applicationId_)),
      busConnectionName_(QStringLiteral("vp-single-instance-%1-%2")
                             .arg(applicationId_)
                             .arg(reinterpret_cast<quintptr>(this))),
      busObject_([this] { emit activationRequested(); }) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() { release(); }

void SingleInstance::release() {
    server_.close();
    if (lockDescriptor_ >= 0) ::close(std::exchange(lockDescriptor_, -1));
    if (bus_) {
        // Closing the connection drops the name; the bus daemon does it once it reads the close.
        bus_.reset();
        QDBusConnection::disconnectFromBus(busConnectionName_);
    }
    primary_ = false;
}

bool SingleInstance::tryBecomePrimary() {
    if (primary_) return true;
    Outcome outcome = tryTheSessionBus();
    if (outcome == Outcome::unavailable) outcome = tryTheSocket();
    primary_ = outcome != Outcome::secondary;
    return primary_;
}

SingleInstance::Outcome SingleInstance::tryTheSessionBus() {
    // A connection of its own, so that the name goes with this object and two objects in one
    // process meet as two processes would.
    bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, busConnectionName_);
    if (!bus_->isConnected() || !bus_->interface() ||
        !bus_->registerVirtualObject(objectPath_, &busObject_)) {
        bus_.reset();
        QDBusConnection::disconnectFromBus(busConnectionName_);
        return Outcome::unavailable;
    }
    // The running instance may quit between the refused name and the call: then ask again.
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> registration =
            bus_->interface()->registerService(applicationId_,
                                               QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
        if (!registration.isValid()) {
            qWarning("The session bus refused the name %s (%s); using a private socket instead.",
                     qPrintable(applicationId_), qPrintable(registration.error().message()));
            bus_->unregisterObject(objectPath_);
            return Outcome::unavailable;
        }
        if (registration.value() == QDBusConnectionInterface::ServiceRegistered) {
            return Outcome::primary;
        }
        QDBusMessage activate = QDBusMessage::createMethodCall(
            applicationId_, objectPath_, kApplicationInterface, QStringLiteral("Activate"));
        activate << QVariantMap();
        // Events keep flowing while it waits, so an owner in this very process can answer.
        const QDBusMessage answer =
            bus_->call(activate, QDBus::BlockWithGui, kActivateWaitMilliseconds);
        if (answer.type() == QDBusMessage::ReplyMessage) return Outcome::secondary;
        const QString error = answer.errorName();
        if (error != QDBusError::errorString(QDBusError::ServiceUnknown) &&
            error != QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner")) {
            qWarning("The running %s did not answer (%s); this start runs on its own.",
                     qPrintable(applicationId_), qPrintable(answer.errorMessage()));
            return Outcome::primary;
        }
    }
    return Outcome::primary;
}

SingleInstance::Outcome SingleInstance::tryTheSocket() {
    const QString folder = privateSocketFolder();
    if (folder.isEmpty()) {
        qWarning("There is no private folder for the socket of %s; this start runs on its own.",
                 qPrintable(applicationId_));
        return Outcome::unavailable;
    }
    const QString socketPath = folder + u'/' + applicationId_ + QStringLiteral(".socket");
    const QByteArray lockPath = QFile::encodeName(folder + u'/' + applicationId_ + ".lock");
    const int descriptor =
        ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return Outcome::unavailable;
    // Whoever holds the lock is the running instance; the kernel lets it go when that ends.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        lockDescriptor_ = descriptor;
        // A socket left by a crashed instance.
        QLocalServer::removeServer(socketPath);
        if (!server_.listen(socketPath)) {
            qWarning("Cannot listen on %s (%s).", qPrintable(socketPath),
                     qPrintable(server_.errorString()));
        }
        return Outcome::primary;
    }
    const int lockError = errno;
    ::close(descriptor);
    if (lockError != EWOULDBLOCK) return Outcome::unavailable;
    const QDeadlineTimer deadline(kListenWaitMilliseconds);
    do {
        switch (askToComeForward(socketPath)) {
            case Handover::handedOver:
                return Outcome::secondary;
            case Handover::unanswered:
                qWarning(
                    "The running %s did not acknowledge the request within %d ms (stopped or "
                    "hung); this start runs on its own.",
                    qPrintable(applicationId_), kActivateWaitMilliseconds);
                return Outcome::unavailable;
            case Handover::notListening:
                break;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    qWarning("The running %s did not answer; this start runs on its own.",
             qPrintable(applicationId_));
    return Outcome::unavailable;
}

QString SingleInstance::privateSocketFolder() {
    struct stat status {};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) &&
        ::stat(QFile::encodeName(runtime).constData(), &status) == 0 && isPrivateFolder(status)) {
        return runtime;
    }
    // The temporary folder is shared with every user: the folder must be made by this user,
    // and is taken as it is found only when it is still this user's and private (lstat, so that
    // a link planted there is refused).
    const QString own =
        QDir::tempPath() + QStringLiteral("/vantopad-") + QString::number(geteuid());
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), 0700);
    if (::lstat(path.constData(), &status) == 0 && isPrivateFolder(status)) return own;
    return {};
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* connection = server_.nextPendingConnection()) {
        if (!isSameUser(*connection)) {
            drop(connection);
            continue;
        }
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this,
                [this, connection] { readRequest(connection); });
        QTimer::singleShot(kRequestWaitMilliseconds, connection,
                           [connection] { drop(connection); });
    }
}

void SingleInstance::readRequest(QLocalSocket* connection) {
    if (connection->canReadLine()) {
        if (connection->readLine(kMaxRequestLength) != kComeForwardRequest) {
            drop(connection);
            return;
        }
        // Acknowledged before anything else is done, so the later start can exit at once; the
        // answer is sent before the connection closes, and nothing more is read from it.
        disconnect(connection, &QLocalSocket::readyRead, this, nullptr);
        connection->write(kAcknowledgement);
        connection->disconnectFromServer();
        emit activationRequested();
    } else if (connection->bytesAvailable() >= kMaxRequestLength) {
        drop(connection);
    }
}

}  // namespace vp
