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
    // Writes every added record to storage; false when that fails.
    virtual bool save() = 0;
};

class AddressBooks {
public:
    virtual ~AddressBooks() = default;
    // The user's own address book.
    virtual std::shared_ptr<AddressBook> sharedAddressBook() = 0;
};

}  // namespace vp
