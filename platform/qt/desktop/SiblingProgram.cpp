/*
 * Looks for the named program by paths built from the running executable's own folder, then starts
 * it detached, so the search depends on neither PATH nor the working directory.
 */
#include "platform/qt/desktop/SiblingProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace vp {

QString SiblingProgram::locate(const QString& programFolder, const QString& name) {
    const QDir folder(programFolder);
    for (const QString& candidate : {folder.filePath(name), folder.filePath("../app/" + name)}) {
        const QFileInfo program(candidate);
        // A folder can carry the execute bit too, so isFile() is needed to turn it away.
        if (program.isFile() && program.isExecutable()) return program.absoluteFilePath();
    }
    return {};
}

bool SiblingProgram::start(const QString& name) {
    const QString program = locate(QCoreApplication::applicationDirPath(), name);
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, QStringList());
}

}  // namespace vp
