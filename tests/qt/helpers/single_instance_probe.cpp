#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <cstdio>

#include "platform/qt/SingleInstance.h"

namespace {

void printLine(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

}  // namespace

// Usage: single_instance_probe NAME
// Prints "secondary" and exits when a running instance holds NAME. Otherwise prints "primary",
// then "activated" for each later start, and runs until it is stopped.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: single_instance_probe NAME\n", stderr);
        return 2;
    }
    vp::SingleInstance instance(arguments.at(1));
    if (!instance.tryBecomePrimary()) {
        printLine("secondary");
        return 0;
    }
    QObject::connect(&instance, &vp::SingleInstance::activationRequested,
                     [] { printLine("activated"); });
    printLine("primary");
    return QCoreApplication::exec();
}
