/*
 * Checks how SiblingProgram::locate finds an executable named vantopad from the folder of the
 * running program. Each row of a table lays out files in a fresh temporary folder through
 * makeFile, then the answer is compared with the expected path. The places accepted are the
 * program's own folder, which is preferred, and the app folder next to it in a build tree; the
 * other rows expect an empty string.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include "platform/qt/desktop/SiblingProgram.h"

namespace vp {
namespace {

// A file at the path below the folder, executable or not, with its folders made.
void makeFile(const QTemporaryDir& root, const QString& path, bool executable) {
    ASSERT_TRUE(QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path()));
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // setPermissions replaces the whole mode, so the umask has no say: 0700 when executable, else
    // 0600.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    ASSERT_TRUE(file.setPermissions(permissions));
}

TEST(SiblingProgramTest, FindsTheOtherProgramInstalledOrBuiltBesideThisOne) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, bool>> files;  // path below the root, executable
        const char* programFolder;
        const char* found;  // below the root; empty: none
    };
    // In the row with a folder of that name, makeFile creates bin/vantopad as the parent of x; a
    // folder has execute bits too, so those alone must not be enough.
    const std::vector<Case> cases = {
        {"installed together",
         {{"bin/vpdialer", true}, {"bin/vantopad", true}},
         "bin",
         "bin/vantopad"},
        {"build tree",
         {{"build/widget/vpdialer", true}, {"build/app/vantopad", true}},
         "build/widget",
         "build/app/vantopad"},
        {"both: the one beside first",
         {{"build/widget/vantopad", true}, {"build/app/vantopad", true}},
         "build/widget",
         "build/widget/vantopad"},
        {"not executable", {{"bin/vantopad", false}}, "bin", ""},
        {"a folder of that name", {{"bin/vantopad/x", true}}, "bin", ""},
        {"elsewhere", {{"other/vantopad", true}}, "bin", ""},
        {"nothing", {}, "bin", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        // Needed for rows whose files leave the program's folder unmade, such as "elsewhere" and
        // "nothing".
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(c.programFolder)));
        for (const auto& [path, executable] : c.files) {
            makeFile(root, QString::fromLatin1(path), executable);
        }
        const QString expected =
            *c.found ? QFileInfo(root.filePath(QString::fromLatin1(c.found))).absoluteFilePath()
                     : QString();
        EXPECT_EQ(SiblingProgram::locate(root.filePath(QString::fromLatin1(c.programFolder)),
                                         QStringLiteral("vantopad")),
                  expected);
    }
}

}  // namespace
}  // namespace vp
