// Loading a 2 MB PIC32 image from Intel HEX and from S-records, beside srec_cat converting the
// same files to binary in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "app/AppView.h"
#include "app/KlxParsFilePIC.h"
#include "app/P32xLdFileRT.h"
#include "core/HdlChipSetRT.h"
#include "core/HdlPIC32xxChipS.h"

namespace {

using namespace kalmen;

constexpr size_t kImageBytes = 2 * 1024 * 1024;

class QuietView final : public IAppView {
  public:
    void AddInfoLine(const std::string&) override {}
    void AddMemoLine(const std::string&) override {}
    ImageViewControls& Controls() override { return controls_; }
    ChipPanelView& Panel() override { return panel_; }
    void ShowConfigWords() override {}
    void ShowCfgAfterLoad() override {}
    void ShowCfgPic18() override {}
    void ShowCfgPic18Area() override {}
    void ShowUserIdArea() override {}
    bool ShowChipName(const std::string&) override { return false; }
    void CollectSettings() override {}
    void ApplySettingsToUI() override {}
    bool SnDecimalDisplay() const override { return false; }
    void ReportBatchError(const std::string&) override {}

  private:
    ImageViewControls controls_;
    ChipPanelView panel_;
};

// The input files, made once: a random 2 MB image at the PIC32 flash address, written as Intel
// HEX and as S-records by srec_cat with 16 data bytes a record.
struct Files {
    std::string dir, hex, srec;
    Files() {
        std::string t = (std::filesystem::temp_directory_path() / "kalmen_bench_XXXXXX").string();
        dir = mkdtemp(t.data());
        std::mt19937 gen(1);
        std::string bin(kImageBytes, '\0');
        for (char& c : bin)
            c = static_cast<char>(gen());
        std::ofstream(dir + "/in.bin", std::ios::binary) << bin;
        hex = dir + "/image.hex";
        srec = dir + "/image.s19";
        Run("srec_cat " + dir + "/in.bin -binary -offset 0x1D000000 -o " + hex + " -intel -obs=16");
        Run("srec_cat " + dir + "/in.bin -binary -offset 0x1D000000 -o " + srec +
            " -motorola -obs=16");
    }
    ~Files() { std::filesystem::remove_all(dir); }
    static void Run(const std::string& cmd) {
        if (std::system((cmd + " > /dev/null 2>&1").c_str()) != 0) {
            std::fprintf(stderr, "failed: %s\n", cmd.c_str());
            std::exit(1);
        }
    }
};

Files& TheFiles() {
    static Files f;
    return f;
}

// The Load command as the operator runs it on a PIC32MZ with 2 MB of flash: read, erase, parse,
// checksums and views.
void LoadCommand(benchmark::State& st, const std::string& path) {
    State s;
    QuietView view;
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng(1);
    AppCtx c{s, view, box, files, rng};
    InitChipDefaults(s, rng);
    SelectPic32MZ(s, "PIC32MZ2048EFH144");
    SetPic32MZDefaultCfg(s);
    ChipPanelView panel;
    ApplyChipSelection(s, panel);
    for (auto _ : st) {
        LoadObjectPath(c, path);
        benchmark::DoNotOptimize(s.MainSum32);
    }
    if (s.FileChecksum == 0 || !box.shown.empty()) st.SkipWithError("the file did not load");
    st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(kImageBytes));
}

void BM_LoadHex(benchmark::State& st) {
    LoadCommand(st, TheFiles().hex);
}
void BM_LoadS19(benchmark::State& st) {
    LoadCommand(st, TheFiles().srec);
}

void SrecCatToBinary(benchmark::State& st, const std::string& path, const char* format) {
    const std::string cmd = "srec_cat " + path + " " + format + " -offset -0x1D000000 -o " +
                            TheFiles().dir + "/out.bin -binary";
    for (auto _ : st)
        Files::Run(cmd);
    st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(kImageBytes));
}

void BM_SrecCatHex(benchmark::State& st) {
    SrecCatToBinary(st, TheFiles().hex, "-intel");
}
void BM_SrecCatS19(benchmark::State& st) {
    SrecCatToBinary(st, TheFiles().srec, "-motorola");
}

BENCHMARK(BM_LoadHex)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SrecCatHex)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_LoadS19)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_SrecCatS19)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Prints the table and then each load's time as a share of srec_cat's.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            ms_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* kind : {"Hex", "S19"}) {
            const std::string ours = std::string("BM_Load") + kind + "/min_time:1.000/real_time";
            const std::string theirs =
                std::string("BM_SrecCat") + kind + "/min_time:1.000/real_time";
            if (!ms_.count(ours) || !ms_.count(theirs)) continue;
            std::printf("%s: load %.1f ms, srec_cat %.1f ms, ratio %.3f (goal <= 0.333)\n", kind,
                        ms_[ours], ms_[theirs], ms_[ours] / ms_[theirs]);
        }
    }

  private:
    std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TheFiles();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
