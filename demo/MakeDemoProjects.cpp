// Writes the sample projects of demo/: for each a small program's object file, and the project
// that the application itself saves after choosing the part and loading that file.
//
//   make_demo_projects <folder>      writes <folder>/objects/*.hex and <folder>/*.TBP
//
// The main window runs offscreen with a clock that stands still and a fixed random source, so
// the same sources give the same files.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/IntelHexText.h"
#include "app/forms/MainDIVoV2Program.h"
#include "platform/WireComm.h"

namespace {

namespace fs = std::filesystem;
using namespace kalmen;

using Block = std::pair<uint32_t, std::vector<uint8_t>>;

struct Sample {
    const char* project;  // file name of the project; the object file has the same stem
    const char* part;
    std::vector<Block> blocks;  // at file addresses, as the part's tool chain writes them
};

// 16-bit words as the little-endian byte pairs of a HEX file.
std::vector<uint8_t> Words16(std::initializer_list<uint16_t> words) {
    std::vector<uint8_t> out;
    for (uint16_t w : words) {
        out.push_back(static_cast<uint8_t>(w));
        out.push_back(static_cast<uint8_t>(w >> 8));
    }
    return out;
}

// 24-bit instructions (PIC24/dsPIC), each with its phantom byte.
std::vector<uint8_t> Words24(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> out;
    for (uint32_t w : words) {
        out.push_back(static_cast<uint8_t>(w));
        out.push_back(static_cast<uint8_t>(w >> 8));
        out.push_back(static_cast<uint8_t>(w >> 16));
        out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> Words32(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(w >> (8 * i)));
    return out;
}

// EEPROM bytes of a PIC16 HEX file: one byte per word.
std::vector<uint8_t> EepWords(const std::string& text) {
    std::vector<uint8_t> out;
    for (char c : text) {
        out.push_back(static_cast<uint8_t>(c));
        out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Each sample toggles a port pin in a delay loop and carries its configuration words.
std::vector<Sample> Samples() {
    return {
        {"pic16f877a_blink.TBP",
         "PIC16F877A",
         {
             // bsf STATUS,RP0; clrf TRISB; bcf STATUS,RP0;
             // loop: comf PORTB,f; call delay; goto loop;
             // delay: decfsz 0x20,f; goto delay; return
             {0x0000,
              Words16({0x1683, 0x0186, 0x1283, 0x0986, 0x2006, 0x2803, 0x0BA0, 0x2806, 0x0008})},
             {0x400E, Words16({0x3F3A})},  // configuration word at 0x2007
             {0x4200, EepWords("Kalmen16")},
         }},
        {"pic18f45k22_blink.TBP",
         "PIC18F45K22",
         {
             // clrf TRISD; loop: btg LATD,0; call delay; bra loop;
             // delay: decfsz 0x00,f; bra delay; return
             {0x0000, Words16({0x6A95, 0x708C, 0xEC05, 0xF000, 0xD7FC, 0x2E00, 0xD7FE, 0x0012})},
             {0x300000,
              {0x00, 0x28, 0x18, 0x3C, 0x00, 0xBD, 0x85, 0x00, 0x0F, 0xC0, 0x0F, 0xE0, 0x0F, 0x40}},
             {0xF00000, Bytes("Kalmen18")},
         }},
        {"pic24fj64ga002_blink.TBP",
         "PIC24FJ64GA002",
         {
             // goto 0x200
             {0x000000, Words24({0x040200, 0x000000})},
             // mov #0,w0; mov w0,TRISB; loop: btg LATB,#0; repeat #0x3FFF; nop; bra loop
             {0x000400, Words24({0x200000, 0x881640, 0xA202CC, 0x093FFF, 0x000000, 0x37FFFC})},
             // flash configuration words CW2, CW1 at 0xABFC
             {0x0157F8, Words24({0x00F9FD, 0x003F7F})},
         }},
        {"pic32mx250f128b_blink.TBP",
         "PIC32MX250F128B",
         {
             // reset vector: lui k0,0x9D00; ori k0,k0,0; jr k0; nop
             {0x1FC00000, Words32({0x3C1A9D00, 0x375A0000, 0x03400008, 0x00000000})},
             // lui t0,0xBF88; li t1,1; sw t1,TRISBCLR; loop: sw t1,LATBINV; lui t2,4;
             // delay: addiu t2,t2,-1; bnez t2,delay; nop; j loop; nop
             {0x1D000000, Words32({0x3C08BF88, 0x24090001, 0xAD096114, 0xAD09613C, 0x3C0A0004,
                                   0x254AFFFF, 0x1540FFFE, 0x00000000, 0x0B400003, 0x00000000})},
             // DEVCFG3 to DEVCFG0
             {0x1FC00BF0, Words32({0x3FFFFFFF, 0xFFF9FFD9, 0xFF7FCFD9, 0x7FFFFFFB})},
         }},
    };
}

void WriteHex(const fs::path& path, const std::vector<Block>& blocks) {
    std::ofstream(path, std::ios::binary) << IntelHexText(blocks, "\r\n");
}

// The same draws on every run.
class FixedRandom final : public IRandom {
  public:
    void Randomize() override {}
    uint32_t Next(uint32_t range) override { return inner_.Next(range); }

  private:
    SeededRandom inner_{20240517};
};

class NoPorts final : public IPortScanner {
  public:
    std::vector<std::string> FtdiPorts() override { return {}; }
    bool TestOpen(const std::string&) override { return false; }
};

bool Click(QWidget& window, const char* name) {
    QObject* o = window.findChild<QObject*>(QString::fromLatin1(name));
    if (auto* a = qobject_cast<QAction*>(o)) {
        a->trigger();
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->click();
        return true;
    }
    return false;
}

// Chooses the part, loads the object file and saves the project, as an operator would.
bool MakeProject(const Sample& sample, const fs::path& hex, const fs::path& project,
                 const fs::path& work) {
    ScriptedMessageBox msg;
    ScriptedFileDialog files;
    FixedClock clock(MakeLocalTime(2024, 5, 17, 9, 30, 0));
    FixedRandom rnd;
    NoPorts scanner;
    MainServices svc;
    svc.msg = &msg;
    svc.files = &files;
    svc.clock = &clock;
    svc.rnd = &rnd;
    svc.scanner = &scanner;
    svc.makeComm = [](int) { return std::make_unique<WireComm>(); };
    svc.programFile = (work / "Kalmen200PIC").string();

    TProgramBlock program(Edition::English, std::move(svc));
    TPicProgrammer& main = program.MainForm();
    main.Timer1()->stop();
    main.show();

    bool chosen = false;
    QTimer::singleShot(0, &main, [&] {
        for (QAction* a : program.ChipSelForm().findChildren<QAction*>()) {
            if (a->menu() || a->text().toStdString() != sample.part) continue;
            a->trigger();
            chosen = true;
            return;
        }
        program.ChipSelForm().reject();
    });
    Click(main, "DevButton");
    if (!chosen) {
        std::fprintf(stderr, "make_demo_projects: no catalogue part %s\n", sample.part);
        return false;
    }
    files.answers.emplace_back(hex.string());
    Click(main, "SpdBtnOpen");
    files.answers.emplace_back(project.string());
    Click(main, "SaveTobrelPrj1");

    // The one box expected is the writer's report.
    bool ok = msg.shown.size() == 1 && msg.shown[0].text.rfind("Created Project File : ", 0) == 0 &&
              fs::exists(project);
    if (!ok) {
        std::fprintf(stderr, "make_demo_projects: %s was not written\n", project.c_str());
        for (const auto& b : msg.shown)
            std::fprintf(stderr, "box: %s\n", b.text.c_str());
        for (const std::string& l : main.InfoMemo().Lines())
            std::fprintf(stderr, "memo: %s\n", l.c_str());
    }
    main.close();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_projects <folder>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const fs::path out = fs::absolute(argv[1]);
    fs::create_directories(out / "objects");
    char tmpl[] = "/tmp/kalmen_demo_XXXXXX";
    const char* work = mkdtemp(tmpl);
    if (!work) return 1;

    bool ok = true;
    for (const Sample& s : Samples()) {
        const fs::path project = out / s.project;
        const fs::path hex = (out / "objects" / project.filename()).replace_extension(".hex");
        WriteHex(hex, s.blocks);
        ok = MakeProject(s, hex, project, work) && ok;
        if (ok) std::printf("%s\n", project.c_str());
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return ok ? 0 : 1;
}
