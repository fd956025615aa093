// fundlark_xdamage: sends one input at a time through XTEST and reports when
// the screen was drawn after it, from the X DAMAGE events of every top-level
// window (and of windows made meanwhile, such as a closing dialog's parent).
//
// Prints "ready" once it watches, then reads commands from stdin:
//   key KEYS     keys pressed together and let go, KEYS = ctrl+z, Return ...
//   click X Y    button 1 at root coordinates
// and answers "sent <monotonic seconds>" just before the press. It then
// collects damage until the next line ("stop", sent by the probe once the
// program is idle) and answers
//   "<t0> <first ms> <last ms> <events> <area px> <last over 1000 px ms>"
// (times after t0; -1 when nothing was drawn). With FUNDLARK_XDAMAGE_TRACE
// set, each damage goes to stderr as "<monotonic seconds> x y width height".
#include "XHelpers.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using XHelpers::ignoreErrors;
using XHelpers::now;

struct Drawn
{
    double first = -1;
    double last = -1;
    double lastBig = -1;
    long events = 0;
    double area = 0;
    bool trace = std::getenv("FUNDLARK_XDAMAGE_TRACE") != nullptr;

    void add(const XDamageNotifyEvent &damage)
    {
        const double t = now();
        if (trace)
            std::fprintf(stderr, "%.6f %d %d %d %d\n", t, damage.area.x, damage.area.y,
                         damage.area.width, damage.area.height);
        if (first < 0)
            first = t;
        last = t;
        ++events;
        const double a = double(damage.area.width) * double(damage.area.height);
        area += a;
        // A caret or a cursor blink is not the frame.
        if (a > 1000)
            lastBig = t;
    }
};

class Watch
{
public:
    explicit Watch(Display *display) : m_display(display)
    {
        XDamageQueryExtension(m_display, &m_damageEvent, &m_damageError);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned count = 0;
        XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count);
        for (unsigned i = 0; i < count; ++i)
            XDamageCreate(m_display, children[i], XDamageReportRawRectangles);
        if (children != nullptr)
            XFree(children);
        XSync(m_display, False);
    }

    // Handles the events queued; damage goes to drawn when given.
    void drain(Drawn *drawn)
    {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify)
                XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportRawRectangles);
            else if (drawn != nullptr && event.type == m_damageEvent + XDamageNotify)
                drawn->add(*reinterpret_cast<XDamageNotifyEvent *>(&event));
        }
    }

private:
    Display *m_display;
    int m_damageEvent = 0;
    int m_damageError = 0;
};

KeyCode keyCode(Display *display, const std::string &name)
{
    std::string symbol = name;
    if (name == "ctrl")
        symbol = "Control_L";
    else if (name == "shift")
        symbol = "Shift_L";
    else if (name == "alt")
        symbol = "Alt_L";
    const KeySym key = XStringToKeysym(symbol.c_str());
    return key == NoSymbol ? 0 : XKeysymToKeycode(display, key);
}

// The key codes of KEYS, empty when one is unknown.
std::vector<KeyCode> keyCodes(Display *display, const std::string &keys)
{
    std::vector<KeyCode> codes;
    size_t start = 0;
    while (start <= keys.size()) {
        const size_t end = keys.find('+', start);
        const std::string name =
            keys.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const KeyCode code = keyCode(display, name);
        if (code == 0)
            return {};
        codes.push_back(code);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return codes;
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &event, &error)) {
        std::fputs("fundlark_xdamage: no X server with the DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Watch watch(display);
    std::puts("ready");
    std::fflush(stdout);

    char line[512];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        line[std::strcspn(line, "\r\n")] = 0;
        char command[32] = {};
        char argument[256] = {};
        if (std::sscanf(line, "%31s %255s", command, argument) < 1)
            continue;
        XSync(display, False);
        watch.drain(nullptr);
        double t0 = 0;
        if (std::strcmp(command, "key") == 0) {
            const std::vector<KeyCode> codes = keyCodes(display, argument);
            if (codes.empty()) {
                std::printf("error key %s\n", argument);
                std::fflush(stdout);
                continue;
            }
            t0 = now();
            for (const KeyCode code : codes)
                XTestFakeKeyEvent(display, code, True, CurrentTime);
            for (auto code = codes.rbegin(); code != codes.rend(); ++code)
                XTestFakeKeyEvent(display, *code, False, CurrentTime);
        } else if (std::strcmp(command, "click") == 0) {
            int x = 0;
            int y = 0;
            std::sscanf(line, "%*s %d %d", &x, &y);
            // The pointer's move and what it draws (hover) come before the time starts.
            XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
            XSync(display, False);
            watch.drain(nullptr);
            t0 = now();
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
        } else {
            std::printf("error command %s\n", command);
            std::fflush(stdout);
            continue;
        }
        XFlush(display);
        std::printf("sent %.6f\n", t0);
        std::fflush(stdout);

        Drawn drawn;
        pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {0, POLLIN, 0}};
        for (;;) {
            watch.drain(&drawn);
            poll(watched, 2, 50);
            if (watched[1].revents & (POLLIN | POLLHUP)) {
                char stop[64];
                const bool more = std::fgets(stop, sizeof stop, stdin) != nullptr;
                XSync(display, False);
                watch.drain(&drawn);
                if (!more)
                    return 0;
                break;
            }
        }
        const auto after = [t0](double t) {
            return t < 0 ? -1.0 : (t - t0) * 1000;
        };
        std::printf("%.6f %.3f %.3f %ld %.0f %.3f\n", t0, after(drawn.first), after(drawn.last),
                    drawn.events, drawn.area, after(drawn.lastBig));
        std::fflush(stdout);
    }
    return 0;
}
