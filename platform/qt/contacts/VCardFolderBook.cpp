/*
 * Saves the waiting persons as one new vCard file each. save() empties the waiting list before
 * anything can fail, then makes the folder, clears old temporaries and goes on through all persons
 * even when one of them fails.
 */
#include "platform/qt/contacts/VCardFolderBook.h"

#include <QDateTime>
#include <QUuid>

#include "platform/qt/contacts/VCardWriter.h"

namespace vp {

namespace {

// A random UUID meets a taken name only when something else put it there; a few tries are plenty.
constexpr int kNameTries = 8;

}  // namespace

VCardFolderBook::VCardFolderBook(QString folder) : folder_(std::move(folder)) {}

bool VCardFolderBook::save() {
    const std::vector<Person> people = takeWaiting();
    if (people.empty()) return true;
    if (!folder_.make()) {
        lastError_ = folder_.lastError().toStdU16String();
        return false;
    }
    folder_.removeStaleTemporaries();
    bool allWritten = true;
    for (const Person& person : people) {
        if (!write(person)) {
            allWritten = false;
            // Copied at once, because the next createFile() clears the folder's error; the first
            // reason found is the one kept.
            if (lastError_.empty()) lastError_ = folder_.lastError().toStdU16String();
        }
    }
    return allWritten;
}

bool VCardFolderBook::write(const Person& person) const {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QUuid uid = QUuid::createUuid();
        const VCardFolder::CreateResult result = folder_.createFile(
            uid.toString(QUuid::WithoutBraces) + ".vcf", VCardWriter::write(person, uid, now));
        // Only a taken name is worth another try, with a new UUID; after any other failure a new
        // name would not help.
        if (result != VCardFolder::CreateResult::NameTaken) {
            return result == VCardFolder::CreateResult::Created;
        }
    }
    return false;
}

}  // namespace vp
