#pragma once

#include <memory>

#include <QString>

#include "platform/AddressBook.h"

namespace vp {

class VCardFolderBook;

// The user's contacts as vCard files in a folder that other contact programs can read and sync.
class VCardAddressBooks : public AddressBooks {
public:
    // The folder of defaultFolder().
    VCardAddressBooks();
    explicit VCardAddressBooks(QString folder);

    // $XDG_DATA_HOME/contacts/vantopad, or ~/.local/share/contacts/vantopad when XDG_DATA_HOME
    // is unset or not an absolute path.
    static QString defaultFolder();

    // The same book every time.
    std::shared_ptr<AddressBook> sharedAddressBook() override;

private:
    std::shared_ptr<VCardFolderBook> book_;
};

}  // namespace vp
