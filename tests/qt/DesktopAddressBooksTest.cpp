// Add to Contacts against a real Evolution Data Server on a private bus, read back with EBook;
// and the vCard folder where the service is not there.
#include "platform/qt/contacts/DesktopAddressBooks.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "BuildSettings.h"
#include "app/AppDelegate.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "resources/Resources.h"
#include "tests/qt/support/PrivateEds.h"
#include "tests/qt/support/TestDesktop.h"

namespace vp {
namespace {

QString qText(const Text& text) {
    // Passing the length keeps the whole text even when it contains a zero character.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

class DesktopAddressBooksTest : public testing::Test {
protected:
    DesktopAddressBooksTest() {
        initResources();
        // Loading comes first because it creates the widgets that bind() connects to the delegate
        // and the window that the platform is then given.
        description.load(InterfaceLoader::Vantopad);
        description.bind(delegate.outlets(), delegate.actions());
        qtPlatform.setMainWindow(description.window());
    }

    void SetUp() override {
        // An unset variable and an empty one both read as an empty array, so this flag tells
        // TearDown() whether to restore the value or remove the variable. Both are stored before
        // the possible skip, since TearDown() runs even then.
        hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // Only the bus is started here. A test that wants the address book service calls
        // startServices() itself, and until then the bus has none.
        if (!eds.startBus()) GTEST_SKIP() << eds.why;
        qputenv("DBUS_SESSION_BUS_ADDRESS", eds.address().toUtf8());
    }
    void TearDown() override {
        if (hadAddress) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
        } else {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

    // Saves the number under the name through Add to Contacts, and returns the alert's text, or
    // nothing when there was none.
    QString addContact(const QString& name, const QString& number,
                       const std::function<void()>& whileSaving = {}) {
        delegate.numText->setStringValue(number.toStdU16String());
        QString alert;
        // The trigger below does not return while the dialog is open, so the typing has to be
        // queued beforehand. The zero timer fires in the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->findChild<QLineEdit*>()->setText(name);
            // Queued ahead of the Return that sets off the save, so that it fires from the event
            // loop running during the save.
            if (whileSaving) QTimer::singleShot(200, whileSaving);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        // The alert, should one come once the save is over.
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&alert] {
            // The contact dialog is not a message box, so the polling leaves it alone and closes
            // only an alert.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                alert = box->text();
                box->buttons().front()->click();
            }
        });
        watcher.start(20);
        // By the time this returns the dialog has closed, the save is over and any alert has been
        // clicked away, so the text collected is final.
        description.rootWidget()->findChild<QAction*>("actionAddContact")->trigger();
        return alert;
    }

    // Output that is not valid JSON gives an empty array, which the callers' size checks then
    // catch.
    QJsonArray contacts() { return QJsonDocument::fromJson(eds.readContacts()).array(); }
    // A folder that does not exist lists as empty, so "no cards" also covers a folder never
    // created.
    QStringList folderCards() const {
        return QDir(desktop.dataHome() + "/contacts/vantopad").entryList({"*.vcf"}, QDir::Files);
    }

    // Members are built in this order and destroyed in reverse: the platform is given the log, and
    // the delegate is built on the platform.
    TestDesktop desktop;
    PrivateEds eds;
    QtLog log{"vantopad-test"};
    QtPlatform qtPlatform{log, fromUtf8(build::kVersion)};
    InterfaceLoader description;
    AppDelegate delegate{qtPlatform.platform()};
    QByteArray savedAddress;
    bool hadAddress = false;
};

TEST_F(DesktopAddressBooksTest, AddToContactsCreatesThePersonInThePersonalBook) {
    if (!eds.startServices()) GTEST_SKIP() << eds.why;
    // Comma, semicolon and backslash have a meaning of their own in a vCard. The name must still
    // come back as one given name, with nothing split off into the family name.
    EXPECT_EQ(addContact("Ann, the \"boss\"; again \\", "(555) 123-4567"), "");
    const QJsonArray read = contacts();
    ASSERT_EQ(read.size(), 1);
    const QJsonObject contact = read[0].toObject();
    EXPECT_EQ(contact["given"], "Ann, the \"boss\"; again \\");
    EXPECT_EQ(contact["family"], "");
    EXPECT_EQ(contact["fn"], "Ann, the \"boss\"; again \\");
    EXPECT_EQ(contact["version"], "3.0");
    // The number as the field shows it, and the mobile label.
    EXPECT_EQ(contact["mobile"], "555-123-4567");
    EXPECT_EQ(contact["tels"],
              (QJsonArray{QJsonObject{{"value", "555-123-4567"}, {"types", QJsonArray{"cell"}}}}));
    EXPECT_TRUE(folderCards().isEmpty());
}

TEST_F(DesktopAddressBooksTest, AnyNameReadsBackFromTheServiceAsItWasSaved) {
    if (!eds.startServices()) GTEST_SKIP() << eds.why;
    Text longName;
    // Each pass adds 4 UTF-16 units, so 2500 passes give 10,000. In UTF-8 the four characters take
    // 1 + 2 + 3 + 1 = 7 bytes, 17,500 altogether.
    for (int i = 0; i < 2500; ++i) longName += u"a\u00e9\u4e2d;";
    ASSERT_EQ(longName.size(), 10000u);
    struct Case {
        Text name;
        Text expected;
    };
    // Names that could upset a vCard: separators and a literal backslash-n, lines that look like
    // the end of the card, three kinds of line break, direction marks, and surrogate pairs with a
    // joiner. Only the line breaks change, CR LF and a lone CR both becoming LF.
    const Case cases[] = {
        {u"Smith, John; Jr. \\ \\n a:b=c", u"Smith, John; Jr. \\ \\n a:b=c"},
        {u"END:VCARD\nBEGIN:VCARD\nFN:x", u"END:VCARD\nBEGIN:VCARD\nFN:x"},
        {u"crlf\r\nand\rcr\n", u"crlf\nand\ncr\n"},
        {u"\u202Egnp.exe\u202C \u2067\u05e9\u05dc\u05d5\u05dd\u2069 \u200f",
         u"\u202Egnp.exe\u202C \u2067\u05e9\u05dc\u05d5\u05dd\u2069 \u200f"},
        {u"\U0001F4DE\U0001F468\u200D\U0001F469", u"\U0001F4DE\U0001F468\u200D\U0001F469"},
        {longName, longName},
    };
    auto book = qtPlatform.addressBooks.sharedAddressBook();
    // Saved as the mobile number of each person, so that a contact can be matched to its case
    // without relying on the order in which the service returns them.
    int number = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(book->addRecord(
            Person{c.name, u"", {}, {{kPhoneMobileLabel, fromUtf8(std::to_string(++number))}}}));
    }
    ASSERT_TRUE(book->save()) << toUtf8(book->lastError());
    const QJsonArray read = contacts();
    ASSERT_EQ(read.size(), static_cast<qsizetype>(std::size(cases)));
    for (const QJsonValue& value : read) {
        const QJsonObject contact = value.toObject();
        // Mobile "3" gives index 2. A number that cannot be read converts to 0 and gives -1, which
        // the next check stops before the array is indexed.
        const int index = contact["mobile"].toString().toInt() - 1;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, static_cast<int>(std::size(cases)));
        SCOPED_TRACE(contact["vcard"].toString().left(300).toStdString());
        EXPECT_EQ(contact["given"], qText(cases[index].expected));
        // EBook hands the full name back with its line breaks as CR LF and without white space at
        // its end; the card holds it as it was.
        EXPECT_EQ(contact["fn"].toString().replace("\r\n", "\n"),
                  qText(cases[index].expected).trimmed());
    }
    EXPECT_TRUE(folderCards().isEmpty());
}

TEST_F(DesktopAddressBooksTest, WithoutTheServiceOnTheBusTheContactGoesToTheFolder) {
    struct Case {
        const char* what;
        QByteArray address;
    };
    const Case cases[] = {{"a bus without the service", eds.address().toUtf8()},
                          {"no bus at all", "unix:path=/nonexistent/bus"}};
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new platform in each pass starts with address books of its own, and the address is set
        // before the first one is asked for.
        QtPlatform fresh{log, fromUtf8(build::kVersion)};
        qputenv("DBUS_SESSION_BUS_ADDRESS", c.address);
        auto book = fresh.addressBooks.sharedAddressBook();
        ASSERT_TRUE(book->addRecord(Person{u"Ann", u"", {}, {{kPhoneMobileLabel, u"5"}}}));
        EXPECT_TRUE(book->save()) << toUtf8(book->lastError());
        // The folder keeps its cards between passes, so the expected count grows: 1, 2, and 3
        // after the save through the window below.
        EXPECT_EQ(folderCards().size(), ++saved);
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", eds.address().toUtf8());
    EXPECT_EQ(addContact("Bob", "555"), "");
    EXPECT_EQ(folderCards().size(), ++saved);
}

TEST_F(DesktopAddressBooksTest, AServiceStartedLaterIsUsedFromTheNextSave) {
    // The bus has no service yet, so this contact goes to the folder.
    EXPECT_EQ(addContact("Ann", "5"), "");
    EXPECT_EQ(folderCards().size(), 1);
    if (!eds.startServices()) GTEST_SKIP() << eds.why;
    EXPECT_EQ(addContact("Bob", "6"), "");
    const QJsonArray read = contacts();
    ASSERT_EQ(read.size(), 1);
    // Ann's card stays in the folder and is not carried over to the service; only the new save
    // goes there.
    EXPECT_EQ(read[0]["given"], "Bob");
    EXPECT_EQ(folderCards().size(), 1);
}

TEST_F(DesktopAddressBooksTest, AStoppedServiceGivesTheNextSaveAnAlertAndTheFolderNothing) {
    if (!eds.startServices()) GTEST_SKIP() << eds.why;
    EXPECT_EQ(addContact("Ann", "5"), "");
    // Unlike a service that was never there, one that has been used and then stopped must not make
    // the save fall back to the folder.
    eds.stopServices();
    // Twice: nothing was queued, and the contact does not go where the desktop never shows it.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(addContact("Bob", "6"),
                  "The contact could not be saved: the address book service is not running.");
    }
    EXPECT_TRUE(folderCards().isEmpty());
    // Started again, the service takes the next save, and holds only what it was told to keep.
    if (!eds.startServices()) GTEST_SKIP() << eds.why;
    EXPECT_EQ(addContact("Cy", "7"), "");
    QStringList names;
    for (const QJsonValue& contact : contacts()) names << contact["given"].toString();
    // Sorted because the order in which the service lists contacts is not part of what is checked.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Ann", "Cy"}));
}

TEST_F(DesktopAddressBooksTest, AServiceThatGoesAwayOrNeverAnswersFailsTheSaveWithItsReason) {
    struct Case {
        bool killed;  // else left frozen
        QString reason;
    };
    const Case cases[] = {
        {true, "the address book service stopped while saving"},
        {false, "the address book service did not answer within 5 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        if (!eds.startServices()) GTEST_SKIP() << eds.why;
        // A first save opens the book, so that the factory's book process is there too.
        EXPECT_EQ(addContact("Ann", "5"), "");
        // With the factory frozen the next save gets no reply, so it is still waiting when
        // whileSaving runs.
        eds.pauseFactory(true);
        bool eventsRan = false;
        // Runs while the save waits: the window's loop goes on, and the service goes away.
        const auto whileSaving = [&] {
            eventsRan = true;
            // In the first case the service disappears during the wait. In the second it stays
            // frozen, and the save has to end by its own limit of 5 seconds.
            if (c.killed) eds.killFactory();
        };
        EXPECT_EQ(addContact("Bob", "6", whileSaving).toStdString(),
                  ("The contact could not be saved: " + c.reason + ".").toStdString());
        // Without this the test would also pass if the save had blocked the window's event loop.
        EXPECT_TRUE(eventsRan);
        eds.stopServices();
    }
    EXPECT_TRUE(folderCards().isEmpty());
}

}  // namespace
}  // namespace vp
