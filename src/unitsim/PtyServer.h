// Serves simulated units over pseudo-terminals: one pty per unit, a link to it in a folder,
// the port-list file naming the links, and a single-threaded poll() loop on real time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "unitsim/SimUnit.h"
#include "unitsim/UnitConfig.h"

namespace kalmen::unitsim {

struct ServerOptions {
    int units = 1;
    std::string dir;
    std::string recordDir;
    PaceSettings pace;
    std::string name = "Kalmen200Pic";
    std::string version = "V3.0";
    std::vector<UnitConfig> perUnit;  // filled by ParseServerArgs, one per unit
    std::vector<int> bootUnits;       // units (1-based) that run their boot mode instead
    bool help = false;                // --help: print the usage and serve nothing
};

// What `unitsim --help` prints: every option and every fault switch.
std::string UsageText();

// Reads the command line of `unitsim`. Returns false with a message in `error` (usage errors).
bool ParseServerArgs(const std::vector<std::string>& args, ServerOptions& out, std::string& error);

// The port-list file for links `dir`/unit1 .. unitN.
std::string PortListText(const std::string& dir, int units);

class PtyServer {
  public:
    explicit PtyServer(ServerOptions options);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Makes the ptys, links and port list; false with a message when that fails.
    bool Start(std::string& error);
    // Serves until SIGTERM or SIGINT; SIGUSR1 starts a stand-alone run on every unit that
    // holds a download.
    void Serve();
    // Closes the ptys and removes the links.
    void Stop();

    // "unitK PTY LINK" lines for the operator.
    std::vector<std::string> PortLines() const;

  private:
    struct Port;
    struct PollSet;
    int PreparePoll(uint64_t nowMs, PollSet& set);
    bool TakeSignals();

    ServerOptions opt_;
    std::vector<std::unique_ptr<Port>> ports_;
};

}  // namespace kalmen::unitsim
