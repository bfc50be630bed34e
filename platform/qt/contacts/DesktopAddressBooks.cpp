/*
 * Chooses the address book for each request: the service's book once it has been found, otherwise
 * the folder book made at construction. The bus connection is opened at the first request and
 * reused for later checks.
 */
#include "platform/qt/contacts/DesktopAddressBooks.h"

#include <QDBusConnectionInterface>
#include <QUuid>

#include "platform/qt/contacts/EdsAddressBook.h"
#include "platform/qt/contacts/VCardAddressBooks.h"
#include "platform/qt/contacts/VCardFolderBook.h"

namespace vp {

DesktopAddressBooks::DesktopAddressBooks()
    : DesktopAddressBooks(VCardAddressBooks::defaultFolder()) {}

// folder_ is declared before folderBook_, so it is already filled when the book copies it.
DesktopAddressBooks::DesktopAddressBooks(QString folder)
    : folder_(std::move(folder)), folderBook_(std::make_shared<VCardFolderBook>(folder_)) {}

DesktopAddressBooks::~DesktopAddressBooks() {
    if (bus_) QDBusConnection::disconnectFromBus(connectionName_);
}

QDBusConnection& DesktopAddressBooks::bus() {
    if (!bus_) {
        // Qt hands back an existing connection for a known name; the UUID gives each object its
        // own, which its destructor can close without affecting another.
        connectionName_ = "vantopad-contacts-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The address is read now rather than once per process, as the shared session
        // connection does; without one, the bus library finds the session's bus itself.
        const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        bus_ = address.isEmpty()
                   ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)
                   : QDBusConnection::connectToBus(address, connectionName_);
    }
    return *bus_;
}

std::shared_ptr<AddressBook> DesktopAddressBooks::sharedAddressBook() {
    if (edsBook_) return edsBook_;
    QDBusConnection& connection = bus();
    QDBusConnectionInterface* daemon = connection.isConnected() ? connection.interface() : nullptr;
    // A failed query yields false here, which leads to the folder book.
    if (daemon && daemon->isServiceRegistered(EdsAddressBook::kSourcesService).value()) {
        edsBook_ = std::make_shared<EdsAddressBook>(connection);
        return edsBook_;
    }
    return folderBook_;
}

}  // namespace vp
