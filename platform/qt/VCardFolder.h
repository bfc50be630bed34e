#pragma once

#include <QByteArray>
#include <QString>

namespace vp {

// A folder of vCard files that only ever gains whole files: each file appears complete under its
// name or not at all, and an existing file is never replaced.
class VCardFolder {
public:
    enum class CreateResult { Created, NameTaken, Failed };

    explicit VCardFolder(QString path);

    const QString& path() const { return path_; }

    // Makes the folder, and any missing folder above it, readable by the owner alone; true when
    // the folder is there afterwards.
    bool make() const;

    // Writes a new file with the given name and content, leaving nothing behind on failure.
    CreateResult createFile(const QString& fileName, const QByteArray& content) const;

private:
    QString path_;
};

}  // namespace vp
