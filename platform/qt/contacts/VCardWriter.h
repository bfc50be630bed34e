#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QUuid>

#include "platform/AddressBook.h"

namespace vp {

// A person as one vCard 4.0 object: UTF-8, CRLF line ends, lines folded at 75 octets.
class VCardWriter {
public:
    // True when the person has something a card can be about: a phone entry with a number.
    static bool canWrite(const Person& person);

    // The card, with UID "urn:uuid:<uid>" and REV at the given moment. Phone entries without a
    // number are left out. Text is escaped so that it reads back unchanged, except that a line
    // break (CR LF, CR or LF) reads back as LF, and a lone surrogate or a control character other
    // than a tab or a line break, none of which a card may hold, becomes U+FFFD.
    static QByteArray write(const Person& person, const QUuid& uid, const QDateTime& revision);

    // The same card as vCard 3.0, which Evolution Data Server stores: no UID, since the book
    // gives each new contact its own, and TEL without the 4.0 value type. The text reads back as
    // from write().
    static QByteArray writeVersion3(const Person& person, const QDateTime& revision);
};

}  // namespace vp
