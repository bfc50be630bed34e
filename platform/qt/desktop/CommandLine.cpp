/*
 * Reads the program's arguments and settles whether it goes on starting. process() calls refusal()
 * first, which also runs the parser whose results asksForHelpOrVersion() reads, so that order has
 * to stay. It returns 2 after printing an error, 0 for help or the version, and no value when the
 * start can go on. onlyAnswers() makes the same choice without printing, from arguments that may
 * still hold Qt's own options.
 */
#include "platform/qt/desktop/CommandLine.h"

#include <QCoreApplication>
#include <QUrl>

#include "platform/qt/base/QtLog.h"

#include <cstdio>

namespace vp {

CommandLine::CommandLine(const QString& description, const QString& urlScheme)
    : urlScheme_(urlScheme) {
    parser_.setApplicationDescription(description);
    parser_.addHelpOption();
    parser_.addVersionOption();
    if (!urlScheme_.isEmpty()) {
        // This only shapes the help text, as the parser accepts any number of positional
        // arguments; refusal() decides which are allowed.
        parser_.addPositionalArgument(
            QStringLiteral("link"),
            QCoreApplication::translate("CommandLine",
                                        "A %1:// link, as the desktop passes it: it starts the "
                                        "program or brings it forward.")
                .arg(urlScheme_),
            QStringLiteral("[%1://]").arg(urlScheme_));
    }
}

bool CommandLine::onlyAnswers(const QStringList& rawArguments, const QString& urlScheme) {
    CommandLine commandLine({}, urlScheme);
    // The parser does not know Qt's options and would report them as errors.
    const QStringList arguments = withoutQtOptions(rawArguments);
    return !commandLine.refusal(arguments).isEmpty() || commandLine.asksForHelpOrVersion();
}

QStringList CommandLine::withoutQtOptions(const QStringList& rawArguments) {
    // QGuiApplication's, QApplication's and the X11 platform's, as their documentation lists
    // them; Qt takes each with one dash or two, and a value after it or after "=".
    static const QStringList withValue{"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "geometry",
                                       "qwindowtitle",
                                       "title",
                                       "qwindowicon",
                                       "icon",
                                       "session",
                                       "display",
                                       "name",
                                       "visual",
                                       "style",
                                       "stylesheet"};
    static const QStringList flags{"reverse", "testability", "widgetcount", "dograb", "nograb"};
    QStringList kept;
    for (qsizetype i = 0; i < rawArguments.size(); ++i) {
        const QString& argument = rawArguments[i];
        // The first argument is the program's name and is kept whatever it looks like.
        if (i == 0 || !argument.startsWith(u'-') || argument == QStringLiteral("--")) {
            kept << argument;
            // After a bare -- everything is positional, so the rest is copied as it stands, even
            // where it looks like an option of Qt.
            if (argument == QStringLiteral("--") && i > 0) {
                kept << rawArguments.mid(i + 1);
                break;
            }
            continue;
        }
        const QString option = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const QString name = option.section(u'=', 0, 0);
        const bool hasValue = option.contains(u'=');
        if (name == QStringLiteral("qmljsdebugger") && hasValue) continue;
        // A flag written with a value is not Qt's form, so it is kept for the parser to judge.
        if (flags.contains(name) && !hasValue) continue;
        if (withValue.contains(name)) {
            // The value goes with its option: both -style fusion and -style=fusion vanish whole,
            // so prog -style fusion --help leaves prog --help. An option at the very end has no
            // value to skip.
            if (!hasValue && i + 1 < rawArguments.size()) ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

// An empty text means that the arguments are acceptable.
QString CommandLine::refusal(const QStringList& arguments) {
    if (!parser_.parse(arguments)) return parser_.errorText();
    const QStringList extra = parser_.positionalArguments();
    for (qsizetype i = 0; i < extra.size(); ++i) {
        // Tested before isLink() parses the text, and before the general message below, which
        // would repeat the whole argument.
        if (i == 0 && !urlScheme_.isEmpty() && extra[i].size() > kLongestLink) {
            return QCoreApplication::translate("CommandLine", "The link is longer than %1 KiB.")
                .arg(kLongestLink / 1024);
        }
        // Only the first positional argument may be a link; a second one is unexpected even if it
        // is a valid link.
        if (i > 0 || !isLink(extra[i])) {
            return QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                .arg(extra[i]);
        }
    }
    return {};
}

bool CommandLine::asksForHelpOrVersion() const {
    // addHelpOption() defines help-all beside help, so both have to be asked for.
    return parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all")) ||
           parser_.isSet(QStringLiteral("version"));
}

std::optional<int> CommandLine::process(const QStringList& arguments) {
    const QString error = refusal(arguments);
    if (!error.isEmpty()) {
        const QString program = QCoreApplication::applicationFilePath().section(u'/', -1);
        // The arguments come from outside: escaped and cut as the log does it, so that none can
        // send escape sequences to the terminal or fill it.
        const std::string message = QtLog::printable(
            TextView(reinterpret_cast<const char16_t*>(error.utf16()), std::size_t(error.size())));
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(program), message.c_str(),
                     qPrintable(parser_.helpText()));
        return 2;
    }
    if (asksForHelpOrVersion()) {
        // Prints the help (with Qt's own options for --help-all) or the version, and exits 0.
        parser_.process(arguments);
        // The parser ends the program itself in the call above, so this return only completes the
        // function.
        return 0;
    }
    return std::nullopt;
}

bool CommandLine::isLink(const QString& argument) const {
    if (urlScheme_.isEmpty()) return false;
    // Strict mode makes a malformed link invalid where the tolerant mode would repair it. QUrl
    // keeps the scheme in lower case, so a link may write it in capitals, but urlScheme_ has to be
    // in lower case to match.
    const QUrl url(argument, QUrl::StrictMode);
    return url.isValid() && url.scheme() == urlScheme_;
}

}  // namespace vp
