#pragma once

#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QString>

#include "platform/AddressBook.h"

namespace vp {

class EdsAddressBook;
class VCardFolderBook;

// The desktop's own address book: Evolution Data Server's personal book where its source
// registry is on the session bus, a vCard folder everywhere else. Asked again at each
// sharedAddressBook, so a service started after the program is used from the next save on.
// Once the service has been used, it stays the book for the rest of the session: should it stop,
// a save fails with its reason instead of putting the contact where the desktop's contact
// programs never show it (a desktop that starts the service on demand starts it again).
class DesktopAddressBooks : public AddressBooks {
public:
    // The folder of VCardAddressBooks::defaultFolder().
    DesktopAddressBooks();
    explicit DesktopAddressBooks(QString folder);
    ~DesktopAddressBooks() override;
    DesktopAddressBooks(const DesktopAddressBooks&) = delete;
    DesktopAddressBooks& operator=(const DesktopAddressBooks&) = delete;

    std::shared_ptr<AddressBook> sharedAddressBook() override;

private:
    // The program's own connection to the session bus, made on first use; the service keeps a
    // book open for as long as the connection that opened it lasts.
    QDBusConnection& bus();

    QString folder_;
    std::shared_ptr<VCardFolderBook> folderBook_;
    std::shared_ptr<EdsAddressBook> edsBook_;
    std::optional<QDBusConnection> bus_;
    QString connectionName_;
};

}  // namespace vp
