/*
 * Checks the two things QtWorkspace is asked here: whether some program handles a URL scheme, and
 * to open a URL. For the first, an XdgTree points the XDG variables at a temporary folder filled
 * with desktop entries and mimeapps.list files, and a workspace built after it is queried. For the
 * second, a receiver registered with QDesktopServices catches the URLs, so no program is started.
 * A Q_OBJECT class is defined in this source file itself, hence the .moc include at its end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/desktop/QtWorkspace.h"

namespace vp {
namespace {

using namespace std::string_literals;

// Folders below the temporary root, one for each XDG variable the look-up reads.
const std::pair<const char*, const char*> xdgFolders[] = {
    {"XDG_CONFIG_HOME", "home-config"},
    {"XDG_CONFIG_DIRS", "config"},
    {"XDG_DATA_HOME", "home-data"},
    {"XDG_DATA_DIRS", "data"},
};
// The variables that are saved and put back. One that the constructor sets but that is not listed
// here would leak into later tests.
const char* const environmentNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                        "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"};

// Sets the XDG variables to folders of a temporary tree and puts them back afterwards.
class XdgTree {
public:
    XdgTree() {
        // Saving comes first, as the lines below overwrite the values. An unset variable is kept
        // as nullopt, because qgetenv() gives an empty array both for unset and for empty, and the
        // two are restored differently.
        for (const char* name : environmentNames) {
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                          ? std::optional<QByteArray>(qgetenv(name))
                                          : std::nullopt);
        }
        // Each variable names just one folder, which keeps the machine's own entries out of the
        // look-up. The folders themselves are made only when a file is written below them.
        for (const auto& [variable, folder] : xdgFolders) {
            qputenv(variable, QFile::encodeName(path(folder)));
        }
        // A colon-separated list of desktop names. It makes kde-mimeapps.list count and leaves
        // gnome-mimeapps.list without effect, which two of the rows below rely on.
        qputenv("XDG_CURRENT_DESKTOP", "Test:KDE");
    }
    // The environment is restored in this body, before root_ is destroyed and removes the tree, so
    // the variables do not point at a deleted folder.
    ~XdgTree() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name, *value);
            } else {
                qunsetenv(name);
            }
        }
    }
    XdgTree(const XdgTree&) = delete;
    XdgTree& operator=(const XdgTree&) = delete;

    QString path(const char* relativePath) const {
        return root_.filePath(QString::fromUtf8(relativePath));
    }

    // Makes the parent folders as needed and gives false on any failure, so callers can assert
    // that the tree is as described.
    bool write(const char* relativePath, const char* contents) const {
        const QString file = path(relativePath);
        if (!QDir().mkpath(QFileInfo(file).path())) return false;
        QFile out(file);
        // Writes up to the terminating NUL; a short write counts as a failure.
        return out.open(QIODevice::WriteOnly) && out.write(contents) == qint64(qstrlen(contents));
    }

    // Opening a FIFO for reading blocks until there is a writer, and here there is none. A look-up
    // that opens whatever carries the right name would hang on it.
    bool makeFifo(const char* relativePath) const {
        const QString file = path(relativePath);
        return QDir().mkpath(QFileInfo(file).path()) &&
               ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
    }

private:
    QTemporaryDir root_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// Lists no MIME types, so only a mimeapps.list can tie this entry to a scheme.
constexpr const char* dialer = "[Desktop Entry]\nType=Application\nName=Dialer\nExec=dialer %u\n";
// The scheme comes second in the list, so looking at the first type alone would miss it.
constexpr const char* telDialer =
    "[Desktop Entry]\nType=Application\nName=Dialer\nExec=dialer %u\n"
    "MimeType=text/plain;x-scheme-handler/tel;\n";
constexpr const char* hiddenTelDialer =
    "[Desktop Entry]\nType=Application\nName=Dialer\nExec=dialer %u\n"
    "MimeType=x-scheme-handler/tel;\nHidden=true\n";
constexpr const char* telDefault = "[Default Applications]\nx-scheme-handler/tel=dialer.desktop;\n";
// Stands for a FIFO instead of a file's contents.
constexpr const char* fifo = nullptr;

struct HandlerCase {
    const char* name;
    // Paths relative to the tree's root, each with its contents; a null pointer makes a FIFO.
    std::vector<std::pair<const char*, const char*>> files;
    const char* scheme;
    bool expected;
};

// GoogleTest finds this by argument look-up and shows the row's name in its messages instead of
// the bytes of the struct.
void PrintTo(const HandlerCase& row, std::ostream* out) { *out << row.name; }

class HandlerLookupTest : public testing::TestWithParam<HandlerCase> {};

TEST_P(HandlerLookupTest, AnswersWhetherAProgramHandlesTheScheme) {
    const XdgTree tree;
    for (const auto& [path, contents] : GetParam().files) {
        // Compares pointers, not text: fifo is null, and no real contents are.
        ASSERT_TRUE(contents == fifo ? tree.makeFifo(path) : tree.write(path, contents)) << path;
    }
    QtWorkspace workspace;
    EXPECT_EQ(workspace.hasHandlerForScheme(GetParam().scheme), GetParam().expected);
}

// A default or an added association counts only if the entry it names exists and is not hidden. An
// entry in the user's folder replaces the system's one of the same name, so its Hidden=true takes
// the scheme away although the system's entry still lists it.
const HandlerCase handlerCases[] = {
    {"NothingInstalled", {}, "tel", false},
    {"OnlyOtherSchemes", {{"data/applications/dialer.desktop", telDialer}}, "sip", false},
    {"UserDefault",
     {{"home-config/mimeapps.list", telDefault}, {"data/applications/dialer.desktop", dialer}},
     "tel",
     true},
    {"DesktopSpecificDefault",
     {{"home-config/kde-mimeapps.list", telDefault}, {"data/applications/dialer.desktop", dialer}},
     "tel",
     true},
    {"DefaultOfAnotherDesktop",
     {{"home-config/gnome-mimeapps.list", telDefault},
      {"data/applications/dialer.desktop", dialer}},
     "tel",
     false},
    {"SystemDefault",
     {{"config/mimeapps.list", telDefault}, {"data/applications/dialer.desktop", dialer}},
     "tel",
     true},
    {"DistributionDefault",
     {{"data/applications/mimeapps.list", telDefault},
      {"home-data/applications/dialer.desktop", dialer}},
     "tel",
     true},
    {"AddedAssociation",
     {{"home-config/mimeapps.list", "[Added Associations]\nx-scheme-handler/tel=dialer.desktop\n"},
      {"data/applications/dialer.desktop", dialer}},
     "tel",
     true},
    {"EntryListsTheScheme", {{"home-data/applications/dialer.desktop", telDialer}}, "tel", true},
    {"EntryInASubfolderListsTheScheme",
     {{"data/applications/org.example/dialer.desktop", telDialer}},
     "tel",
     true},
    {"SchemeCaseDoesNotCount", {{"data/applications/dialer.desktop", telDialer}}, "TeL", true},
    {"DefaultNamesAMissingEntry",
     {{"home-config/mimeapps.list", telDefault}, {"data/applications/other.desktop", dialer}},
     "tel",
     false},
    {"HiddenEntry", {{"data/applications/dialer.desktop", hiddenTelDialer}}, "tel", false},
    {"DefaultNamesAHiddenEntry",
     {{"home-config/mimeapps.list", telDefault},
      {"data/applications/dialer.desktop", hiddenTelDialer}},
     "tel",
     false},
    {"UserEntryHidesTheSystemOne",
     {{"data/applications/dialer.desktop", telDialer},
      {"home-data/applications/dialer.desktop", "[Desktop Entry]\nHidden=true\n"}},
     "tel",
     false},
    {"RemovedAssociation",
     {{"data/applications/dialer.desktop", telDialer},
      {"home-config/mimeapps.list",
       "[Removed Associations]\nx-scheme-handler/tel=dialer.desktop;\n"}},
     "tel",
     false},
    {"SchemeListedOutsideTheEntryGroup",
     {{"data/applications/dialer.desktop",
       "[Desktop Entry]\nName=Dialer\n[Desktop Action call]\nMimeType=x-scheme-handler/tel;\n"}},
     "tel",
     false},
    {"FifosInsteadOfFiles",
     {{"home-config/mimeapps.list", fifo}, {"data/applications/dialer.desktop", fifo}},
     "tel",
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, HandlerLookupTest, testing::ValuesIn(handlerCases),
                         [](const testing::TestParamInfo<HandlerCase>& row) {
                             // Becomes part of the test's name, so row names must be unique and
                             // made of letters and digits.
                             return std::string(row.param.name);
                         });

TEST(HandlerLookupHostileSchemeTest, OnlySchemeCharactersAreLookedUp) {
    const XdgTree tree;
    ASSERT_TRUE(tree.write("data/applications/dialer.desktop", dialer));
    // Every name below is listed literally, so only the check of the scheme keeps them out.
    ASSERT_TRUE(tree.write("home-config/mimeapps.list",
                           "[Default Applications]\n"
                           "x-scheme-handler/../x=dialer.desktop\n"
                           "x-scheme-handler/tel;rm=dialer.desktop\n"
                           "x-scheme-handler/=dialer.desktop\n"
                           "x-scheme-handler/1tel=dialer.desktop\n"
                           "x-scheme-handler/tel x=dialer.desktop\n"
                           "x-scheme-handler/tel=dialer.desktop\n"));
    QtWorkspace workspace;
    // The control: the list is read and its entry is found, so the refusals below are not due to a
    // broken tree.
    ASSERT_TRUE(workspace.hasHandlerForScheme("tel"));
    for (const char* scheme : {"../x", "tel;rm", "", "1tel", "tel x", "tel/x", "tel\n"}) {
        SCOPED_TRACE(scheme);
        EXPECT_FALSE(workspace.hasHandlerForScheme(scheme));
    }
    // The s suffix keeps the NUL and what follows it. Cut off at the NUL, the scheme would be
    // "tel" and be found.
    EXPECT_FALSE(workspace.hasHandlerForScheme("tel\0x"s));
}

// Catches the URLs that QDesktopServices hands to the handler of a scheme.
class UrlReceiver : public QObject {
    Q_OBJECT

public:
    QList<QUrl> received;

public slots:
    // QDesktopServices is given this slot's name as a string and calls it through the meta-object,
    // so a rename compiles but no URL arrives any more.
    void receive(const QUrl& url) { received.append(url); }
};

class OpenUrlTest : public testing::Test {
protected:
    void SetUp() override { QDesktopServices::setUrlHandler("tel", &receiver_, "receive"); }
    // The registration is process-wide and would point at a destroyed receiver_ once the fixture
    // is gone.
    void TearDown() override { QDesktopServices::unsetUrlHandler("tel"); }

    UrlReceiver receiver_;
    QtWorkspace workspace_;
};

TEST_F(OpenUrlTest, HandsTheEncodedUrlUnchanged) {
    // The percent signs matter: %23 stands for "#", and decoded it would start a fragment and
    // change the number.
    for (const char* url : {"tel:555-123-4567", "tel:011*%23", "tel:+1-555-123-4567",
                            "tel:*31%23555;phone-context=example.com"}) {
        SCOPED_TRACE(url);
        // The receiver is shared by all rounds, and the size check below expects one URL for each.
        receiver_.received.clear();
        EXPECT_TRUE(workspace_.openURL(url));
        ASSERT_EQ(receiver_.received.size(), 1);
        EXPECT_EQ(receiver_.received.front().toEncoded().toStdString(), url);
    }
}

TEST_F(OpenUrlTest, RefusesWhatDoesNotParse) {
    for (const char* url : {"tel:555 123", "tel:%zz", "tel:555\n123", "", "555-1234", "tel:5\"5"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(workspace_.openURL(url));
    }
    // Needs the s suffix too: as a C string this would be the valid "tel:5".
    EXPECT_FALSE(workspace_.openURL("tel:5\0-5"s));
    // Returning false is not enough; none of the refused strings may have reached the handler
    // either.
    EXPECT_TRUE(receiver_.received.isEmpty());
}

TEST_F(OpenUrlTest, AUrlTooLongToStartAProgramWithIsNotOpened) {
    // Linux limits one program argument to 32 pages of 4096 bytes, 131072 in all with the
    // terminating NUL. That leaves 131071 characters: the 4 of "tel:" and 131067 digits.
    const std::string longest = "tel:" + std::string(32 * 4096 - 1 - 4, '5');
    EXPECT_TRUE(workspace_.openURL(longest));
    EXPECT_FALSE(workspace_.openURL(longest + "5"));
    EXPECT_FALSE(workspace_.openURL("tel:" + std::string(4 << 20, '5')));
    // Only the longest allowed URL arrived; the one with a digit more and the one of 4 MiB did
    // not.
    EXPECT_EQ(receiver_.received.size(), 1);
}

}  // namespace
}  // namespace vp

#include "QtWorkspaceTest.moc"
