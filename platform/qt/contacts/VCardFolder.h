#pragma once

#include <QByteArray>
#include <QString>

namespace vp {

// A folder of vCard files that only ever gains whole files: each file appears complete under its
// name or not at all, and an existing file is never replaced.
class VCardFolder {
public:
    enum class CreateResult { Created, NameTaken, Failed };

    // Temporaries older than this are left over from a write that was killed.
    static constexpr int kStaleTemporarySeconds = 60;

    explicit VCardFolder(QString path);

    const QString& path() const { return path_; }

    // Makes the folder, and any missing folder above it, readable by the owner alone; true when
    // the folder is there afterwards.
    bool make() const;

    // Writes a new file with the given name and content, leaving nothing behind on failure.
    CreateResult createFile(const QString& fileName, const QByteArray& content) const;

    // Removes this program's temporaries that a killed write left behind: regular files of ours
    // named as createFile names them, last changed more than kStaleTemporarySeconds ago. A write
    // under way elsewhere keeps its younger temporary.
    void removeStaleTemporaries() const;

    // Why the last make or createFile failed, as a plain clause ("the folder ~/x cannot be
    // written"); empty after a success.
    QString lastError() const { return lastError_; }

private:
    bool fail(int error, const QString& where) const;

    QString path_;
    mutable QString lastError_;
};

}  // namespace vp
