#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <map>

namespace vp {

// A throw-away desktop for one test: XDG folders in a temporary directory (restored after), and
// optionally a program registered for tel: links.
class TestDesktop {
public:
    TestDesktop();
    ~TestDesktop();
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    QString path() const { return directory_.path(); }
    QString configHome() const { return path() + "/config"; }
    QString dataHome() const { return path() + "/data"; }
    // Registers a desktop entry that opens tel: links.
    void registerTelHandler();

private:
    QTemporaryDir directory_;
    std::map<QByteArray, QByteArray> saved_;
};

// Records the URLs the program hands to the desktop (register with
// QDesktopServices::setUrlHandler(scheme, &receiver, "receive")).
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void receive(const QUrl& url) { urls << QString::fromUtf8(url.toEncoded()); }
};

}  // namespace vp
