// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Times two programs' starts from outside, as the player meets them: from the fork to the
// mapping of the first window on the X server of $DISPLAY, and to the first frame in it
// (a band across the window's middle that shows more than a few colours), in interleaved
// pairs so that both meet the same machine. Each program is ended with SIGTERM once its
// frame is seen.
//   bench_first_frame PAIRS PROGRAM_A [ARGUMENTS...] -- PROGRAM_B [ARGUMENTS...]
// Prints a_map_median_ms, a_frame_median_ms, b_... and their minima as key=value lines.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/Summary.h"

namespace {

using torvella::bench::BenchClock;
using torvella::bench::Summary;

// Twenty seconds in nanoseconds, counted from the launch, bounds both the wait for the map and the
// wait for the frame.
constexpr std::int64_t kGiveUpNs = 20'000'000'000;
// This is the height of the sampled band, and also the smallest width and height a window needs to
// be taken as real.
constexpr int kBandHeight = 32;
// A window cleared to one colour shows one; a painted title or picture shows many.
constexpr std::size_t kPaintedColours = 8;

// Both times are in milliseconds from the moment before the spawn.
struct Start {
    double mapMs = 0;
    double frameMs = 0;
};

// The destructor disconnects on every return path of StartOnce, and deleted copies keep that to a
// single disconnect.
struct Connection {
    explicit Connection(xcb_connection_t* c) : get(c) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { xcb_disconnect(get); }
    xcb_connection_t* get;
};

using Geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>;

// This is a blocking round trip. A failed request gives a null reply, and the reply is released
// with free.
Geometry GeometryOf(xcb_connection_t* connection, xcb_window_t window) {
    return {xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
            &std::free};
}

// Qt maps a 1 x 1 helper window of its own besides the real one.
bool RealWindow(xcb_connection_t* connection, xcb_window_t window) {
    // A window under 32 pixels in either dimension is passed over, as is one whose geometry cannot
    // be read.
    const Geometry geometry = GeometryOf(connection, window);
    return geometry && geometry->width >= kBandHeight && geometry->height >= kBandHeight;
}

std::optional<xcb_window_t> MappedTopLevel(xcb_connection_t* connection, std::int64_t launched) {
    // The connection's descriptor lets the loop sleep until the server sends something instead of
    // spinning.
    const int fd = xcb_get_file_descriptor(connection);
    while (BenchClock::NowNs() - launched < kGiveUpNs) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(connection), &std::free);
        // With no event queued, the loop waits up to 100 ms for data, then checks the deadline
        // again.
        if (!event) {
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, 100);
            continue;
        }
        // Masking off the top bit also accepts events sent through SendEvent.
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            // Override-redirect windows are skipped. The first normal map of a large enough window
            // wins, whichever client on the display mapped it.
            if (map->override_redirect == 0 && RealWindow(connection, map->window)) {
                return map->window;
            }
        }
    }
    return std::nullopt;
}

bool Painted(xcb_connection_t* connection, xcb_window_t window, std::uint16_t width,
             std::uint16_t height) {
    // The band is centred vertically: a 405-pixel window gives a top of (405 - 32) / 2 = 186 and a
    // band of 32 rows. A window of 32 rows or fewer is read whole from row 0.
    const auto top =
        static_cast<std::int16_t>(height > kBandHeight ? (height - kBandHeight) / 2 : 0);
    const auto band = static_cast<std::uint16_t>(height > kBandHeight ? kBandHeight : height);
    // The whole width of the band is read as a Z pixmap over all planes.
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, top, width, band, ~0U),
            nullptr),
        &std::free);
    // A failed request, such as on a window that is not viewable yet, counts as not yet painted.
    if (!image) {
        return false;
    }
    const std::uint8_t* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    std::set<std::uint32_t> colours;
    // Counting stops as soon as eight distinct colours are found. Fewer than four trailing bytes
    // are ignored.
    for (int at = 0; at + 4 <= length && colours.size() < kPaintedColours; at += 4) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, data + at, 4);
        // Only the low 24 bits of each 4-byte pixel are compared.
        colours.insert(pixel & 0xFFFFFFU);
    }
    return colours.size() >= kPaintedColours;
}

std::optional<Start> StartOnce(char** argv) {
    // A null display name makes xcb use $DISPLAY.
    Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get) != 0) {
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // SubstructureNotify on the root reports a MapNotify for each child of the root, which means
    // each top-level window. It is set and flushed before the spawn, so the child's first map
    // cannot be missed.
    xcb_change_window_attributes(connection.get, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.get);

    pid_t child = 0;
    // The launch time is taken before the spawn, so both measures include the cost of posix_spawn.
    const std::int64_t launched = BenchClock::NowNs();
    // posix_spawn does not search PATH, so argv[0] must be a path. The child inherits this
    // process's environment, and with it $DISPLAY.
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0) {
        return std::nullopt;
    }
    std::optional<Start> start;
    // Without a mapped window, start stays empty and the child is still ended.
    if (const auto window = MappedTopLevel(connection.get, launched)) {
        const std::int64_t mapped = BenchClock::NowNs();
        // The geometry is read once at the map, so a later resize is not followed.
        const Geometry geometry = GeometryOf(connection.get, *window);
        // The loop polls the band without pause, one round trip per check. The frame time is the
        // moment a check first succeeds.
        while (geometry && BenchClock::NowNs() - launched < kGiveUpNs) {
            if (Painted(connection.get, *window, geometry->width, geometry->height)) {
                start = Start{BenchClock::ToMs(mapped - launched),
                              BenchClock::ToMs(BenchClock::NowNs() - launched)};
                break;
            }
        }
    }
    ::kill(child, SIGTERM);
    // waitpid reaps the child before the next start.
    int status = 0;
    ::waitpid(child, &status, 0);
    return start;
}

// Only the median and the minimum of each measure are printed.
void Print(const char* name, const std::vector<Start>& starts) {
    std::vector<double> maps;
    std::vector<double> frames;
    for (const Start& start : starts) {
        maps.push_back(start.mapMs);
        frames.push_back(start.frameMs);
    }
    const Summary map = Summary::Of(maps);
    const Summary frame = Summary::Of(frames);
    std::printf("%s_map_median_ms=%.2f\n%s_map_min_ms=%.2f\n", name, map.median, name, map.min);
    std::printf("%s_frame_median_ms=%.2f\n%s_frame_min_ms=%.2f\n", name, frame.median, name,
                frame.min);
}

}  // namespace

int main(int argc, char* argv[]) {
    // PAIRS is read only when there are at least four arguments after the program name. A
    // non-number gives 0, which the check below rejects.
    const long pairs = argc > 4 ? std::strtol(argv[1], nullptr, 10) : 0;
    int split = 2;
    // The search starts at argv[2]: for "3 ./a -- ./b x", split is 3.
    while (split < argc && std::strcmp(argv[split], "--") != 0) {
        ++split;
    }
    // The run is rejected if there is no "--", if "--" directly follows PAIRS (no program A), or
    // if nothing follows "--" (no program B).
    if (pairs <= 0 || pairs > 1000 || split == 2 || split + 1 >= argc) {
        std::fprintf(stderr,
                     "usage: bench_first_frame PAIRS PROGRAM_A [ARGS...] -- PROGRAM_B [ARGS...]\n");
        return 2;
    }
    // Overwriting "--" with null ends A's argument list. B's list ends at argv's own null
    // terminator.
    argv[split] = nullptr;
    char** programs[2] = {argv + 2, argv + split + 1};
    std::vector<Start> starts[2];
    for (long pair = 0; pair < pairs; ++pair) {
        // A and B alternate within each pair, so drift in the machine's state affects both alike.
        for (int which = 0; which < 2; ++which) {
            const std::optional<Start> start = StartOnce(programs[which]);
            // A single failed start aborts the run with nothing printed.
            if (!start) {
                std::fprintf(stderr, "bench_first_frame: %s showed no frame\n", programs[which][0]);
                return 1;
            }
            starts[which].push_back(*start);
        }
    }
    Print("a", starts[0]);
    Print("b", starts[1]);
    return 0;
}
