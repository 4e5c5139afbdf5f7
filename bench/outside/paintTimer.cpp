// drvTunerPaintTimer QUIET_MS TIMEOUT_S PROGRAM [ARGUMENTS...] starts PROGRAM on the X server of
// DISPLAY and watches it from outside: every top-level window it creates gets an X Damage object,
// and the first complete paint is the last damage before QUIET_MS without any. It then ends the
// program and prints "SECONDS PEAK_BYTES CPU_SECONDS": exec to that paint, the program's peak resident
// memory, and its user and system time.
#include "childProcess.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
using clockType = std::chrono::steady_clock;

struct connectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using connectionHandle = std::unique_ptr<xcb_connection_t, connectionCloser>;

double secondsBetween(clockType::time_point from, clockType::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Ends the program; what it used.
rusage endProgram(pid_t program)
{
    kill(program, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(program, &status, 0, &usage);
    return usage;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: drvTunerPaintTimer QUIET_MS TIMEOUT_S PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto quiet = std::chrono::milliseconds(std::atoi(argv[1]));
    const auto timeout = std::chrono::seconds(std::atoi(argv[2]));
    int screenNumber = 0;
    connectionHandle connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "no X server on DISPLAY\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection.get(), &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(connection.get(), xcb_damage_query_version(connection.get(), 1, 1), nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the root's events are selected before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection.get(), xcb_change_window_attributes_checked(connection.get(), root, XCB_CW_EVENT_MASK, &rootEvents))) {
        free(error);
        std::fprintf(stderr, "cannot watch the root window\n");
        return 1;
    }

    const clockType::time_point start = clockType::now();
    const pid_t program = startProgram(argv + 3);
    if (program < 0)
        return 1;

    const int damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    bool painted = false;
    clockType::time_point lastDamage = start;
    pollfd server{xcb_get_file_descriptor(connection.get()), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection.get())) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(connection.get(), xcb_generate_id(connection.get()), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(connection.get());
            } else if (type == damageNotify) {
                painted = true;
                lastDamage = clockType::now();
            }
            free(event);
        }
        if (xcb_connection_has_error(connection.get())) {
            std::fprintf(stderr, "the X server went away\n");
            endProgram(program);
            return 1;
        }
        const clockType::time_point now = clockType::now();
        if (painted && now - lastDamage >= quiet)
            break;
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program) {
            std::fprintf(stderr, "%s ended (status %d) before its window was painted\n", argv[3], status);
            return 1;
        }
        if (now - start >= timeout) {
            std::fprintf(stderr, "%s painted no window within %d s\n", argv[3], std::atoi(argv[2]));
            endProgram(program);
            return 1;
        }
        poll(&server, 1, 20);
    }
    const rusage usage = endProgram(program);
    std::printf("%.9g %lld %.9g\n", secondsBetween(start, lastDamage), peakBytesOf(usage), cpuSecondsOf(usage));
    return 0;
}
