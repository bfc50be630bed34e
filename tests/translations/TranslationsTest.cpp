// Every shipped translation is complete for the texts the sources hold now, and keeps what the
// programs rely on: each placeholder, each menu mnemonic, the ellipsis of a text that opens a
// dialog, and the layout direction of its script.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace {

// An entry is finished when its translation element carries no type attribute.
struct Message {
    QString translation;
    bool finished = false;
};

struct TranslationFile {
    QString language;
    // By context and source; a disambiguating comment is part of the source key.
    QMap<QString, Message> messages;
};

// Reads a .ts file in one pass, remembering the latest context, source and comment until the
// translation element that completes the entry. This relies on the format's order, with the
// translation after the other three. A file that cannot be opened gives an empty result, without a
// failure from here.
TranslationFile read(const QString& path) {
    TranslationFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) return file;
    QXmlStreamReader xml(&input);
    QString context;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"TS") {
            file.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // The comment element is optional, so the last message's comment would otherwise slip
            // into this one's key.
            source.clear();
            comment.clear();
        } else if (name == u"source") {
            source = xml.readElementText();
        } else if (name == u"comment") {
            comment = xml.readElementText();
        } else if (name == u"translation") {
            const bool unfinished = !xml.attributes().value(QStringLiteral("type")).isEmpty();
            // U+001F is not allowed in XML 1.0 text, so it cannot occur inside a part and blur the
            // borders. Context "Menu" and source "Open" without a comment give "Menu", "Open" and
            // an empty third part.
            Message& message = file.messages[context + u'\x1f' + source + u'\x1f' + comment];
            message.finished = !unfinished;
            message.translation = xml.readElementText();
        }
    }
    // A parse error also ends the loop above, so without this check a damaged file would look like
    // a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return file;
}

QString sourceOf(const QString& key) { return key.section(u'\x1f', 1, 1); }

// Sorted, so a translation may change the order: "%1 of %2" and "%2: %1" both give %1, %2. Repeats
// are kept, so using a placeholder twice instead of once counts as a difference.
QStringList placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression pattern(QStringLiteral("%\\d"));
    for (const auto& match : pattern.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

// Mnemonics: single "&" before a character; "&&" is a literal ampersand.
int mnemonics(const QString& text) {
    // In "&Save && E&xit" the first "&" counts, the pair is skipped as a whole and the "&" before
    // "x" counts, giving 2. A lone "&" at the very end is not counted, as no character follows it.
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
        } else {
            ++count;
        }
    }
    return count;
}

const TranslationFile& templateFile() {
    // Parsed at the first call and then shared by the tests of all languages.
    static const TranslationFile file = read(QStringLiteral(VP_TEMPLATE_TS));
    return file;
}

std::vector<std::string> shippedFiles() {
    std::vector<std::string> files;
    for (const QString& file : QString::fromUtf8(VP_TRANSLATION_FILES).split(u'|')) {
        files.push_back(file.toStdString());
    }
    return files;
}

class Translation : public testing::TestWithParam<std::string> {};

TEST_P(Translation, IsCompleteAndKeepsPlaceholdersMnemonicsAndDirection) {
    const QString path = QString::fromStdString(GetParam());
    const TranslationFile file = read(path);
    // Everything after the first underscore is the language, so "app_pt_BR.ts" gives "pt_BR".
    const QString language = QFileInfo(path).completeBaseName().section(u'_', 1);
    EXPECT_EQ(file.language, language);
    // With an empty template the loop below would compare nothing.
    ASSERT_FALSE(templateFile().messages.isEmpty());
    for (auto wanted = templateFile().messages.cbegin(); wanted != templateFile().messages.cend();
         ++wanted) {
        const QString source = sourceOf(wanted.key());
        const auto found = file.messages.constFind(wanted.key());
        if (found == file.messages.cend()) {
            ADD_FAILURE() << language.toStdString() << " lacks \"" << source.toStdString()
                          << "\" (run the update_translations target)";
            continue;
        }
        const QString& translation = found->translation;
        EXPECT_TRUE(found->finished && !translation.trimmed().isEmpty())
            << language.toStdString() << " has not translated \"" << source.toStdString() << '"';
        // An empty translation has just been reported; comparing it further would only add
        // failures with the same cause.
        if (translation.isEmpty()) continue;
        EXPECT_EQ(placeholders(translation), placeholders(source))
            << language.toStdString() << ": \"" << translation.toStdString() << '"';
        EXPECT_EQ(mnemonics(translation), mnemonics(source))
            << language.toStdString() << ": \"" << translation.toStdString() << '"';
        if (source.endsWith(u'…')) {
            EXPECT_TRUE(translation.endsWith(u'…'))
                << language.toStdString() << ": \"" << translation.toStdString() << '"';
        }
        // Qt itself looks up this text to choose the direction of the whole interface, so its
        // translation is a keyword, not wording.
        if (source == u"QT_LAYOUT_DIRECTION") {
            EXPECT_EQ(translation, language == u"ar" ? u"RTL" : u"LTR");
        }
    }
    // The opposite direction: entries left in the translation after their text was changed or
    // removed in the template.
    for (auto kept = file.messages.cbegin(); kept != file.messages.cend(); ++kept) {
        EXPECT_TRUE(templateFile().messages.contains(kept.key()))
            << language.toStdString() << " still has \"" << sourceOf(kept.key()).toStdString()
            << "\", which no source holds (run the update_translations target)";
    }
}

// Each file becomes a test of its own, named after the file without its ending, so a failure shows
// the language in the test's name.
INSTANTIATE_TEST_SUITE_P(Shipped, Translation, testing::ValuesIn(shippedFiles()),
                         [](const testing::TestParamInfo<std::string>& parameter) {
                             const QString path = QString::fromStdString(parameter.param);
                             return QFileInfo(path).completeBaseName().toStdString();
                         });

}  // namespace
