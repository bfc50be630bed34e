#include "platform/qt/desktop/LoginStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

namespace vp {

namespace {

// A desktop entry is a few hundred bytes; anything far longer is not one.
constexpr qint64 kMaxEntryLength = 64 * 1024;

QByteArray readEntry(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return file.read(kMaxEntryLength);
}

// The program's path as one argument of Exec=: quoted, with the characters the quotes do not
// protect escaped, then escaped once more as any string value is, and "%" doubled so that it is
// not read as a field code.
QString execArgument(const QString& path) {
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    QString value;
    for (const QChar c : quoted) {
        if (c == u'\\') {
            value += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            value += QStringLiteral("\\n");
        } else if (c == u'\t') {
            value += QStringLiteral("\\t");
        } else if (c == u'\r') {
            value += QStringLiteral("\\r");
        } else if (c == u'%') {
            value += QStringLiteral("%%");
        } else {
            value += c;
        }
    }
    return u'"' + value + u'"';
}

}  // namespace

LoginStart::LoginStart(QString applicationId, QString installedEntry)
    : applicationId_(std::move(applicationId)), installedEntry_(std::move(installedEntry)) {}

QString LoginStart::entryPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + applicationId_ + QStringLiteral(".desktop");
}

bool LoginStart::isEnabled() const {
    const QByteArray entry = readEntry(entryPath());
    if (entry.isEmpty()) return false;
    // The desktop skips an entry that is hidden or switched off in its main group.
    bool inMainGroup = false;
    for (const QByteArray& rawLine : entry.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false")) {
            return false;
        }
    }
    return true;
}

QString LoginStart::setEnabled(bool enabled) const { return enabled ? write() : remove(); }

QByteArray LoginStart::entryContent() const {
    const QByteArray installed = readEntry(installedEntry_);
    if (!installed.isEmpty()) return installed;
    return generatedEntry(applicationId_, QCoreApplication::applicationName(),
                          QCoreApplication::applicationFilePath());
}

QByteArray LoginStart::generatedEntry(const QString& applicationId, const QString& name,
                                      const QString& programPath) {
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + name,
        QStringLiteral("Exec=") + execArgument(programPath),
        QStringLiteral("Icon=") + applicationId,
        QStringLiteral("Terminal=false"),
        QStringLiteral("NoDisplay=true"),
        QStringLiteral("X-GNOME-Autostart-enabled=true"),
    };
    return (lines.join(u'\n') + u'\n').toUtf8();
}

QString LoginStart::write() const {
    const QString path = entryPath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        qWarning("Cannot make the autostart folder %s.", qPrintable(folder));
        return QCoreApplication::translate("LoginStart", "The folder %1 cannot be made.")
            .arg(folder);
    }
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when commit() flushes it (a full disk) is
    // committed all the same, as an empty file, by the Qt this is built with.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray content = entryContent();
        if (file.write(content) == content.size() && file.commit()) return {};
    }
    qWarning("Cannot write the autostart entry %s (%s).", qPrintable(path),
             qPrintable(file.errorString()));
    return QCoreApplication::translate("LoginStart", "The file %1 cannot be written (%2).")
        .arg(path, file.errorString());
}

QString LoginStart::remove() const {
    const QString path = entryPath();
    QFile file(path);
    // A link is removed too when it leads nowhere.
    if (!file.exists() && !QFileInfo(path).isSymLink()) return {};
    if (file.remove()) return {};
    qWarning("Cannot remove the autostart entry %s (%s).", qPrintable(path),
             qPrintable(file.errorString()));
    return QCoreApplication::translate("LoginStart", "The file %1 cannot be removed (%2).")
        .arg(path, file.errorString());
}

}  // namespace vp
