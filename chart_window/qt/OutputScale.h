#pragma once
// What a Wayland compositor tells of its outputs beyond what Qt passes on: the scale of the output a native
// window is on, whether the compositor is one that blends a window's buffer at a fractional scale even where
// the buffer was drawn at that scale's density, and how it shows an X11 window through XWayland.

#include <optional>

class QScreen;

namespace ChartWindow {

struct OutputScale {
    double scale = 1; // device pixels to a logical pixel
    bool blendsFractionalScale = false;
};

// Nothing outside Wayland, or where the compositor does not answer.
std::optional<OutputScale> WaylandOutputScale(const QScreen& screen);

// Device pixels to a pixel of an X11 window on that XWayland screen: 1 where the compositor shows X11 windows
// at device pixels. Nothing on another X server, or where the compositor does not answer or tell.
std::optional<double> XWaylandScale(const QScreen& screen);

} // namespace ChartWindow
