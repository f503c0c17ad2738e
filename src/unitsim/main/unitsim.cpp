// The simulated programmer units as a program: serves N units over ptys until stopped.
#include <cstdio>
#include <string>
#include <vector>

#include "unitsim/PtyServer.h"

int main(int argc, char** argv) {
    using namespace kalmen::unitsim;
    const std::vector<std::string> args(argv + 1, argv + argc);
    ServerOptions opt;
    std::string error;
    if (!ParseServerArgs(args, opt, error)) {
        std::fprintf(stderr, "unitsim: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    PtyServer server(opt);
    if (!server.Start(error)) {
        std::fprintf(stderr, "unitsim: %s\n", error.c_str());
        server.Stop();
        return 1;
    }
    for (const std::string& line : server.PortLines())
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    server.Serve();
    server.Stop();
    return 0;
}
