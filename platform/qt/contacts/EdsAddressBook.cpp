/*
 * Saves waiting people into the desktop's personal address book over D-Bus. A save asks the
 * factory for the book, opens it, sends all cards in one request and closes it again. The requests
 * that need an answer go through call(), which waits in a local event loop under one shared
 * deadline, and failures leave their reason in lastError_.
 */
#include "platform/qt/contacts/EdsAddressBook.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QDateTime>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include "platform/qt/contacts/VCardWriter.h"

namespace vp {

namespace {

constexpr char kFactoryPath[] = "/org/gnome/evolution/dataserver/AddressBookFactory";
constexpr char kFactoryInterface[] = "org.gnome.evolution.dataserver.AddressBookFactory";
constexpr char kBookInterface[] = "org.gnome.evolution.dataserver.AddressBook";
constexpr char kPermissionDenied[] = "org.gnome.evolution.dataserver.PermissionDenied";
// The service's own message goes into the alert; a runaway one is cut.
constexpr qsizetype kLongestServiceMessage = 200;
constexpr int kLoopMarginMilliseconds = 1000;

// Open answers with its properties as a flat list of names and GVariant texts.
bool isWritable(const QStringList& properties) {
    // Names sit at even positions with their values after them, and a last name without a value is
    // ignored. A book that doesn't state "writable" counts as writable, leaving any refusal to the
    // later request.
    for (qsizetype i = 0; i + 1 < properties.size(); i += 2) {
        if (properties[i] == "writable") return properties[i + 1] != "false";
    }
    return true;
}

}  // namespace

EdsAddressBook::EdsAddressBook(QDBusConnection bus) : bus_(std::move(bus)) {}

// Sends one message and waits for its answer, so callers can read as if the call were synchronous.
// Timers and other events still run during the wait, so other code of the program may run before
// this returns.
QDBusMessage EdsAddressBook::call(const QDBusMessage& message, const QDeadlineTimer& deadline) {
    // With 3,200 ms left, the loop waits 3,200 and the call itself may take 4,200. An expired
    // deadline still gives 1 ms, since a negative timeout would mean the bus library's default.
    const int left = static_cast<int>(std::max<qint64>(1, deadline.remainingTime()));
    // The call itself may run a little longer than the loop, so that any answer before the
    // deadline is a real one: an early "no reply" then means the service went away.
    QDBusPendingCallWatcher watcher(bus_.asyncCall(message, left + kLoopMarginMilliseconds));
    // A call that failed at once, for instance without a connection, is already finished and needs
    // no loop.
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        QTimer deadlineTimer;
        deadlineTimer.setTimerType(Qt::PreciseTimer);
        deadlineTimer.setSingleShot(true);
        QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadlineTimer.start(left);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!watcher.isFinished()) {
        // The timer ended the loop first; an error reply made here lets callers treat this like
        // any failure from the bus.
        return message.createErrorReply(QDBusError::Timeout, "no answer before the deadline");
    }
    return watcher.reply();
}

// Turns an error reply into a translated reason in lastError_ and answers false, so a caller can
// return its result directly. The order of the tests matters: a denied permission is reported as
// such even after the deadline, while any other error arriving that late counts as a timeout.
bool EdsAddressBook::fail(const QDBusMessage& reply, const QDeadlineTimer& deadline) {
    const QString name = reply.errorName();
    QString reason;
    if (name == kPermissionDenied) {
        reason =
            QCoreApplication::translate("EdsAddressBook", "the personal address book is read-only");
    } else if (name == QDBusError::errorString(QDBusError::Timeout) || deadline.hasExpired()) {
        reason = QCoreApplication::translate(
            "EdsAddressBook", "the address book service did not answer within 5 seconds");
    } else if (name == QDBusError::errorString(QDBusError::ServiceUnknown) ||
               name == QDBusError::errorString(QDBusError::Disconnected)) {
        reason = QCoreApplication::translate("EdsAddressBook",
                                             "the address book service is not running");
    } else if (name == QDBusError::errorString(QDBusError::NoReply) ||
               name == QDBusError::errorString(QDBusError::UnknownObject) ||
               name == "org.freedesktop.DBus.Error.NameHasNoOwner") {
        // The service went away while it held the request, or between two requests.
        reason = QCoreApplication::translate("EdsAddressBook",
                                             "the address book service stopped while saving");
    } else {
        // Line breaks and runs of spaces become single spaces, and an empty message gives way to
        // the error's name. A text of 300 characters is cut to 200 plus an ellipsis.
        QString message = reply.errorMessage().simplified();
        if (message.isEmpty()) message = name;
        if (message.size() > kLongestServiceMessage) {
            message = message.left(kLongestServiceMessage) + QChar(0x2026);
        }
        reason = QCoreApplication::translate("EdsAddressBook",
                                             "the address book service refused it (%1)")
                     .arg(message);
    }
    lastError_ = reason.toStdU16String();
    return false;
}

bool EdsAddressBook::save() {
    const std::vector<Person> people = takeWaiting();
    if (people.empty()) return true;
    // The steps share this deadline: time spent on opening is no longer there for creating the
    // contacts.
    const QDeadlineTimer deadline(kTimeoutMilliseconds);

    QDBusMessage open = QDBusMessage::createMethodCall(kAddressBookService, kFactoryPath,
                                                       kFactoryInterface, "OpenAddressBook");
    open << QString(kPersonalSource);
    const QDBusMessage opened = call(open, deadline);
    // Both the object path and the service name are needed to address the book in the calls that
    // follow.
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2) {
        return fail(opened, deadline);
    }
    const QString path = opened.arguments()[0].toString();
    const QString service = opened.arguments()[1].toString();

    const QDBusMessage ready =
        call(QDBusMessage::createMethodCall(service, path, kBookInterface, "Open"), deadline);
    bool created = false;
    if (ready.type() != QDBusMessage::ReplyMessage) {
        // The result is dropped because created is already false; returning here would skip the
        // Close below.
        fail(ready, deadline);
    } else if (!ready.arguments().isEmpty() &&
               !isWritable(ready.arguments().front().toStringList())) {
        lastError_ =
            QCoreApplication::translate("EdsAddressBook", "the personal address book is read-only")
                .toStdU16String();
    } else {
        QStringList cards;
        // One time is taken for the whole batch, so its cards don't differ by the moment each was
        // written.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const Person& person : people) {
            cards << QString::fromUtf8(VCardWriter::writeVersion3(person, now));
        }
        QDBusMessage create =
            QDBusMessage::createMethodCall(service, path, kBookInterface, "CreateContacts");
        // The suffix makes this an unsigned D-Bus argument; a plain 0 would be sent as a signed
        // one and change the call's signature.
        create << cards << 0u;
        const QDBusMessage answer = call(create, deadline);
        // fail() runs only when the answer is not a normal reply, and its false becomes the result
        // for the whole batch.
        created = answer.type() == QDBusMessage::ReplyMessage || fail(answer, deadline);
    }
    // The book stays open in the service until its last client closes it; no answer is needed.
    bus_.call(QDBusMessage::createMethodCall(service, path, kBookInterface, "Close"),
              QDBus::NoBlock);
    return created;
}

}  // namespace vp
