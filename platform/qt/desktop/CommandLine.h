#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace vp {

// A program's command line: --help, --help-all, --version and Qt's standard options, which the
// application object has already taken out of the arguments. Anything else is refused with a
// one-line message and the usage on standard error, before the program starts anything.
class CommandLine {
public:
    // The longest link the program takes, from the command line or the session bus, in UTF-16
    // code units; a real vantop: link is a few characters.
    static constexpr qsizetype kLongestLink = 64 * 1024;

    // urlScheme, when not empty: one link of that scheme may be given, as the desktop does when
    // it opens such a link with the program; it carries nothing the program reads.
    CommandLine(const QString& description, const QString& urlScheme = {});

    // Whether the command line as given to main (Qt's options still in it) asks for the help or
    // the version, or is refused: then it is answered without starting, and so needs no
    // display. Works before there is an application object.
    static bool onlyAnswers(const QStringList& rawArguments, const QString& urlScheme = {});
    // The command line as given to main without the options Qt's application objects take
    // (-platform NAME, -style=NAME, --reverse, ...).
    static QStringList withoutQtOptions(const QStringList& rawArguments);

    // Nothing when the program should run; otherwise the status it exits with: 0 after the help
    // or the version was printed, 2 for a command line it refuses.
    std::optional<int> process(const QStringList& arguments);

private:
    // What the parsed arguments hold that the program refuses; empty when it takes them.
    QString refusal(const QStringList& arguments);
    bool asksForHelpOrVersion() const;
    bool isLink(const QString& argument) const;

    QCommandLineParser parser_;
    QString urlScheme_;
};

}  // namespace vp
