// fundlark_xwait [-g] REGEX TIMEOUT_S: waits until a shown window whose title
// matches REGEX (extended, case-sensitive) exists, or with -g until none
// does. Prints "ready" once connected, then "<monotonic seconds> <window id>"
// and ends with 0; ends with 1 on the time-out.
#include "XHelpers.h"
#include <X11/Xatom.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <regex.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using XHelpers::ignoreErrors;
using XHelpers::now;

// Holds the connection, the compiled pattern and the two atoms that the search needs; main fills
// in the atoms after connecting, before the first find().
struct Finder
{
    Display *display;
    regex_t pattern;
    Atom netName;
    Atom utf8;

    // Tries the UTF-8 title in netName first and falls back to XFetchName when that property is
    // absent, empty or of another type. The map state is asked for only after a match, which saves
    // a round trip for every other window.
    bool titled(Window window) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *text = nullptr;
        bool hit = false;
        // The length counts 32-bit units, so at most 16,384 bytes of a title are matched. Xlib
        // ends the data with an extra zero byte, which lets regexec read it as a string.
        if (XGetWindowProperty(display, window, netName, 0, 4096, False, utf8, &type, &format,
                               &count, &after, &text)
                == Success
            && text != nullptr && count > 0) {
            hit = regexec(&pattern, reinterpret_cast<const char *>(text), 0, nullptr, 0) == 0;
        } else {
            char *name = nullptr;
            if (XFetchName(display, window, &name) && name != nullptr) {
                hit = regexec(&pattern, name, 0, nullptr, 0) == 0;
                XFree(name);
            }
        }
        if (text != nullptr)
            XFree(text);
        if (!hit)
            return false;
        XWindowAttributes attributes;
        // IsViewable also requires every ancestor to be mapped.
        return XGetWindowAttributes(display, window, &attributes)
            && attributes.map_state == IsViewable;
    }

    // Searches depth first, a window before its children, and returns 0 when nothing matches.
    Window find(Window window) const
    {
        if (titled(window))
            return window;
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned count = 0;
        // Fails when the window went away since its parent was listed; its subtree then counts as
        // holding no match.
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i)
            found = find(children[i]);
        if (children != nullptr)
            XFree(children);
        return found;
    }
};

} // namespace

int main(int argc, char **argv)
{
    bool gone = false;
    for (int option = 0; (option = getopt(argc, argv, "g")) != -1;) {
        if (option != 'g')
            return 2;
        gone = true;
    }
    if (argc - optind < 2) {
        std::fputs("usage: fundlark_xwait [-g] REGEX TIMEOUT_S\n", stderr);
        return 2;
    }
    Finder finder {XOpenDisplay(nullptr), {}, 0, 0};
    if (finder.display == nullptr
        || regcomp(&finder.pattern, argv[optind], REG_EXTENDED | REG_NOSUB) != 0)
        return 2;
    // Xlib's default handler would end the program on the first window that vanishes during a
    // search.
    XSetErrorHandler(ignoreErrors);
    finder.netName = XInternAtom(finder.display, "_NET_WM_NAME", False);
    finder.utf8 = XInternAtom(finder.display, "UTF8_STRING", False);
    std::puts("ready");
    std::fflush(stdout);
    const double end = now() + std::atof(argv[optind + 1]);
    const timespec tick {0, 5 * 1000 * 1000};
    while (now() < end) {
        const Window window = finder.find(DefaultRootWindow(finder.display));
        // With -g the id printed is therefore 0x0.
        if (gone ? window == 0 : window != 0) {
            std::printf("%.6f 0x%lx\n", now(), window);
            return 0;
        }
        nanosleep(&tick, nullptr);
    }
    return 1;
}
