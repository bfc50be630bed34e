#include "platform/qt/desktop/QtWorkspace.h"
#include "platform/qt/desktop/SiblingProgram.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QStringTokenizer>
#include <QUrl>

#include <algorithm>
#include <string_view>

namespace vp {

namespace {

// The kernel takes no single program argument longer than this (MAX_ARG_STRLEN, 32 pages): a
// longer URL cannot reach xdg-open or any handler, so it is refused before a start that would
// fail with E2BIG.
constexpr std::size_t kMaxUrlArgumentLength = 32 * 4096 - 1;

// Desktop entries and mimeapps.list files hold a few kilobytes; a bigger file is read no further.
constexpr qint64 kMaxKeyFileSize = 1024 * 1024;

using KeyFileGroup = QHash<QString, QString>;
using KeyFile = QHash<QString, KeyFileGroup>;

struct DesktopEntry {
    bool hidden = false;
    QStringList mimeTypes;
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ): the scheme ends up in keys and file contents
// compared below, so nothing else may pass.
bool isUrlScheme(std::string_view scheme) {
    if (scheme.empty() || !isAsciiLetter(scheme.front())) return false;
    return std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
}

// The groups and keys of a desktop entry or mimeapps.list file; a missing or unreadable file
// has none.
KeyFile readKeyFile(const QFileInfo& info) {
    KeyFile groups;
    // Regular files only: opening a FIFO left among them would block.
    if (!info.isFile()) return groups;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return groups;
    const QString text = QString::fromUtf8(file.read(kMaxKeyFileSize));
    QString group;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.sliced(1, line.size() - 2).toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (group.isEmpty() || equals <= 0) continue;
        groups[group].insert(line.first(equals).trimmed().toString(),
                             line.sliced(equals + 1).trimmed().toString());
    }
    return groups;
}

QStringList listValue(const QString& value) {
    QStringList items = value.split(u';', Qt::SkipEmptyParts);
    for (QString& item : items) item = item.trimmed();
    items.removeAll(QString());
    return items;
}

// The desktop file ids a mimeapps.list group gives for the MIME type, whose case does not count.
QStringList associations(const KeyFileGroup& group, const QString& mimeType) {
    QStringList ids;
    for (auto entry = group.cbegin(); entry != group.cend(); ++entry) {
        if (entry.key().compare(mimeType, Qt::CaseInsensitive) == 0)
            ids += listValue(entry.value());
    }
    return ids;
}

// Every desktop entry of the applications folders by desktop file id (its path below the folder,
// "/" written as "-"). An entry shadows those with the same id in later folders, which is how a
// user hides a system entry.
QHash<QString, DesktopEntry> installedDesktopEntries() {
    QHash<QString, DesktopEntry> entries;
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        const QDir root(folder);
        // Symbolic links to folders are not followed, so a link loop cannot trap the walk.
        QDirIterator walk(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo file = walk.nextFileInfo();
            const QString id = root.relativeFilePath(file.filePath()).replace(u'/', u'-');
            if (entries.contains(id)) continue;
            const KeyFileGroup group = readKeyFile(file).value(QStringLiteral("Desktop Entry"));
            DesktopEntry entry;
            entry.hidden =
                group.value(QStringLiteral("Hidden")).compare(u"true", Qt::CaseInsensitive) == 0;
            entry.mimeTypes = listValue(group.value(QStringLiteral("MimeType")));
            entries.insert(id, entry);
        }
    }
    return entries;
}

// The mimeapps.list files, most important first: for each configuration folder and then each
// applications folder, those of the current desktops and then the common one.
QStringList mimeappsFiles() {
    QStringList desktops;
    const QStringList currentDesktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    for (const QString& desktop : currentDesktops) {
        if (!desktop.contains(u'/')) desktops += desktop.toLower();
    }
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation) +
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops) {
            files += folder + u'/' + desktop + QStringLiteral("-mimeapps.list");
        }
        files += folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

}  // namespace

bool QtWorkspace::openURL(const std::string& url) {
    if (url.size() > kMaxUrlArgumentLength) return false;
    const QUrl parsed = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    // A relative reference has no scheme, so no handler to hand it to.
    if (!parsed.isValid() || parsed.isRelative()) return false;
    // Before the programs are installed nothing opens vantop: links; the Vantopad beside this
    // program (built or installed with it) stands in.
    if (parsed.scheme() == QStringLiteral("vantop") && !hasHandlerForScheme("vantop")) {
        return SiblingProgram::start(QStringLiteral("vantopad"));
    }
    return QDesktopServices::openUrl(parsed);
}

bool QtWorkspace::hasHandlerForScheme(const std::string& scheme) {
    if (!isUrlScheme(scheme)) return false;
    const QString mimeType =
        QStringLiteral("x-scheme-handler/") + QString::fromLatin1(scheme).toLower();
    const QHash<QString, DesktopEntry> entries = installedDesktopEntries();
    const auto installed = [&entries](const QString& id) {
        const auto entry = entries.constFind(id);
        return entry != entries.cend() && !entry->hidden;
    };

    // A file's defaults and added associations count unless a more important file removed them;
    // the entries' own MimeType lists count unless any file did.
    QSet<QString> removed;
    for (const QString& path : mimeappsFiles()) {
        const KeyFile file = readKeyFile(QFileInfo(path));
        for (const char* group : {"Default Applications", "Added Associations"}) {
            for (const QString& id : associations(file.value(QLatin1String(group)), mimeType)) {
                if (!removed.contains(id) && installed(id)) return true;
            }
        }
        const KeyFileGroup removals = file.value(QStringLiteral("Removed Associations"));
        for (const QString& id : associations(removals, mimeType)) removed.insert(id);
    }
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (!entry->hidden && !removed.contains(entry.key()) &&
            entry->mimeTypes.contains(mimeType, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace vp
