// Start-up: starts programs in turn and times each from the moment before it is started to
// its first window on the X server being mapped and then first drawn into (seen through the
// DAMAGE extension), and the processor time the program took until then, which a busy
// machine disturbs less. Prints the medians as result lines for bench/run.sh.
//
// startup_probe ROUNDS DIRECTORY NAME TOOL BASELINE

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// All four figures are in milliseconds and count from the start of the child. Mapped never comes
// after drawn, as run() accepts drawing only in a window it has seen mapped.
struct Timing
{
    double mappedMs = 0;
    double drawnMs = 0;
    double cpuMappedMs = 0;
    double cpuMs = 0;
};

// The processor time all threads of `process` have run, from the scheduler's figures.
double CpuMs(pid_t process)
{
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks)) {
        // The first field of schedstat is the thread's time on a processor in nanoseconds, so
        // 12500000 adds 12.5 ms. A thread whose file cannot be read adds nothing.
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long runNs = 0;
        if (schedstat >> runNs)
            total += runNs / 1e6;
    }
    return total;
}

// Takes a copy, so sorting leaves the caller's order alone, and needs at least one value. An even
// count gives the mean of the middle two: 4, 1, 3, 2 gives 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Holds one X connection for all runs. open() must have succeeded before run() is called.
class Probe
{
public:
    bool open()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even when it fails, so the error has to be asked for.
        if (xcb_connection_has_error(connection_))
            return false;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        // The server assigns extension event numbers, so run() adds this base to recognise damage
        // events.
        damageEvent_ = damage->first_event;
        // DAMAGE wants the version agreed before its other requests. Only the exchange matters, so
        // the reply is freed unread.
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        // Reports the creation and mapping of the root's direct children, whichever program owns
        // them.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        return true;
    }

    ~Probe()
    {
        if (connection_)
            xcb_disconnect(connection_);
    }

    // Returns nothing if the fork fails or no mapped window is drawn into within 20000 ms. Events
    // are not matched to the child, so no other program should open windows meanwhile.
    std::optional<Timing> run(const char *program, const char *directory)
    {
        // Events left from the previous program would otherwise count for this one. This comes
        // before the clock starts, so it costs the program nothing.
        drain();
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            if (chdir(directory) != 0)
                _exit(127);
            // There is no search of PATH, and a relative program path is resolved after the chdir,
            // so inside `directory`.
            execl(program, program, static_cast<char *>(nullptr));
            // _exit keeps the forked copy from running the parent's exit handlers or writing its
            // buffered output twice. The parent notices such a failure only by the missing window.
            _exit(127);
        }
        if (child < 0)
            return std::nullopt;

        Timing timing;
        std::set<xcb_window_t> mapped;
        bool drawn = false;
        while (!drawn && MsSince(start) < 20000) {
            xcb_generic_event_t *event = nextEvent(start);
            if (!event)
                continue;
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                // Watching starts at creation, to be in place before the first drawing. The damage
                // is never subtracted, so the non-empty level reports once per window instead of
                // at every drawing.
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Only the first mapping is timed, but every mapped window is remembered, since
                // the first one drawn into may be a later one.
                if (mapped.empty()) {
                    timing.mappedMs = MsSince(start);
                    timing.cpuMappedMs = CpuMs(child);
                }
                mapped.insert(map->window);
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (mapped.count(damage->drawable)) {
                    timing.drawnMs = MsSince(start);
                    timing.cpuMs = CpuMs(child);
                    drawn = true;
                }
            }
            std::free(event);
        }
        // The child is ended on a timeout too, and reaped, so it neither competes with the next
        // program nor stays behind as a zombie.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (!drawn)
            return std::nullopt;
        return timing;
    }

private:
    // May return null before the time is up, so run() calls it in a loop. The queue is looked at
    // first because xcb may already have read events off the socket, where poll() would no longer
    // see them.
    xcb_generic_event_t *nextEvent(Clock::time_point start)
    {
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            return event;
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // At least 1 ms, since a negative timeout would make poll() wait for ever. After 19990.4
        // ms the wait is at most 10 ms.
        const int remaining = std::max(1, 20000 - static_cast<int>(MsSince(start)));
        poll(&descriptor, 1, remaining);
        return xcb_poll_for_event(connection_);
    }

    void drain()
    {
        // The server sends events and replies in order, so once this reply is here, all earlier
        // events are in the queue.
        roundTrip();
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    void roundTrip()
    {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s ROUNDS DIRECTORY NAME TOOL BASELINE\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const char *directory = argv[2];
    const char *name = argv[3];
    const char *programs[2] = {argv[4], argv[5]};

    Probe probe;
    if (!probe.open()) {
        std::fprintf(stderr, "startup_probe: no X server with the DAMAGE extension\n");
        return 1;
    }
    std::vector<double> mapped[2];
    std::vector<double> drawn[2];
    std::vector<double> cpuMapped[2];
    std::vector<double> cpu[2];
    // Round -1 runs both programs without recording them, so ROUNDS counts only the measured
    // rounds.
    for (int round = -1; round < rounds; ++round) {
        // Alternate which one goes first, so neither always runs on a warmer machine.
        for (int k = 0; k < 2; ++k) {
            // Index 0 is the tool and 1 the baseline. Round 0 runs 0 then 1, round 1 runs 1 then
            // 0.
            const int which = (round + k) % 2 == 0 ? 0 : 1;
            const std::optional<Timing> timing = probe.run(programs[which], directory);
            if (!timing) {
                std::fprintf(stderr, "startup_probe: %s showed no window\n", programs[which]);
                return 1;
            }
            if (round < 0)
                continue; // warm-up of the file cache
            mapped[which].push_back(timing->mappedMs);
            drawn[which].push_back(timing->drawnMs);
            cpuMapped[which].push_back(timing->cpuMappedMs);
            cpu[which].push_back(timing->cpuMs);
        }
    }
    // Fields are separated by tabs, the tool's median before the baseline's.
    std::printf("RESULT\t%s, to window mapped\t%.3f\t%.3f\tms\t1.10\n", name, Median(mapped[0]),
                Median(mapped[1]));
    std::printf("RESULT\t%s, to window drawn\t%.3f\t%.3f\tms\t1.10\n", name, Median(drawn[0]),
                Median(drawn[1]));
    std::printf("RESULT\t%s, processor time to mapped\t%.3f\t%.3f\tms\t1.10\n", name,
                Median(cpuMapped[0]), Median(cpuMapped[1]));
    std::printf("RESULT\t%s, processor time to drawn\t%.3f\t%.3f\tms\t1.10\n", name, Median(cpu[0]),
                Median(cpu[1]));
    return 0;
}
