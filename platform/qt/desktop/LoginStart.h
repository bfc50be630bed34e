#pragma once

#include <QByteArray>
#include <QString>

namespace vp {

// Whether a program starts when the user logs in, as XDG autostart has it: an entry named after
// the program in $XDG_CONFIG_HOME/autostart. The entry written is a copy of the one the program
// installs, or, where that cannot be read, an equivalent one that starts this very program.
class LoginStart {
public:
    // applicationId names the entry ("com.vantopad.VPDialer" writes
    // autostart/com.vantopad.VPDialer.desktop); installedEntry is the path of the entry to copy,
    // empty or unreadable for the generated one.
    LoginStart(QString applicationId, QString installedEntry);

    // Where the entry goes, under the configuration folder as it is now.
    QString entryPath() const;
    // True when the entry is there and the desktop will start it (not Hidden, not switched off
    // with X-GNOME-Autostart-enabled=false).
    bool isEnabled() const;
    // Writes the entry (atomically) or removes it. Empty when done, else why not, in words for
    // the user; the failure is also logged.
    QString setEnabled(bool enabled) const;

    // The entry written: the installed one's bytes, or the generated one.
    QByteArray entryContent() const;
    // The generated entry: named name, with the application's icon, starting the program at
    // programPath.
    static QByteArray generatedEntry(const QString& applicationId, const QString& name,
                                     const QString& programPath);

private:
    QString write() const;
    QString remove() const;

    QString applicationId_;
    QString installedEntry_;
};

}  // namespace vp
