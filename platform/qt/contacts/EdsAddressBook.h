#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QString>

#include "platform/qt/contacts/WaitingAddressBook.h"

namespace vp {

// The user's personal address book in Evolution Data Server ("system-address-book"), which
// GNOME Contacts, GNOME Calls and Evolution show, reached over D-Bus. Added persons wait until a
// save, which creates them all in one request; one that could not be created is dropped, and the
// save says why, as the vCard folder does.
class EdsAddressBook : public WaitingAddressBook {
public:
    // A whole save gives up after this long.
    static constexpr int kTimeoutMilliseconds = 5000;

    static constexpr char kSourcesService[] = "org.gnome.evolution.dataserver.Sources5";
    static constexpr char kAddressBookService[] = "org.gnome.evolution.dataserver.AddressBook10";
    static constexpr char kPersonalSource[] = "system-address-book";

    explicit EdsAddressBook(QDBusConnection bus);

    // Creates every waiting person in the book. Waits for the service's answers without taking
    // user input, so that the window keeps painting but nothing else is started meanwhile.
    bool save() override;

private:
    // The answer to a call, or an error reply; at most until the deadline.
    QDBusMessage call(const QDBusMessage& message, const QDeadlineTimer& deadline);
    bool fail(const QDBusMessage& reply, const QDeadlineTimer& deadline);

    QDBusConnection bus_;
};

}  // namespace vp
