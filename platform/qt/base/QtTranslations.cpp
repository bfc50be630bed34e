#include "platform/qt/base/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace vp {

namespace {

// Qt takes the application's layout direction from this text of the installed translations:
// right-to-left languages translate it as "RTL". Qt's own translations carry it too, but they
// are only recommended, not required.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    //: Translate as RTL in right-to-left languages, as LTR in every other.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QStringList translationFolders() {
    QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                    QStringLiteral("vantopad/translations"),
                                                    QStandardPaths::LocateDirectory);
    folders << QStringLiteral(":/translations");
    return folders;
}

bool isEnglish(const QString& language) { return QLocale(language).language() == QLocale::English; }

}  // namespace

Text QtTranslations::translate(const char* scope, const char* source) {
    return QCoreApplication::translate(scope, source).toStdU16String();
}

QString QtTranslations::installForUserLanguages() {
    auto* application = QCoreApplication::instance();
    const QStringList folders = translationFolders();
    for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
        if (isEnglish(uiLanguage)) return {};
        const QString language = QString(uiLanguage).replace(u'-', u'_');
        for (const QString& folder : folders) {
            auto own = std::make_unique<QTranslator>(application);
            if (!own->load(QStringLiteral("vantopad_") + language, folder)) continue;
            // Qt's first, so that the program's own texts win where both translate one.
            auto* qt = new QTranslator(application);
            if (qt->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt);
            } else {
                delete qt;
            }
            QCoreApplication::installTranslator(own.release());
            return language;
        }
    }
    return {};
}

}  // namespace vp
