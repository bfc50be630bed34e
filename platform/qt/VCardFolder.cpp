#include "platform/qt/VCardFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

namespace vp {

namespace {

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

}  // namespace

VCardFolder::VCardFolder(QString path) : path_(std::move(path)) {}

bool VCardFolder::make() const {
    QStringList missing;
    QString current = QDir::cleanPath(QDir(path_).absolutePath());
    while (!QFileInfo(current).exists() && !QFileInfo(current).isSymLink()) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current) break;
        current = parent;
    }
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
            !QFileInfo(folder).isDir()) {
            return false;
        }
    }
    return QFileInfo(path_).isDir();
}

VCardFolder::CreateResult VCardFolder::createFile(const QString& fileName,
                                                  const QByteArray& content) const {
    // The temporary name does not end in ".vcf", so readers of the folder pass it by.
    QTemporaryFile temporary(path_ + "/.vantopad-XXXXXX.tmp");
    if (!temporary.open()) return CreateResult::Failed;
    if (temporary.write(content) != content.size() || !temporary.flush() ||
        ::fsync(temporary.handle()) != 0) {
        return CreateResult::Failed;
    }
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(path_ + "/" + fileName);

    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        temporary.setAutoRemove(false);
        syncFolder(path_);
        return CreateResult::Created;
    }
    if (errno == EEXIST) return CreateResult::NameTaken;
    if (errno != EINVAL && errno != ENOSYS) return CreateResult::Failed;

    // No renameat2 here; a hard link cannot replace a file either, and the temporary name goes
    // with `temporary`.
    if (::link(from.constData(), to.constData()) == 0) {
        syncFolder(path_);
        return CreateResult::Created;
    }
    if (errno == EEXIST) return CreateResult::NameTaken;
    if (errno != EPERM && errno != EOPNOTSUPP) return CreateResult::Failed;

    // A filesystem without hard links: only a look before the rename guards the name.
    if (nameIsTaken(to)) return CreateResult::NameTaken;
    if (::rename(from.constData(), to.constData()) != 0) return CreateResult::Failed;
    temporary.setAutoRemove(false);
    syncFolder(path_);
    return CreateResult::Created;
}

}  // namespace vp
