#include "platform/qt/desktop/CommandLine.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

namespace vp {

CommandLine::CommandLine(const QString& description, const QString& urlScheme)
    : urlScheme_(urlScheme) {
    parser_.setApplicationDescription(description);
    parser_.addHelpOption();
    parser_.addVersionOption();
    if (!urlScheme_.isEmpty()) {
        parser_.addPositionalArgument(
            QStringLiteral("link"),
            QCoreApplication::translate("CommandLine",
                                        "A %1:// link, as the desktop passes it: it starts the "
                                        "program or brings it forward.")
                .arg(urlScheme_),
            QStringLiteral("[%1://]").arg(urlScheme_));
    }
}

std::optional<int> CommandLine::process(const QStringList& arguments) {
    QString error;
    if (!parser_.parse(arguments)) {
        error = parser_.errorText();
    } else {
        const QStringList extra = parser_.positionalArguments();
        for (qsizetype i = 0; i < extra.size() && error.isEmpty(); ++i) {
            if (i > 0 || !isLink(extra[i])) {
                error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                            .arg(extra[i]);
            }
        }
    }
    if (!error.isEmpty()) {
        const QString program = QCoreApplication::applicationFilePath().section(u'/', -1);
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program), qPrintable(error),
                     qPrintable(parser_.helpText()));
        return 2;
    }
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all")) ||
        parser_.isSet(QStringLiteral("version"))) {
        // Prints the help (with Qt's own options for --help-all) or the version, and exits 0.
        parser_.process(arguments);
        return 0;
    }
    return std::nullopt;
}

bool CommandLine::isLink(const QString& argument) const {
    if (urlScheme_.isEmpty()) return false;
    const QUrl url(argument, QUrl::StrictMode);
    return url.isValid() && url.scheme() == urlScheme_;
}

}  // namespace vp
