#pragma once

#include <memory>
#include <string>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vp {

// A session bus of one test's own with Evolution Data Server's source registry and address book
// factory on it, living in a throw-away home. Nothing on the bus starts on demand: the test
// starts and stops the services itself. Where the bus or a service cannot start, `why` says so
// for the test's skip message. Every process started is stopped by the destructor.
class PrivateEds {
public:
    PrivateEds();
    ~PrivateEds();
    PrivateEds(const PrivateEds&) = delete;
    PrivateEds& operator=(const PrivateEds&) = delete;

    // The bus alone; true when it answers.
    bool startBus();
    // The registry and the factory, once the bus runs; true when both own their names.
    bool startServices();
    // Kills the services and every process the factory started, and waits until they are gone.
    void stopServices();
    // Freezes or thaws the factory and its book processes: a service that never answers.
    void pauseFactory(bool paused);
    // Kills the factory and its book processes at once.
    void killFactory();

    QString address() const { return address_; }
    QString home() const { return directory_.path() + "/home"; }
    // The contacts of the personal book as read_eds_contacts.py prints them, or empty with a
    // test failure when the reader fails.
    QByteArray readContacts();

    std::string why;

private:
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments,
                                    bool readOutput = false);
    bool waitForName(const QString& name, bool owned);
    QList<qint64> factoryProcesses() const;
    void stop(std::unique_ptr<QProcess>& process);

    QTemporaryDir directory_;
    QString address_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> registry_;
    std::unique_ptr<QProcess> factory_;
};

}  // namespace vp
