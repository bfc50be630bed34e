// Starts one program and measures it, printing one JSON object on standard output.
//
//   vp_bench_run [options] [steps] -- PROGRAM [ARGS...]
//
// Under X (--x11, on $DISPLAY, no window manager) it watches from outside: the program's first
// top-level window (MapNotify on the root), its first damage after mapping (XDamage: the first
// pixels), and for each key press sent with XTest the first damage that touches the field
// rectangle. Without --x11 the program runs as its environment says (offscreen) and the probe
// library (--probe, preloaded) reports from inside. Either way the program is ended with SIGTERM
// once done and its peak resident size is taken from wait4.
//
// Options:
//   --x11                 watch the program under X
//   --probe LIB           preload LIB (the paint probe) and read its report
//   --field X,Y,W,H       the field's rectangle in the window (X)
//   --place NAME=X,Y      a point in the window that click:NAME clicks (X)
//   --clear KEY[,KEY...]  keys that clear the field (X)
//   --period MS           from one key press to the next (X), default 160
//   --linger MS           keep the program running this long after the steps
//   --timeout MS          give up on the program after this long, default 60000
// Steps (X; the probe takes the same from VP_PROBE_STEPS):
//   focus                 give the window the keyboard focus
//   settle:MS             wait
//   type:LABEL:DIGITS:N   N presses of DIGITS in turn, each timed to the field's damage
//   stream:LABEL:MS       presses of 1234567890 in turn for MS milliseconds, each timed
//   key:KEY               press and release a key ("Return", "ctrl+r", "Escape", "BackSpace")
//   click:NAME            click the place given by --place
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool intersects(int ox, int oy, int ow, int oh) const {
        return width > 0 && ox < x + width && x < ox + ow && oy < y + height && y < oy + oh;
    }
};

struct Options {
    bool x11 = false;
    std::string probe;
    Rect field;
    std::map<std::string, std::pair<int, int>> places;
    std::vector<std::string> clearKeys;
    double periodMs = 160;
    double lingerMs = 0;
    double timeoutMs = 60000;
    std::vector<std::string> steps;
    std::vector<char*> command;
};

struct Result {
    double mapMs = -1;
    double paintMs = -1;
    long maxRssKb = -1;
    int status = -1;
    std::map<std::string, std::vector<double>> series;
    std::vector<std::string> seriesOrder;
    std::vector<std::string> geometry;
    std::vector<std::string> errors;

    void add(const std::string& label, double value) {
        if (!series.count(label)) seriesOrder.push_back(label);
        series[label].push_back(value);
    }
};

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

std::string number(double value) {
    if (value < 0) return "null";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

void print(const Result& result) {
    std::printf("{\"map_ms\": %s, \"paint_ms\": %s, \"maxrss_kb\": %ld, \"status\": %d",
                number(result.mapMs).c_str(), number(result.paintMs).c_str(), result.maxRssKb,
                result.status);
    std::printf(", \"series\": {");
    const char* comma = "";
    for (const std::string& label : result.seriesOrder) {
        std::printf("%s%s: [", comma, quoted(label).c_str());
        const char* inner = "";
        for (double value : result.series.at(label)) {
            std::printf("%s%s", inner, number(value).c_str());
            inner = ", ";
        }
        std::printf("]");
        comma = ", ";
    }
    std::printf("}, \"geometry\": [");
    comma = "";
    for (const std::string& line : result.geometry) {
        std::printf("%s%s", comma, quoted(line).c_str());
        comma = ", ";
    }
    std::printf("], \"errors\": [");
    comma = "";
    for (const std::string& line : result.errors) {
        std::printf("%s%s", comma, quoted(line).c_str());
        comma = ", ";
    }
    std::printf("]}\n");
}

// The program under test, and its end.
class Child {
public:
    bool start(const Options& options, const std::string& probeOut) {
        startedAt = nowMs();
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            // The program does not outlive a harness that is stopped from outside.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (!options.probe.empty()) {
                setenv("LD_PRELOAD", options.probe.c_str(), 1);
                setenv("VP_PROBE_OUT", probeOut.c_str(), 1);
            }
            execvp(options.command[0], options.command.data());
            std::perror("vp_bench_run: exec");
            _exit(127);
        }
        return true;
    }

    bool running() {
        if (reaped_) return false;
        int waitStatus = 0;
        rusage usage{};
        if (wait4(pid_, &waitStatus, WNOHANG, &usage) == pid_) reap(waitStatus, usage);
        return !reaped_;
    }

    // SIGTERM, then SIGKILL after three seconds.
    void stop(const std::function<void(double)>& pump) {
        if (!running()) return;
        kill(pid_, SIGTERM);
        const double deadline = nowMs() + 3000;
        while (running() && nowMs() < deadline) pump(20);
        if (!running()) return;
        kill(pid_, SIGKILL);
        int waitStatus = 0;
        rusage usage{};
        if (wait4(pid_, &waitStatus, 0, &usage) == pid_) reap(waitStatus, usage);
    }

    double startedAt = 0;
    long maxRssKb = -1;
    int status = -1;

private:
    void reap(int waitStatus, const rusage& usage) {
        reaped_ = true;
        maxRssKb = usage.ru_maxrss;
        status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
};

// Reads the probe's report as it grows.
class ProbeReport {
public:
    explicit ProbeReport(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Takes the lines written since the last call into result; true once "done" was read.
    bool read(Result& result, double startedAt) {
        std::ifstream in(path_);
        in.seekg(offset_);
        std::string line;
        while (std::getline(in, line)) {
            if (in.eof()) break;  // a line still being written
            offset_ += std::streamoff(line.size() + 1);
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            if (kind == "paint") {
                double ns = 0;
                fields >> ns;
                result.paintMs = ns / 1e6 - startedAt;
            } else if (kind == "lat") {
                std::string label;
                double ms = -1;
                fields >> label >> ms;
                result.add(label, ms);
            } else if (kind == "geom") {
                result.geometry.push_back(line.substr(5));
            } else if (kind == "done") {
                done_ = true;
            } else if (!line.empty()) {
                result.errors.push_back("probe: " + line);
            }
        }
        return done_;
    }

private:
    std::string path_;
    std::streamoff offset_ = 0;
    bool done_ = false;
};

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Watches the program's window under X and drives it with XTest.
class XWatch {
public:
    bool open(Result& result) {
        display_ = XOpenDisplay(nullptr);
        if (!display_) {
            result.errors.push_back("cannot open the X display");
            return false;
        }
        XSetErrorHandler(ignoreXErrors);
        int damageError = 0, major = 0, minor = 0, testEvent = 0, testError = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &damageError) ||
            !XTestQueryExtension(display_, &testEvent, &testError, &major, &minor)) {
            result.errors.push_back("the X server lacks DAMAGE or XTEST");
            return false;
        }
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
        return true;
    }

    ~XWatch() {
        if (display_) XCloseDisplay(display_);
    }

    // Handles the events that come within the next milliseconds.
    void pump(double milliseconds) {
        const double deadline = nowMs() + milliseconds;
        do {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                handle(event);
            }
            const double left = deadline - nowMs();
            if (left <= 0) break;
            pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
            poll(&descriptor, 1, int(left) + 1);
        } while (nowMs() < deadline);
    }

    Window window() const { return window_; }
    double mappedAt = -1;
    double firstDamageAt = -1;
    double fieldDamagedAt = -1;
    double lastDamageAt = -1;
    Rect field;

    void focus() {
        if (!window_) return;
        XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
    }

    bool sendKey(const std::string& combination, bool press) {
        std::vector<KeyCode> codes;
        for (const std::string& part : split(combination, '+')) {
            std::string name = part;
            if (name == "ctrl") name = "Control_L";
            if (name == "shift") name = "Shift_L";
            if (name == "alt") name = "Alt_L";
            const KeySym symbol = XStringToKeysym(name.c_str());
            const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
            if (!code) return false;
            codes.push_back(code);
        }
        if (press) {
            for (KeyCode code : codes) XTestFakeKeyEvent(display_, code, True, CurrentTime);
        } else {
            for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
                XTestFakeKeyEvent(display_, *code, False, CurrentTime);
            }
        }
        XFlush(display_);
        return true;
    }

    void click(int x, int y) {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window_, root_, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        // Away again, so no hover repaints the keys.
        const Screen* screen = DefaultScreenOfDisplay(display_);
        XTestFakeMotionEvent(display_, -1, screen->width - 1, screen->height - 1, CurrentTime);
        XFlush(display_);
    }

private:
    void handle(const XEvent& event) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
            !event.xcreatewindow.override_redirect) {
            // Before the window can be drawn, so no damage is missed.
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
            watched_.insert(event.xcreatewindow.window);
        } else if (event.type == MapNotify && !window_ && !event.xmap.override_redirect &&
                   watched_.count(event.xmap.window)) {
            window_ = event.xmap.window;
            mappedAt = nowMs();
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (!window_ || damage.drawable != window_) return;
            const double now = nowMs();
            lastDamageAt = now;
            if (firstDamageAt < 0) firstDamageAt = now;
            if (fieldDamagedAt < 0 && field.intersects(damage.area.x, damage.area.y,
                                                       damage.area.width, damage.area.height)) {
                fieldDamagedAt = now;
            }
        }
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    Window window_ = 0;
    int damageEvent_ = 0;
    std::set<Window> watched_;
};

constexpr double kFieldTimeoutMs = 12000;

class XSession {
public:
    XSession(const Options& options, XWatch& watch, Child& child, Result& result)
        : options_(options), watch_(watch), child_(child), result_(result) {}

    void run() {
        for (const std::string& step : options_.steps) {
            if (!child_.running()) {
                result_.errors.push_back("the program ended before step " + step);
                return;
            }
            const std::vector<std::string> parts = split(step, ':');
            if (parts[0] == "focus") {
                watch_.focus();
            } else if (parts[0] == "settle" && parts.size() == 2) {
                watch_.pump(std::atof(parts[1].c_str()));
            } else if (parts[0] == "type" && parts.size() == 4) {
                const std::string& digits = parts[2];
                const int count = std::atoi(parts[3].c_str());
                for (int i = 0; i < count && !digits.empty(); ++i) {
                    typeDigit(parts[1], digits.substr(size_t(i) % digits.size(), 1));
                }
            } else if (parts[0] == "stream" && parts.size() == 3) {
                const double end = nowMs() + std::atof(parts[2].c_str());
                for (int i = 0; nowMs() < end && child_.running(); ++i) {
                    typeDigit(parts[1], std::to_string((i + 1) % 10));
                }
            } else if (parts[0] == "key" && parts.size() == 2) {
                pressAndRelease(parts[1]);
                watch_.pump(options_.periodMs);
            } else if (parts[0] == "click" && parts.size() == 2 &&
                       options_.places.count(parts[1])) {
                const auto [x, y] = options_.places.at(parts[1]);
                watch_.click(x, y);
                watch_.pump(options_.periodMs);
            } else {
                result_.errors.push_back("unknown step " + step);
            }
        }
    }

private:
    void pressAndRelease(const std::string& key) {
        if (!watch_.sendKey(key, true)) result_.errors.push_back("no key code for " + key);
        watch_.sendKey(key, false);
    }

    // Presses one digit and times it to the field's damage; clears the field first after every
    // ten digits, so the field never reaches its length limit.
    void typeDigit(const std::string& label, const std::string& digit) {
        if (typedSinceClear_ == 10) {
            for (const std::string& key : options_.clearKeys) pressAndRelease(key);
            typedSinceClear_ = 0;
            watch_.pump(options_.periodMs);
        }
        ++typedSinceClear_;
        watch_.fieldDamagedAt = -1;
        const double start = nowMs();
        watch_.sendKey(digit, true);
        while (watch_.fieldDamagedAt < 0 && nowMs() - start < kFieldTimeoutMs && child_.running()) {
            watch_.pump(1);
        }
        watch_.sendKey(digit, false);
        result_.add(label, watch_.fieldDamagedAt < 0 ? -1 : watch_.fieldDamagedAt - start);
        const double left = options_.periodMs - (nowMs() - start);
        if (left > 0) watch_.pump(left);
    }

    const Options& options_;
    XWatch& watch_;
    Child& child_;
    Result& result_;
    int typedSinceClear_ = 0;
};

bool parse(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--x11") {
            options.x11 = true;
        } else if (argument == "--probe" && hasValue) {
            options.probe = argv[++i];
        } else if (argument == "--field" && hasValue) {
            const auto parts = split(argv[++i], ',');
            if (parts.size() != 4) return false;
            options.field = {std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()),
                             std::atoi(parts[2].c_str()), std::atoi(parts[3].c_str())};
        } else if (argument == "--place" && hasValue) {
            const std::string place = argv[++i];
            const auto equals = place.find('=');
            if (equals == std::string::npos) return false;
            const auto parts = split(place.substr(equals + 1), ',');
            if (parts.size() != 2) return false;
            options.places[place.substr(0, equals)] = {std::atoi(parts[0].c_str()),
                                                       std::atoi(parts[1].c_str())};
        } else if (argument == "--clear" && hasValue) {
            options.clearKeys = split(argv[++i], ',');
        } else if (argument == "--period" && hasValue) {
            options.periodMs = std::atof(argv[++i]);
        } else if (argument == "--linger" && hasValue) {
            options.lingerMs = std::atof(argv[++i]);
        } else if (argument == "--timeout" && hasValue) {
            options.timeoutMs = std::atof(argv[++i]);
        } else if (argument.rfind("--", 0) == 0) {
            return false;
        } else {
            options.steps.push_back(argument);
        }
    }
    for (++i; i < argc; ++i) options.command.push_back(argv[i]);
    options.command.push_back(nullptr);
    return options.command.size() > 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: vp_bench_run [options] [steps] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Result result;
    char probePath[] = "/tmp/vp_bench_probe.XXXXXX";
    const int probeFile = mkstemp(probePath);
    if (probeFile < 0) return 1;
    close(probeFile);
    ProbeReport probe(probePath);

    XWatch watch;
    if (options.x11 && !watch.open(result)) {
        unlink(probePath);
        print(result);
        return 1;
    }
    watch.field = options.field;
    Child child;
    if (!child.start(options, probe.path())) {
        unlink(probePath);
        result.errors.push_back("cannot start the program");
        print(result);
        return 1;
    }
    const auto pump = [&](double milliseconds) {
        if (options.x11) {
            watch.pump(milliseconds);
        } else {
            usleep(useconds_t(milliseconds * 1000));
        }
    };
    const double deadline = child.startedAt + options.timeoutMs;
    const bool probing = !options.probe.empty();

    if (options.x11) {
        while (child.running() && watch.firstDamageAt < 0 && nowMs() < deadline) pump(1);
        if (watch.mappedAt >= 0) result.mapMs = watch.mappedAt - child.startedAt;
        if (watch.firstDamageAt >= 0) result.paintMs = watch.firstDamageAt - child.startedAt;
        if (watch.firstDamageAt < 0) result.errors.push_back("no window was painted");
        if (watch.window() && child.running()) XSession(options, watch, child, result).run();
    }
    if (probing) {
        // Under X the probe's own paint time is not the one reported.
        const double xPaint = result.paintMs;
        while (!probe.read(result, child.startedAt) && child.running() && nowMs() < deadline) {
            pump(2);
        }
        probe.read(result, child.startedAt);
        if (options.x11) result.paintMs = xPaint;
        if (result.paintMs < 0) result.errors.push_back("the probe saw no paint");
    }
    if (nowMs() >= deadline) result.errors.push_back("timed out");
    const double lingerEnd = nowMs() + options.lingerMs;
    while (child.running() && nowMs() < lingerEnd) pump(5);
    child.stop(pump);
    result.maxRssKb = child.maxRssKb;
    result.status = child.status;
    unlink(probePath);
    print(result);
    return 0;
}
