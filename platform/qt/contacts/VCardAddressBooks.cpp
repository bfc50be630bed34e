/*
 * Picks the folder for the user's vCard files and builds one book on it at construction, which
 * every caller then shares, so that persons added through any of them wait in the same list.
 */
#include "platform/qt/contacts/VCardAddressBooks.h"

#include <QDir>

#include "platform/qt/contacts/VCardFolderBook.h"

namespace vp {

VCardAddressBooks::VCardAddressBooks() : VCardAddressBooks(defaultFolder()) {}

VCardAddressBooks::VCardAddressBooks(QString folder)
    : book_(std::make_shared<VCardFolderBook>(std::move(folder))) {}

QString VCardAddressBooks::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.local/share";
    return base + "/contacts/vantopad";
}

std::shared_ptr<AddressBook> VCardAddressBooks::sharedAddressBook() { return book_; }

}  // namespace vp
