#pragma once

#include <QDBusConnection>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

#include "platform/qt/desktop/ApplicationBusObject.h"

class QLocalSocket;

namespace vp {

// One running instance of a program per user, as the desktop expects it: the first start owns
// the application id as a well-known name on the session bus and answers the
// org.freedesktop.Application interface there, so a later start, a vantop: link opened by the
// desktop and the desktop's own activation all reach it. Without a session bus the first start
// listens on a socket in the user's private runtime folder instead. Either way nothing is left
// behind by a crash: the bus drops the name, and the socket is guarded by a lock the kernel
// releases.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // applicationId is reverse-DNS ("com.vantopad.Vantopad"): the bus name, the object path
    // ("/com/vantopad/Vantopad") and the socket's file name.
    explicit SingleInstance(QString applicationId);
    ~SingleInstance() override;

    // True when this process is the first and runs on (also, as a fall-back, when the running
    // instance cannot be reached, does not acknowledge the request within 3 s, or there is no
    // private place for the socket). False when a running instance acknowledged the request to
    // come forward: the caller should then exit. Every wait is bounded.
    bool tryBecomePrimary();
    // Gives the place up at once (the name on the bus, or the socket and its lock), so that a
    // start while this process still ends becomes the first. The end does it too.
    void release();

    // The folder for the fall-back socket: $XDG_RUNTIME_DIR when it is a folder of this user
    // that nobody else may enter, else a folder of that kind named after the user id in the
    // temporary folder, made when missing. Empty when neither is fit.
    static QString privateSocketFolder();

signals:
    // In the first instance: a later start or the desktop asked it to come forward.
    void activationRequested();

private:
    enum class Outcome { primary, secondary, unavailable };

    Outcome tryTheSessionBus();
    Outcome tryTheSocket();
    void acceptConnections();
    void readRequest(QLocalSocket* connection);

    QString applicationId_;
    QString objectPath_;
    QString busConnectionName_;
    ApplicationBusObject busObject_;
    std::optional<QDBusConnection> bus_;
    bool primary_ = false;
    int lockDescriptor_ = -1;
    QLocalServer server_;
};

}  // namespace vp
