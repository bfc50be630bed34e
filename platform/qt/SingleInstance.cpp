#include "platform/qt/SingleInstance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QLocalSocket>
#include <QTimer>

#include <utility>

namespace vp {

namespace {

constexpr int connectAndWriteWaitMilliseconds = 1000;
// A later start says what it wants at once; a connection still silent after this is dropped.
constexpr int requestWaitMilliseconds = 5000;
constexpr qint64 maxRequestLength = 64;
const QByteArray comeForwardRequest = QByteArrayLiteral("activate\n");

enum class Answer { askedToComeForward, heldByAnotherUser, noAnswer };

// The abstract namespace is shared by every user of the computer, so whoever is on the other end
// is checked to be this user.
bool isSameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    const int descriptor = static_cast<int>(socket.socketDescriptor());
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return false;
    return peer.uid == getuid();
}

Answer askToComeForward(const QString& serverName) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(connectAndWriteWaitMilliseconds)) return Answer::noAnswer;
    if (!isSameUser(socket)) return Answer::heldByAnotherUser;
    socket.write(comeForwardRequest);
    if (!socket.waitForBytesWritten(connectAndWriteWaitMilliseconds)) return Answer::noAnswer;
    socket.disconnectFromServer();
    return Answer::askedToComeForward;
}

// The desktop session a program runs in: one instance per user on each display.
QString sessionOfDisplay() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    QString plain;
    for (const QChar c : display) plain += c.isLetterOrNumber() && c.unicode() < 128 ? c : QChar('_');
    return plain.left(64);
}

void drop(QLocalSocket* connection) {
    connection->abort();
    connection->deleteLater();
}

}  // namespace

SingleInstance::SingleInstance(QString name)
    : serverName_(
          QStringLiteral("%1-%2-%3").arg(std::move(name)).arg(getuid()).arg(sessionOfDisplay())) {
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

bool SingleInstance::tryBecomePrimary() {
    if (server_.isListening()) return true;
    // The running instance may quit between a failed listen and the connect: then listen again.
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (server_.listen(serverName_)) return true;
        if (server_.serverError() != QAbstractSocket::AddressInUseError) return true;
        switch (askToComeForward(serverName_)) {
            case Answer::askedToComeForward:
                return false;
            case Answer::heldByAnotherUser:
                return true;
            case Answer::noAnswer:
                break;
        }
    }
    return true;
}

QString SingleInstance::serverName() const { return serverName_; }

void SingleInstance::acceptConnections() {
    while (QLocalSocket* connection = server_.nextPendingConnection()) {
        if (!isSameUser(*connection)) {
            drop(connection);
            continue;
        }
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this,
                [this, connection] { readRequest(connection); });
        QTimer::singleShot(requestWaitMilliseconds, connection, [connection] { drop(connection); });
    }
}

void SingleInstance::readRequest(QLocalSocket* connection) {
    if (connection->canReadLine()) {
        const bool comeForward = connection->readLine(maxRequestLength) == comeForwardRequest;
        drop(connection);
        if (comeForward) emit activationRequested();
    } else if (connection->bytesAvailable() >= maxRequestLength) {
        drop(connection);
    }
}

}  // namespace vp
