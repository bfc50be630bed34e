/*
 * Writes each vCard under a temporary name in its final folder, flushes it to disk, and only then
 * gives it its real name by a step that refuses a name in use. make() has to come first, since
 * createFile() does not make the folder. Failures pass through fail(), which turns an errno value
 * into the clause that lastError() returns; make() and createFile() both clear that clause when
 * they start.
 */
#include "platform/qt/contacts/VCardFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/qt/base/OwnTemporaryFiles.h"

namespace vp {

namespace {

// The temporaries' names (".vantopad-<random>.tmp", with no stem) do not end in ".vcf", so
// readers of the folder pass them by.
QString temporaryStem() { return {}; }

// An error other than ENOENT counts as taken, so that a name that could not be looked up is not
// renamed over. lstat does not follow links, so a link to nothing takes its name too.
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

// A path as the user knows it: the home folder written as "~".
QString shownPath(const QString& path) {
    const QString home = QDir::homePath();
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // The slash keeps neighbours apart: with the home /home/u, /home/u/x becomes ~/x while
    // /home/user2/x stays whole.
    if (home != "/" && (clean == home || clean.startsWith(home + "/"))) {
        return "~" + clean.mid(home.size());
    }
    return clean;
}

}  // namespace

VCardFolder::VCardFolder(QString path) : path_(std::move(path)) {}

// The result is false in every case, so that make() can return the call directly.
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
    // Climbs to the nearest ancestor that is there and collects the missing folders, outermost
    // first: for /a/b/c with only /a present, missing holds /a/b and then /a/b/c. A link to
    // nothing ends the climb too, because mkdir cannot make a folder under its name.
    while (!QFileInfo(current).exists() && !QFileInfo(current).isSymLink()) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current) break;
        current = parent;
    }
    if (!missing.isEmpty() && !QFileInfo(current).isDir()) return fail(ENOTDIR, current);
    for (const QString& folder : missing) {
        // EEXIST is passed over, since another process may have made the folder after the climb.
        // If a file took the name instead, the next mkdir or the check after the loop fails.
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
    // The temporary lies in the target folder because a rename or a hard link cannot cross
    // filesystems.
    const ownTemporaryFiles::Created temporary =
        ownTemporaryFiles::create(path_, temporaryStem(), 0600);
    if (temporary.descriptor < 0) {
        fail(temporary.error, path_);
        return CreateResult::Failed;
    }
    const int descriptor = temporary.descriptor;
    const QByteArray& from = temporary.path;
    const bool written =
        ownTemporaryFiles::writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    // Kept before close, which may set errno anew.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    // close can report a write error that came late, so it has to succeed as well before the file
    // gets its name.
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
    // The error is passed by value, so the unlink cannot change it. A taken name leaves lastError_
    // empty, as the caller may simply try another one.
    const auto failed = [&](int error) {
        ::unlink(from.constData());
        if (error == EEXIST) return CreateResult::NameTaken;
        fail(error, path_);
        return CreateResult::Failed;
    };

    // The kernel checks the name and renames in one step, so a file that appears in between leads
    // to EEXIST and is not replaced.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return created();
    }
    // EINVAL comes from a filesystem that does not know the flag, ENOSYS from a kernel without the
    // call. Other errors are real failures.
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
    ownTemporaryFiles::removeStale(path_, temporaryStem(), kStaleTemporarySeconds);
}

}  // namespace vp
