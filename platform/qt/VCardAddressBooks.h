#pragma once

#include "platform/AddressBook.h"

namespace vp {

// The user's contacts as vCard files in a folder.
class VCardAddressBooks : public AddressBooks {
public:
    std::shared_ptr<AddressBook> sharedAddressBook() override;
};

}  // namespace vp
