// The shared meaning comparison on real texts: the device data's words (gputils' processor
// headers) against the item texts of the configuration tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/CfgMeaning.h"

namespace kalmen::kit {
namespace {

SettingFacts Setting(std::string name, std::vector<ValueFacts> values,
                     std::vector<std::string> aliases = {}) {
    return {std::move(name), std::move(aliases), std::move(values)};
}

TEST(CfgMeaningTest, ItemMeaningDropsTheLeadingBits) {
    const std::pair<const char*, const char*> cases[] = {
        {"1011 = HS oscillator, above 8 MHz", "HS oscillator, above 8 MHz"},
        {"0 : Internal USB 3.3V regulator is enabled", "Internal USB 3.3V regulator is enabled"},
        {"1x = BOR enabled", "BOR enabled"},
        {"Code protection off", "Code protection off"},
        {"01 = HALF 0000h to 03FFh write-protected", "HALF 0000h to 03FFh write-protected"},
        {"011 = Reserved", "Reserved"},
    };
    for (const auto& [text, meaning] : cases)
        EXPECT_EQ(ItemMeaning(text), meaning) << text;
}

// Settings whose every value a text can tell apart: each item agrees with its own value and
// contradicts every other one.
struct Diagonal {
    const char* what;
    SettingFacts setting;
    std::vector<const char*> items;  // item k is for value k
    MeaningContext context{};
};

TEST(CfgMeaningTest, EachItemFitsItsOwnValueAndNoOther) {
    const Diagonal cases[] = {
        // p16f1829.inc FOSC; the enhanced mid-range table's items.
        {"FOSC",
         Setting("FOSC",
                 {{"LP", "LP Oscillator, Low-power crystal connected between OSC1 and OSC2 pins"},
                  {"XT", "XT Oscillator, Crystal/resonator connected between OSC1 and OSC2 pins"},
                  {"HS",
                   "HS Oscillator, High-speed crystal/resonator connected between OSC1 and OSC2 "
                   "pins"},
                  {"EXTRC", "EXTRC oscillator: External RC circuit connected to CLKIN pin"},
                  {"INTOSC", "INTOSC oscillator: I/O function on CLKIN pin"},
                  {"ECL",
                   "ECL, External Clock, Low Power Mode (0-0.5 MHz): device clock supplied to "
                   "CLKIN pin"},
                  {"ECM",
                   "ECM, External Clock, Medium Power Mode (0.5-4 MHz): device clock supplied to "
                   "CLKIN pin"},
                  {"ECH",
                   "ECH, External Clock, High Power Mode (4-32 MHz): device clock supplied to "
                   "CLKIN pin"}}),
         {"000 = LP Oscillator, Low-power crystal connected between OSC1 and OSC2 pins",
          "001 = XT Oscillator, Crystal/resonator connected between OSC1 and OSC2 pins",
          "010 = HS Oscillator, High-speed crystal/resonator connected between OSC1 and OSC2 pins",
          "011 = EXTRC oscillator: External RC circuit connected to CLKIN pin",
          "100 = INTOSC oscillator: I/O function on CLKIN pin",
          "101 = ECL, External Clock, Low Power Mode (0-0.5 MHz): device clock supplied to CLKIN "
          "pin",
          "110 = ECM, External Clock, Medium Power Mode (0.5-4 MHz): device clock supplied to "
          "CLKIN pin",
          "111 = ECH, External Clock, High Power Mode: device clock supplied to CLKIN pin"}},
        // p16f870.inc FOSC (gputils calls 11 EXTRC, its text "RC oscillator").
        {"FOSC 870",
         Setting("FOSC", {{"LP", "LP oscillator"},
                          {"XT", "XT oscillator"},
                          {"HS", "HS oscillator"},
                          {"EXTRC", "RC oscillator"}}),
         {"00 = LP oscillator", "01 = XT oscillator", "10 = HS oscillator", "11 = RC oscillator"}},
        // p16f1829.inc WDTE, four values of which two are mixed.
        {"WDTE",
         Setting("WDTE", {{"OFF", "WDT disabled"},
                          {"SWDTEN", "WDT controlled by the SWDTEN bit in the WDTCON register"},
                          {"NSLEEP", "WDT enabled while running and disabled in Sleep"},
                          {"ON", "WDT enabled"}}),
         {"00 = WDT disabled", "01 = WDT controlled by the SWDTEN bit in the WDTCON register",
          "10 = WDT enabled while running and disabled in Sleep", "11 = WDT enabled"}},
        // p18f27j13.inc SOSCSEL, with "Reserved" among the values.
        {"SOSCSEL",
         Setting("SOSCSEL", {{"RESERVED", "Reserved"},
                             {"LOW", "Low Power T1OSC/SOSC circuit selected"},
                             {"DIG", "Digital (SCLKI) mode selected"},
                             {"HIGH", "High Power T1OSC/SOSC circuit selected"}}),
         {"00 = Reserved", "01 = Low-power SOSC circuit selected",
          "10 = Digital (SCLKI) mode; SOSC pins are digital inputs",
          "11 = High-power SOSC circuit selected"}},
        // p18f248.inc BORV: the voltage tells the values apart.
        {"BORV 248",
         Setting("BORV", {{"45", "VBOR set to 4.5V"},
                          {"42", "VBOR set to 4.2V"},
                          {"27", "VBOR set to 2.7V"},
                          {"25", "VBOR set to 2.5V"}}),
         {"00 = VBOR set to 4.5V", "01 = VBOR set to 4.2V", "10 = VBOR set to 2.7V",
          "11 = VBOR set to 2.5V"}},
        // p16f877.inc CP (all four values of the 8K part), addresses written another way.
        {"CP 877",
         Setting("CP", {{"ALL", "0000h to 1FFFh code protected"},
                        {"UPPER_256", "1F00h to 1FFFh code protected"},
                        {"HALF", "1000h to 1FFFh code protected"},
                        {"OFF", "Code protection off"}}),
         {"00 = 0x0000-0x1FFF code protected", "01 = 0x1F00 to 0x1FFF code protected",
          "10 = 1000h-1FFFh code protected", "11 = Code protection off"}},
        // p18f46j11.inc LPT1OSC: 0 is low power.
        {"LPT1OSC",
         Setting("LPT1OSC", {{"ON", "Low-power operation"}, {"OFF", "High-power operation"}}),
         {"0 = Timer1 oscillator configured for low-power operation",
          "1 = Timer1 oscillator configured for higher power operation"}},
        // p18f4431.inc WDTPS as ratios, one written with thousands separated.
        {"WDTPS",
         Setting("WDTPS", {{"1", "1:1"}, {"2", "1:2"}, {"4096", "1:4096"}, {"32768", "1:32768"}}),
         {"0000 = 1:1", "0001 = 1:2", "1100 = 1:4,096", "1111 = 1:32,768"}},
        // p18f46j11.inc T1DIG: polarity through "may not".
        {"T1DIG",
         Setting("T1DIG", {{"OFF", "Secondary Oscillator clock source may not be selected"},
                           {"ON", "Secondary Oscillator clock source may be selected"}}),
         {"0 = Secondary oscillator clock source may not be selected unless T1OSCEN = 1",
          "1 = Secondary oscillator clock source may be selected regardless of T1OSCEN"}},
        // p16f1829.inc CP against the older wording of the same two values.
        {"CP enabled/off",
         Setting("CP", {{"ON", "Program memory code protection is enabled"},
                        {"OFF", "Program memory code protection is disabled"}}),
         {"0 = Code protection on", "1 = Code protection off"}},
        // p18f4620.inc CPB: "not code-protected".
        {"CPB",
         Setting("CPB", {{"ON", "Boot block (000000-0007FFh) code-protected"},
                         {"OFF", "Boot block (000000-0007FFh) not code-protected"}}),
         {"0 = Boot block (000000-0007FFh) code-protected", "1 = Boot block not code-protected"}},
        // p16f1829.inc STVREN: "will not".
        {"STVREN",
         Setting("STVREN", {{"OFF", "Stack Overflow or Underflow will not cause a Reset"},
                            {"ON", "Stack Overflow or Underflow will cause a Reset"}}),
         {"0 = Stack Overflow or Underflow will not cause a Reset",
          "1 = Stack Overflow or Underflow will cause a Reset"}},
    };
    for (const Diagonal& d : cases) {
        for (size_t item = 0; item < d.items.size(); ++item) {
            for (size_t value = 0; value < d.setting.values.size(); ++value) {
                const auto why = MeaningContradiction(d.items[item], d.setting, value, d.context);
                if (item == value)
                    EXPECT_FALSE(why)
                        << d.what << ": \"" << d.items[item] << "\" on its own value: " << *why;
                else
                    EXPECT_TRUE(why) << d.what << ": \"" << d.items[item] << "\" on value "
                                     << d.setting.values[value].name;
            }
        }
    }
}

// Single comparisons: the item against one value, and what the reason must name.
struct Case {
    const char* item;
    SettingFacts setting;
    size_t value;
    const char* part;  // the context's part name
    const char* why;   // a word the reason holds; nullptr: no contradiction
};

// The comparator's verdict on one case: no contradiction, or one whose reason holds `why`.
void ExpectVerdict(const Case& c) {
    SCOPED_TRACE(std::string("\"") + c.item + "\" on " + c.setting.values[c.value].name + " (" +
                 c.part + ")");
    const auto why = MeaningContradiction(c.item, c.setting, c.value, {c.part, {}});
    if (!c.why) {
        EXPECT_FALSE(why) << *why;
    } else {
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(c.why), std::string::npos) << *why;
    }
}

TEST(CfgMeaningTest, ReadsFiguresPolarityReservedAndModes) {
    // Brown-out levels in the compiler headers' wording.
    const SettingFacts borvQ10 =
        Setting("BORV", {{"190", "Brown-out Reset Voltage (VBOR) set to 1.90V"},
                         {"245", "Brown-out Reset Voltage (VBOR) set to 2.45V"},
                         {"270", "Brown-out Reset Voltage (VBOR) set to 2.70V"},
                         {"285", "Brown-out Reset Voltage (VBOR) set to 2.85V"}});
    const SettingFacts borvK22 = Setting("BORV", {{"285", "VBOR set to 2.85 V nominal"},
                                                  {"250", "VBOR set to 2.50 V nominal"},
                                                  {"220", "VBOR set to 2.20 V nominal"},
                                                  {"190", "VBOR set to 1.90 V nominal"}});
    const SettingFacts cp870 =
        Setting("CP", {{"ALL", "All memory code protected"}, {"OFF", "Code protection off"}});
    const SettingFacts wrt873 = Setting(
        "WRT",
        {{"HALF",
          "0000h to 07FFh write protected, 0800h to 0FFFh may be modified by EECON control"},
         {"1FOURTH",
          "0000h to 03FFh write protected, 0400h to 0FFFh may be modified by EECON "
          "control"},
         {"256", "0000h to 00FFh write protected, 0100h to 0FFFh may be modified by EECON control"},
         {"OFF", "Write protection off"}});
    // External-oscillator bands in the compiler headers' wording.
    const SettingFacts ecFreq =
        Setting("FEXTOSC",
                {{"ECH", "EC (external clock) above 8 MHz; PFM set to high power"},
                 {"ECM", "EC (external clock) for 500 kHz to 8 MHz; PFM set to medium power"},
                 {"ECL", "EC (external clock) below 500 kHz; PFM set to low power"},
                 {"OFF", "Oscillator not enabled"},
                 {"RESERVED", "Reserved (do not use)"},
                 {"HS", "HS (crystal oscillator) above 8 MHz; PFM set to high power"},
                 {"XT",
                  "XT (crystal oscillator) above 100 kHz, below 8 MHz; PFM set to medium "
                  "power"},
                 {"LP", "LP (crystal oscillator) optimized for 32.768 kHz; PFM set to low power"}});
    const SettingFacts wdtccs =
        Setting("WDTCCS", {{"LFINTOSC", "WDT reference clock is the 31.0 kHz LFINTOSC"},
                           {"MFINTOSC", "WDT reference clock is the 31.25 kHz HFINTOSC (MFINTOSC)"},
                           {"SOSC", "WDT reference clock is the SOSC"},
                           {"SC", "Software Control"}});
    const SettingFacts lvp =
        Setting("LVP", {{"OFF", "RB3 is digital I/O, HV on MCLR must be used for programming"},
                        {"ON", "RB3/PGM pin has PGM function; low-voltage programming enabled"}});
    const SettingFacts bbsiz = Setting("BBSIZ", {{"1024", "1K words (2K bytes) Boot Block"},
                                                 {"2048", "2K words (4K bytes) Boot Block"}});
    // A range whose data begins with a hexadecimal start address (the PIC16(L)F18854's WRT).
    const SettingFacts wrt18854 = Setting("WRT", {{"ON", "0x0000 to 0x0FFF write protected"},
                                                  {"WRT_lower", "0x0000 to 0x07FF write protected"},
                                                  {"WRT_upper", "0x0000 to 0x01FF write protected"},
                                                  {"OFF", "Write protection off"}});
    const SettingFacts wrtBlock =
        Setting("WRT1", {{"ON", "Block 1 (004000-007FFFh) write-protected"},
                         {"OFF", "Block 1 (004000-007FFFh) not write-protected"}});
    const Case cases[] = {
        // A voltage the LF parts get, given beside the F parts' one.
        {"11 = BORV = 2.45V (1.90V on LF parts)", borvQ10, 1, "PIC18F26K40", nullptr},
        {"11 = BORV = 2.45V (1.90V on LF parts)", borvQ10, 0, "PIC18LF26K40", nullptr},
        {"11 = BORV = 2.45V (1.90V on LF parts)", borvQ10, 0, "PIC18F26Q10", "voltage"},
        {"11 = BORV = 2.45V (1.90V on LF parts)", borvQ10, 1, "PIC18LF26K40", "voltage"},
        // 1.9 and 1.90 are the same figure; 2.5 is no 2.45.
        {"11 = VBOR set to 1.9V", borvK22, 3, "", nullptr},
        {"01 = VBOR set to 2.5 V", borvK22, 1, "", nullptr},
        {"11 = VBOR set to 2.0V", borvK22, 3, "", "voltage"},
        // Only all or nothing exists on the 870: a partial range is no "All memory".
        {"00 = 0000h to 07FFh code protected", cp870, 0, "", nullptr},
        {"11 = Code protection off", cp870, 0, "", "opposite"},
        {"00 = 0000h to 07FFh code protected", cp870, 1, "", "opposite"},
        // Address ranges written four ways.
        {"00 = 0x0000-0x07FF write-protected, else maybe modified", wrt873, 0, "", nullptr},
        {"01 = 000h to 3FFh write protected", wrt873, 1, "", nullptr},
        {"01 = 0000h to 07FFh write protected", wrt873, 1, "", "address"},
        {"10 = 0x0000-0x01FF write-protected, else maybe modified", wrt873, 2, "", "address"},
        {"11 = Write protection off", wrt873, 0, "", "opposite"},
        {"00 = 0000h to 0FFFh write-protected", wrt18854, 0, "", nullptr},
        {"01 = 0000h to 07FFh write-protected", wrt18854, 1, "", nullptr},
        {"01 = 0800h to 0FFFh write-protected", wrt18854, 1, "", "address"},
        // Frequency bands.
        {"010 = HS (crystal oscillator) above 4 MHz", ecFreq, 5, "", "frequency"},
        {"001 = XT (crystal oscillator) above 100 kHz, below 4 MHz", ecFreq, 6, "", "frequency"},
        {"001 = XT (crystal oscillator) above 100 kHz, below 8 MHz", ecFreq, 6, "", nullptr},
        {"110 = ECM (external clock), medium power", ecFreq, 1, "", nullptr},
        {"110 = ECM (external clock), medium power", ecFreq, 0, "", "ECM"},
        // "Reserved" against a real mode, and a real mode where the data reserves the value.
        {"010 = Reserved", wdtccs, 2, "", "reserved"},
        {"011 = Reserved", ecFreq, 4, "", nullptr},
        {"011 = HS oscillator", ecFreq, 4, "", "reserved"},
        // A pin or clock of another value.
        {"010 = WDT reference clock is the SOSC", wdtccs, 2, "", nullptr},
        {"010 = WDT reference clock is the 31.0 kHz LFINTOSC", wdtccs, 2, "", "LFINTOSC"},
        // Polarity where the data words it as a pin's use.
        {"1 = RB3/PGM pin has PGM function, low-voltage programming enabled", lvp, 1, "", nullptr},
        {"0 = RB3/PGM pin has PGM function, low-voltage programming enabled", lvp, 0, "", "ON"},
        {"0 = PGM pin has its PGM function", lvp, 0, "", "PGM"},
        // Sizes in words and bytes.
        {"0 = 1K words boot block", bbsiz, 0, "", nullptr},
        {"0 = 2048 bytes boot block", bbsiz, 0, "", nullptr},
        {"1 = 1K words boot block", bbsiz, 1, "", "size"},
        // Block numbers.
        {"0 = Block 1 write-protected", wrtBlock, 0, "", nullptr},
        {"0 = Block 0 write-protected", wrtBlock, 0, "", "block"},
        {"0 = Block 1 not write-protected", wrtBlock, 0, "", "opposite"},
    };
    for (const Case& c : cases)
        ExpectVerdict(c);
}

TEST(CfgMeaningTest, AnItemNamingAnotherPinContradicts) {
    // p18f23k22.inc CCP3MX, the 28-pin part: the 40-pin part multiplexes it with RE0.
    const SettingFacts ccp3mx =
        Setting("CCP3MX", {{"PORTC6", "P3A/CCP3 input/output is mulitplexed with RC6"},
                           {"PORTB5", "P3A/CCP3 input/output is multiplexed with RB5"}});
    // p18f25k80.inc CANMX: two pins in one value.
    const SettingFacts canmx = Setting(
        "CANMX", {{"PORTC", "ECAN TX and RX pins are located on RC6 and RC7, respectively"},
                  {"PORTB", "ECAN TX and RX pins are located on RB2 and RB3, respectively"}});
    // p18f24k50.inc MCLRE: the pin stands in both values.
    const SettingFacts mclre =
        Setting("MCLRE", {{"OFF", "RE3 input pin enabled; external MCLR disabled"},
                          {"ON", "MCLR pin enabled; RE3 input disabled"}});
    // A value whose data names no pin, beside one that does (p18f6525.inc CCP2MX, its second
    // text cut short here): the item must name one of the setting's pins.
    const SettingFacts ccp2mx =
        Setting("CCP2MX", {{"PORTBE", "Multiplexed with RB3 or RE7"}, {"PORTC", "Enabled"}});
    // p18f24j11.inc OSC: the data names RA6 for some values and no pin for others.
    const SettingFacts osc =
        Setting("OSC", {{"INTOSC", "INTOSC"}, {"INTOSCO", "INTOSCO (CLKO-RA6)"}});
    // A setting whose data names no pin at all: nothing to hold a pin against.
    const SettingFacts mcpMclre =
        Setting("MCLRE", {{"OFF", "MCLR pin function is port defined function"},
                          {"ON", "MCLR pin is Master Clear function"}});
    const Case cases[] = {
        {"0 = CCP3 input/output is multiplexed with RC6", ccp3mx, 0, "", nullptr},
        {"0 = CCP3 input/output is multiplexed with RE0", ccp3mx, 0, "", "pin RE0"},
        {"0 = CAN TX and RX on RC6/RC7", canmx, 0, "", nullptr},
        {"0 = CANTX and CANRX pins are located on RE5 and RE4", canmx, 0, "", "pin RE4 RE5"},
        {"0 = CAN TX on RC6, RX on RC5", canmx, 0, "", "pin RC5"},
        {"0 = RE3 input pin enabled; MCLR disabled", mclre, 0, "", nullptr},
        {"0 = RA3 input pin enabled; MCLR disabled", mclre, 0, "", "pin RA3"},
        {"1 = MCLR pin enabled; RA3 input pin disabled", mclre, 1, "", "pin RA3"},
        {"1 = CCP2 is multiplexed with RC1", ccp2mx, 1, "", "pin RC1"},
        {"0 = CCP2 is multiplexed with RB3 or RE7", ccp2mx, 0, "", nullptr},
        {"000 = INTOSC, port function on RA6 and RA7", osc, 0, "", nullptr},
        {"0 = RA3 input pin enabled; MCLR disabled", mcpMclre, 0, "", nullptr},
    };
    for (const Case& c : cases)
        ExpectVerdict(c);
}

TEST(CfgMeaningTest, AnItemNamingAnotherSettingContradicts) {
    // p16f870.inc BOREN; the part's other settings.
    const SettingFacts boren =
        Setting("BOREN", {{"OFF", "BOR disabled"}, {"ON", "BOR enabled"}}, {"BODEN"});
    const MeaningContext ctx{"PIC16F870", {"FOSC", "WDTE", "PWRTE", "LVP", "CPD", "WRT", "CP"}};
    EXPECT_FALSE(MeaningContradiction("1 = BOR enabled", boren, 1, ctx));
    EXPECT_FALSE(MeaningContradiction("1 = BODEN enabled", boren, 1, ctx));
    const auto why = MeaningContradiction("1 = PWRTE enabled", boren, 1, ctx);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("PWRTE"), std::string::npos) << *why;
}

TEST(CfgMeaningTest, LabelsNameTheSettingTheyCover) {
    const SettingFacts wrt0 = Setting("WRT0", {{"ON", ""}, {"OFF", ""}});
    const SettingFacts wrt7 = Setting("WRT7", {{"ON", ""}, {"OFF", ""}});
    const SettingFacts cp = Setting("CP", {{"ALL", ""}, {"OFF", ""}});
    const SettingFacts boren = Setting("BOREN", {{"OFF", ""}, {"ON", ""}}, {"BODEN"});
    const SettingFacts wdte = Setting("WDTE", {{"OFF", ""}, {"ON", ""}});
    // p18f2331.inc: the Timer1 oscillator mode bit and the watchdog postscaler.
    const SettingFacts t1oscmx = Setting("T1OSCMX", {{"ON", ""}, {"OFF", ""}});
    const SettingFacts wdtps = Setting("WDTPS", {{"1", ""}, {"32768", ""}});
    const std::vector<std::string> p2331 = {"OSC", "FCMEN", "IESO", "WDTEN", "WDTPS", "T1OSCMX"};
    const std::vector<std::string> q10 = {"WRT0", "WRT1", "WRT2", "WRT3", "WRT4", "WRT5",
                                          "WRT6", "WRT7", "WRTC", "WRTB", "WRTD", "EBTR0"};
    const std::vector<std::string> p870 = {"FOSC", "WDTE", "PWRTE", "BOREN", "LVP",
                                           "CPD",  "WRT",  "DEBUG", "CP"};
    struct L {
        const char* label;
        const SettingFacts* covered;
        const std::vector<std::string>* part;
        const char* why;
    };
    const L cases[] = {
        {"WRT0:", &wrt0, &q10, nullptr},
        {"Block 0 write protection:", &wrt0, &q10, nullptr},
        {"WRT1:", &wrt0, &q10, "WRT1"},
        {"WRT8:", &wrt7, &q10, "WRT8"},
        {"CP1:CP0:", &cp, &p870, nullptr},
        {"BODEN:", &boren, &p870, nullptr},
        {"BOREN<1:0>:", &boren, &p870, nullptr},
        {"PWRTE:", &wdte, &p870, "PWRTE"},
        // A label of names must name what the control covers, or a piece of it.
        {"GPTREN:", &t1oscmx, &p2331, "names none"},
        {"WDPS:", &wdtps, &p2331, nullptr},
        {"WDT:", &wdte, &p870, nullptr},
        {"Watchdog Timer Enable bit:", &wdte, &p870, nullptr},
    };
    for (const L& c : cases) {
        const auto why = LabelContradiction(c.label, {c.covered}, *c.part);
        if (!c.why) {
            EXPECT_FALSE(why) << c.label << ": " << *why;
        } else {
            ASSERT_TRUE(why) << c.label;
            EXPECT_NE(why->find(c.why), std::string::npos) << *why;
        }
    }
}

}  // namespace
}  // namespace kalmen::kit
