// What the benchmarks share in their figures: medians, a goal's verdict beside a figure, and the
// display platforms a window is measured on (offscreen always, a real X11 server when one
// answers: `./run.sh bench` starts Xvfb when there is none).
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kalmen::bench {

inline long long SteadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Largest(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// "PASS" when the figure meets its goal, else "MISS".
inline const char* Verdict(bool met) {
    return met ? "PASS" : "MISS";
}

// A platform a window is shown on: its name in the figures and the QT_QPA_PLATFORM it takes.
struct Platform {
    std::string name;
    std::string qpa;
    bool real;  // a real X11 server: the goals that speak of Xvfb apply
};

// True when $DISPLAY names a local X server whose socket takes a connection.
inline bool XServerAnswers() {
    const char* d = std::getenv("DISPLAY");
    if (!d || *d != ':') return false;
    const std::string path =
        "/tmp/.X11-unix/X" + std::string(d + 1).substr(0, std::string(d + 1).find('.'));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

// Offscreen, then the X server of $DISPLAY when it answers (said on standard output when not).
inline std::vector<Platform> Platforms(const std::string& offscreenQpa = "offscreen") {
    std::vector<Platform> out{{"offscreen", offscreenQpa, false}};
    if (XServerAnswers()) {
        out.push_back({std::string("X11 ") + std::getenv("DISPLAY"), "xcb", true});
    } else {
        std::printf(
            "no X server answers on DISPLAY: the X11 figures are left out "
            "(./run.sh bench starts Xvfb)\n");
    }
    return out;
}

}  // namespace kalmen::bench
