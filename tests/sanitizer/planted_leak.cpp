// Leaks one block of 4242 bytes on purpose, from its window's first paint, which Qt's Wayland
// client delivers from a frame of the compositor's; then it quits. Run under LeakSanitizer in
// the Wayland session of the end-to-end tests, with their suppressions, its report must name
// plantLeak and that block alone: the suppressions hide only the libraries' allocations.
//
// It quits half a second after that paint, not at once: Qt 6.4's Wayland client destroys a frame
// callback that is still pending both on the main thread and on its event thread, and aborts in
// wl_proxy_unref now and then (1 run in 20) when the window goes while its first frame is out.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "platform/qt/ui/RasterOnly.h"

namespace {

constexpr int kPlantedBytes = 4242;
constexpr int kQuitDelayMs = 500;

[[gnu::noinline]] void plantLeak() {
    char* block = new char[kPlantedBytes];
    std::memset(block, 'x', kPlantedBytes);
    std::printf("planted %p\n", static_cast<void*>(block));
    std::fflush(stdout);
}

class LeakingWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (painted_) return;
        painted_ = true;
        plantLeak();
        QTimer::singleShot(kQuitDelayMs, qApp, &QApplication::quit);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    vp::RasterOnly rasterOnly;
    QApplication application(argc, argv);
    rasterOnly.settle();
    LeakingWindow window;
    window.resize(200, 100);
    window.show();
    return application.exec();
}
