/*
 * Puts up real Qt dialogs through QtAlerts, answers them as a user would, and checks the look, the
 * text and the code or text that comes back. The modal calls (runModal, runTextInput, runAbout)
 * hold the caller in a loop of their own, so a test queues its work on the dialog with
 * whenModalShows before making the call. beginSheet returns at once, so there the test fetches the
 * box with sheetOn, answers it and looks at what the handler noted. Answer codes count from 1000
 * in the order in which the buttons were given.
 */
#include "platform/qt/ui/QtAlerts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/fake/FakePlatform.h"

namespace vp {
namespace {

// Takes the length from the view, so the text needs no terminating null.
QString qs(TextView text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// How the user ends a dialog.
struct Answer {
    enum Kind { kClick, kReturn, kEscape, kClose };
    Kind kind;
    QString button;  // the label of the button clicked, for kClick
};

// The label is matched against the button's text as set, where an ampersand is doubled: "Save &&
// Quit", not "Save & Quit".
Answer click(const QString& label) { return {Answer::kClick, label}; }
const Answer kReturn{Answer::kReturn, {}};
const Answer kEscape{Answer::kEscape, {}};
const Answer kClose{Answer::kClose, {}};

// The dialog's push buttons from left to right, by their labels as set.
std::vector<QPushButton*> buttonsOf(QWidget* dialog) {
    // findChildren gives the buttons in the order of the object tree, which need not be the order
    // on screen, so they are sorted by position. Global coordinates make them comparable even if
    // their parents differ.
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isVisible()) buttons.push_back(button);
    }
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

QStringList labelsOf(QWidget* dialog) {
    QStringList labels;
    for (QPushButton* button : buttonsOf(dialog)) labels << button->text();
    return labels;
}

// Keys go where the user's typing goes: into the focused field, else to the dialog itself.
void answer(QWidget* dialog, const Answer& how) {
    QWidget* target = dialog->findChild<QLineEdit*>();
    if (!target) target = dialog;
    switch (how.kind) {
        case Answer::kClick:
            for (QPushButton* button : buttonsOf(dialog)) {
                // Leaves the loop at once, since the click ends the dialog and the list still
                // points to its buttons.
                if (button->text() == how.button) return button->click();
            }
            ADD_FAILURE() << "no button " << how.button.toStdString();
            // Ends the dialog all the same; otherwise a wrong label would hold a modal call until
            // the guard fires.
            qobject_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            return;
        case Answer::kReturn:
            return QTest::keyClick(target, Qt::Key_Return);
        case Answer::kEscape:
            return QTest::keyClick(target, Qt::Key_Escape);
        case Answer::kClose:
            // Takes the same path as the close button of the window's frame.
            dialog->close();
            return;
    }
}

QString messageOf(QMessageBox* box) {
    // Checked at each reading, because with Qt's automatic format a text such as "<b>Update" would
    // be shown as markup while text() still returned it unchanged.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    return box->text();
}

class QtAlertsTest : public testing::Test {
protected:
    QtAlertsTest() {
        window.resize(320, 480);
        window.show();
        // A dialog a test fails to end would hold its modal loop for ever.
        guard.setSingleShot(true);
        // Rejects each dialog still visible, so that the modal loop returns and the test goes on
        // to fail with a message.
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "a dialog stayed open";
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                    dialog->done(QDialog::Rejected);
                }
            }
        });
    }

    // Runs the action on the modal dialog once the modal call under test has shown it.
    void whenModalShows(std::function<void(QWidget*)> action) {
        // Starting a running timer restarts it, so each modal call has five seconds of its own, in
        // a loop over many cases too.
        guard.start(5000);
        // The shot waits in the queue until an event loop runs, and the next to run is the one
        // inside the modal call. So this has to be called before the modal call, not after. With
        // context as receiver, a shot still pending dies with the fixture.
        QTimer::singleShot(0, &context, [action = std::move(action)] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return ADD_FAILURE() << "no modal dialog shown";
            action(dialog);
        });
    }

    // The sheet showing on the window, or null; boxes answered already are let go first.
    QMessageBox* sheetOn(QWidget& parent) {
        // An answered box that waits for its deferred deletion is still a child of the window, and
        // would be counted or returned below without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QMessageBox*> boxes = parent.findChildren<QMessageBox*>();
        // Sheets that wait for their turn must have no box yet, not even a hidden one, since
        // findChildren would count it.
        EXPECT_LE(boxes.size(), 1);
        return boxes.isEmpty() ? nullptr : boxes.first();
    }

    QWidget window;
    fake::FakeWindow fakeWindow;
    // The lookup below gives no widget for this one, which makes it a window that QtAlerts knows
    // but cannot put a sheet on.
    fake::FakeWindow windowWithoutWidget;
    QtAlerts alerts{[this](Window* of) { return of == &fakeWindow ? &window : nullptr; }};
    QObject context;
    QTimer guard;
};

struct ModalCase {
    std::vector<Text> buttons;
    Answer answer;
    int expected;
    // The labels expected from left to right. They are kept apart from buttons because they can
    // differ: an empty list shows "OK", and an ampersand is doubled.
    QStringList shown;
};

TEST_F(QtAlertsTest, RunModalAnswersTheCodeOfTheButtonChosen) {
    const QStringList downloadOk{"Download", "OK"};
    // Return chooses the first button and Escape or closing the last. With One, Two and Three,
    // Return would give 1000, clicking Two gives 1001 and Escape 1002. With a single button each
    // way gives 1000.
    const ModalCase cases[] = {
        {{u"OK"}, kReturn, 1000, {"OK"}},
        {{u"OK"}, kEscape, 1000, {"OK"}},
        {{u"OK"}, kClose, 1000, {"OK"}},
        {{}, kReturn, 1000, {"OK"}},
        {{u"Download", u"OK"}, click("Download"), 1000, downloadOk},
        {{u"Download", u"OK"}, click("OK"), 1001, downloadOk},
        {{u"Download", u"OK"}, kReturn, 1000, downloadOk},
        {{u"Download", u"OK"}, kEscape, 1001, downloadOk},
        {{u"Download", u"OK"}, kClose, 1001, downloadOk},
        {{u"One", u"Two", u"Three"}, click("Two"), 1001, {"One", "Two", "Three"}},
        {{u"One", u"Two", u"Three"}, kEscape, 1002, {"One", "Two", "Three"}},
        // Shown as given, with no keyboard mnemonic taken from the "&".
        {{u"Save & Quit", u"OK"}, click("Save && Quit"), 1000, {"Save && Quit", "OK"}},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.expected << " from " << c.shown.join(',').toStdString());
        // Capturing the row by reference is enough, as the action runs inside runModal, before the
        // loop moves on.
        whenModalShows([&](QWidget* dialog) {
            EXPECT_EQ(labelsOf(dialog), c.shown);
            EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
            answer(dialog, c.answer);
        });
        EXPECT_EQ(alerts.runModal(u"You cannot paste in words, silly!", c.buttons), c.expected);
    }
}

TEST_F(QtAlertsTest, MessagesAreShownExactlyAsGiven) {
    // Each would show if the text were changed on its way: tags and entities, spaces around line
    // breaks, a character made of two UTF-16 units, right-to-left scripts, and no text at all.
    const Text messages[] = {
        u"<b>Update Available!</b> &amp; <a href=\"x\">here</a>",
        u"Update Available! \n Whats New in version 2.0 \n Fixes",
        u"Nouveaut\u00e9s \U0001F4DE \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627",
        u"",
    };
    for (const Text& message : messages) {
        whenModalShows([&](QWidget* dialog) {
            EXPECT_EQ(messageOf(qobject_cast<QMessageBox*>(dialog)), qs(message));
            answer(dialog, kReturn);
        });
        alerts.runModal(message, {u"OK"});

        // The same text again as a sheet, since a sheet and a modal alert are begun through
        // different calls.
        alerts.beginSheet(&fakeWindow, message, {u"OK"}, [](int) {});
        QMessageBox* sheet = sheetOn(window);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(messageOf(sheet), qs(message));
        answer(sheet, kReturn);
    }
}

TEST_F(QtAlertsTest, SheetReturnsAtOnceAndItsHandlerRunsOnceWithTheCode) {
    const std::pair<Answer, int> cases[] = {
        {click("Download"), 1000}, {click("OK"), 1001}, {kReturn, 1000},
        {kEscape, 1001},           {kClose, 1001},
    };
    for (const auto& [how, expected] : cases) {
        SCOPED_TRACE(expected);
        std::vector<int> answers;
        alerts.beginSheet(&fakeWindow, u"Update Available!", {u"Download", u"OK"},
                          [&](int code) { answers.push_back(code); });
        // The handler must not run from inside beginSheet, where the caller is not yet prepared
        // for an answer.
        EXPECT_TRUE(answers.empty());
        QMessageBox* sheet = sheetOn(window);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(labelsOf(sheet), QStringList({"Download", "OK"}));

        answer(sheet, how);
        // Gives a second call to the handler the chance to arrive. The whole list is compared
        // below, so a repeated code would show.
        QCoreApplication::processEvents();
        EXPECT_EQ(answers, std::vector<int>{expected});
        EXPECT_EQ(sheetOn(window), nullptr);
    }
}

TEST_F(QtAlertsTest, SheetsOnOneWindowFollowEachOtherInTheOrderBegun) {
    std::vector<std::string> events;
    // The first sheet shows at once and "Second" waits. Answering the first runs this handler,
    // which begins "Release note" while "Second" is still waiting, so it comes up third.
    alerts.beginSheet(&fakeWindow, u"Update Available!", {u"Download", u"OK"}, [&](int code) {
        events.push_back("notice " + std::to_string(code));
        // Begun from the handler, behind the sheet that was already waiting.
        alerts.beginSheet(&fakeWindow, u"Release note", {u"OK"}, [&](int answer) {
            events.push_back("release note " + std::to_string(answer));
        });
    });
    alerts.beginSheet(&fakeWindow, u"Second", {u"OK"},
                      [&](int code) { events.push_back("second " + std::to_string(code)); });

    // Answering one sheet has to bring up the next without a turn of the event loop: between two
    // answers the test runs deferred deletions and nothing else. Escape gives 1001 on the notice,
    // which has two buttons, and 1000 on the others, which have one.
    for (const QString expected : {"Update Available!", "Second", "Release note"}) {
        QMessageBox* sheet = sheetOn(window);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->text(), expected);
        answer(sheet, kEscape);
    }
    EXPECT_EQ(sheetOn(window), nullptr);
    EXPECT_EQ(events,
              (std::vector<std::string>{"notice 1001", "second 1000", "release note 1000"}));
}

TEST_F(QtAlertsTest, SheetWithoutAWindowIsApplicationModal) {
    // No window at all and a window without a widget must come to the same: a box that blocks the
    // whole application.
    for (Window* without :
         {static_cast<Window*>(nullptr), static_cast<Window*>(&windowWithoutWidget)}) {
        std::vector<int> answers;
        alerts.beginSheet(without, u"Release note", {u"OK", u"Later"},
                          [&](int code) { answers.push_back(code); });
        // Even without a window the call returns at once. The box is already up as the active
        // modal widget, though no modal loop of its own holds the test.
        EXPECT_TRUE(answers.empty());
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(sheetOn(window), nullptr);
        answer(dialog, click("Later"));
        EXPECT_EQ(answers, std::vector<int>{1001});
    }
}

TEST_F(QtAlertsTest, SheetsOfAWindowDestroyedBeforeTheyEndAreDropped) {
    auto doomed = std::make_unique<QWidget>();
    doomed->show();
    QtAlerts own([&](Window*) { return doomed.get(); });
    // Held by the end handlers for as long as they are kept.
    const auto handlerAlive = std::make_shared<int>();
    int answers = 0;
    for (const char16_t* message : {u"Showing", u"Waiting"}) {
        own.beginSheet(&fakeWindow, message, {u"OK"}, [&answers, handlerAlive](int) { ++answers; });
    }
    // Takes the showing box along as its child. The waiting sheet has no box to be destroyed, so
    // QtAlerts has to notice that the window is gone and drop it.
    doomed.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(handlerAlive.use_count(), 1);
}

TEST_F(QtAlertsTest, AlertsDestroyedWithSheetsOpenTakeThemAlong) {
    // Outside the block, because the handlers refer to it and the alerts are destroyed at the
    // block's end.
    int answers = 0;
    {
        QtAlerts own([&](Window* of) { return of ? &window : nullptr; });
        // One sheet of each state: showing on the window, waiting behind it, and showing without a
        // window. The window outlives the alerts here, so it cannot be the one that clears the
        // first away.
        own.beginSheet(&fakeWindow, u"On the window", {u"OK"}, [&](int) { ++answers; });
        own.beginSheet(&fakeWindow, u"Waiting", {u"OK"}, [&](int) { ++answers; });
        own.beginSheet(nullptr, u"On no window", {u"OK"}, [&](int) { ++answers; });
    }
    EXPECT_EQ(sheetOn(window), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(answers, 0);
}

// The text an input method commits into the field, as it delivers emoji and other scripts.
void commitText(QLineEdit* field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    // Reaches the field as an input method event and not as key presses, so a limit that looked at
    // keys alone would be passed by.
    QApplication::sendEvent(field, &event);
}

TEST_F(QtAlertsTest, TextInputShowsThePromptAsGiven) {
    whenModalShows([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        auto* label = dialog->findChild<QLabel*>();
        // A failed ASSERT leaves this lambda and not the test. The dialog then stays open until
        // the guard ends it.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), "<i>Add</i> Contact");
        auto* field = dialog->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->width(), 200);
        EXPECT_EQ(field->placeholderText(), "Contact Name");
        EXPECT_EQ(field->text(), "");
        // The order of the two buttons is left to the platform's style, so the labels are looked
        // for one by one.
        EXPECT_EQ(labelsOf(dialog).size(), 2);
        EXPECT_TRUE(labelsOf(dialog).contains("Save"));
        EXPECT_TRUE(labelsOf(dialog).contains("Cancel"));
        answer(dialog, kEscape);
    });
    alerts.runTextInput(u"<i>Add</i> Contact", u"Save", u"Cancel", u"Contact Name", u"");
}

struct TextInputCase {
    const char* name;
    Text initialText;
    QString typed;
    QString committed;
    Answer answer;
    // No value means that the dialog was left without saving. Saving an empty field is an answer
    // too, and gives an empty text.
    std::optional<Text> expected;
};

TEST_F(QtAlertsTest, TextInputAnswersTheFieldOnSaveAndNothingOtherwise) {
    // A name takes at most 1,000 characters, however it comes: a longer one is cut there.
    const Text longestName(1000, u'a');
    const TextInputCase cases[] = {
        {"typed, Return", u"", "Ann", "", kReturn, u"Ann"},
        {"typed, Save clicked", u"", "Ann", "", click("Save"), u"Ann"},
        {"nothing typed", u"", "", "", kReturn, u""},
        {"initial text kept", u"Bob", "", "", click("Save"), u"Bob"},
        {"typed after initial text", u"Bob", " Lee", "", kReturn, u"Bob Lee"},
        {"markup typed", u"", "<b>Ann</b> & co", "", kReturn, u"<b>Ann</b> & co"},
        {"emoji", u"", "", "Zo\u00eb \U0001F600\U0001F1EC\U0001F1E7", kReturn,
         u"Zo\u00eb \U0001F600\U0001F1EC\U0001F1E7"},
        {"right to left", u"", "", "\u05E9\u05DC\u05D5\u05DD \u0633\u0627\u0631\u0627", kReturn,
         u"\u05E9\u05DC\u05D5\u05DD \u0633\u0627\u0631\u0627"},
        {"1,000 characters", longestName, "", "", kReturn, longestName},
        {"typed beyond 1,000", longestName, "b", "", kReturn, longestName},
        {"40,000 characters", Text(40000, u'a'), "", "", kReturn, longestName},
        {"committed beyond 1,000", Text(999, u'a'), "", "bc", kReturn, Text(999, u'a') + u"b"},
        {"Escape", u"Bob", "Ann", "", kEscape, std::nullopt},
        {"Cancel clicked", u"", "Ann", "", click("Cancel"), std::nullopt},
        {"closed", u"", "Ann", "", kClose, std::nullopt},
    };
    for (const TextInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        whenModalShows([&](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            // Puts the cursor at the end and selects nothing. If the initial text were selected,
            // the first key would replace it, and "Bob" with " Lee" typed would not give "Bob
            // Lee".
            field->end(false);
            QTest::keyClicks(field, c.typed);
            if (!c.committed.isEmpty()) commitText(field, c.committed);
            // Typing and committing come first in each row, so a cancelled dialog has changed text
            // to throw away.
            answer(dialog, c.answer);
        });
        EXPECT_EQ(
            alerts.runTextInput(u"Add Contact", u"Save", u"Cancel", u"Contact Name", c.initialText),
            c.expected);
    }
}

// WCAG's contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour is put on top, so text and background can be passed either way round.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Dark like the window, with text that reads well on it, on buttons and in fields too.
void expectDarkLook(QWidget* dialog) {
    const QPalette palette = dialog->palette();
    // Lightness runs from 0 for black to 255 for white.
    EXPECT_LT(palette.color(QPalette::Window).lightness(), 60);
    EXPECT_GE(contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window)), 7.0);
    EXPECT_GE(contrast(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)), 4.5);
    EXPECT_GE(contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)), 4.5);
    for (QPushButton* button : buttonsOf(dialog)) {
        // A style sheet on the owner can give the buttons a palette of their own; comparing them
        // with the dialog's shows whether they kept its look.
        EXPECT_EQ(button->palette().color(QPalette::Button), palette.color(QPalette::Button));
    }
}

// How far the centres of the dialog's and the owner's frames are apart.
int offCentre(QWidget* dialog, QWidget& owner) {
    // The sum of the distances across and down. Centres are whole pixels, so frames of odd and
    // even sizes can be one off each way, which is why the tests allow 2.
    return (dialog->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength();
}

TEST_F(QtAlertsTest, EveryKindHasTheDarkLookAndTheStandardIconOfItsKind) {
    // As Vantopad's window has one: a style sheet above a box must not take its look away.
    window.setStyleSheet("QMenuBar { background: #2c2c30; color: #f2f2f7; }");
    // runModal and runTextInput are given no window, so the active one serves as their owner and
    // its style sheet comes to bear on them.
    QApplication::setActiveWindow(&window);
    whenModalShows([](QWidget* dialog) {
        expectDarkLook(dialog);
        EXPECT_EQ(qobject_cast<QMessageBox*>(dialog)->icon(), QMessageBox::Warning);
        answer(dialog, kReturn);
    });
    alerts.runModal(u"That text is too long to be a phone number.", {u"OK"});

    // A sheet with a single button tells the user something, and one with two asks; the icon
    // follows from the number of buttons.
    const std::pair<std::vector<Text>, QMessageBox::Icon> sheets[] = {
        {{u"OK"}, QMessageBox::Information},
        {{u"Download", u"OK"}, QMessageBox::Question},
    };
    for (const auto& [buttons, icon] : sheets) {
        alerts.beginSheet(&fakeWindow, u"Update Available!", buttons, [](int) {});
        QMessageBox* sheet = sheetOn(window);
        ASSERT_NE(sheet, nullptr);
        expectDarkLook(sheet);
        EXPECT_EQ(sheet->icon(), icon);
        EXPECT_FALSE(sheet->iconPixmap().isNull());
        answer(sheet, kReturn);
    }

    whenModalShows([](QWidget* dialog) {
        expectDarkLook(dialog);
        // The label is found by its object name, so a change of that name in the dialog has to be
        // made here as well.
        auto* icon = dialog->findChild<QLabel*>("vpIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->pixmap().isNull());
        answer(dialog, kEscape);
    });
    alerts.runTextInput(u"Add Contact", u"Save", u"Cancel", u"Contact Name", u"");
}

// Catches the URLs the desktop is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by the name of the slot, which is why this class needs Q_OBJECT. The
    // handler serves the whole application and holds a pointer to this object, so the destructor
    // has to take it out.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(QtAlertsTest, AboutShowsTheApplicationsIconAndTheHomePageAsALinkThatOpens) {
    // An icon no style draws: a warning, information or question sign cannot pass for it.
    QPixmap drawn(64, 64);
    drawn.fill(QColor(0x12, 0xa4, 0x5b));
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(drawn));
    UrlCatcher catcher;
    // The ampersand and the angle brackets would be changed or lost if the address went into the
    // label's markup unescaped.
    const QString home = "https://example.com/vantopad?a=1&b=<2>";
    whenModalShows([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        expectDarkLook(box);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        const QImage icon = box->iconPixmap().toImage();
        ASSERT_FALSE(icon.isNull());
        // Taken from the middle, where scaling the icon cannot blend its colour with anything at
        // the edges.
        EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2), QColor(0x12, 0xa4, 0x5b));
        EXPECT_EQ(labelsOf(box), QStringList{"OK"});

        // The name Qt itself gives to the label that holds a message box's text.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->openExternalLinks());
        EXPECT_TRUE(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        // The texts read as given (escaped, not taken for markup) and the link's target is the
        // home page exactly.
        QTextDocument document;
        // Reads the label's markup back as Qt would show it, so the comparison is with what the
        // user reads and not with the escaped source.
        document.setHtml(label->text());
        EXPECT_EQ(document.toPlainText(),
                  QString("Vantopad 2.0 <beta>\n\nA & B.\nHome page: ") + home);
        QStringList targets;
        // A fragment is a run of text in one format, so the link comes out as a fragment with its
        // own target. The list must hold exactly one, which rules out a second link made from the
        // other texts.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isAnchor()) targets << format.anchorHref();
            }
        }
        EXPECT_EQ(targets, QStringList{home});

        // Followed from the keyboard, as a link in a dialog is: it opens through the desktop.
        label->setFocus();
        // Tab moves to the link in the label and Return follows it. The catcher receives the
        // address, so no browser starts.
        QTest::keyClick(label, Qt::Key_Tab);
        QTest::keyClick(label, Qt::Key_Return);
        EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(home)});
        // Ends the box if Return has left it open; otherwise runAbout would not come back.
        if (box->isVisible()) answer(box, click("OK"));
    });
    alerts.runAbout(u"Vantopad 2.0 <beta>\n\nA & B.", u"Home page: %1", home.toStdU16String(),
                    u"OK");
    // The icon belongs to the whole application and would otherwise stay for later tests.
    QApplication::setWindowIcon(before);
}

TEST_F(QtAlertsTest, AlertsAreCentredOverTheWindowThatOwnsThem) {
    window.setGeometry(40, 30, 320, 480);
    QApplication::setActiveWindow(&window);
    whenModalShows([this](QWidget* dialog) {
        EXPECT_EQ(dialog->parentWidget(), &window);
        EXPECT_LE(offCentre(dialog, window), 2);
        answer(dialog, kReturn);
    });
    alerts.runModal(u"No application on this computer can place calls.", {u"OK"});

    whenModalShows([this](QWidget* dialog) {
        EXPECT_LE(offCentre(dialog, window), 2);
        answer(dialog, kEscape);
    });
    alerts.runTextInput(u"Add Contact", u"Save", u"Cancel", u"Contact Name", u"");

    alerts.beginSheet(&fakeWindow, u"Welcome to Vantopad!", {u"OK"}, [](int) {});
    QMessageBox* sheet = sheetOn(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_LE(offCentre(sheet, window), 2);
    // The window manager places the window after the sheet came up: the sheet goes along.
    window.move(300, 60);
    QCoreApplication::processEvents();
    EXPECT_LE(offCentre(sheet, window), 2);
    // Once the user has moved the sheet, it stays where it was put.
    sheet->move(sheet->pos() + QPoint(25, 25));
    // Read back after the move, so the comparison is with where the sheet really stands and not
    // with the place asked for.
    const QPoint putAt = sheet->pos();
    window.move(200, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->pos(), putAt);
    answer(sheet, kReturn);
}

TEST_F(QtAlertsTest, ANoticeTallerThanTheScreenScrollsWithItsButtonsOnScreen) {
    QString notes;
    // 20,000 lines are far taller than a screen at a readable size, whatever the font.
    for (int line = 0; line < 20000; ++line) notes += QString("Line %1 of the notes\n").arg(line);
    const QRect screen = window.screen()->availableGeometry();
    alerts.beginSheet(&fakeWindow, notes.toStdU16String(), {u"Download", u"OK"}, [](int) {});
    QMessageBox* sheet = sheetOn(window);
    ASSERT_NE(sheet, nullptr);
    // The box still holds the whole text; it is scrolled, not shortened.
    EXPECT_EQ(sheet->text(), notes);
    EXPECT_LE(sheet->frameGeometry().height(), screen.height());
    EXPECT_TRUE(screen.contains(sheet->frameGeometry())) << sheet->frameGeometry().y();
    ASSERT_NE(sheet->findChild<QScrollArea*>(), nullptr);
    for (QPushButton* button : buttonsOf(sheet)) {
        // In global coordinates, like the screen's area: buttons below the edge of the screen
        // would leave the user no way to click an answer.
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
    }
    answer(sheet, click("OK"));

    // A short notice has no scroll area.
    alerts.beginSheet(&fakeWindow, u"Update Available!", {u"Download", u"OK"}, [](int) {});
    // sheetOn first clears the box answered above, so the search for a scroll area looks at the
    // new one.
    sheet = sheetOn(window);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->findChild<QScrollArea*>(), nullptr);
    answer(sheet, kReturn);
}

}  // namespace
}  // namespace vp

#include "QtAlertsTest.moc"
