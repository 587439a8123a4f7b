#include "OutputScale.h"

#include "Presentation.h"

#include <QGuiApplication>
#include <QScreen>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <poll.h>
#include <string>
#include <vector>

namespace ChartWindow {
namespace {

constexpr std::uint32_t kOutputVersion = 4; // the first with the output's name
// A compositor answers within a millisecond; one that holds its socket without answering (stopped, or hung)
// must not keep the window from opening.
constexpr std::chrono::milliseconds kAnswerTime{250};

struct Output {
    std::string name;
    int x = 0, y = 0;          // in the compositor's logical space
    int width = 0, height = 0; // of the current mode, in device pixels
    bool turned = false;       // a quarter turn: the mode's height lies along the screen's width

    int DeviceWidth() const { return turned ? height : width; }
    int DeviceHeight() const { return turned ? width : height; }
};

struct BoundOutput {
    wl_output* proxy = nullptr;
    Output output;
};
using BoundOutputs = std::deque<BoundOutput>; // each one's listener holds its address

const wl_output_listener kOutputEvents = {
    .geometry =
        [](void* bound, wl_output*, int x, int y, int, int, int, const char*, const char*, int transform) {
            Output& output = static_cast<BoundOutput*>(bound)->output;
            output.x = x;
            output.y = y;
            output.turned = transform % 2 == 1; // 90 or 270 degrees, flipped or not
        },
    .mode =
        [](void* bound, wl_output*, std::uint32_t flags, int width, int height, int) {
            if (flags & WL_OUTPUT_MODE_CURRENT) {
                static_cast<BoundOutput*>(bound)->output.width = width;
                static_cast<BoundOutput*>(bound)->output.height = height;
            }
        },
    .done = [](void*, wl_output*) {},
    .scale = [](void*, wl_output*, int) {},
    .name = [](void* bound, wl_output*, const char* name) { static_cast<BoundOutput*>(bound)->output.name = name; },
    .description = [](void*, wl_output*, const char*) {},
};

const wl_registry_listener kRegistryEvents = {
    .global =
        [](void* outputs, wl_registry* registry, std::uint32_t id, const char* interface, std::uint32_t version) {
            if (std::strcmp(interface, wl_output_interface.name) != 0)
                return;
            BoundOutput& bound = static_cast<BoundOutputs*>(outputs)->emplace_back();
            bound.proxy = static_cast<wl_output*>(
                wl_registry_bind(registry, id, &wl_output_interface, std::min(version, kOutputVersion)));
            wl_output_add_listener(bound.proxy, &kOutputEvents, &bound);
        },
    .global_remove = [](void*, wl_registry*, std::uint32_t) {},
};

const wl_callback_listener kDone = {
    .done = [](void* done, wl_callback*, std::uint32_t) { *static_cast<bool*>(done) = true; },
};

// wl_display_roundtrip, given up after kAnswerTime.
bool Roundtrip(wl_display* display) {
    bool done = false;
    wl_callback* callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &kDone, &done);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (!done) {
        if (wl_display_prepare_read(display) != 0) { // events are queued already
            if (wl_display_dispatch_pending(display) < 0)
                break;
            continue;
        }
        wl_display_flush(display);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd socket{wl_display_get_fd(display), POLLIN, 0};
        if (left.count() <= 0 || ::poll(&socket, 1, static_cast<int>(left.count())) <= 0) {
            wl_display_cancel_read(display);
            break;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            break;
    }
    wl_callback_destroy(callback);
    return done;
}

// The compositor's outputs, asked on a connection of our own: Qt 6.4 offers no public way to its own, and an
// X11 window has none. Nothing where no compositor answers.
std::optional<std::vector<Output>> CompositorOutputs() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    BoundOutputs bound;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryEvents, &bound);
    // The globals, then each output's modes, place and name.
    const bool answered = Roundtrip(display) && Roundtrip(display);
    std::vector<Output> outputs;
    for (const BoundOutput& output : bound) {
        outputs.push_back(output.output);
        wl_output_destroy(output.proxy);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered)
        return std::nullopt;
    return outputs;
}

// sway draws a buffer made at a fractional scale's density blended all the same, by where it places the
// window (measured). Nothing in the protocol tells of that: the compositor is known only by what it is, from
// the variable sway gives the programs it starts, or the desktop a session names.
bool BlendsFractionalScale() {
    return qEnvironmentVariableIsSet("SWAYSOCK") ||
           qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(QLatin1String("sway"), Qt::CaseInsensitive);
}

// Our X server is XWayland: it has the extension of that name from XWayland 23.1 on, and before that names
// its screens XWAYLAND0, XWAYLAND1, ...; later ones take the compositor's names.
bool OnXWayland(const QScreen& screen) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    xcb_connection_t* c = x11->connection();
    constexpr char kName[] = "XWAYLAND";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr), &std::free);
    return (reply && reply->present) || screen.name().startsWith(QLatin1String(kName));
}

} // namespace

std::optional<OutputScale> WaylandOutputScale(const QScreen& screen) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return std::nullopt;
    const auto outputs = CompositorOutputs();
    if (!outputs)
        return std::nullopt;
    // Qt's screen is the output of that name, and its size is the output's logical size.
    std::optional<OutputScale> found;
    const std::string name = screen.name().toStdString();
    const int logicalWidth = screen.geometry().width();
    for (const Output& output : *outputs)
        if ((output.name == name || outputs->size() == 1) && output.DeviceWidth() > 0 && logicalWidth > 0)
            found = OutputScale{static_cast<double>(output.DeviceWidth()) / logicalWidth, BlendsFractionalScale()};
    return found;
}

std::optional<double> XWaylandScale(const QScreen& screen) {
    // The variable leads to the compositor that XWayland serves.
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || !OnXWayland(screen))
        return std::nullopt;
    const auto outputs = CompositorOutputs();
    if (!outputs)
        return std::nullopt;
    // The X screen in X11 pixels. A compositor that shows X11 windows in its logical pixels gives XWayland
    // its outputs' logical places and sizes; one that shows them at device pixels, their device sizes.
    const QRect x11 = screen.geometry();
    const double ratio = screen.devicePixelRatio();
    const double x11Width = x11.width() * ratio, x11Height = x11.height() * ratio;
    if (x11Width <= 0 || x11Height <= 0)
        return std::nullopt;
    // XWayland gives a screen a mode whose width is a multiple of 8 (1360 for an output 1365 wide), so its
    // shape is the output's only to within a percent, and its height tells the scale.
    for (const Output& output : *outputs) {
        const double across = output.DeviceWidth() / x11Width, down = output.DeviceHeight() / x11Height;
        if (SameScale(output.x, x11.x() * ratio) && SameScale(output.y, x11.y() * ratio) &&
            std::abs(across / down - 1) < 0.01)
            return down;
    }
    return std::nullopt;
}

} // namespace ChartWindow
