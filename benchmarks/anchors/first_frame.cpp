// The GUI start-up as a person sees it: forks and runs a program on the current X display and
// watches the screen through the X server's DAMAGE extension until a drawn area of at least
// 64 x 64 pixels is not of one colour, which is the first frame of the program's window that
// shows more than its background. Then it waits a little more, reads the program's memory and
// threads from /proc and kills it.
//
//     first_frame [--settle-ms N] PROGRAM [ARG...]
//
// prints one line:
//     first-frame-ms 123.4 rss-kb 45678 threads 4 names vex,QXcbEventQueue,...
// and exits with 1 when no such frame came within 20 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int MIN_SIDE = 64;
constexpr double GIVE_UP_MS = 20000;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Whether the screen's pixels in the rectangle are not all the same.
bool Varied(Display* display, Window root, const XRectangle& r) {
    XImage* image = XGetImage(display, root, r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < r.height && !varied; ++y)
        for (int x = 0; x < r.width && !varied; ++x) varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

std::string Field(pid_t pid, const char* name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(name) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) {
            const auto at = line.find_first_not_of(" \t", prefix.size());
            const auto end = line.find_first_of(" \t", at);
            return line.substr(at, end - at);
        }
    return "?";
}

std::string ThreadNames(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    std::string names;
    if (DIR* tasks = opendir(dir.c_str())) {
        while (const dirent* e = readdir(tasks)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream comm(dir + "/" + e->d_name + "/comm");
            std::string name;
            std::getline(comm, name);
            names += (names.empty() ? "" : ",") + name;
        }
        closedir(tasks);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    double settleMs = 500;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--settle-ms") == 0) {
        settleMs = std::atof(argv[arg + 1]);
        arg += 2;
    }
    if (arg >= argc) {
        std::fprintf(stderr, "usage: first_frame [--settle-ms N] PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0;
    if (!display || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "first_frame: no X display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Raw rectangles: one event per drawn area, nothing to acknowledge.
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const double start = NowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[arg], nullptr, nullptr, argv + arg, environ) != 0) {
        std::perror("first_frame: posix_spawn");
        return 2;
    }
    double seen = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (seen < 0 && NowMs() - start < GIVE_UP_MS) {
        if (!XPending(display)) {
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase + XDamageNotify) continue;
        const double at = NowMs();
        const XRectangle& r = reinterpret_cast<XDamageNotifyEvent&>(event).area;
        if (r.width >= MIN_SIDE && r.height >= MIN_SIDE && Varied(display, root, r))
            seen = at - start;
    }
    if (seen >= 0) {
        usleep(static_cast<useconds_t>(settleMs * 1000));
        std::printf("first-frame-ms %.2f rss-kb %s threads %s names %s\n", seen,
                    Field(pid, "VmRSS").c_str(), Field(pid, "Threads").c_str(),
                    ThreadNames(pid).c_str());
    } else {
        std::fprintf(stderr, "first_frame: no drawn frame within %.0f s\n", GIVE_UP_MS / 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return seen >= 0 ? 0 : 1;
}
