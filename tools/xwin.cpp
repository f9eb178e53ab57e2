// Starts a program under the current X display and watches the root window
// for the first top-level window it maps. Used by the end-to-end test and by
// the start-up benchmark, which need the exact moment of the first map.
//
//   xwin close-test PROGRAM  start, wait for the window, ask it to close
//                            (WM_DELETE_WINDOW), exit with the program's code
//   xwin startup PROGRAM     start, wait for the window and its first paint,
//                            print "<ms to first map> <VmHWM kB half a second
//                            later> <CPU ms of all its threads to the end of
//                            the first paint>", then end the program
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Generous: a busy machine can take long to start or end a program, and one
// that never maps or never ends still fails.
constexpr std::chrono::seconds kPatience{60};

struct Started {
    pid_t pid;
    Window window;
    double milliseconds;
    double paintCpuMilliseconds = -1; // measured only where asked for
};

// Milliseconds left until the deadline, at least 0.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// Sleeps until the file descriptor can be read or the deadline passes.
bool AwaitReadable(int fd, Clock::time_point deadline) {
    pollfd watched{fd, POLLIN, 0};
    int ready;
    do
        ready = poll(&watched, 1, MillisecondsLeft(deadline));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// CPU time of all the process's threads so far, from the scheduler's
// nanosecond counts.
double CpuMilliseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (!directory)
        return -1;
    double nanoseconds = 0;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    closedir(directory);
    return nanoseconds / 1e6;
}

// Watches every top-level window for its first drawing as soon as it is
// created, before it can be mapped and painted.
class PaintWatch {
public:
    explicit PaintWatch(Display* display) : display_(display) {
        int error = 0;
        available_ = XDamageQueryExtension(display, &eventBase_, &error);
        // A window may be gone before it is watched; that is no failure.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    void Created(Window window) {
        if (available_)
            XDamageCreate(display_, window, XDamageReportNonEmpty);
    }
    bool IsFirstPaint(const XEvent& event, Window window) const {
        return available_ && event.type == eventBase_ + XDamageNotify &&
               reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window;
    }

private:
    Display* display_;
    bool available_ = false;
    int eventBase_ = 0;
};

// Waits for the first map of a top-level window and, with a watch, for the
// first drawing into it: the end of the program's first paint, where it is
// stopped for a moment to read its CPU time.
bool WaitForWindow(Display* display, PaintWatch* paints, Started& started,
                   Clock::time_point begin) {
    const auto deadline = begin + kPatience;
    bool mapped = false;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (paints && event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                paints->Created(event.xcreatewindow.window);
            } else if (!mapped && event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = true;
                started.window = event.xmap.window;
                started.milliseconds =
                    std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
                if (!paints)
                    return true;
            } else if (mapped && paints->IsFirstPaint(event, started.window)) {
                kill(started.pid, SIGSTOP);
                int status = 0;
                waitpid(started.pid, &status, WUNTRACED);
                started.paintCpuMilliseconds = CpuMilliseconds(started.pid);
                kill(started.pid, SIGCONT);
                return true;
            }
        }
        if (!AwaitReadable(ConnectionNumber(display), deadline))
            return false;
    }
}

bool Start(Display* display, char* program, PaintWatch* paints, Started& started) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        char* argv[] = {program, nullptr};
        execv(program, argv);
        _exit(127);
    }
    started.pid = pid;
    return WaitForWindow(display, paints, started, begin);
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// The program's exit code, or 1 when it has not ended in time (it is killed).
int WaitExit(pid_t pid, std::chrono::seconds limit) {
    // A pidfd turns readable when the process ends (glibc 2.36 declares
    // pidfd_open without C linkage, hence the system call).
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    const bool ended = exited >= 0 && AwaitReadable(exited, Clock::now() + limit);
    if (exited >= 0)
        close(exited);
    int status = 0;
    if (ended && waitpid(pid, &status, 0) == pid)
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "program did not end\n");
    return 1;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xwin close-test|startup PROGRAM\n");
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(nullptr),
                                                                 XCloseDisplay);
    Display* display = connection.get();
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    Started started{};
    const bool closeTest = std::strcmp(argv[1], "close-test") == 0;
    PaintWatch paints(display);
    if (!Start(display, argv[2], closeTest ? nullptr : &paints, started)) {
        std::fprintf(stderr, "no window mapped\n");
        kill(started.pid, SIGKILL);
        return 1;
    }
    if (closeTest) {
        AskToClose(display, started.window);
        const int code = WaitExit(started.pid, kPatience);
        std::printf("window mapped after %.1f ms; exit code %d\n", started.milliseconds, code);
        return code;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("%.2f %ld %.2f\n", started.milliseconds, PeakResidentKb(started.pid),
                started.paintCpuMilliseconds);
    kill(started.pid, SIGTERM);
    WaitExit(started.pid, kPatience);
    return 0;
}
