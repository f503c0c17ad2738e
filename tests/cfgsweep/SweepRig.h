// The Load command and the window's write commands as the configuration tests drive them: a file
// goes through the product's reader into the state, then to device 1 of a simulated rig.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "SimRig.h"
#include "app/AppView.h"
#include "app/HdlCurCfgDP.h"
#include "app/HdlImageRT.h"
#include "app/KlxParsFilePIC.h"
#include "core/ChipFamilies.h"
#include "core/HdlPIC32xxChipS.h"
#include "kit/TestKit.h"

namespace kalmen::sweep {

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Which of the window's commands writes the file to the unit.
enum class WriteBy {
    ConfigOrProgram,  // Write Config; Program where the words live in flash
    AutoProgram,      // erase, program every memory and the configuration
};

// Loads the file into the state as the Load command does. Empty when the reader took it, else
// what it said.
inline std::string LoadFile(State& s, const std::string& hexPath) {
    kit::NullAppView view;
    ScriptedMessageBox box;
    ScriptedFileDialog files;
    SeededRandom rng{3};
    AppCtx c{s, view, box, files, rng};
    LoadObjectPath(c, hexPath);
    if (!box.shown.empty()) return "the reader complained: " + box.shown.front().text;
    return {};
}

// Loads the file as the Load command does and writes it to device 1 as the window's command
// does (with the option collection's part for PIC32). `edited`: the configuration dialog was
// closed with OK in between, which marks the words for writing back into the image. Empty when
// it ran through, else what went wrong.
inline std::string LoadAndWrite(chantest::SimRig& rig, const std::string& hexPath, WriteBy by,
                                bool edited = false) {
    State& s = rig.s;
    kit::NullAppView view;
    if (std::string complaint = LoadFile(s, hexPath); !complaint.empty()) return complaint;
    if (IsPic32(s.ChipFamily)) Pic32CfgToWords(s);
    if (edited) s.CfgUpdated = 1;
    const bool inFlash = (s.ChipOptions & chipopt::CfgInFlash) != 0;
    if (inFlash && s.CfgUpdated == 1) ApplyConfigToImage(s, view);
    std::string want;
    if (by == WriteBy::AutoProgram) {
        rig.Chan(1).StartAutoProgram();
        want = "Chip Programming Success!";
    } else if (s.CfgWriteEnabled) {
        rig.Chan(1).StartWriteConfig();
        want = "Configuration Data Programming Success!";
    } else {
        rig.Chan(1).StartProgram();
        want = "Program Success!";
    }
    if (!rig.RunUntilIdle()) return "the unit did not finish";
    const auto texts = rig.DevTexts(1);
    const std::string last = texts.empty() ? std::string() : texts.back();
    if (!last.ends_with(want)) return "the operation ended with \"" + last + "\"";
    return {};
}

}  // namespace kalmen::sweep
