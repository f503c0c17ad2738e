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
        std::fprintf(stderr,
                     "unitsim: %s\n"
                     "usage: unitsim --units N --dir DIR [--record DIR2] [--pace] [--block-ms MS]\n"
                     "               [--name TEXT] [--version TEXT] [--fault unitK:SWITCH,...]...\n"
                     "               [--boot K]...\n",
                     error.c_str());
        return 2;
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
