// TFormCfg33EPxxGMxx: the byte-wide configuration registers of the dsPIC33EP GM parts (family
// 0xE2). OK writes the fields into the loaded registers and keeps their other bits, but for FICD
// bits 3 and 7, written 1.
#include <array>
#include <string_view>

#include "configdlg/CfgPredicates.h"
#include "configdlg/Tables24.h"
#include "configdlg/tables/Pic24EFields.h"

namespace kalmen::cfgdlg {

namespace {

using namespace pic24;
using namespace pic24::e0;

// The 64- and 100-pin parts (GM306/310/706/710) have the secondary oscillator; the 44-pin ones
// reserve its oscillator code.
bool HasSosc(const State& s) {
    const std::string_view name(s.ChipName);
    return name.ends_with("06") || name.ends_with("10");
}

// The shared fields, the oscillator list by the part's pins.
constexpr std::array<Field, 20> OscillatorByPins() {
    std::array<Field, 20> out{};
    size_t n = 0;
    for (const Field& f : ByteFields(kFnoscNoSosc)) {
        if (f.name != "ComBoxFONSC") {
            out[n++] = f;
            continue;
        }
        out[n++] = f.When(Not<HasSosc>);
        out[n++] =
            Combo(f.name, kFoscsel, 0, 3, kFnoscSosc).In(kFoscsel).Label(f.label).When(HasSosc);
    }
    return out;
}

constexpr Field kBoren[] = {
    Combo("ComBoxBOREN", kFpor, 3, 1, kBoren1).In(kFpor).Label("BOREN:"),
};
constexpr auto kGmFields = Joined(OscillatorByPins(), kBoren);

// Loaded as they are.
constexpr Word kWords[] = {
    WordAt(CfgWord(0), "FICD").Store(K(0xFFFF), K(0x0088)),
    WordAt(CfgWord(1), "FPOR"),
    WordAt(CfgWord(2), "FWDT"),
    WordAt(CfgWord(3), "FOSC"),
    WordAt(CfgWord(4), "FOSCSEL"),
    WordAt(CfgWord(5), "FGS"),
};

}  // namespace

extern constexpr DialogTable Config33EPxxGMxx{
    .formClass = "TFormCfg33EPxxGMxx",
    .unit = "Config33EPxxGMxx",
    .objectName = "FormCfg33EPxxGMxx",
    .caption = "Configuration Byte for dsPIC33Exx/PIC24Exxx",
    .words = kWords,
    .fields = kGmFields,
    .groups = kGroups,
    .okName = "BitBtnOK",
    .cancelName = "BitBtn1",
};

}  // namespace kalmen::cfgdlg
