/*
 * Points the XDG variables of the test process at fresh temporary folders, and puts the old values
 * back when the object goes.
 */
#include "tests/qt/support/TestDesktop.h"

#include <QDir>
#include <QFile>

namespace vp {

namespace {

constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS",
                                      "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"};

}  // namespace

TestDesktop::TestDesktop() {
    // The old values must be read before the calls below overwrite them.
    for (const char* name : kVariables) saved_[name] = qgetenv(name);
    QDir().mkpath(configHome());
    QDir().mkpath(dataHome() + "/applications");
    QDir().mkpath(path() + "/etc");
    QDir().mkpath(path() + "/share");
    qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome().toUtf8());
    qputenv("XDG_CONFIG_DIRS", (path() + "/etc").toUtf8());
    qputenv("XDG_DATA_DIRS", (path() + "/share").toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
}

TestDesktop::~TestDesktop() {
    for (const auto& [name, value] : saved_) {
        // qgetenv gives an empty value for an unset variable and an empty one alike, so both end
        // up unset.
        if (value.isEmpty()) {
            qunsetenv(name.constData());
        } else {
            qputenv(name.constData(), value);
        }
    }
}

void TestDesktop::registerTelHandler() {
    QFile entry(dataHome() + "/applications/test-dialer.desktop");
    if (!entry.open(QIODevice::WriteOnly)) return;
    // The command is true, which ignores the URL put in place of %u and succeeds, so opening a
    // link has no visible effect.
    entry.write(
        "[Desktop Entry]\nType=Application\nName=Test Dialer\nExec=true %u\n"
        "MimeType=x-scheme-handler/tel;\n");
}

}  // namespace vp
