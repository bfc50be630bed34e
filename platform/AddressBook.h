#pragma once

#include <memory>
#include <vector>

#include "platform/Text.h"

namespace vp {

struct LabeledValue {
    Text label;
    Text value;
};

constexpr char16_t kPhoneMobileLabel[] = u"mobile";

struct Person {
    Text firstName;
    Text lastName;
    std::vector<LabeledValue> addresses;
    std::vector<LabeledValue> phones;
};

class AddressBook {
public:
    virtual ~AddressBook() = default;
    // Takes the record into the book; false when refused.
    virtual bool addRecord(const Person& person) = 0;
    // Writes every added record to storage; false when that fails, and then no record waits for
    // a later save.
    virtual bool save() = 0;
    // Why the last addRecord or save failed, as a plain clause that completes "The contact could
    // not be saved: ..." ("the folder ~/contacts cannot be written"); empty when not known.
    virtual Text lastError() const { return {}; }
};

class AddressBooks {
public:
    virtual ~AddressBooks() = default;
    // The user's own address book.
    virtual std::shared_ptr<AddressBook> sharedAddressBook() = 0;
};

}  // namespace vp
