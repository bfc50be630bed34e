#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace vp {

// The temporaries the programs' writers make beside the files they write, named
// ".vantopad-<stem><six letters or digits>.tmp": a name no other program and no user gives a
// file, so that a clean-up after a killed write removes only what was ours.
namespace ownTemporaryFiles {

// A new temporary in the folder, opened for writing; descriptor is -1 and error says why when
// none could be made.
struct Created {
    int descriptor = -1;
    QByteArray path;
    int error = 0;
};
Created create(const QString& folder, const QString& stem, mode_t mode);

// Writes all the bytes, across short writes and interruptions; false with errno set otherwise.
bool writeAll(int descriptor, const QByteArray& bytes);

// Removes the folder's temporaries of the stem that are regular files of this user's, last
// changed more than staleSeconds ago: a write under way elsewhere keeps its younger one.
void removeStale(const QString& folder, const QString& stem, qint64 staleSeconds);

}  // namespace ownTemporaryFiles
}  // namespace vp
