/*
 * Answers calls to org.freedesktop.Application after checking them in a fixed order: interface,
 * method and signature, amount of platform data, and for Open the links. A call that passes gets
 * its reply and then runs comeForward_. handleMessage() returns false to leave a message to Qt and
 * true once it has dealt with it, which includes refusing it.
 */
#include "platform/qt/desktop/ApplicationBusObject.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QUrl>

#include "platform/qt/desktop/CommandLine.h"

namespace vp {

namespace {

const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
constexpr int kMostPlatformDataEntries = 64;

// The number of entries of a dictionary argument, counted up to one more than the most taken,
// without reading their values.
int entriesUpTo(const QVariant& dictionary, int most) {
    // Qt hands over a dictionary still packed in a QDBusArgument; a value of another type counts
    // as no entries.
    if (dictionary.metaType() != QMetaType::fromType<QDBusArgument>()) return 0;
    const QDBusArgument argument = dictionary.value<QDBusArgument>();
    int entries = 0;
    argument.beginMap();
    // With a limit of 64 the count stops at 65, which is enough to tell the caller that there are
    // too many, however large the dictionary is.
    while (!argument.atEnd() && entries <= most) {
        // Opening and closing an entry steps over it, so its key and value are not unpacked.
        argument.beginMapEntry();
        argument.endMapEntry();
        ++entries;
    }
    argument.endMap();
    return entries;
}

}  // namespace

ApplicationBusObject::ApplicationBusObject(std::function<void()> comeForward)
    : comeForward_(std::move(comeForward)) {}

QString ApplicationBusObject::introspect(const QString&) const {
    // The types given here have to stay in step with the signatures that handleMessage() compares.
    return QStringLiteral(
        "<interface name=\"org.freedesktop.Application\">"
        "<method name=\"Activate\">"
        "<arg name=\"platformData\" type=\"a{sv}\" direction=\"in\"/></method>"
        "<method name=\"Open\"><arg name=\"uris\" type=\"as\" direction=\"in\"/>"
        "<arg name=\"platformData\" type=\"a{sv}\" direction=\"in\"/></method>"
        "<method name=\"ActivateAction\">"
        "<arg name=\"actionName\" type=\"s\" direction=\"in\"/>"
        "<arg name=\"parameter\" type=\"av\" direction=\"in\"/>"
        "<arg name=\"platformData\" type=\"a{sv}\" direction=\"in\"/></method>"
        "</interface>");
}

bool ApplicationBusObject::handleMessage(const QDBusMessage& message,
                                         const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage) return false;
    // D-Bus lets a caller leave the interface out, in which case the method name and signature
    // alone decide.
    if (!message.interface().isEmpty() && message.interface() != kApplicationInterface) {
        return false;
    }
    const auto answer = [&](const QDBusMessage& reply) {
        // A caller that asked for no reply gets none, neither a success nor an error.
        if (!message.isReplyRequired()) return;
        connection.send(reply);
    };
    const auto refuse = [&](QDBusError::ErrorType type, const QString& text) {
        answer(message.createErrorReply(type, text));
    };
    const QString member = message.member();
    const QString signature = message.signature();
    const QVariantList arguments = message.arguments();
    // The later steps rely on this exact match: it guarantees that the last argument is the
    // dictionary for all three methods, and that the first argument of Open is a list of strings.
    const bool known =
        (member == QLatin1String("Activate") && signature == QLatin1String("a{sv}")) ||
        (member == QLatin1String("Open") && signature == QLatin1String("asa{sv}")) ||
        (member == QLatin1String("ActivateAction") && signature == QLatin1String("sava{sv}"));
    if (!known) {
        refuse(QDBusError::UnknownMethod,
               QStringLiteral("No method %1 with the arguments %2.").arg(member, signature));
        return true;
    }
    const int entries = entriesUpTo(arguments.last(), kMostPlatformDataEntries);
    if (entries > kMostPlatformDataEntries) {
        qWarning("Refused %s on the session bus: more than %d entries of platform data.",
                 qPrintable(member), kMostPlatformDataEntries);
        refuse(QDBusError::LimitsExceeded, QStringLiteral("Too much platform data."));
        return true;
    }
    if (member == QLatin1String("ActivateAction")) {
        refuse(QDBusError::NotSupported, QStringLiteral("This program has no actions."));
        return true;
    }
    if (member == QLatin1String("Open")) {
        const QStringList uris = arguments.first().toStringList();
        // The program handles no URL itself: a vantop: link only brings it forward.
        bool open = false;
        // Each link is measured before QUrl parses it. One that is too long refuses the whole
        // call, even after a vantop: link was found.
        for (const QString& uri : uris) {
            if (uri.size() > CommandLine::kLongestLink) {
                qWarning(
                    "Refused Open on the session bus: a link of %lld characters (at most %lld).",
                    static_cast<long long>(uri.size()),
                    static_cast<long long>(CommandLine::kLongestLink));
                refuse(QDBusError::LimitsExceeded, QStringLiteral("The link is too long."));
                return true;
            }
            // One vantop: link is enough, and once it is found the remaining links are measured
            // but no longer parsed.
            open = open || QUrl(uri).scheme().compare(u"vantop", Qt::CaseInsensitive) == 0;
        }
        // An empty list ends here too, since no link has set open.
        if (!open) {
            refuse(QDBusError::InvalidArgs, QStringLiteral("Only vantop: links can be opened."));
            return true;
        }
    }
    // The reply is sent first, so that the caller need not wait for the work of comeForward_.
    answer(message.createReply());
    if (comeForward_) comeForward_();
    return true;
}

}  // namespace vp
