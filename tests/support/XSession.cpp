// SPDX-License-Identifier: MIT
#include "XSession.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <thread>

namespace quintumble::x11 {

// Talks to the X server over one Xlib connection, opened by the constructor and shared by the
// calls that follow. Window questions are answered from properties and attributes read on request,
// while maps and unmaps come from the connection's single event queue, which a wait consumes as it
// searches. Events passed over by one wait are therefore gone for the next, so a caller drains the
// queue, acts, and then waits in the order it expects things to happen. Input goes out through
// function pointers looked up at run time, and without them the window and pixel calls still work.
struct XSession::Connection {
    Display* display = nullptr;
    ::Window root = 0;
    Atom netWmPid = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom windowType = 0;
    Atom protocols = 0;
    Atom deleteWindow = 0;
    // The XTEST client library ships without its headers here (they come with
    // libxtst-dev); its calls used below have had these signatures since X11R6.
    void* xtest = nullptr;
    // These stay null when the library or the symbol is not found, so each use tests its pointer
    // first and throws instead of calling through null.
    int (*fakeMotion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(Display*, unsigned int, int, unsigned long) = nullptr;
    int (*fakeKey)(Display*, unsigned int, int, unsigned long) = nullptr;

    // A window property: its items of 8 or 32 bits (these as unsigned longs, as
    // Xlib hands them), none when the window or the property is missing.
    struct Property {
        int format = 0;
        unsigned long count = 0;
        // Allocated by Xlib and released by the destructor, which is why read() fills a caller's
        // Property in place: a copy would free the same block twice.
        unsigned char* data = nullptr;
        ~Property() {
            if (data)
                XFree(data);
        }
    };
    // The length is counted in 32-bit units whatever the item format, and a longer property is cut
    // off there without an error. A property of another type than the one asked for comes back
    // with a count of 0, so callers look at format and count as well as data.
    void read(::Window window, Atom property, Atom type, long items, Property& into) const {
        Atom actual = 0;
        unsigned long after = 0;
        if (XGetWindowProperty(display, window, property, 0, items, False, type, &actual,
                               &into.format, &into.count, &after, &into.data) != Success)
            into.data = nullptr;
    }

    // Gives nothing for a window without a well-formed process id. Compared with a pid, that empty
    // value is unequal, so such windows drop out of a search for one process.
    std::optional<pid_t> windowPid(::Window window) const {
        Property pid;
        read(window, netWmPid, XA_CARDINAL, 1, pid);
        if (!pid.data || pid.format != 32 || pid.count != 1)
            return std::nullopt;
        return static_cast<pid_t>(*reinterpret_cast<unsigned long*>(pid.data));
    }

    std::vector<Atom> atoms(::Window window, Atom property) const {
        Property list;
        read(window, property, XA_ATOM, 64, list);
        if (!list.data || list.format != 32)
            return {};
        const auto* items = reinterpret_cast<const unsigned long*>(list.data);
        return std::vector<Atom>(items, items + list.count);
    }

    // Reads at most 1024 units of 32 bits, that is 4096 bytes, and returns the bytes as stored,
    // without converting their encoding.
    std::string text(::Window window, Atom property, Atom kind) const {
        Property chars;
        read(window, property, kind, 1024, chars);
        if (!chars.data || chars.format != 8)
            return {};
        return std::string(reinterpret_cast<const char*>(chars.data), chars.count);
    }

    // Takes the next event off the queue, or returns false once less than a millisecond remains.
    // The queue is looked at before the clock, so an event that has already arrived is delivered
    // even when the deadline has passed.
    bool nextEvent(XEvent& event, Steady::time_point deadline) const {
        while (XPending(display) == 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
            if (left.count() <= 0)
                return false;
            pollfd watched{ConnectionNumber(display), POLLIN, 0};
            // The cast above rounds down, so one millisecond is added to avoid waking just short
            // of the deadline: 5.7 ms left becomes 5, and the wait is 6. Longer waits are cut into
            // slices of 100 ms, after which the queue and the clock are looked at again.
            poll(&watched, 1, static_cast<int>(std::min<long long>(left.count() + 1, 100)));
        }
        XNextEvent(display, &event);
        return true;
    }

    // The key codes of a chord such as "alt+f", the modifiers first.
    std::vector<KeyCode> chord(const std::string& keys) const {
        static const std::map<std::string, std::string> modifiers = {
            {"alt", "Alt_L"}, {"ctrl", "Control_L"}, {"shift", "Shift_L"}, {"super", "Super_L"}};
        std::vector<KeyCode> codes;
        std::size_t from = 0;
        // The comparison includes the end of the text so that an empty last name is still looked
        // up and refused: "alt+" leaves from at 4, equal to the size, and the empty name throws
        // instead of pressing Alt alone.
        while (from <= keys.size()) {
            const std::size_t plus = keys.find('+', from);
            std::string name = keys.substr(from, plus == std::string::npos ? plus : plus - from);
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            // Only modifier names ignore case. Other names keep theirs, because X key names
            // distinguish "a" from "A".
            if (const auto modifier = modifiers.find(lower); modifier != modifiers.end())
                name = modifier->second;
            const KeySym symbol = XStringToKeysym(name.c_str());
            const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
            if (code == 0)
                throw XError("no key \"" + name + "\" on the X server's keyboard");
            // A symbol on a key's shifted level, such as "A", needs Shift held too.
            if (XkbKeycodeToKeysym(display, code, 0, 0) != symbol &&
                XkbKeycodeToKeysym(display, code, 0, 1) == symbol)
                codes.push_back(XKeysymToKeycode(display, XK_Shift_L));
            codes.push_back(code);
            if (plus == std::string::npos)
                break;
            from = plus + 1;
        }
        return codes;
    }

    // Keys go down in chord order and come up in reverse, so for "ctrl+End" Control is held both
    // when End goes down and when it comes up. The closing XSync returns after the server has
    // processed the requests, though the receiving program may not have handled the keys yet.
    void press(const std::vector<KeyCode>& codes, bool down) const {
        if (!fakeKey)
            throw XError("the XTEST client library (libXtst.so.6) is not available");
        if (down)
            for (KeyCode code : codes)
                fakeKey(display, code, True, CurrentTime);
        else
            for (auto code = codes.rbegin(); code != codes.rend(); ++code)
                fakeKey(display, *code, False, CurrentTime);
        XSync(display, False);
    }
};

XSession::XSession() : x_(std::make_unique<Connection>()) {
    Connection& x = *x_;
    x.display = XOpenDisplay(nullptr);
    if (!x.display)
        throw XError("cannot open the X display (is DISPLAY set?)");
    x.root = DefaultRootWindow(x.display);
    // False asks the server to create a missing atom, so these are valid even when no other
    // program has used the names yet.
    x.netWmPid = XInternAtom(x.display, "_NET_WM_PID", False);
    x.netWmName = XInternAtom(x.display, "_NET_WM_NAME", False);
    x.utf8String = XInternAtom(x.display, "UTF8_STRING", False);
    x.windowType = XInternAtom(x.display, "_NET_WM_WINDOW_TYPE", False);
    x.protocols = XInternAtom(x.display, "WM_PROTOCOLS", False);
    x.deleteWindow = XInternAtom(x.display, "WM_DELETE_WINDOW", False);
    // Map and unmap events of the root's children are reported only from this request on. The
    // XSync makes sure the server has it before the constructor returns, so a program started
    // afterwards cannot map a window unseen.
    XSelectInput(x.display, x.root, SubstructureNotifyMask);
    XSync(x.display, False);

    x.xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (x.xtest) {
        x.fakeMotion =
            reinterpret_cast<decltype(x.fakeMotion)>(dlsym(x.xtest, "XTestFakeMotionEvent"));
        x.fakeButton =
            reinterpret_cast<decltype(x.fakeButton)>(dlsym(x.xtest, "XTestFakeButtonEvent"));
        x.fakeKey = reinterpret_cast<decltype(x.fakeKey)>(dlsym(x.xtest, "XTestFakeKeyEvent"));
    }
}

XSession::~XSession() {
    // The display is closed before the library is unloaded, because an X extension library can
    // leave a close hook on the display that must still be in memory when it runs.
    if (x_->display)
        XCloseDisplay(x_->display);
    if (x_->xtest)
        dlclose(x_->xtest);
}

// XSync first brings in what the server has already sent; emptying the local queue alone would
// leave events still on their way to satisfy a later wait.
void XSession::drainEvents() {
    XSync(x_->display, False);
    XEvent event;
    while (XPending(x_->display) > 0)
        XNextEvent(x_->display, &event);
}

std::optional<Mapped> XSession::waitForMap(pid_t pid, bool overrideRedirect,
                                           std::chrono::milliseconds timeout) {
    const auto deadline = Steady::now() + timeout;
    XEvent event;
    while (x_->nextEvent(event, deadline)) {
        // Taken before the process id is read, since that is a round trip to the server and would
        // be added to the measured time.
        const auto at = Steady::now();
        if (event.type != MapNotify || event.xmap.event != x_->root)
            continue;
        if ((event.xmap.override_redirect != 0) != overrideRedirect)
            continue;
        if (pid != 0 && x_->windowPid(event.xmap.window) != pid)
            continue;
        return Mapped{static_cast<WindowId>(event.xmap.window), at};
    }
    return std::nullopt;
}

// Waits for an event and does not look at the window's present state: if the window went away
// before the queue was last emptied, this runs to its timeout and returns false.
bool XSession::waitForUnmap(WindowId window, std::chrono::milliseconds timeout) {
    const auto deadline = Steady::now() + timeout;
    XEvent event;
    while (x_->nextEvent(event, deadline))
        if ((event.type == UnmapNotify && event.xunmap.window == window) ||
            (event.type == DestroyNotify && event.xdestroywindow.window == window))
            return true;
    return false;
}

std::vector<TopLevel> XSession::windowsOf(pid_t pid) const {
    Connection& x = *x_;
    // A window that goes away while it is being read is simply not listed: its
    // requests fail with BadWindow, which must not end the program.
    auto* previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    ::Window rootReturn = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    std::vector<TopLevel> found;
    if (XQueryTree(x.display, x.root, &rootReturn, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            const ::Window window = children[i];
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(x.display, window, &attributes) ||
                attributes.map_state != IsViewable || x.windowPid(window) != pid)
                continue;
            TopLevel top;
            top.id = static_cast<WindowId>(window);
            top.overrideRedirect = attributes.override_redirect != 0;
            int left = 0, topEdge = 0;
            ::Window child = 0;
            // The attributes give a position relative to the parent, so the window's own corner is
            // translated to root coordinates.
            XTranslateCoordinates(x.display, window, x.root, 0, 0, &left, &topEdge, &child);
            top.geometry = Rect{left, topEdge, attributes.width, attributes.height};
            top.name = name(top.id);
            const std::vector<Atom> types = x.atoms(window, x.windowType);
            if (!types.empty()) {
                char* typeName = XGetAtomName(x.display, types.front());
                if (typeName) {
                    top.type = typeName;
                    XFree(typeName);
                }
            }
            found.push_back(top);
        }
    }
    if (children)
        XFree(children);
    // Errors for requests already sent must arrive while the ignoring handler is still installed;
    // the handler applies to the whole process, so the previous one is put back straight after.
    XSync(x.display, False);
    XSetErrorHandler(previous);
    return found;
}

Rect XSession::geometry(WindowId window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x_->display, window, &attributes))
        throw XError("the window is gone");
    int left = 0;
    int top = 0;
    ::Window child = 0;
    // A window manager may have placed the window inside a frame, where its own x and y count from
    // the frame, so the corner is translated to the root.
    XTranslateCoordinates(x_->display, window, x_->root, 0, 0, &left, &top, &child);
    return Rect{left, top, attributes.width, attributes.height};
}

// Prefers the UTF-8 name and falls back to the older WM_NAME in whatever type it is stored. The
// result is empty when neither gives text.
std::string XSession::name(WindowId window) const {
    const std::string utf8 = x_->text(window, x_->netWmName, x_->utf8String);
    return utf8.empty() ? x_->text(window, XA_WM_NAME, AnyPropertyType) : utf8;
}

void XSession::requestClose(WindowId window) const {
    const std::vector<Atom> listed = x_->atoms(window, x_->protocols);
    if (std::find(listed.begin(), listed.end(), x_->deleteWindow) == listed.end())
        throw XError("the window does not take WM_DELETE_WINDOW");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x_->protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x_->deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. It is a
    // request: the program may ask the player or stay open, so use waitForUnmap to learn whether
    // the window went away.
    XSendEvent(x_->display, window, False, NoEventMask, &event);
    XFlush(x_->display);
}

Rect XSession::screen() const {
    return Rect{0, 0, DisplayWidth(x_->display, DefaultScreen(x_->display)),
                DisplayHeight(x_->display, DefaultScreen(x_->display))};
}

// Pixels come row by row from the top left, so pixel (x, y) of the region is at y * width + x: in
// a region 10 wide, (3, 2) is at 23. The region must lie within the screen, or the server refuses
// the request.
std::vector<std::uint32_t> XSession::grab(const Rect& region) const {
    XImage* image =
        XGetImage(x_->display, x_->root, region.x, region.y, static_cast<unsigned>(region.width),
                  static_cast<unsigned>(region.height), AllPlanes, ZPixmap);
    if (!image)
        throw XError("XGetImage failed");
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(region.width) *
                   static_cast<std::size_t>(region.height));
    if (image->bits_per_pixel == 32) {
        // The usual 24-bit depth: whole rows at once.
        for (int y = 0; y < region.height; ++y) {
            // Rows are found by bytes_per_line because they may be padded beyond the pixels they
            // hold.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < region.width; ++x)
                pixels.push_back(row[x] & 0xFFFFFFU);
        }
    } else {
        // XGetPixel unpacks other pixel sizes one at a time, which is slower but independent of
        // how they are packed.
        for (int y = 0; y < region.height; ++y)
            for (int x = 0; x < region.width; ++x)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFU);
    }
    XDestroyImage(image);
    return pixels;
}

void XSession::moveTo(int x, int y) const {
    if (!x_->fakeMotion)
        throw XError("the XTEST client library (libXtst.so.6) is not available");
    // Screen -1 means the one the pointer is on. The request is flushed but not waited for.
    x_->fakeMotion(x_->display, -1, x, y, CurrentTime);
    XFlush(x_->display);
}

void XSession::leftClick() const {
    if (!x_->fakeButton)
        throw XError("the XTEST client library (libXtst.so.6) is not available");
    x_->fakeButton(x_->display, 1, True, CurrentTime);
    x_->fakeButton(x_->display, 1, False, CurrentTime);
    XFlush(x_->display);
}

// Setting the focus is asynchronous, so the server is asked every 10 ms, for up to 5 seconds,
// until it names exactly this window; focus on one of its children does not count.
void XSession::focus(WindowId window) const {
    XSetInputFocus(x_->display, window, RevertToParent, CurrentTime);
    const auto deadline = Steady::now() + std::chrono::seconds(5);
    while (Steady::now() < deadline) {
        ::Window focused = 0;
        int revert = 0;
        XGetInputFocus(x_->display, &focused, &revert);
        if (focused == window)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw XError("the window did not take the keyboard focus");
}

void XSession::key(const std::string& chord) const {
    // The whole chord is resolved before anything is pressed, so an unknown name throws without
    // leaving a modifier held down.
    const std::vector<KeyCode> codes = x_->chord(chord);
    x_->press(codes, true);
    x_->press(codes, false);
}

// The keys stay down on the server after this returns, so pass the same chord to keyUp, or later
// input arrives with them still held.
void XSession::keyDown(const std::string& chord) const {
    x_->press(x_->chord(chord), true);
}

void XSession::keyUp(const std::string& chord) const {
    x_->press(x_->chord(chord), false);
}

} // namespace quintumble::x11
