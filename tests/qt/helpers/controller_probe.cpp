// Runs one call or redial of either program's controller as a process of its own, with the real
// preference stores and a recording fake for everything else; prints the URLs it opened.
//   controller_probe <config folder> vantopad|vpdialer call <number text>
//   controller_probe <config folder> vantopad|vpdialer redial
#include <cstdio>
#include <string>

#include "app/AppDelegate.h"
#include "platform/qt/storage/QtPreferences.h"
#include "tests/fake/FakePlatform.h"
#include "widget/TodayViewController.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    vp::QtPreferences preferences{QString::fromLocal8Bit(argv[1])};
    vp::fake::FakePlatform fake;
    vp::Platform faked = fake.platform();
    vp::Platform platform{faked.log,     preferences,       faked.workspace,    faked.alerts,
                          faked.sounds,  faked.clipboard,   faked.addressBooks, faked.fetcher,
                          faked.locale,  faked.scheduler,   faked.bundle,       faked.application,
                          faked.letters, faked.translations};
    const std::string program = argv[2];
    const std::string action = argv[3];
    vp::fake::FakeTextField field(fake.journal, "numberField");
    if (argc > 4) field.setStringValue(vp::fromUtf8(argv[4]));

    if (program == "vantopad") {
        vp::AppDelegate delegate(platform);
        delegate.numText = &field;
        if (action == "call") delegate.call(nullptr);
        if (action == "redial") delegate.redial();
    } else if (program == "vpdialer") {
        vp::TodayViewController controller(platform);
        controller.numTextField = &field;
        if (action == "call") controller.call(nullptr);
        if (action == "redial") controller.redial(nullptr);
    } else {
        return 2;
    }
    for (const std::string& line : fake.linesStartingWith("open: ")) std::puts(line.c_str());
    return 0;
}
