#pragma once

#include <vector>

#include <QString>

#include "platform/AddressBook.h"
#include "platform/qt/contacts/VCardFolder.h"

namespace vp {

// An address book kept as a folder of vCard 4.0 files, one per person, each named after a fresh
// UUID. Added persons wait until a save; one that could not be written is dropped, and the save
// says why, so nothing is written later behind the user's back.
class VCardFolderBook : public AddressBook {
public:
    explicit VCardFolderBook(QString folder);

    // Refuses a person without a phone number, which would make an empty card.
    bool addRecord(const Person& person) override;
    // Writes every waiting person; false when any of them could not be written. Temporaries left
    // by a killed earlier write are removed first.
    bool save() override;
    Text lastError() const override { return lastError_; }

private:
    bool write(const Person& person) const;

    VCardFolder folder_;
    std::vector<Person> waiting_;
    Text lastError_;
};

}  // namespace vp
