// SPDX-License-Identifier: GPL-3.0-or-later
// Times two programs from their start to their first window mapped on the X server, in
// alternating runs, and reports the median times, their ratio and both resident sizes.
//
//   window_map_timer PAIRS FLOOR_PROGRAM PROGRAM
//
// Run it inside an X server of its own (bench/startup.sh runs it under Xvfb). Each run forks,
// executes the program, and waits for the X server to report a window mapped whose _NET_WM_PID
// is the child's. The resident size is read from /proc once the window has had time to draw its
// first frame; then the program is ended. Beside the wall-clock time it reports the processor time
// the program's threads used until the window mapped, which other work on a busy machine disturbs
// less. Pairs alternate which program goes first, so that
// neither always meets a warmer disk cache or a quieter machine.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettle = std::chrono::milliseconds(500);  // for the first frame and its fonts
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Run {
    double Milliseconds = 0;
    double CpuMilliseconds = 0;
    double ResidentMiB = 0;
};

// The pid a window's owner announced, or 0.
long WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        if (format == 32 && count == 1) {
            pid = *reinterpret_cast<long*>(data);
        }
        XFree(data);
    }
    return pid;
}

// VmRSS of a process, in MiB.
double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0;
}

// The processor time all threads of a process have run, in milliseconds (the first field of each
// thread's schedstat, in nanoseconds).
double CpuMilliseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e6;
        }
    }
    return total;
}

Run TimeOne(Display* display, const char* program) {
    // Events of earlier runs are dropped.
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        // The programs' own messages would only break up the table.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    Run run;
    pollfd connection{XConnectionNumber(display), POLLIN, 0};
    bool mapped = false;
    while (!mapped) {
        if (Clock::now() - start > kGiveUp) {
            std::fprintf(stderr, "%s: no window within %lld s\n", program,
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(kGiveUp).count()));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            std::exit(1);
        }
        if (XPending(display) == 0) {
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            WindowPid(display, event.xmap.window) == child) {
            run.Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            run.CpuMilliseconds = CpuMilliseconds(child);
            mapped = true;
        }
    }
    std::this_thread::sleep_for(kSettle);
    run.ResidentMiB = ResidentMiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s PAIRS FLOOR_PROGRAM PROGRAM\n", argv[0]);
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const char* programs[2] = {argv[2], argv[3]};
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // With no window manager, every top-level window is a child of the root window, and its
    // mapping is reported to whoever watches the root's substructure.
    XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> times[2];
    std::vector<double> cpuTimes[2];
    std::vector<double> sizes[2];
    std::printf("%4s  %9s %9s %9s  %10s %11s %11s\n", "pair", "floor ms", "cpu ms", "MiB", "program ms", "cpu ms",
                "MiB");
    for (int pair = 0; pair < pairs; ++pair) {
        Run runs[2];
        const int first = pair % 2;
        runs[first] = TimeOne(display, programs[first]);
        runs[1 - first] = TimeOne(display, programs[1 - first]);
        for (int i = 0; i < 2; ++i) {
            times[i].push_back(runs[i].Milliseconds);
            cpuTimes[i].push_back(runs[i].CpuMilliseconds);
            sizes[i].push_back(runs[i].ResidentMiB);
        }
        std::printf("%4d  %9.1f %9.1f %9.1f  %10.1f %11.1f %11.1f%s\n", pair + 1, runs[0].Milliseconds,
                    runs[0].CpuMilliseconds, runs[0].ResidentMiB, runs[1].Milliseconds, runs[1].CpuMilliseconds,
                    runs[1].ResidentMiB, first == 1 ? "  (program first)" : "");
        std::fflush(stdout);
    }
    const double floorTime = Median(times[0]);
    const double programTime = Median(times[1]);
    const double floorCpu = Median(cpuTimes[0]);
    const double programCpu = Median(cpuTimes[1]);
    const double floorSize = Median(sizes[0]);
    const double programSize = Median(sizes[1]);
    std::printf("median start to mapped window: floor %.1f ms, program %.1f ms, ratio %.3f\n", floorTime, programTime,
                programTime / floorTime);
    std::printf("median processor time to map:  floor %.1f ms, program %.1f ms, ratio %.3f\n", floorCpu, programCpu,
                programCpu / floorCpu);
    std::printf("median resident size:          floor %.1f MiB, program %.1f MiB, ratio %.3f\n", floorSize, programSize,
                programSize / floorSize);
    XCloseDisplay(display);
    return 0;
}
