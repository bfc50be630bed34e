#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace vp {

// One running instance of a program per user and display. The first start listens on a local socket in the
// abstract namespace, which vanishes with the process, so a crash leaves nothing stale behind; a
// later start finds it there, asks it to come forward and should then exit.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString name);

    // True when this process is the first (or, as a fall-back, when the name is held by nobody
    // who answers, or by another user): it runs on. False when a running instance was asked to
    // come forward. Every wait is bounded.
    bool tryBecomePrimary();

    // The socket address: the name given, the user's id and the display.
    QString serverName() const;

signals:
    // In the first instance: a later start asked it to come forward.
    void activationRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket* connection);

    QString serverName_;
    QLocalServer server_;
};

}  // namespace vp
