/*
 * Checks from outside the program that people saved through VCardAddressBooks become well-formed
 * vCard files that only the owner can open, and that a failed save leaves nothing behind and gives
 * its reason. Typically a test adds a person to the shared address book, saves, and then looks at
 * the folder: readCards() has a separate Python script parse the cards, readRaw() gives the bytes,
 * and entriesBelow() also finds hidden leftovers. The tests write into temporary directories or
 * onto a small mounted file system. The last fixture also redirects HOME and XDG_DATA_HOME, which
 * belong to the whole process and so are restored afterwards.
 */
#include "platform/qt/contacts/VCardAddressBooks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <optional>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include "platform/qt/contacts/VCardFolder.h"
#include "tests/qt/support/SmallFileSystem.h"

namespace vp {
namespace {

// Puts the whole name into the given name and leaves the family name empty, which is why the
// checks below expect an empty "family". The one phone is a mobile, read back as type "cell".
Person personNamed(const Text& name, const Text& number) {
    return Person{name, u"", {}, {{kPhoneMobileLabel, number}}};
}

// The length is passed along, so a U+0000 inside the text does not cut it short.
QString qText(const Text& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A file that cannot be opened gives the same empty result as an empty one, so callers compare
// with content that is not empty.
QByteArray readRaw(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below a folder, hidden ones too, as paths relative to it.
QStringList entriesBelow(const QString& folder) {
    QStringList entries;
    const QDir root(folder);
    // Folders still to be listed; taking from the front and adding at the back walks the tree
    // level by level without recursion.
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        // QDir::System is needed to see links to nothing, which QDir otherwise leaves out; the
        // test with a dangling link as blocker depends on it.
        for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
            entries << root.relativeFilePath(info.filePath());
            // A link to a folder is listed but not entered, so a link that points back up cannot
            // make the walk endless.
            if (info.isDir() && !info.isSymLink()) pending << info.filePath();
        }
    }
    // The walk yields the entries folder by folder; sorting gives one fixed order, so tests can
    // compare whole lists.
    entries.sort();
    return entries;
}

// Keeps the permission bits with set-id and sticky, and drops the file type. A path that cannot be
// examined gives 0, which cannot pass for the 0700 the tests expect.
mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// CRLF line ends, lines of at most 75 octets, each of them whole UTF-8 on its own.
void expectWellFormed(const QByteArray& card) {
    ASSERT_TRUE(card.endsWith("\r\n"));
    QList<QByteArray> lines = card.split('\n');
    // The text ends in a line feed, so split() adds an empty last piece: "A\r\nB\r\n" gives "A\r",
    // "B\r" and "". Left in, that piece would fail the check for a carriage return.
    lines.removeLast();
    for (const QByteArray& withReturn : lines) {
        ASSERT_TRUE(withReturn.endsWith('\r')) << withReturn.toStdString();
        const QByteArray line = withReturn.first(withReturn.size() - 1);
        // The limit does not count the line break, so it is checked after the carriage return has
        // been taken off.
        EXPECT_LE(line.size(), 75) << line.toStdString();
        EXPECT_FALSE(line.contains('\r')) << line.toStdString();
        const std::string octets = line.toStdString();
        EXPECT_EQ(toUtf8(fromUtf8(octets)), octets) << "split or invalid UTF-8: " << octets;
    }
}

// googletest makes a new fixture object for each test, so each starts with an empty directory of
// its own.
class VCardAddressBooksTest : public testing::Test {
protected:
    QString path(const QString& relative) const { return directory.path() + "/" + relative; }

    // The cards of each folder as the independent reader sees them.
    QJsonObject readCards(const QStringList& folders) {
        // Returns an object keyed by folder path, spelled as it was passed in, with an array of
        // cards under each key. One run can read many folders.
        QProcess reader;
        reader.start("/usr/bin/python3",
                     QStringList{VP_SOURCE_DIR "/tests/qt/support/read_vcards.py"} + folders);
        // Also false when the program could not be started. The empty object returned then has no
        // cards, so the callers' checks on the count fail too.
        if (!reader.waitForFinished(30000)) {
            reader.kill();
            // Waits for the killed process to end before the QProcess object is destroyed.
            reader.waitForFinished(5000);
            ADD_FAILURE() << "the reader did not finish";
            return {};
        }
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    }

    QTemporaryDir directory;
};

TEST_F(VCardAddressBooksTest, AnyNameAndNumberReadBackExactly) {
    Text longName;
    // Each round is 11 octets of UTF-8 (1 + 2 + 3 + 4 + 1), 7700 in all before escaping. Since 11
    // does not divide evenly into lines of 75, the folds would fall at many different places
    // within the characters, and the semicolons need escaping as well.
    for (int i = 0; i < 700; ++i) longName += u"a\u00e9\u4e2d\U0001F4DE;";
    struct Case {
        Text name;
        Text number;
        Text expectedName;
    };
    // The expected name differs from the given one only where the text cannot be kept as it is:
    // CRLF and a lone CR become LF, while unpaired surrogates, NUL, ESC and DEL each become
    // U+FFFD. A tab is kept. The name that imitates the end and start of a card must stay plain
    // text inside a single card.
    const Case cases[] = {
        {u"Ann", u"555-123-4567", u"Ann"},
        {u"", u"+1 555-123-4567", u""},
        {u"Smith, John; Jr. \\ \\n \"q\" a:b=c", u"011 *#", u"Smith, John; Jr. \\ \\n \"q\" a:b=c"},
        {u"END:VCARD\nBEGIN:VCARD\nFN:x", u"5", u"END:VCARD\nBEGIN:VCARD\nFN:x"},
        {u"crlf\r\nand\rcr\n", u"5", u"crlf\nand\ncr\n"},
        {u"\U0001F4DE\U0001F468\u200D\U0001F469 \u05e9\u05dc\u05d5\u05dd \u200f\u0627\u0644\u0633",
         u"5",
         u"\U0001F4DE\U0001F468\u200D\U0001F469 \u05e9\u05dc\u05d5\u05dd \u200f\u0627\u0644\u0633"},
        {longName, u"5", longName},
        {u"  spaced\tout  ", u"5", u"  spaced\tout  "},
        {Text{u'A', char16_t(0xD800), u'B', char16_t(0xDC00)}, u"5", u"A\uFFFDB\uFFFD"},
        {Text{u'a', u'\0', u'\x1b', u'\x7f', u'z'}, u"5", u"a\uFFFD\uFFFD\uFFFDz"},
    };
    QStringList folders;
    for (const Case& c : cases) {
        // Each case gets its own numbered folder, so a card can be traced to its case and the
        // reader needs to run only once for all of them.
        folders << path(QString::number(folders.size()));
        VCardAddressBooks books(folders.back());
        auto book = books.sharedAddressBook();
        ASSERT_TRUE(book->addRecord(personNamed(c.name, c.number)));
        ASSERT_TRUE(book->save());
    }
    const QJsonObject read = readCards(folders);
    // The form of a random UUID: version digit 4, then a variant digit of 8, 9, a or b, in lower
    // case.
    static const QRegularExpression uuidName(
        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.vcf$");
    for (qsizetype i = 0; i < folders.size(); ++i) {
        // Shortened so that the 3500-character name does not flood the failure message.
        SCOPED_TRACE(toUtf8(cases[i].name).substr(0, 60));
        const QJsonArray cards = read[folders[i]].toArray();
        ASSERT_EQ(cards.size(), 1);
        const QJsonObject card = cards[0].toObject();
        const QString file = card["file"].toString();
        EXPECT_TRUE(uuidName.match(file).hasMatch()) << file.toStdString();
        // The identifier inside the card and the file name must carry the same UUID.
        EXPECT_EQ(card["uid"].toString(), "urn:uuid:" + QFileInfo(file).completeBaseName());
        EXPECT_EQ(card["version"].toString(), "4.0");
        EXPECT_EQ(card["given"], qText(cases[i].expectedName));
        EXPECT_EQ(card["family"], "");
        // The displayed name must not be empty, so a person without a name is shown by the number:
        // "+1 555-123-4567" in the second case.
        const Text shown = cases[i].expectedName.empty() ? cases[i].number : cases[i].expectedName;
        EXPECT_EQ(card["fn"], qText(shown));
        const QJsonArray tels = card["tels"].toArray();
        ASSERT_EQ(tels.size(), 1);
        EXPECT_EQ(tels[0]["value"], qText(cases[i].number));
        EXPECT_EQ(tels[0]["types"], QJsonArray{"cell"});
        // The number is stored as text rather than as a tel: URI, so "011 *#" comes back with its
        // space.
        EXPECT_EQ(tels[0]["valueType"], QJsonArray{"text"});
        EXPECT_EQ(card["adrs"], QJsonArray{});
        expectWellFormed(readRaw(folders[i] + "/" + file));
    }
}

TEST_F(VCardAddressBooksTest, EverySaveOfAPersonWritesANewFileAndAnEmptySaveWritesNone) {
    VCardAddressBooks books(path("book"));
    EXPECT_TRUE(books.sharedAddressBook()->save());
    // With nothing to write, save() does not even create the folder.
    EXPECT_FALSE(QFileInfo::exists(path("book")));
    for (int i = 0; i < 2; ++i) {
        // The book is fetched anew for each step, so this works only if each call gives the same
        // book: a person added through one call is saved through the next.
        ASSERT_TRUE(books.sharedAddressBook()->addRecord(personNamed(u"Ann", u"555-123-4567")));
        ASSERT_TRUE(books.sharedAddressBook()->save());
    }
    EXPECT_TRUE(books.sharedAddressBook()->save());
    const QJsonArray cards = readCards({path("book")})[path("book")].toArray();
    ASSERT_EQ(cards.size(), 2);
    // The same person saved twice gives two separate cards; nothing is merged by name or number.
    EXPECT_NE(cards[0]["uid"], cards[1]["uid"]);
    EXPECT_EQ(cards[0]["given"], "Ann");
    EXPECT_EQ(cards[1]["given"], "Ann");
    // Two entries in all, hidden ones included: the third save wrote nothing and no temporary file
    // was left.
    EXPECT_EQ(entriesBelow(path("book")).size(), 2);
}

TEST_F(VCardAddressBooksTest, EachPhoneAndAddressIsWrittenAndAPersonWithoutANumberIsRefused) {
    VCardAddressBooks books(path("book"));
    auto book = books.sharedAddressBook();
    EXPECT_FALSE(book->addRecord(Person{u"Ann", u"", {}, {}}));
    // A phone entry with an empty number counts as no number at all.
    EXPECT_FALSE(book->addRecord(Person{u"Ann", u"", {}, {{kPhoneMobileLabel, u""}}}));
    // Four phones go in and three come out, since the empty "work" number is dropped. "Home" is
    // matched whatever its capitals, and "custom" is written without a type. The two people
    // refused above leave no trace in the saved folder.
    ASSERT_TRUE(book->addRecord(
        Person{u"Ann",
               u"Lee",
               {{u"home", u"1 Main St, Springfield"}},
               {{kPhoneMobileLabel, u"5"}, {u"Home", u"6"}, {u"custom", u"7"}, {u"work", u""}}}));
    ASSERT_TRUE(book->save());
    const QJsonArray cards = readCards({path("book")})[path("book")].toArray();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0]["fn"], "Ann Lee");
    EXPECT_EQ(cards[0]["family"], "Lee");
    const QJsonArray tels = cards[0]["tels"].toArray();
    ASSERT_EQ(tels.size(), 3);
    EXPECT_EQ(tels[0]["types"], QJsonArray{"cell"});
    EXPECT_EQ(tels[1]["types"], QJsonArray{"home"});
    EXPECT_EQ(tels[2]["types"], QJsonArray{});
    EXPECT_EQ(tels[2]["value"], "7");
    EXPECT_EQ(cards[0]["adrs"], QJsonArray{"1 Main St, Springfield"});
}

TEST_F(VCardAddressBooksTest, AFolderThatCannotBeMadeLeavesNothingKeepsNoOneAndSaysWhy) {
    struct Case {
        QString blocker;  // a file, or a link to nothing, where a folder must go
        QString folder;
        bool link;
        const char* reason;
    };
    // The blocker stands either at the folder itself or at its parent. In both places the reason
    // must name the blocker, not the folder that was asked for.
    const Case cases[] = {
        {"book", "book", false, " is a file, not a folder"},
        {"parent", "parent/book", false, " is a file, not a folder"},
        {"book", "book", true, " is a link to nothing"},
        {"parent", "parent/book", true, " is a link to nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + (c.link ? " (link)" : ""));
        QTemporaryDir root;
        QFile blocker(root.path() + "/" + c.blocker);
        if (c.link) {
            // The target "gone" is never made, so the link leads nowhere.
            ASSERT_TRUE(QFile::link(root.path() + "/gone", blocker.fileName()));
        } else {
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            blocker.write("kept");
            blocker.close();
        }

        VCardAddressBooks books(root.path() + "/" + c.folder);
        ASSERT_TRUE(books.sharedAddressBook()->addRecord(personNamed(u"Ann", u"5")));
        EXPECT_FALSE(books.sharedAddressBook()->save());
        EXPECT_EQ(books.sharedAddressBook()->lastError(),
                  (blocker.fileName() + c.reason).toStdU16String());
        // Apart from the blocker nothing may exist: no half-made folder, no temporary file, and no
        // "gone" created by following the link.
        EXPECT_EQ(entriesBelow(root.path()), QStringList{c.blocker});
        if (!c.link) {
            EXPECT_EQ(readRaw(blocker.fileName()), "kept");
        }

        // Nothing was queued: once the folder can be made, the next save writes nothing.
        ASSERT_TRUE(blocker.remove());
        EXPECT_TRUE(books.sharedAddressBook()->save());
        // The successful save also clears the earlier reason.
        EXPECT_EQ(books.sharedAddressBook()->lastError(), u"");
        EXPECT_FALSE(QFileInfo::exists(root.path() + "/" + c.folder));
    }
}

TEST_F(VCardAddressBooksTest, AFullDiskLeavesNothingBehindAndSaysSo) {
    SmallFileSystem disk("size=64k,mode=0700");
    if (!disk.mounted) GTEST_SKIP() << disk.why;
    const QString folder = disk.path() + "/book";
    // Made before the disk is filled, so that the save fails on writing the card rather than on
    // making the folder.
    ASSERT_TRUE(QDir().mkpath(folder));
    disk.fill();
    VCardAddressBooks books(folder);
    // The name alone takes 8000 octets, so the card needs real space and cannot fit into a few
    // spare bytes.
    ASSERT_TRUE(books.sharedAddressBook()->addRecord(personNamed(Text(8000, u'A'), u"5")));
    EXPECT_FALSE(books.sharedAddressBook()->save());
    EXPECT_EQ(books.sharedAddressBook()->lastError(),
              ("the disk that holds the folder " + folder + " is full").toStdU16String());
    EXPECT_TRUE(entriesBelow(folder).isEmpty());
}

TEST_F(VCardAddressBooksTest, AFolderThatCannotBeWrittenIsNamedInTheReason) {
    SmallFileSystem disk("size=64k,mode=0700");
    QString folder = path("book");
    // There are two ways to get a folder that refuses writes: a read-only mount, which stops root
    // too, or else mode 0500, which works only for an ordinary user. As root without a mount the
    // test is skipped.
    if (disk.mounted) {
        // Root writes into any folder whatever its mode; a read-only file system refuses it.
        folder = disk.path() + "/book";
        // Has to come before the remount, after which no folder can be made there.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(disk.remountReadOnly()) << std::strerror(errno);
    } else if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder, and " << disk.why;
    } else {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    }
    VCardAddressBooks books(folder);
    ASSERT_TRUE(books.sharedAddressBook()->addRecord(personNamed(u"Ann", u"5")));
    EXPECT_FALSE(books.sharedAddressBook()->save());
    EXPECT_EQ(books.sharedAddressBook()->lastError(),
              ("the folder " + folder + " cannot be written").toStdU16String());
    EXPECT_TRUE(entriesBelow(folder).isEmpty());
    // Gives back write permission so that QTemporaryDir can clear the folder whatever it holds.
    if (!disk.mounted) ::chmod(QFile::encodeName(folder).constData(), 0700);
}

TEST_F(VCardAddressBooksTest, APersonWithoutANumberIsRefusedWithItsReason) {
    VCardAddressBooks books(path("book"));
    EXPECT_FALSE(books.sharedAddressBook()->addRecord(Person{u"Ann", u"", {}, {}}));
    EXPECT_EQ(books.sharedAddressBook()->lastError(), u"it has no phone number");
}

TEST_F(VCardAddressBooksTest, AWriteRemovesOnlyOurStaleTemporaries) {
    ASSERT_TRUE(QDir().mkpath(path("book")));
    // The content is written and the file closed before its time is set, because a later write
    // would move the modification time back to now. Opening with ReadWrite keeps the content.
    const auto make = [this](const QString& name, int ageSeconds) {
        QFile file(path("book/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a card");
        file.close();
        const QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        file.close();
    };
    const int stale = VCardFolder::kStaleTemporarySeconds + 5;
    make(".vantopad-aB3xY9.tmp", stale);    // left by a killed write: removed
    make(".vantopad-Zz0000.tmp", 3600);     // removed
    make(".vantopad-fresh1.tmp", 2);        // a write under way elsewhere: kept
    make(".vantopad-toolong1.tmp", stale);  // not a name of ours: kept
    make(".other-aB3xY9.tmp", stale);       // kept
    make("card.vcf", stale);                // kept
    // The name fits the pattern and the card it points to is old, so neither name nor age would
    // spare it; it must be kept because it is a link.
    ASSERT_TRUE(QFile::link(path("book/card.vcf"), path("book/.vantopad-link00.tmp")));
    ASSERT_TRUE(QDir().mkpath(path("book/.vantopad-dir000.tmp")));

    VCardAddressBooks books(path("book"));
    ASSERT_TRUE(books.sharedAddressBook()->addRecord(personNamed(u"Ann", u"5")));
    ASSERT_TRUE(books.sharedAddressBook()->save());
    QStringList left = entriesBelow(path("book"));
    // The new card has a random name, so it is taken out before the comparison; the count of two
    // below shows that it was written.
    left.removeIf([](const QString& name) { return name.endsWith(".vcf") && name != "card.vcf"; });
    EXPECT_EQ(left,
              (QStringList{".other-aB3xY9.tmp", ".vantopad-dir000.tmp", ".vantopad-fresh1.tmp",
                           ".vantopad-link00.tmp", ".vantopad-toolong1.tmp", "card.vcf"}));
    EXPECT_EQ(QDir(path("book")).entryList({"*.vcf"}, QDir::Files).size(), 2);
}

TEST_F(VCardAddressBooksTest, ANewFileNeverReplacesAnExistingOne) {
    // Uses the folder class directly, since the address book picks random names and a clash cannot
    // be brought about through it.
    const VCardFolder folder(directory.path());
    QFile taken(path("taken.vcf"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("kept");
    taken.close();
    EXPECT_EQ(folder.createFile("taken.vcf", "new"), VCardFolder::CreateResult::NameTaken);
    EXPECT_EQ(readRaw(path("taken.vcf")), "kept");
    // The refused write must not leave its temporary file behind either.
    EXPECT_EQ(entriesBelow(directory.path()), QStringList{"taken.vcf"});
    EXPECT_EQ(folder.createFile("fresh.vcf", "new"), VCardFolder::CreateResult::Created);
    EXPECT_EQ(readRaw(path("fresh.vcf")), "new");
    EXPECT_EQ(entriesBelow(directory.path()), (QStringList{"fresh.vcf", "taken.vcf"}));
}

class VCardFolderPlaceTest : public VCardAddressBooksTest {
protected:
    void SetUp() override {
        savedHome = qgetenv("HOME");
        // Remembered separately, because a variable that was set but empty must be restored as
        // empty, while one that was missing must be removed.
        hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        savedDataHome = qgetenv("XDG_DATA_HOME");
        // Cases that fall back to the home folder write real cards, so HOME has to point into the
        // temporary directory and away from the user's contacts.
        qputenv("HOME", path("home").toUtf8());
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        if (hadDataHome) {
            qputenv("XDG_DATA_HOME", savedDataHome);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }

    QByteArray savedHome;
    QByteArray savedDataHome;
    bool hadDataHome = false;
};

TEST_F(VCardFolderPlaceTest, TheFolderFollowsXdgDataHomeAndIsTheOwnersAlone) {
    struct Case {
        std::optional<QString> dataHome;
        QString expectedBase;
    };
    // Only an absolute path counts. Unset, empty and relative values all fall back to .local/share
    // below HOME.
    const Case cases[] = {
        {path("data"), path("data")},
        {std::nullopt, path("home/.local/share")},
        {QString(""), path("home/.local/share")},
        {QString("relative/data"), path("home/.local/share")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("(unset)").toStdString());
        if (c.dataHome) {
            qputenv("XDG_DATA_HOME", c.dataHome->toUtf8());
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        const QString expected = c.expectedBase + "/contacts/vantopad";
        EXPECT_EQ(VCardAddressBooks::defaultFolder(), expected);
        VCardAddressBooks books;
        ASSERT_TRUE(books.sharedAddressBook()->addRecord(personNamed(u"Ann", u"5")));
        ASSERT_TRUE(books.sharedAddressBook()->save());
        // The three fallback cases share one folder and their cards add up, so this asks only that
        // there are some.
        EXPECT_FALSE(QDir(expected).entryList({"*.vcf"}, QDir::Files).isEmpty());
        EXPECT_EQ(modeOf(expected), 0700);
        // The parent folder made on the way must be closed to other users as well, not just the
        // last one.
        EXPECT_EQ(modeOf(c.expectedBase + "/contacts"), 0700);
    }
    // The relative value must not have been used against the current directory.
    EXPECT_FALSE(QFileInfo::exists("relative/data"));
}

}  // namespace
}  // namespace vp
