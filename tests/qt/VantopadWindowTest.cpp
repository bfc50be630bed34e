// Vantopad's window from its real description, on the Qt platform under the offscreen display.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include "BuildSettings.h"
#include "app/AppDelegate.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ui/InterfaceLoader.h"
#include "platform/qt/ui/QtImageView.h"
#include "platform/qt/ui/QtWindow.h"
#include "resources/Resources.h"
#include "tests/qt/support/LoopbackHttpServer.h"
#include "tests/qt/support/TestDesktop.h"

namespace vp {
namespace {

// Sends what is meant for the product web service to the loopback server instead.
class LoopbackFetcher : public UrlFetcher {
public:
    // Both are held by reference, so the fixture declares the server and the real platform ahead
    // of this object.
    LoopbackFetcher(UrlFetcher& real, const LoopbackHttpServer& server)
        : real_(real), server_(server) {}
    // The part after the service base address is kept and asked of the loopback server. rfind()
    // with position 0 can match only at the very start, so a URL that merely contains the base
    // further on is not redirected.
    void fetch(const std::string& url, Completion completion) override {
        const std::string base = build::kServiceBaseUrl;
        // Anything else is refused by the real fetcher, which still answers it later.
        const std::string target =
            url.rfind(base, 0) == 0 ? server_.url(url.substr(base.size())) : std::string();
        // The real fetcher still does the work, so requests and completions take the same path as
        // in the program.
        real_.fetch(target, std::move(completion));
    }

private:
    UrlFetcher& real_;
    const LoopbackHttpServer& server_;
};

// Assembles the whole program for each test: the real window description bound to a real
// AppDelegate over Qt's platform services. Only the edges are replaced, with the loopback server
// for the web service and a recorder for dialled numbers.
class VantopadWindow : public testing::Test {
protected:
    VantopadWindow() {
        initResources();
        // The two registrations do different jobs. The desktop entry lets the program find that
        // something can place calls; the handler set next catches the tel: URL inside this
        // process, so no outside program is started.
        desktop.registerTelHandler();
        QDesktopServices::setUrlHandler("tel", &dialled, "receive");
        description.load(InterfaceLoader::Vantopad);
        // Comes after load(), because it ties the loaded widgets to the delegate's outlets and
        // actions.
        description.bind(delegate.outlets(), delegate.actions());
        qtPlatform.setMainWindow(description.window());
    }
    // QDesktopServices keeps a pointer to dialled, so it is unset here, before the members are
    // destroyed.
    ~VantopadWindow() override { QDesktopServices::unsetUrlHandler("tel"); }

    // Looks a key up by its object name in the description and gives null when there is none;
    // click() checks for that.
    QAbstractButton* button(const char* name) {
        return description.rootWidget()->findChild<QAbstractButton*>(name);
    }
    QLineEdit* numberField() { return description.rootWidget()->findChild<QLineEdit*>("numText"); }
    void click(const char* name) {
        // A failed assertion here leaves only this helper; the test that called it goes on.
        QAbstractButton* key = button(name);
        ASSERT_NE(key, nullptr) << name;
        QTest::mouseClick(key, Qt::LeftButton);
    }
    // Answers the first modal box to appear with its button of that text.
    void answerNextBox(const QString& buttonText) {
        // The timer fires when events are next processed, so this has to be called before the step
        // that opens the box. A modal box holds up its caller but runs an event loop of its own,
        // and there the timer can press the button.
        QTimer::singleShot(0, [buttonText] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible()) continue;
                for (QAbstractButton* candidate : box->buttons()) {
                    // The text must match exactly, so a button with a shortcut mark, such as
                    // "&OK", would not be pressed.
                    if (candidate->text() == buttonText) candidate->click();
                }
            }
        });
    }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The desktop comes before the services that store files in its folders, the server
    // before the fetcher that points to it, and the delegate last, since it uses the platform and
    // so must go first.
    TestDesktop desktop;
    LoopbackHttpServer server{
        {{"/call.html", LoopbackHttpServer::Reply::ok("OK")},
         {"/redial.html", LoopbackHttpServer::Reply::ok("OK")},
         {"/nums.json", LoopbackHttpServer::Reply::ok(R"({"version":"1.0.0","whatsnew":""})")}}};
    QtLog log{"vantopad-test"};
    QtPlatform qtPlatform{log, fromUtf8(build::kVersion)};
    LoopbackFetcher fetcher{qtPlatform.fetcher, server};
    // Each service is Qt's own apart from the fetcher, where the loopback one takes the place of
    // qtPlatform.fetcher.
    Platform platform{
        qtPlatform.log,     qtPlatform.preferences, qtPlatform.workspace,    qtPlatform.alerts,
        qtPlatform.sounds,  qtPlatform.clipboard,   qtPlatform.addressBooks, fetcher,
        qtPlatform.locale,  qtPlatform.scheduler,   qtPlatform.bundle,       qtPlatform.application,
        qtPlatform.letters, qtPlatform.translations};
    UrlRecorder dialled;
    InterfaceLoader description;
    AppDelegate delegate{platform};
};

TEST_F(VantopadWindow, EveryOutletOfTheDescriptionReachesTheController) {
    for (Button* key :
         {delegate.one, delegate.two, delegate.three, delegate.four, delegate.five, delegate.six,
          delegate.seven, delegate.eight, delegate.nine, delegate.zero, delegate.star,
          delegate.pound, delegate.deleteButton, delegate.callbutton}) {
        EXPECT_NE(key, nullptr);
    }
    EXPECT_NE(delegate.numText, nullptr);
    EXPECT_NE(delegate.captureField, nullptr);
    EXPECT_NE(delegate.backgroundView, nullptr);
    // The cast gives null both for a missing outlet and for a view of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<VPImageView*>(delegate.backgroundImageView), nullptr);
    EXPECT_NE(dynamic_cast<VPImageView*>(delegate.backImageView), nullptr);
    EXPECT_NE(delegate.soundSettingItem, nullptr);
    EXPECT_NE(delegate.window, nullptr);
    // The tags come from the description together with the keys, so an outlet tied to the wrong
    // key, such as star and pound exchanged, shows up here.
    EXPECT_EQ(delegate.star->tag(), 210);
    EXPECT_EQ(delegate.pound->tag(), 550);
    EXPECT_EQ(delegate.deleteButton->tag(), 50);
    // The one action that may stay unconnected. Any other action in the description without a
    // counterpart in the delegate fails below by name.
    const std::set<std::string> leftToTheProgram{"terminate"};
    for (const std::string& action : description.unconnectedActions()) {
        EXPECT_TRUE(leftToTheProgram.count(action)) << action;
    }
    for (QAbstractButton* key : description.rootWidget()->findChildren<QAbstractButton*>()) {
        // Skips helper buttons that Qt creates itself; they are not part of the description.
        if (key->objectName().startsWith("qt_")) continue;
        // A screen reader announces this name, so a key without one could not be told apart by
        // ear.
        EXPECT_FALSE(key->accessibleName().isEmpty()) << key->objectName().toStdString();
    }
}

TEST_F(VantopadWindow, ClickedKeysReachTheFieldFormattedAndTheCallKeyDialsTheTelUrl) {
    // The grouping expected below is the American one. The variable belongs to the whole process,
    // so it is removed again at the end of the test.
    qputenv("LC_ALL", "en_US.UTF-8");
    for (const char* key :
         {"five", "five", "five", "one", "two", "three", "four", "five", "six", "seven"}) {
        click(key);
    }
    EXPECT_EQ(numberField()->text(), "(555) 123-4567");
    auto* picture =
        dynamic_cast<QtImageView*>(description.outlet<ImageView>("backgroundImageView"));
    // The picture is that of the last key pressed, the seven.
    EXPECT_EQ(picture->imageName(), "7down.png");
    EXPECT_TRUE(button("deleteButton")->isEnabled());

    click("callbutton");
    // What is dialled is not what the field shows: "(555) 123-4567" loses its brackets and space
    // and goes out as "555-123-4567".
    EXPECT_EQ(dialled.urls, QStringList{"tel:555-123-4567"});
    EXPECT_EQ(numberField()->text(), "");
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    // The number is stored in its dialled form, and the redial below takes it up after the field
    // has been emptied.
    EXPECT_EQ(qtPlatform.preferences.suiteNamed("com.vantopadDefaults")->objectForKey("lastNumber"),
              PreferenceValue(Text(u"555-123-4567")));
    // The settings file must exist already at this point, while the program is still running.
    EXPECT_TRUE(QFile::exists(desktop.configHome() + "/vantopad/com.vantopadDefaults.ini"));

    click("callbutton");  // empty: a redial of the same number
    EXPECT_EQ(dialled.urls, (QStringList{"tel:555-123-4567", "tel:555-123-4567"}));
    // The pings go out side by side.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.requestedPaths().size() == 2; }, 10000));
    std::vector<std::string> pinged = server.requestedPaths();
    // Either request may arrive first, so the paths are sorted before they are compared.
    std::sort(pinged.begin(), pinged.end());
    EXPECT_EQ(pinged, (std::vector<std::string>{"/call.html", "/redial.html"}));
    qunsetenv("LC_ALL");
}

TEST_F(VantopadWindow, StarPoundAndDeleteFromTheKeyboard) {
    qputenv("LC_ALL", "en_US.UTF-8");
    QWidget* window = description.rootWidget();
    window->show();
    QApplication::setActiveWindow(window);
    // Keyboard focus takes effect only in an active window, which setFocus() below relies on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClicks(window, "011*#");
    // 011 is the American prefix for calls abroad, so it is set off by a space from what follows.
    EXPECT_EQ(numberField()->text(), "011 *#");
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(numberField()->text(), "011 *");

    // With the number field focused (to select and copy from it) the keys still dial.
    numberField()->setFocus();
    // Starting from "011 *", the 4 is added, Backspace takes it away and # is added, which gives
    // "011 *#". If the focused field edited its text as well as passing the keys on, each key
    // would count twice.
    QTest::keyClicks(numberField(), "4");
    QTest::keyClick(numberField(), Qt::Key_Backspace);
    QTest::keyClicks(numberField(), "#");
    EXPECT_EQ(numberField()->text(), "011 *#");
    qunsetenv("LC_ALL");
}

TEST_F(VantopadWindow, TheLaunchShowsTheReleaseNoteOnceAndStoresSoundOn) {
    answerNextBox("OK");
    // Returns before the web service has answered. The wait below keeps processing events, without
    // which neither the answer nor the box could arrive.
    delegate.applicationDidFinishLaunching();
    // The release note follows the version document's answer.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return qtPlatform.preferences.suiteNamed("com.vantopadDefaults")
                ->objectForKey("openedYet0556")
                .has_value();
        },
        10000));
    // A launch asks the service for the version document and nothing else.
    EXPECT_EQ(server.requestedPaths(), std::vector<std::string>{"/nums.json"});
    // The desktop starts without stored settings, so this value was written by the launch itself.
    EXPECT_EQ(qtPlatform.preferences.standardUserDefaults()->objectForKey("sound"),
              PreferenceValue(true));
    EXPECT_EQ(description.menuItem("soundSettingItem")->state(), MenuItem::kOnState);
    EXPECT_TRUE(qtPlatform.preferences.suiteNamed("com.vantopadDefaults")
                    ->objectForKey("openedYet0556")
                    .has_value());

    // The key-sound item turns sounds off and is not flipped back by Qt's own check mark.
    QAction* item = description.rootWidget()->findChild<QAction*>("soundSettingItem");
    item->trigger();
    // The check mark and the stored setting are both tested, since they could come to disagree.
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(qtPlatform.preferences.standardUserDefaults()->objectForKey("sound"),
              PreferenceValue(false));
}

TEST_F(VantopadWindow, WithoutATelHandlerTheCallExplainsAndTheWindowStays) {
    // Only the desktop entry goes; the handler inside the process stays. An empty list in dialled
    // therefore shows that the program looked for an application first and never handed the URL
    // over.
    QFile::remove(desktop.dataHome() + "/applications/test-dialer.desktop");
    QWidget* window = description.rootWidget();
    window->show();
    numberField()->setText("555-1234");
    QString shown;
    // Runs inside the box's own event loop while click() below is still waiting, so the text has
    // been recorded by the time click() returns.
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->buttons().front()->click();
        }
    });
    click("callbutton");
    EXPECT_EQ(shown, QString::fromStdU16String(
                         u"No application on this computer can place calls. Install one that "
                         u"opens tel: links, such as KDE Connect, GNOME Calls or Linphone."));
    EXPECT_TRUE(dialled.urls.isEmpty());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(numberField()->text(), "555-1234");  // kept, to call again
    EXPECT_TRUE(button("deleteButton")->isEnabled());
}

TEST_F(VantopadWindow, CopyAndPasteGoThroughTheDesktopClipboard) {
    // Sets off the menu action by its object name, as choosing it from the menu would.
    auto trigger = [this](const char* name) {
        QAction* action = description.rootWidget()->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    };
    numberField()->setText("(555) 123-4567");
    trigger("actionCopy");
    // The copy keeps the brackets and space as shown, unlike the number that is dialled.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "(555) 123-4567");

    // Controls and format characters are classed by Qt's Unicode tables, the first line is taken.
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8("\xe2\x80\xae"
                          "555\xe2\x80\x8b 12\t34\xef\xbb\xbf\xf3\xa0\x80\x81\r\n666"));
    // The tab and the escaped invisible characters vanish, while the plain space stays. 666 comes
    // after the line break and so belongs to the second line, which leaves "555 1234".
    trigger("actionPaste");
    EXPECT_EQ(numberField()->text(), "555 1234");

    // 256 digits are still taken whole, without being cut short.
    const QString longest(256, QChar('7'));
    QGuiApplication::clipboard()->setText(longest);
    trigger("actionPaste");
    EXPECT_EQ(numberField()->text(), longest);

    // 1 << 20 is 1048576 digits. The paste is refused with a box and the field keeps the 256
    // digits from before, rather than taking a part of them.
    QGuiApplication::clipboard()->setText(QString(1 << 20, QChar('7')));
    answerNextBox("OK");
    trigger("actionPaste");
    EXPECT_EQ(numberField()->text(), longest);

    // This character is a letter, not a control or format character, so it is not quietly dropped.
    // The whole paste is refused, the digits in front of it included.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("555 \xf0\x9d\x90\x80"));  // U+1D400
    answerNextBox("OK");
    trigger("actionPaste");
    EXPECT_EQ(numberField()->text(), longest);
    EXPECT_TRUE(button("deleteButton")->isEnabled());
}

TEST_F(VantopadWindow, AddToContactsSavesTheTypedNameIntoTheVCardFolder) {
    numberField()->setText("(555) 123-4567");
    // Queued before the action is triggered, because trigger() does not return until the dialog is
    // closed.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Without a dialog nothing is typed, and the test then fails on the number of cards.
        if (!dialog) return;
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), "Ann, the \"boss\"; again");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    description.rootWidget()->findChild<QAction*>("actionAddContact")->trigger();
    const QDir folder(desktop.dataHome() + "/contacts/vantopad");
    const QStringList cards = folder.entryList({"*.vcf"});
    ASSERT_EQ(cards.size(), 1);
    QFile card(folder.filePath(cards.front()));
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    const QByteArray text = card.readAll();
    // The parts of N are separated by semicolons, with the family name first. The typed name goes
    // whole into the second part, so its comma and semicolon need a backslash or they would split
    // it; quotation marks stay as they are.
    EXPECT_TRUE(text.contains("N:;Ann\\, the \"boss\"\\; again;;;\r\n")) << text.toStdString();
    // The card holds the number in its dialled form, without the brackets shown in the field.
    EXPECT_TRUE(text.contains(":555-123-4567\r\n")) << text.toStdString();
}

TEST_F(VantopadWindow, FeedbackWithoutAMailProgramSaysWhatToInstall) {
    UrlRecorder mail;
    // Would record the message if the program sent one. There is no desktop entry for mailto here,
    // so the list must stay empty.
    QDesktopServices::setUrlHandler("mailto", &mail, "receive");
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->buttons().front()->click();
        }
    });
    description.rootWidget()->findChild<QAction*>("actionFeedback")->trigger();
    // The recorder is local to the test, so the handler has to be removed before it goes out of
    // scope.
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_TRUE(mail.urls.isEmpty());
    EXPECT_EQ(shown,
              "No mail program on this computer can open the feedback message. Install "
              "one that opens mailto: links, such as Thunderbird or Evolution.");
}

TEST_F(VantopadWindow, FeedbackHandsTheMailToTheMailHandler) {
    QFile entry(desktop.dataHome() + "/applications/test-mail.desktop");
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The MimeType line is how a desktop entry declares that it opens mailto: links. The command
    // "true" does nothing, and the recorder below receives the URL in its place.
    entry.write(
        "[Desktop Entry]\nType=Application\nName=Test Mail\nExec=true %u\n"
        "MimeType=x-scheme-handler/mailto;\n");
    entry.close();
    UrlRecorder mail;
    QDesktopServices::setUrlHandler("mailto", &mail, "receive");
    description.rootWidget()->findChild<QAction*>("actionFeedback")->trigger();
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(mail.urls.size(), 1);
    const QUrl url(mail.urls.front());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), QString(build::kSupportAddress));
    const QUrlQuery query(url);
    // FullyDecoded turns the percent codes back into characters, so the spaces and line breaks can
    // be compared as plain text.
    EXPECT_EQ(query.queryItemValue("SUBJECT", QUrl::FullyDecoded),
              "Bug Report/Feedback for Vantopad");
    EXPECT_EQ(query.queryItemValue("BODY", QUrl::FullyDecoded),
              QString("Please describe your comment or concern below: \n \n \n\n\n Running app "
                      "version: ") +
                  build::kVersion);
}

}  // namespace
}  // namespace vp
