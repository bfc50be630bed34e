/*
 * Mounts a tmpfs over a temporary folder, which a test can then fill up or turn read-only.
 */
#include "tests/qt/support/SmallFileSystem.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace vp {

SmallFileSystem::SmallFileSystem(const char* options) {
    if (::geteuid() != 0) {
        why = "mounting a small tmpfs needs root";
    } else if (!directory_.isValid()) {
        why = "no temporary folder";
    } else if (::mount("vantopad-test", QFile::encodeName(path()).constData(), "tmpfs", 0,
                       options) != 0) {
        why = std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
    } else {
        mounted = true;
    }
}

SmallFileSystem::~SmallFileSystem() {
    // MNT_DETACH removes the mount even while files on it are open. This runs before directory_ is
    // destroyed, so the folder is deleted after the unmount.
    if (mounted) ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::remountReadOnly() {
    return ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
}

void SmallFileSystem::fill(qint64 leave) {
    QFile filler(path() + "/filler");
    // Unbuffered, so each block reaches the file system before the free space is measured again
    // and a full disk shows as a short write.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
    const QByteArray block(1024, 'x');
    while (QStorageInfo(path()).bytesAvailable() > leave && filler.write(block) == block.size()) {
    }
}

}  // namespace vp
