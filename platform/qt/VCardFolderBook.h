#pragma once

#include <vector>

#include <QString>

#include "platform/AddressBook.h"
#include "platform/qt/VCardFolder.h"

namespace vp {

// An address book kept as a folder of vCard 4.0 files, one per person, each named after a fresh
// UUID. Added persons wait until a save; one that could not be written waits for the next save.
class VCardFolderBook : public AddressBook {
public:
    explicit VCardFolderBook(QString folder);

    // Refuses a person without a phone number, which would make an empty card.
    bool addRecord(const Person& person) override;
    // Writes every waiting person; false when any of them could not be written.
    bool save() override;

private:
    bool write(const Person& person) const;

    VCardFolder folder_;
    std::vector<Person> waiting_;
};

}  // namespace vp
