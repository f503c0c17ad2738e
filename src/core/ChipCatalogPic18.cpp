// Catalogue part entries of the PIC18 series menus.
#include "core/ChipCatalogTables.h"

namespace kalmen::catalog {

// One entry per line.
// clang-format off

// "PIC18Fxx31"
constinit const Entry kPIC18Fxx31[4] = {
    Part("PIC18F2331").Variant(10).FlashK(4).Eep(256).ChipId(0x8E0),
    Part("PIC18F4331").Variant(1).FlashK(4).Eep(256).ChipId(0x8A0),
    Part("PIC18F2431").Variant(2).FlashK(8).Eep(256).ChipId(0x8C0),
    Part("PIC18F4431").Variant(3).FlashK(8).Eep(256).ChipId(0x880),
};

// "PIC18Fxx2/xx8"
constinit const Entry kPIC18Fxx2xx8[9] = {
    Part("PIC18F242").Variant(0).FlashK(8).Eep(256).ChipId(0x480),
    Part("PIC18F252").Variant(0).FlashK(16).Eep(256).ChipId(0x400),
    Part("PIC18F442").Variant(0).FlashK(8).Eep(256).ChipId(0x4A0),
    Part("PIC18F452").Variant(0).FlashK(16).Eep(256).ChipId(0x420),
    kSep,
    Part("PIC18F248").Variant(16).FlashK(8).Eep(256).ChipId(0x800),
    Part("PIC18F258").Variant(17).FlashK(16).Eep(256).ChipId(0x840),
    Part("PIC18F448").Variant(18).FlashK(8).Eep(256).ChipId(0x820),
    Part("PIC18F458").Variant(19).FlashK(16).Eep(256).ChipId(0x860),
};

// "PIC18Fxx2x"
constinit const Entry kPIC18Fxx2x[16] = {
    Part("PIC18F6520").Variant(0).FlashK(16).Eep(1024).ChipId(0xB20),
    Part("PIC18F6620").Variant(1).FlashK(32).Eep(1024).ChipId(0x660),
    Part("PIC18F6720").Variant(2).FlashK(64).Eep(1024).ChipId(0x620),
    Part("PIC18F8520").Variant(3).FlashK(16).Eep(1024).ChipId(0xB00),
    Part("PIC18F8620").Variant(4).FlashK(32).Eep(1024).ChipId(0x640),
    Part("PIC18F8720").Variant(5).FlashK(64).Eep(1024).ChipId(0x600),
    kSep,
    Part("PIC18F6525").Variant(16).FlashK(24).Eep(1024).ChipId(0xAE0),
    Part("PIC18F6621").Variant(17).FlashK(32).Eep(1024).ChipId(0xAA0),
    Part("PIC18F8525").Variant(18).FlashK(24).Eep(1024).ChipId(0xAC0),
    Part("PIC18F8621").Variant(19).FlashK(32).Eep(1024).ChipId(0xA80),
    kSep,
    Part("PIC18F2423").Variant(32).FlashK(8).Eep(256).ChipId(0x1150),
    Part("PIC18F2523").Variant(33).FlashK(16).Eep(256).ChipId(0x1110),
    Part("PIC18F4423").Variant(34).FlashK(8).Eep(256).ChipId(0x10D0),
    Part("PIC18F4523").Variant(35).FlashK(16).Eep(256).ChipId(0x1090),
};

// "PIC18(L)F2x/4x/5xK42"
constinit const Entry kPIC18LF2x4x5xK42[21] = {
    Part("PIC18F24K42").Index(0).FlashK(8),
    Part("PIC18F25K42").Index(1).FlashK(16),
    Part("PIC18F26K42").Index(2).FlashK(32),
    Part("PIC18F27K42").Index(3).FlashK(64),
    Part("PIC18F45K42").Index(4).FlashK(16),
    Part("PIC18F46K42").Index(5).FlashK(32),
    Part("PIC18F47K42").Index(6).FlashK(64),
    Part("PIC18F55K42").Index(7).FlashK(16),
    Part("PIC18F56K42").Index(8).FlashK(32),
    Part("PIC18F57K42").Index(9).FlashK(64),
    kSep,
    Part("PIC18LF24K42").Index(16).FlashK(8),
    Part("PIC18LF25K42").Index(17).FlashK(16),
    Part("PIC18LF26K42").Index(18).FlashK(32),
    Part("PIC18LF27K42").Index(19).FlashK(64),
    Part("PIC18LF45K42").Index(20).FlashK(16),
    Part("PIC18LF46K42").Index(21).FlashK(32),
    Part("PIC18LF47K42").Index(22).FlashK(64),
    Part("PIC18LF55K42").Index(23).FlashK(16),
    Part("PIC18LF56K42").Index(24).FlashK(32),
    Part("PIC18LF57K42").Index(25).FlashK(64),
};

// "PIC18(L)F2xK22/4xK22"
constinit const Entry kPIC18LF2xK224xK22[17] = {
    Part("PIC18F23K22").Variant(0).FlashK(4).Eep(256).ChipId(0x5740),
    Part("PIC18F24K22").Variant(0).FlashK(8).Eep(256).ChipId(0x5640),
    Part("PIC18F25K22").Variant(0).FlashK(16).Eep(256).ChipId(0x5540),
    Part("PIC18F26K22").Variant(0).FlashK(32).Eep(1024).ChipId(0x5440),
    Part("PIC18F43K22").Variant(0).FlashK(4).Eep(256).ChipId(0x5700),
    Part("PIC18F44K22").Variant(0).FlashK(8).Eep(256).ChipId(0x5600),
    Part("PIC18F45K22").Variant(0).FlashK(16).Eep(256).ChipId(0x5500),
    Part("PIC18F46K22").Variant(0).FlashK(32).Eep(1024).ChipId(0x5400),
    kSep,
    Part("PIC18LF23K22").Variant(0).FlashK(4).Eep(256).ChipId(0x5760),
    Part("PIC18LF24K22").Variant(0).FlashK(8).Eep(256).ChipId(0x5660),
    Part("PIC18LF25K22").Variant(0).FlashK(16).Eep(256).ChipId(0x5560),
    Part("PIC18LF26K22").Variant(0).FlashK(32).Eep(1024).ChipId(0x5460),
    Part("PIC18LF43K22").Variant(0).FlashK(4).Eep(256).ChipId(0x5720),
    Part("PIC18LF44K22").Variant(0).FlashK(8).Eep(256).ChipId(0x5620),
    Part("PIC18LF45K22").Variant(0).FlashK(16).Eep(256).ChipId(0x5520),
    Part("PIC18LF46K22").Variant(0).FlashK(32).Eep(1024).ChipId(0x5420),
};

// "PIC18F6xKxx/8xKxx"
constinit const Entry kPIC18F6xKxx8xKxx[13] = {
    Part("PIC18F65K22").Variant(0).FlashK(16).Eep(1024).ChipId(0x5300),
    Part("PIC18F66K22").Variant(1).FlashK(32).Eep(1024).ChipId(0x52C0),
    Part("PIC18F67K22").Variant(3).FlashK(64).Eep(1024).ChipId(0x5180),
    Part("PIC18F85K22").Variant(16).FlashK(16).Eep(1024).ChipId(0x5360),
    Part("PIC18F86K22").Variant(17).FlashK(32).Eep(1024).ChipId(0x5320),
    Part("PIC18F87K22").Variant(18).FlashK(64).Eep(1024).ChipId(0x51C0),
    kSep,
    Part("PIC18F65K90").Variant(8).FlashK(16).Eep(1024).ChipId(0x5240),
    Part("PIC18F66K90").Variant(9).FlashK(32).Eep(1024).ChipId(0x5200),
    Part("PIC18F67K90").Variant(10).FlashK(64).Eep(1024).ChipId(0x5100),
    Part("PIC18F85K90").Variant(11).FlashK(16).Eep(1024).ChipId(0x52A0),
    Part("PIC18F86K90").Variant(12).FlashK(32).Eep(1024).ChipId(0x5260),
    Part("PIC18F87K90").Variant(13).FlashK(64).Eep(1024).ChipId(0x5140),
};

// "PIC18FxxK80"
constinit const Entry kPIC18FxxK80[13] = {
    Part("PIC18F25K80").Variant(0).FlashK(16).Eep(1024).ChipId(0x6180),
    Part("PIC18LF25K80").Variant(2).FlashK(16).Eep(1024).ChipId(0x6260),
    Part("PIC18F45K80").Variant(6).FlashK(16).Eep(1024).ChipId(0x6160),
    Part("PIC18LF45K80").Variant(6).FlashK(16).Eep(1024).ChipId(0x6240),
    Part("PIC18F65K80").Variant(10).FlashK(16).Eep(1024).ChipId(0x6140),
    Part("PIC18LF65K80").Variant(10).FlashK(16).Eep(1024).ChipId(0x6220),
    kSep,
    Part("PIC18F26K80").Variant(1).FlashK(32).Eep(1024).ChipId(0x6120),
    Part("PIC18LF26K80").Variant(3).FlashK(32).Eep(1024).ChipId(0x6200),
    Part("PIC18F46K80").Variant(5).FlashK(32).Eep(1024).ChipId(0x6100),
    Part("PIC18LF46K80").Variant(7).FlashK(32).Eep(1024).ChipId(0x61E0),
    Part("PIC18F66K80").Variant(9).FlashK(32).Eep(1024).ChipId(0x60E0),
    Part("PIC18LF66K80").Variant(11).FlashK(32).Eep(1024).ChipId(0x61C0),
};

// "PIC18Fx6J6x/x7J6x"
constinit const Entry kPIC18Fx6J6xx7J6x[11] = {
    Part("PIC18F66J60").Variant(0).FlashK(32),
    Part("PIC18F86J60").Variant(0).FlashK(32),
    Part("PIC18F96J60").Variant(0).FlashK(32),
    kSep,
    Part("PIC18F66J65").Variant(0).FlashK(48),
    Part("PIC18F86J65").Variant(0).FlashK(48),
    Part("PIC18F96J65").Variant(0).FlashK(48),
    kSep,
    Part("PIC18F67J60").Variant(0).FlashK(64),
    Part("PIC18F87J60").Variant(0).FlashK(64),
    Part("PIC18F97J60").Variant(0).FlashK(64),
};

// "PIC18(L)F1xKxx"
constinit const Entry kPIC18LF1xKxx[9] = {
    Part("PIC18F13K50").Variant(0).FlashK(4).Eep(256),
    Part("PIC18F14K50").Variant(1).FlashK(8).Eep(256).ChipId(0x200),
    Part("PIC18LF13K50").Variant(8).FlashK(4).Eep(256).ChipId(0x400),
    Part("PIC18LF14K50").Variant(9).FlashK(8).Eep(256).ChipId(0x600),
    kSep,
    Part("PIC18F13K22").Variant(16).FlashK(4).Eep(256).ChipId(0x4F40),
    Part("PIC18F14K22").Variant(17).FlashK(8).Eep(256).ChipId(0x4F20),
    Part("PIC18LF13K22").Variant(18).FlashK(4).Eep(256).ChipId(0x4F80),
    Part("PIC18LF14K22").Variant(19).FlashK(8).Eep(256).ChipId(0x4F60),
};

// "PIC18F2xK20/4xK20"
constinit const Entry kPIC18F2xK204xK20[9] = {
    Part("PIC18F23K20").Variant(0).FlashK(4).Eep(256).ChipId(0x20E0),
    Part("PIC18F24K20").Variant(0).FlashK(8).Eep(256).ChipId(0x20A0),
    Part("PIC18F25K20").Variant(0).FlashK(16).Eep(256).ChipId(0x2060),
    Part("PIC18F26K20").Variant(0).FlashK(32).Eep(1024).ChipId(0x2020),
    kSep,
    Part("PIC18F43K20").Variant(0).FlashK(4).Eep(256).ChipId(0x20C0),
    Part("PIC18F44K20").Variant(0).FlashK(8).Eep(256).ChipId(0x2080),
    Part("PIC18F45K20").Variant(0).FlashK(16).Eep(256).ChipId(0x2040),
    Part("PIC18F46K20").Variant(0).FlashK(32).Eep(1024).ChipId(0x2000),
};

// "PIC18(L)F2x/4xK50"
constinit const Entry kPIC18LF2x4xK50[11] = {
    Part("PIC18F24K50").Variant(64).FlashK(8).Eep(256),
    Part("PIC18F25K50").Variant(65).FlashK(16).Eep(256),
    Part("PIC18F26K50").Variant(66).FlashK(32).Eep(256),
    Part("PIC18F45K50").Variant(65).FlashK(16).Eep(256),
    Part("PIC18F46K50").Variant(68).FlashK(32).Eep(256),
    kSep,
    Part("PIC18LF24K50").Variant(69).FlashK(8).Eep(256),
    Part("PIC18LF25K50").Variant(70).FlashK(16).Eep(256),
    Part("PIC18LF26K50").Variant(71).FlashK(32).Eep(256),
    Part("PIC18LF45K50").Variant(72).FlashK(16).Eep(256),
    Part("PIC18LF46K50").Variant(73).FlashK(32).Eep(256),
};

// "PIC18F2xJxx"
constinit const Entry kPIC18F2xJxx[12] = {
    Part("PIC18(L)F24J10").Index(0).FlashK(8),
    Part("PIC18(L)F25J10").Index(1).FlashK(16),
    Part("PIC18(L)F24J11").Index(2).FlashK(8),
    Part("PIC18(L)F25J11").Index(3).FlashK(16),
    Part("PIC18(L)F26J11").Index(4).FlashK(32),
    Part("PIC18(L)F26J13").Index(5).FlashK(32),
    Part("PIC18(L)F27J13").Index(6).FlashK(64),
    Part("PIC18(L)F24J50").Index(7).FlashK(8),
    Part("PIC18(L)F25J50").Index(8).FlashK(16),
    Part("PIC18(L)F26J50").Index(9).FlashK(32),
    Part("PIC18(L)F26J53").Index(10).FlashK(32),
    Part("PIC18(L)F27J53").Index(11).FlashK(64),
};

// "PIC18F4xJxx"
constinit const Entry kPIC18F4xJxx[12] = {
    Part("PIC18(L)F44J10").Index(0).FlashK(8),
    Part("PIC18(L)F45J10").Index(1).FlashK(16),
    Part("PIC18(L)F44J11").Index(2).FlashK(8),
    Part("PIC18(L)F45J11").Index(3).FlashK(16),
    Part("PIC18(L)F46J11").Index(4).FlashK(32),
    Part("PIC18(L)F46J13").Index(5).FlashK(32),
    Part("PIC18(L)F47J13").Index(6).FlashK(64),
    Part("PIC18(L)F44J50").Index(7).FlashK(8),
    Part("PIC18(L)F45J50").Index(8).FlashK(16),
    Part("PIC18(L)F46J50").Index(9).FlashK(32),
    Part("PIC18(L)F46J53").Index(10).FlashK(32),
    Part("PIC18(L)F47J53").Index(11).FlashK(64),
};

// "PIC18F6xJxx"
constinit const Entry kPIC18F6xJxx[18] = {
    Part("PIC18F63J11").Index(0).FlashK(4),
    Part("PIC18F63J90").Index(1).FlashK(4),
    Part("PIC18F64J11").Index(2).FlashK(8),
    Part("PIC18F64J90").Index(3).FlashK(8),
    Part("PIC18F65J10").Index(4).FlashK(16),
    Part("PIC18F65J11").Index(5).FlashK(16),
    Part("PIC18F65J15").Index(6).FlashK(24),
    Part("PIC18F65J50").Index(7).FlashK(16).JPartFlags(33),
    Part("PIC18F65J90").Index(8).FlashK(16),
    Part("PIC18F66J10").Index(9).FlashK(32),
    Part("PIC18F66J11").Index(10).FlashK(32).JPartFlags(32),
    Part("PIC18F66J15").Index(11).FlashK(48),
    Part("PIC18F66J16").Index(12).FlashK(48).JPartFlags(32),
    Part("PIC18F66J50").Index(13).FlashK(32).JPartFlags(33),
    Part("PIC18F66J55").Index(14).FlashK(48).JPartFlags(33),
    Part("PIC18F67J10").Index(15).FlashK(64),
    Part("PIC18F67J11").Index(16).FlashK(64).JPartFlags(32),
    Part("PIC18F67J50").Index(17).FlashK(64).JPartFlags(33),
};

// "PIC18F8xJxx"
constinit const Entry kPIC18F8xJxx[18] = {
    Part("PIC18F83J11").Index(0).FlashK(4),
    Part("PIC18F83J90").Index(1).FlashK(4),
    Part("PIC18F84J11").Index(2).FlashK(8),
    Part("PIC18F84J90").Index(3).FlashK(8),
    Part("PIC18F85J10").Index(4).FlashK(16).JPartFlags(128),
    Part("PIC18F85J11").Index(5).FlashK(16),
    Part("PIC18F85J15").Index(6).FlashK(24).JPartFlags(128),
    Part("PIC18F85J50").Index(7).FlashK(16).JPartFlags(97),
    Part("PIC18F85J90").Index(8).FlashK(16),
    Part("PIC18F86J10").Index(9).FlashK(32).JPartFlags(128),
    Part("PIC18F86J11").Index(10).FlashK(32).JPartFlags(96),
    Part("PIC18F86J15").Index(11).FlashK(48).JPartFlags(128),
    Part("PIC18F86J16").Index(12).FlashK(48).JPartFlags(96),
    Part("PIC18F86J50").Index(13).FlashK(32).JPartFlags(97),
    Part("PIC18F86J55").Index(14).FlashK(48).JPartFlags(97),
    Part("PIC18F87J10").Index(15).FlashK(64).JPartFlags(128),
    Part("PIC18F87J11").Index(16).FlashK(64).JPartFlags(96),
    Part("PIC18F87J50").Index(17).FlashK(64).JPartFlags(97),
};

// "PIC18F2xxxx"
constinit const Entry kPIC18F2xxxx[22] = {
    Part("PIC18F2221"),
    Part("PIC18F2321"),
    Part("PIC18F2410"),
    Part("PIC18F2420"),
    Part("PIC18F2423"),
    Part("PIC18F2450"),
    Part("PIC18F2455"),
    Part("PIC18F2458"),
    Part("PIC18F2480"),
    Part("PIC18F2510"),
    Part("PIC18F2520"),
    Part("PIC18F2523"),
    Part("PIC18F2525"),
    Part("PIC18F2550"),
    Part("PIC18F2553"),
    Part("PIC18F2580"),
    Part("PIC18F2585"),
    Part("PIC18F2610"),
    Part("PIC18F2620"),
    Part("PIC18F2680"),
    Part("PIC18F2682"),
    Part("PIC18F2685"),
};

// "PIC18F4xxxx"
constinit const Entry kPIC18F4xxxx[23] = {
    Part("PIC18F4221"),
    Part("PIC18F4321"),
    Part("PIC18F4410"),
    Part("PIC18F4420"),
    Part("PIC18F4423"),
    Part("PIC18F4450"),
    Part("PIC18F4455"),
    Part("PIC18F4458"),
    Part("PIC18F4480"),
    Part("PIC18F4510"),
    Part("PIC18F4515"),
    Part("PIC18F4520"),
    Part("PIC18F4523"),
    Part("PIC18F4525"),
    Part("PIC18F4550"),
    Part("PIC18F4553"),
    Part("PIC18F4580"),
    Part("PIC18F4585"),
    Part("PIC18F4610"),
    Part("PIC18F4620"),
    Part("PIC18F4680"),
    Part("PIC18F4682"),
    Part("PIC18F4685"),
};

// "PIC18(L)FxxK40"
constinit const Entry kPIC18LFxxK40[21] = {
    Part("PIC18F24K40").Variant(0),
    Part("PIC18LF24K40").Variant(1),
    Part("PIC18F25K40").Variant(2),
    Part("PIC18LF25K40").Variant(3),
    Part("PIC18F45K40").Variant(4),
    Part("PIC18LF45K40").Variant(5),
    Part("PIC18F26K40").Variant(6),
    Part("PIC18LF26K40").Variant(7),
    Part("PIC18F46K40").Variant(8),
    Part("PIC18LF46K40").Variant(9),
    Part("PIC18F27K40").Variant(10),
    Part("PIC18LF27K40").Variant(11),
    Part("PIC18F47K40").Variant(12),
    Part("PIC18LF47K40").Variant(13),
    kSep,
    Part("PIC18F65K40").Variant(14),
    Part("PIC18LF65K40").Variant(15),
    Part("PIC18F66K40").Variant(16),
    Part("PIC18LF66K40").Variant(17),
    Part("PIC18F67K40").Variant(18),
    Part("PIC18LF67K40").Variant(19),
};

// "PIC18(L)F2xK83"
constinit const Entry kPIC18LF2xK83[4] = {
    Part("PIC18F25K83").Variant(0),
    Part("PIC18F26K83").Variant(0),
    Part("PIC18LF25K83").Variant(0),
    Part("PIC18LF26K83").Variant(0),
};

// "PIC18FxxQ10"
constinit const Entry kPIC18FxxQ10[8] = {
    Part("PIC18F24Q10").Variant(64).FlashK(8).Eep(256),
    Part("PIC18F25Q10").Variant(65).FlashK(16).Eep(256),
    Part("PIC18F26Q10").Variant(66).FlashK(32).Eep(1024),
    Part("PIC18F27Q10").Variant(67).FlashK(64).Eep(1024),
    kSep,
    Part("PIC18F45Q10").Variant(68).FlashK(16).Eep(256),
    Part("PIC18F46Q10").Variant(69).FlashK(32).Eep(1024),
    Part("PIC18F47Q10").Variant(70).FlashK(64).Eep(1024),
};

// "PIC18F26Q8x"
constinit const Entry kPIC18F26Q8x[14] = {
    Part("PIC18F26Q83").Variant(0).FlashK(32).Eep(1024).ChipId(0xA306),
    Part("PIC18F26Q84").Variant(0).FlashK(32).Eep(1024).ChipId(0xA300),
    Part("PIC18F27Q83").Variant(0).FlashK(64).Eep(1024).ChipId(0x9909),
    Part("PIC18F27Q84").Variant(0).FlashK(64).Eep(1024).ChipId(0x9903),
    kSep,
    Part("PIC18F46Q83").Variant(0).FlashK(32).Eep(1024).ChipId(0xA307),
    Part("PIC18F46Q84").Variant(0).FlashK(32).Eep(1024).ChipId(0xA301),
    Part("PIC18F47Q83").Variant(0).FlashK(64).Eep(1024).ChipId(0x990A),
    Part("PIC18F47Q84").Variant(0).FlashK(64).Eep(1024).ChipId(0x9904),
    kSep,
    Part("PIC18F56Q83").Variant(0).FlashK(32).Eep(1024).ChipId(0xA308),
    Part("PIC18F56Q84").Variant(0).FlashK(32).Eep(1024).ChipId(0xA302),
    Part("PIC18F57Q83").Variant(0).FlashK(64).Eep(1024).ChipId(0x990B),
    Part("PIC18F57Q84").Variant(0).FlashK(64).Eep(1024).ChipId(0x9905),
};

// "PIC18FxxQ4x"
constinit const Entry kPIC18FxxQ4x[16] = {
    Part("PIC18F04Q40").Variant(32).FlashK(8).Eep(512),
    Part("PIC18F05Q40").Variant(33).FlashK(16).Eep(512),
    Part("PIC18F14Q40").Variant(34).FlashK(8).Eep(512),
    Part("PIC18F15Q40").Variant(35).FlashK(16).Eep(512),
    Part("PIC18F06Q40").Variant(36).FlashK(32).Eep(512),
    Part("PIC18F16Q40").Variant(37).FlashK(32).Eep(512),
    kSep,
    Part("PIC18F25Q43").Variant(64).FlashK(16).Eep(1024),
    Part("PIC18F26Q43").Variant(65).FlashK(32).Eep(1024),
    Part("PIC18F27Q43").Variant(66).FlashK(64).Eep(1024),
    Part("PIC18F45Q43").Variant(67).FlashK(16).Eep(1024),
    Part("PIC18F46Q43").Variant(68).FlashK(32).Eep(1024),
    Part("PIC18F47Q43").Variant(69).FlashK(64).Eep(1024),
    Part("PIC18F55Q43").Variant(70).FlashK(16).Eep(1024),
    Part("PIC18F56Q43").Variant(71).FlashK(32).Eep(1024),
    Part("PIC18F57Q43").Variant(72).FlashK(64).Eep(1024),
};

// clang-format on

}  // namespace kalmen::catalog
