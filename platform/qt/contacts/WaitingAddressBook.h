#pragma once

#include <vector>

#include "platform/AddressBook.h"

namespace vp {

// What every book here shares: added persons wait until a save, a person without a phone number
// (which would make an empty card) is refused, and the last failure is kept in plain words.
class WaitingAddressBook : public AddressBook {
public:
    bool addRecord(const Person& person) override;
    Text lastError() const override { return lastError_; }

protected:
    // The persons waiting, now no longer waiting; the last failure is forgotten.
    std::vector<Person> takeWaiting();

    Text lastError_;

private:
    std::vector<Person> waiting_;
};

}  // namespace vp
