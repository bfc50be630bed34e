/*
 * Makes, fills and clears away temporary files whose names join a fixed prefix, the caller's stem,
 * random characters and a suffix. A caller passes the descriptor from create to writeAll, while
 * removeStale finds leftovers by the same name pattern. Creation and clean-up share the name
 * constants, so a change to the pattern leaves older leftovers unmatched.
 */
#include "platform/qt/base/OwnTemporaryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace vp::ownTemporaryFiles {

namespace {

constexpr char kPrefix[] = ".vantopad-";
constexpr char kSuffix[] = ".tmp";
constexpr int kRandomLength = 6;
constexpr int kNameTries = 16;

QString randomName(const QString& stem) {
    static constexpr char kCharacters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QString::fromLatin1(kPrefix) + stem;
    for (int i = 0; i < kRandomLength; ++i) {
        // The bound is the count of letters and digits, which keeps the array's terminating zero
        // out of the names.
        name += QChar::fromLatin1(kCharacters[QRandomGenerator::global()->bounded(62)]);
    }
    return name + QString::fromLatin1(kSuffix);
}

}  // namespace

Created create(const QString& folder, const QString& stem, mode_t mode) {
    Created created;
    for (int attempt = 0; attempt < kNameTries && created.descriptor < 0; ++attempt) {
        created.path = QFile::encodeName(folder + u'/' + randomName(stem));
        // O_EXCL makes an existing name fail with EEXIST instead of opening somebody's file.
        created.descriptor = ::open(created.path.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        // A taken name is worth another draw; an error such as a missing folder would only repeat.
        if (created.descriptor < 0 && errno != EEXIST) break;
    }
    if (created.descriptor < 0) created.error = errno;
    return created;
}

bool writeAll(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        // An interrupted write that moved no bytes is repeated from the same position.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller to read.
            if (written == 0) errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

void removeStale(const QString& folder, const QString& stem, qint64 staleSeconds) {
    const QString prefix = QString::fromLatin1(kPrefix) + stem;
    const QString suffix = QString::fromLatin1(kSuffix);
    // The wildcard below also matches longer stems: for stem "a", ".vantopad-abXXXXXX.tmp" leaves
    // seven characters before the suffix, and this pattern, wanting exactly six, rejects it.
    const QRegularExpression random(QStringLiteral("^[A-Za-z0-9]{%1}%2$")
                                        .arg(kRandomLength)
                                        .arg(QRegularExpression::escape(suffix)));
    const qint64 staleBefore = QDateTime::currentSecsSinceEpoch() - staleSeconds;
    const QFileInfoList candidates = QDir(folder).entryInfoList(
        {prefix + u'*' + suffix}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : candidates) {
        if (!random.match(entry.fileName().mid(prefix.size())).hasMatch()) continue;
        const QByteArray name = QFile::encodeName(entry.absoluteFilePath());
        struct stat status {};
        // Looked at again without following links, just before the removal.
        if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid()) {
            continue;
        }
        if (status.st_mtim.tv_sec < staleBefore) ::unlink(name.constData());
    }
}

}  // namespace vp::ownTemporaryFiles
