// Time from start to the main window shown and connected to four simulated units (the chip
// catalogue built on the way), beside a bare Qt window shown in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/forms/MainDIVoV2Program.h"
#include "platform/WireComm.h"
#include "unitsim/SimUnit.h"

namespace {

using namespace kalmen;
namespace fs = std::filesystem;

class NoPorts final : public IPortScanner {
  public:
    std::vector<std::string> FtdiPorts() override { return {}; }
    bool TestOpen(const std::string&) override { return false; }
};

// A device's port wired in memory to the simulated unit its name stands for.
class SimPort final : public TComm {
  public:
    explicit SimPort(std::map<std::string, unitsim::SimUnit*>& units) : units_(units) {
        wire_.OnReceiveData = [this](const uint8_t* d, size_t n) {
            if (OnReceiveData) OnReceiveData(d, n);
        };
    }
    void OpenPort() override {
        const auto it = units_.find(CommName);
        wire_.SetDevice(it == units_.end() ? nullptr : it->second);
        wire_.OpenPort();
    }
    void ClosePort() override { wire_.ClosePort(); }
    bool WritePortData(const uint8_t* d, size_t n) override { return wire_.WritePortData(d, n); }
    intptr_t PortHandle() const override { return wire_.PortHandle(); }
    WireComm& Wire() { return wire_; }

  private:
    std::map<std::string, unitsim::SimUnit*>& units_;
    WireComm wire_;
};

struct Folder {
    Folder() {
        char tmpl[] = "/tmp/kalmen_bench_XXXXXX";
        path = mkdtemp(tmpl);
        std::ofstream ini(path / "ConfigKlg.ini");
        ini << "\n[Connection]\n";
        for (int k = 1; k <= 4; ++k)
            ini << "DEV" << k << "=/sim/unit" << k << "\n";
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_BareWindow(benchmark::State& st) {
    for (auto _ : st) {
        QMainWindow w;
        w.resize(924, 626);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.isVisible());
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

void BM_MainWindowConnected(benchmark::State& st) {
    Folder folder;
    ScriptedMessageBox msg;
    ScriptedFileDialog files;
    SystemClock clock;
    SeededRandom rnd;
    NoPorts scanner;
    int found = 0;
    for (auto _ : st) {
        std::vector<std::unique_ptr<unitsim::SimUnit>> units;
        std::map<std::string, unitsim::SimUnit*> wiring;
        for (int k = 1; k <= 4; ++k) {
            units.push_back(std::make_unique<unitsim::SimUnit>());
            wiring["/sim/unit" + std::to_string(k)] = units.back().get();
        }
        std::vector<SimPort*> ports;
        MainServices svc;
        svc.msg = &msg;
        svc.files = &files;
        svc.clock = &clock;
        svc.rnd = &rnd;
        svc.scanner = &scanner;
        svc.makeComm = [&](int) {
            auto p = std::make_unique<SimPort>(wiring);
            ports.push_back(p.get());
            return p;
        };
        svc.programFile = (folder.path / "Kalmen200PIC").string();
        TProgramBlock program(Edition::English, std::move(svc));
        program.MainForm().show();
        QApplication::processEvents();
        // The identity replies come back over the lines.
        for (int round = 0; round < 100 && program.S().FoundDevCount < 4; ++round)
            for (SimPort* p : ports)
                p->Wire().Pump();
        found = program.S().FoundDevCount;
    }
    st.counters["devices"] = found;
}
BENCHMARK(BM_MainWindowConnected)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
