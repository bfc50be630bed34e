/*
 * Collects added persons and hands them to a save exactly once, so that a failed save does not
 * meet them again.
 */
#include "platform/qt/contacts/WaitingAddressBook.h"

#include <QCoreApplication>

#include "platform/qt/contacts/VCardWriter.h"

namespace vp {

bool WaitingAddressBook::addRecord(const Person& person) {
    lastError_.clear();
    if (!VCardWriter::canWrite(person)) {
        lastError_ = QCoreApplication::translate("VCardFolderBook", "it has no phone number")
                         .toStdU16String();
        return false;
    }
    waiting_.push_back(person);
    return true;
}

std::vector<Person> WaitingAddressBook::takeWaiting() {
    lastError_.clear();
    std::vector<Person> people = std::move(waiting_);
    // The standard leaves a moved-from vector's content open, so it is emptied explicitly.
    waiting_.clear();
    return people;
}

}  // namespace vp
