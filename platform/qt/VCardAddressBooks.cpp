/*
 * Hands out a new address book on each call, one that refuses every record and every save.
 */
#include "platform/qt/VCardAddressBooks.h"

namespace vp {

namespace {

class RefusingBook : public AddressBook {
public:
    bool addRecord(const Person&) override { return false; }
    bool save() override { return false; }
};

}  // namespace

std::shared_ptr<AddressBook> VCardAddressBooks::sharedAddressBook() {
    return std::make_shared<RefusingBook>();
}

}  // namespace vp
