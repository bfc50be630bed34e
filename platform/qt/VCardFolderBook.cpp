/*
 * Queues people in memory and, on save, writes each one through VCardFolder to a file of its own.
 * Those that could not be written replace the queue in their old order, so a later save retries
 * them and writes nobody twice.
 */
#include "platform/qt/VCardFolderBook.h"

#include <QDateTime>
#include <QUuid>

#include "platform/qt/VCardWriter.h"

namespace vp {

namespace {

// A random UUID meets a taken name only when something else put it there; a few tries are plenty.
constexpr int kNameTries = 8;

}  // namespace

VCardFolderBook::VCardFolderBook(QString folder) : folder_(std::move(folder)) {}

bool VCardFolderBook::addRecord(const Person& person) {
    if (!VCardWriter::canWrite(person)) return false;
    waiting_.push_back(person);
    return true;
}

bool VCardFolderBook::save() {
    if (waiting_.empty()) return true;
    if (!folder_.make()) return false;
    std::vector<Person> unwritten;
    for (Person& person : waiting_) {
        // The moved-from person stays in waiting_ only until the list is replaced after the loop.
        if (!write(person)) unwritten.push_back(std::move(person));
    }
    waiting_ = std::move(unwritten);
    return waiting_.empty();
}

bool VCardFolderBook::write(const Person& person) const {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QUuid uid = QUuid::createUuid();
        const VCardFolder::CreateResult result = folder_.createFile(
            uid.toString(QUuid::WithoutBraces) + ".vcf", VCardWriter::write(person, uid, now));
        // Only a taken name earns another try, with a new UUID in both file name and card; any
        // other failure ends the attempts.
        if (result != VCardFolder::CreateResult::NameTaken) {
            return result == VCardFolder::CreateResult::Created;
        }
    }
    return false;
}

}  // namespace vp
