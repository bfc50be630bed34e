#pragma once

#include <QString>

#include "platform/qt/contacts/VCardFolder.h"
#include "platform/qt/contacts/WaitingAddressBook.h"

namespace vp {

// An address book kept as a folder of vCard 4.0 files, one per person, each named after a fresh
// UUID. Added persons wait until a save; one that could not be written is dropped, and the save
// says why, so nothing is written later behind the user's back.
class VCardFolderBook : public WaitingAddressBook {
public:
    explicit VCardFolderBook(QString folder);

    // Writes every waiting person; false when any of them could not be written. Temporaries left
    // by a killed earlier write are removed first.
    bool save() override;

private:
    bool write(const Person& person) const;

    VCardFolder folder_;
};

}  // namespace vp
