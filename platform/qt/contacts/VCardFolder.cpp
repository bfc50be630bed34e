#include "platform/qt/contacts/VCardFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace vp {

namespace {

// The temporary name does not end in ".vcf", so readers of the folder pass it by.
constexpr char kTemporaryPrefix[] = ".vantopad-";
constexpr char kTemporarySuffix[] = ".tmp";
constexpr int kTemporaryRandomLength = 6;
constexpr int kTemporaryNameTries = 16;

bool nameIsTaken(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 || errno != ENOENT;
}

// So that a new name survives a crash as well as its content does.
void syncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

QString temporaryName() {
    static constexpr char kCharacters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QString::fromLatin1(kTemporaryPrefix);
    for (int i = 0; i < kTemporaryRandomLength; ++i) {
        name += QChar::fromLatin1(kCharacters[QRandomGenerator::global()->bounded(62)]);
    }
    return name + QString::fromLatin1(kTemporarySuffix);
}

// A path as the user knows it: the home folder written as "~".
QString shownPath(const QString& path) {
    const QString home = QDir::homePath();
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (home != "/" && (clean == home || clean.startsWith(home + "/"))) {
        return "~" + clean.mid(home.size());
    }
    return clean;
}

bool writeAll(int descriptor, const QByteArray& content) {
    const char* next = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace

VCardFolder::VCardFolder(QString path) : path_(std::move(path)) {}

bool VCardFolder::fail(int error, const QString& where) const {
    const QString shown = shownPath(where);
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            lastError_ =
                QCoreApplication::translate("VCardFolder", "the folder %1 cannot be written")
                    .arg(shown);
            break;
        case ENOSPC:
        case EDQUOT:
            lastError_ = QCoreApplication::translate("VCardFolder",
                                                     "the disk that holds the folder %1 is full")
                             .arg(shown);
            break;
        case ENOTDIR:
        case EEXIST:
            // QFileInfo follows links: a link whose target is gone neither exists nor is one.
            if (QFileInfo(where).isSymLink() && !QFileInfo::exists(where)) {
                lastError_ = QCoreApplication::translate("VCardFolder", "%1 is a link to nothing")
                                 .arg(shown);
            } else {
                lastError_ =
                    QCoreApplication::translate("VCardFolder", "%1 is a file, not a folder")
                        .arg(shown);
            }
            break;
        default:
            lastError_ = QCoreApplication::translate(
                             "VCardFolder", "the file could not be written in the folder %1")
                             .arg(shown);
            break;
    }
    return false;
}

bool VCardFolder::make() const {
    lastError_.clear();
    QStringList missing;
    QString current = QDir::cleanPath(QDir(path_).absolutePath());
    while (!QFileInfo(current).exists() && !QFileInfo(current).isSymLink()) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current) break;
        current = parent;
    }
    if (!missing.isEmpty() && !QFileInfo(current).isDir()) return fail(ENOTDIR, current);
    for (const QString& folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) {
            return fail(errno, QFileInfo(folder).path());
        }
    }
    if (!QFileInfo(path_).isDir()) return fail(ENOTDIR, path_);
    return true;
}

VCardFolder::CreateResult VCardFolder::createFile(const QString& fileName,
                                                  const QByteArray& content) const {
    lastError_.clear();
    QByteArray from;
    int descriptor = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries && descriptor < 0; ++attempt) {
        from = QFile::encodeName(path_ + "/" + temporaryName());
        descriptor = ::open(from.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) {
        fail(errno, path_);
        return CreateResult::Failed;
    }
    const bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        fail(written ? errno : writeError, path_);
        ::unlink(from.constData());
        return CreateResult::Failed;
    }
    const QByteArray to = QFile::encodeName(path_ + "/" + fileName);
    const auto created = [&] {
        syncFolder(path_);
        return CreateResult::Created;
    };
    const auto failed = [&](int error) {
        ::unlink(from.constData());
        if (error == EEXIST) return CreateResult::NameTaken;
        fail(error, path_);
        return CreateResult::Failed;
    };

    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return created();
    }
    if (errno != EINVAL && errno != ENOSYS) return failed(errno);

    // No renameat2 here; a hard link cannot replace a file either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return created();
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return failed(errno);

    // A filesystem without hard links: only a look before the rename guards the name.
    if (nameIsTaken(to)) return failed(EEXIST);
    if (::rename(from.constData(), to.constData()) != 0) return failed(errno);
    return created();
}

void VCardFolder::removeStaleTemporaries() const {
    static const QRegularExpression temporary(
        QString("^%1[A-Za-z0-9]{%2}%3$")
            .arg(QRegularExpression::escape(kTemporaryPrefix))
            .arg(kTemporaryRandomLength)
            .arg(QRegularExpression::escape(kTemporarySuffix)));
    const qint64 staleBefore = QDateTime::currentSecsSinceEpoch() - kStaleTemporarySeconds;
    const QDir folder(path_);
    const QFileInfoList candidates =
        folder.entryInfoList({QString(kTemporaryPrefix) + "*" + kTemporarySuffix},
                             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& info : candidates) {
        if (!temporary.match(info.fileName()).hasMatch()) continue;
        const QByteArray name = QFile::encodeName(info.filePath());
        struct stat status {};
        // Looked at again without following links, just before the removal.
        if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid()) {
            continue;
        }
        if (status.st_mtim.tv_sec < staleBefore) ::unlink(name.constData());
    }
}

}  // namespace vp
