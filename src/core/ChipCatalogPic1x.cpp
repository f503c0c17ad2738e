// Catalogue part entries of the PIC10, PIC12, PIC16 and MCP19xxx series menus and the top-level
// part.
#include "core/ChipCatalogTables.h"

namespace kalmen::catalog {

// One entry per line.
// clang-format off

// The part at the top level
constinit const Entry kMCV08A[1] = {
    Part("MCV08A").Variant(0).FlashK(1),
};

// "PIC10F2xxx"
constinit const Entry kPIC10F2xxx[7] = {
    Part("PIC10F200").Variant(0).Flash256(1),
    Part("PIC10F202").Variant(1).Flash256(2),
    Part("PIC10F204").Variant(2).Flash256(1),
    Part("PIC10F206").Variant(3).Flash256(2),
    kSep,
    Part("PIC10F220").Variant(4).Flash256(1),
    Part("PIC10F222").Variant(5).Flash256(2),
};

// "PIC10(L)F32xxx"
constinit const Entry kPIC10LF32xxx[4] = {
    Part("PIC10F320").Variant(16).Flash256(1).ChipId(0x14D),
    Part("PIC10LF320").Variant(17).Flash256(1).ChipId(0x14F),
    Part("PIC10F322").Variant(18).Flash256(2).ChipId(0x14C),
    Part("PIC10LF322").Variant(19).Flash256(2).ChipId(0x14E),
};

// "PIC12(L)F15xxx"
constinit const Entry kPIC12LF15xxx[13] = {
    Part("PIC12F1501").Variant(0).FlashK(1).ChipId(0x2CC0),
    Part("PIC12LF1501").Variant(1).FlashK(1).ChipId(0x2D80),
    kSep,
    Part("PIC12F1571").Variant(32).FlashK(1).ChipId(0x3051),
    Part("PIC12LF1571").Variant(33).FlashK(1).ChipId(0x3053),
    Part("PIC12F1572").Variant(34).FlashK(2).ChipId(0x3050),
    Part("PIC12LF1572").Variant(35).FlashK(2).ChipId(0x3052),
    kSep,
    Part("PIC12LF1552").Variant(48).FlashK(2).ChipId(0x2BC0),
    Part("PIC12LF1554").Variant(49).FlashK(4).ChipId(0x2F00),
    Part("PIC12LF1559").Variant(50).FlashK(8).ChipId(0x2F20),
    Part("PIC12LF1566").Variant(51).FlashK(8).ChipId(0x3046),
    Part("PIC12LF1567").Variant(52).FlashK(8).ChipId(0x3047),
};

// "PIC12(L)F161x"
constinit const Entry kPIC12LF161x[2] = {
    Part("PIC12F1612").Variant(0).FlashK(2).ChipId(0x3058),
    Part("PIC12LF1612").Variant(16).FlashK(2).ChipId(0x3059),
};

// "PIC12F5xxx"
constinit const Entry kPIC12F5xxx[5] = {
    Part("PIC12F508").Variant(8).Flash256(2),
    Part("PIC12F509").Variant(9).FlashK(1),
    Part("PIC12F510").Variant(0).FlashK(1),
    kSep,
    Part("PIC12F519").Variant(0).FlashK(1).Eep(64).Family(0x16),
};

// "PIC12F6xxx"
constinit const Entry kPIC12F6xxx[12] = {
    Part("PIC12F609").Variant(0).FlashK(1).ChipId(0x112),
    Part("PIC12HV609").Variant(2).FlashK(1).ChipId(0x114),
    Part("PIC12F615").Variant(1).FlashK(1).ChipId(0x10C),
    Part("PIC12HV615").Variant(3).FlashK(1).ChipId(0x10D),
    Part("PIC12F617").Variant(32).FlashK(2).ChipId(0x09B),
    kSep,
    Part("PIC12F629").Variant(16).FlashK(1).Eep(128).ChipId(0x07C).Family(0x00).Latch(1).CalWord(1),
    Part("PIC12F635").Variant(0).FlashK(1).Eep(128).ChipId(0x07D).Family(0x43),
    Part("PIC12F675").Variant(18).FlashK(1).Eep(128).ChipId(0x07E).Family(0x00).Latch(1).CalWord(1),
    kSep,
    Part("PIC12F683").Variant(16).FlashK(2).Eep(256).ChipId(0x023).Family(0x43),
    Part("PIC12F684").Variant(16).FlashK(2).Eep(256).ChipId(0x023).Family(0x43),
};

// "PIC12(L)F18xx"
constinit const Entry kPIC12LF18xx[5] = {
    Part("PIC12F1840").Variant(0).FlashK(4).Eep(256).ChipId(0x0DC),
    Part("PIC12LF1840").Variant(0).FlashK(4).Eep(256).ChipId(0x0DE),
    kSep,
    Part("PIC12F1822").Variant(0).FlashK(2).Eep(256).ChipId(0x138).Family(0x33).Latch(16),
    Part("PIC12LF1822").Variant(1).FlashK(2).Eep(256).ChipId(0x140).Family(0x33).Latch(16),
};

// "PIC16(L)F14xxx"
constinit const Entry kPIC16LF14xxx[7] = {
    Part("PIC16F1454").Variant(192).FlashK(8).ChipId(0x3020),
    Part("PIC16F1455").Variant(193).FlashK(8).ChipId(0x3021),
    Part("PIC16F1459").Variant(194).FlashK(8).ChipId(0x3023),
    kSep,
    Part("PIC16LF1454").Variant(195).FlashK(8).ChipId(0x3024),
    Part("PIC16LF1455").Variant(196).FlashK(8).ChipId(0x3025),
    Part("PIC16LF1459").Variant(197).FlashK(8).ChipId(0x3027),
};

// "PIC16F157x"
constinit const Entry kPIC16F157x[9] = {
    Part("PIC16F1574").Variant(0).FlashK(4).ChipId(0x3000),
    Part("PIC16F1575").Variant(1).FlashK(8).ChipId(0x3001),
    Part("PIC16F1578").Variant(2).FlashK(4).ChipId(0x3002),
    Part("PIC16F1579").Variant(3).FlashK(8).ChipId(0x3003),
    kSep,
    Part("PIC16LF1574").Variant(16).FlashK(4).ChipId(0x3004),
    Part("PIC16LF1575").Variant(17).FlashK(8).ChipId(0x3005),
    Part("PIC16LF1578").Variant(18).FlashK(4).ChipId(0x3006),
    Part("PIC16LF1579").Variant(19).FlashK(8).ChipId(0x3007),
};

// "PIC16F152xxx"
constinit const Entry kPIC16F152xxx[14] = {
    Part("PIC16F15213").Variant(0),
    Part("PIC16F15214").Variant(1),
    Part("PIC16F15223").Variant(2),
    Part("PIC16F15224").Variant(3),
    Part("PIC16F15225").Variant(4),
    Part("PIC16F15243").Variant(5),
    Part("PIC16F15244").Variant(6),
    Part("PIC16F15245").Variant(7),
    Part("PIC16F15254").Variant(8),
    Part("PIC16F15255").Variant(9),
    Part("PIC16F15256").Variant(10),
    Part("PIC16F15274").Variant(11),
    Part("PIC16F15275").Variant(12),
    Part("PIC16F15276").Variant(13),
};

// "PIC16(L)F15xxx"
constinit const Entry kPIC16LF15xxx[30] = {
    Part("PIC16F1503").Variant(2).FlashK(2).ChipId(0x2CE0).Family(0x1A).Latch(16),
    Part("PIC16LF1503").Variant(3).FlashK(2).ChipId(0x2DA0).Family(0x1A).Latch(16),
    Part("PIC16F1507").Variant(4).FlashK(2).ChipId(0x2D00).Family(0x1A).Latch(16),
    Part("PIC16LF1507").Variant(5).FlashK(2).ChipId(0x2DC0).Family(0x1A).Latch(16),
    Part("PIC16F1508").Variant(16).FlashK(4).ChipId(0x2D20).Family(0x1A).Latch(32),
    Part("PIC16LF1508").Variant(17).FlashK(4).ChipId(0x2DE0).Family(0x1A).Latch(32),
    Part("PIC16F1509").Variant(18).FlashK(8).ChipId(0x2D40).Family(0x1A).Latch(32),
    Part("PIC16LF1509").Variant(19).FlashK(8).ChipId(0x2E00).Family(0x1A).Latch(32),
    kSep,
    Part("PIC16F1512").Variant(0).FlashK(2).ChipId(0x1700).Latch(32),
    Part("PIC16F1513").Variant(1).FlashK(4).ChipId(0x1640).Latch(32),
    Part("PIC16F1516").Variant(2).FlashK(8).ChipId(0x1680).Latch(32),
    Part("PIC16F1517").Variant(3).FlashK(8).ChipId(0x16A0).Latch(32),
    Part("PIC16F1518").Variant(4).FlashK(16).ChipId(0x16C0).Latch(32),
    Part("PIC16F1519").Variant(5).FlashK(16).ChipId(0x16E0).Latch(32),
    kSep,
    Part("PIC16LF1512").Variant(6).FlashK(2).ChipId(0x1720).Latch(32),
    Part("PIC16LF1513").Variant(7).FlashK(4).ChipId(0x1740).Latch(32),
    Part("PIC16LF1516").Variant(8).FlashK(8).ChipId(0x1780).Latch(32),
    Part("PIC16LF1517").Variant(9).FlashK(8).ChipId(0x17A0).Latch(32),
    Part("PIC16LF1518").Variant(10).FlashK(16).ChipId(0x17C0).Latch(32),
    Part("PIC16LF1519").Variant(11).FlashK(16).ChipId(0x17E0).Latch(32),
    kSep,
    Part("PIC16F1526").Variant(12).FlashK(8).ChipId(0x1580).Latch(32),
    Part("PIC16F1527").Variant(13).FlashK(16).ChipId(0x15A0).Latch(32),
    Part("PIC16LF1526").Variant(14).FlashK(8).ChipId(0x15C0).Latch(32),
    Part("PIC16LF1527").Variant(15).FlashK(16).ChipId(0x15E0).Latch(32),
    kSep,
    Part("PIC16LF1554").Variant(64).FlashK(4).ChipId(0x2F00).Latch(32),
    Part("PIC16LF1559").Variant(65).FlashK(8).ChipId(0x2F20).Latch(32),
};

// "PIC16(L)F153xxx"
constinit const Entry kPIC16LF153xxx[13] = {
    Part("PIC16(L)F15313").Variant(0),
    Part("PIC16(L)F15323").Variant(1),
    Part("PIC16(L)F15324").Variant(2),
    Part("PIC16(L)F15344").Variant(3),
    Part("PIC16(L)F15354").Variant(4),
    Part("PIC16(L)F15325").Variant(5),
    Part("PIC16(L)F15345").Variant(6),
    Part("PIC16(L)F15355").Variant(7),
    Part("PIC16(L)F15375").Variant(8),
    Part("PIC16(L)F15385").Variant(9),
    Part("PIC16(L)F15356").Variant(10),
    Part("PIC16(L)F15376").Variant(11),
    Part("PIC16(L)F15386").Variant(12),
};

// "PIC16(L)F16xxx"
constinit const Entry kPIC16LF16xxx[11] = {
    Part("PIC16F1613").Variant(1).FlashK(2).ChipId(0x304C),
    Part("PIC16F1614").Variant(2).FlashK(4).ChipId(0x3078),
    Part("PIC16F1615").Variant(3).FlashK(8).ChipId(0x307C),
    Part("PIC16F1618").Variant(4).FlashK(4).ChipId(0x3079),
    Part("PIC16F1619").Variant(5).FlashK(8).ChipId(0x307D),
    kSep,
    Part("PC16LF1613").Variant(17).FlashK(2).ChipId(0x304D),
    Part("PIC16LF1614").Variant(18).FlashK(4).ChipId(0x307A),
    Part("PIC16LF1615").Variant(19).FlashK(8).ChipId(0x307E),
    Part("PIC16LF1618").Variant(20).FlashK(4).ChipId(0x307B),
    Part("PIC16LF1619").Variant(21).FlashK(8).ChipId(0x307F),
};

// "PIC16(L)F170x/1x"
constinit const Entry kPIC16LF170x1x[25] = {
    Part("PIC16F1703").Variant(0).FlashK(2).ChipId(0x3061),
    Part("PIC16F1704").Variant(0).FlashK(4).ChipId(0x3043),
    Part("PIC16F1705").Variant(0).FlashK(8).ChipId(0x3055),
    Part("PIC16F1707").Variant(0).FlashK(2).ChipId(0x3060),
    Part("PIC16F1708").Variant(0).FlashK(4).ChipId(0x3042),
    Part("PIC16F1709").Variant(0).FlashK(8).ChipId(0x3054),
    kSep,
    Part("PIC16LF1703").Variant(0).FlashK(2).ChipId(0x3063),
    Part("PIC16LF1704").Variant(0).FlashK(4).ChipId(0x3045),
    Part("PIC16LF1705").Variant(0).FlashK(8).ChipId(0x3057),
    Part("PIC16LF1707").Variant(0).FlashK(2).ChipId(0x3062),
    Part("PIC16LF1708").Variant(0).FlashK(4).ChipId(0x3044),
    Part("PIC16LF1709").Variant(0).FlashK(8).ChipId(0x3056),
    kSep,
    Part("PIC16F1713").Variant(0).FlashK(4).ChipId(0x3049),
    Part("PIC16F1716").Variant(1).FlashK(8).ChipId(0x3048),
    Part("PIC16F1717").Variant(2).FlashK(8).ChipId(0x305C),
    Part("PIC16F1718").Variant(3).FlashK(16).ChipId(0x305B),
    Part("PIC16F1719").Variant(4).FlashK(16).ChipId(0x305A),
    kSep,
    Part("PIC16LF1713").Variant(16).FlashK(4).ChipId(0x304B),
    Part("PIC16LF1716").Variant(17).FlashK(8).ChipId(0x304A),
    Part("PIC16LF1717").Variant(18).FlashK(8).ChipId(0x305F),
    Part("PIC16LF1718").Variant(19).FlashK(16).ChipId(0x305E),
    Part("PIC16LF1719").Variant(20).FlashK(16).ChipId(0x305D),
};

// "PIC16(L)F178xx"
constinit const Entry kPIC16LF178xx[15] = {
    Part("PIC16F1782").Variant(32).FlashK(2).Eep(256).ChipId(0x150),
    Part("PIC16F1783").Variant(33).FlashK(4).Eep(256).ChipId(0x151),
    Part("PIC16F1784").Variant(34).FlashK(4).Eep(256).ChipId(0x152),
    Part("PIC16F1786").Variant(35).FlashK(8).Eep(256).ChipId(0x153),
    Part("PIC16F1787").Variant(36).FlashK(8).Eep(256).ChipId(0x154),
    Part("PIC16F1788").Variant(37).FlashK(16).Eep(256).ChipId(0x302B),
    Part("PIC16F1789").Variant(38).FlashK(16).Eep(256).ChipId(0x302A),
    kSep,
    Part("PIC16LF1782").Variant(40).FlashK(2).Eep(256).ChipId(0x155),
    Part("PIC16LF1783").Variant(41).FlashK(4).Eep(256).ChipId(0x156),
    Part("PIC16LF1784").Variant(42).FlashK(4).Eep(256).ChipId(0x157),
    Part("PIC16LF1786").Variant(43).FlashK(8).Eep(256).ChipId(0x158),
    Part("PIC16LF1787").Variant(44).FlashK(8).Eep(256).ChipId(0x159),
    Part("PIC16LF1788").Variant(45).FlashK(16).Eep(256).ChipId(0x302D),
    Part("PIC16LF1789").Variant(46).FlashK(16).Eep(256).ChipId(0x302C),
};

// "PIC16(L)F18xxx"
constinit const Entry kPIC16LF18xxx[19] = {
    Part("PIC16F1847").Variant(4).FlashK(8).Eep(256).ChipId(0x0A4).Family(0x23),
    Part("PIC16LF1847").Variant(5).FlashK(8).Eep(256).ChipId(0x0A5).Family(0x23),
    kSep,
    Part("PIC16(L)F18854").Variant(0).Routine(Rule::Pic16F188),
    Part("PIC16(L)F18855").Variant(1).Routine(Rule::Pic16F188),
    Part("PIC16(L)F18875").Variant(1).Routine(Rule::Pic16F188),
    Part("PIC16(L)F18856").Variant(3).Routine(Rule::Pic16F188),
    Part("PIC16(L)F18876").Variant(4).Routine(Rule::Pic16F188),
    Part("PIC16(L)F18857").Variant(5).Routine(Rule::Pic16F188),
    Part("PIC16(L)F18877").Variant(6).Routine(Rule::Pic16F188),
    kSep,
    Part("PIC16(L)F18424").Variant(64).Routine(Rule::Pic16F184),
    Part("PIC16(L)F18425").Variant(66).Routine(Rule::Pic16F184),
    Part("PIC16(L)F18426").Variant(69).Routine(Rule::Pic16F184),
    Part("PIC16(L)F18444").Variant(64).Routine(Rule::Pic16F184),
    Part("PIC16(L)F18445").Variant(67).Routine(Rule::Pic16F184),
    Part("PIC16(L)F18446").Variant(70).Routine(Rule::Pic16F184),
    Part("PIC16(L)F18455").Variant(68).Routine(Rule::Pic16F184),
    Part("PIC16(L)F18456").Variant(71).Routine(Rule::Pic16F184),
};

// "PIC16F180xx"
constinit const Entry kPIC16F180xx[16] = {
    Part("PIC16F18013").Variant(0),
    Part("PIC16F18023").Variant(1),
    Part("PIC16F18014").Variant(2),
    Part("PIC16F18024").Variant(3),
    Part("PIC16F18044").Variant(4),
    Part("PIC16F18054").Variant(5),
    Part("PIC16F18074").Variant(6),
    Part("PIC16F18015").Variant(7),
    Part("PIC16F18025").Variant(8),
    Part("PIC16F18045").Variant(9),
    Part("PIC16F18055").Variant(10),
    Part("PIC16F18075").Variant(11),
    Part("PIC16F18026").Variant(12),
    Part("PIC16F18046").Variant(13),
    Part("PIC16F18056").Variant(14),
    Part("PIC16F18076").Variant(15),
};

// "PIC16(L)F19xxx"
constinit const Entry kPIC16LF19xxx[23] = {
    Part("PIC16F1933").Variant(0).FlashK(4).Eep(256).ChipId(0x118),
    Part("PIC16F1934").Variant(1).FlashK(4).Eep(256).ChipId(0x11A),
    Part("PIC16F1936").Variant(2).FlashK(8).Eep(256).ChipId(0x11B),
    Part("PIC16F1937").Variant(3).FlashK(8).Eep(256).ChipId(0x11C),
    Part("PIC16F1938").Variant(4).FlashK(16).Eep(256).ChipId(0x11D),
    Part("PIC16F1939").Variant(5).FlashK(16).Eep(256).ChipId(0x11E),
    Part("PIC16F1946").Variant(10).FlashK(8).Eep(256).ChipId(0x128),
    Part("PIC16F1947").Variant(11).FlashK(16).Eep(256).ChipId(0x129),
    kSep,
    Part("PIC16LF1933").Variant(128).FlashK(4).Eep(256).ChipId(0x120),
    Part("PIC16LF1934").Variant(129).FlashK(4).Eep(256).ChipId(0x122),
    Part("PIC16LF1936").Variant(130).FlashK(8).Eep(256).ChipId(0x123),
    Part("PIC16LF1937").Variant(131).FlashK(8).Eep(256).ChipId(0x124),
    Part("PIC16LF1938").Variant(132).FlashK(16).Eep(256).ChipId(0x125),
    Part("PIC16LF1939").Variant(133).FlashK(16).Eep(256).ChipId(0x126),
    Part("PIC16LF1946").Variant(134).FlashK(8).Eep(256).ChipId(0x12C),
    Part("PIC16LF1947").Variant(135).FlashK(16).Eep(256).ChipId(0x12D),
    kSep,
    Part("PIC16LF1902").Variant(160).FlashK(2).ChipId(0x161).OptOr(0x0),
    Part("PIC16LF1903").Variant(161).FlashK(4).ChipId(0x160).OptOr(0x0),
    Part("PIC16LF1904").Variant(162).FlashK(4).ChipId(0x164).OptOr(0x0),
    Part("PIC16LF1906").Variant(163).FlashK(8).ChipId(0x163).OptOr(0x0),
    Part("PIC16LF1907").Variant(164).FlashK(8).ChipId(0x162).OptOr(0x0),
};

// "PIC16(L)F182xx"
constinit const Entry kPIC16LF182xx[14] = {
    Part("PIC16F1823").Variant(16).FlashK(2).Eep(256).ChipId(0x139).Latch(16),
    Part("PIC16LF1823").Variant(17).FlashK(2).Eep(256).ChipId(0x141).Latch(16),
    Part("PIC16F1824").Variant(18).FlashK(4).Eep(256).ChipId(0x13A).Latch(32),
    Part("PIC16LF1824").Variant(19).FlashK(4).Eep(256).ChipId(0x142).Latch(32),
    Part("PIC16F1825").Variant(20).FlashK(8).Eep(256).ChipId(0x13B).Latch(32),
    Part("PIC16LF1825").Variant(21).FlashK(8).Eep(256).ChipId(0x143).Latch(32),
    Part("PIC16F1826").Variant(22).FlashK(2).Eep(256).ChipId(0x13C).Latch(8),
    Part("PIC16LF1826").Variant(23).FlashK(2).Eep(256).ChipId(0x144).Latch(8),
    Part("PIC16F1827").Variant(24).FlashK(4).Eep(256).ChipId(0x13D).Latch(8),
    Part("PIC16LF1827").Variant(25).FlashK(4).Eep(256).ChipId(0x145).Latch(8),
    Part("PIC16F1828").Variant(26).FlashK(4).Eep(256).ChipId(0x13E).Latch(32),
    Part("PIC16LF1828").Variant(25).FlashK(4).Eep(256).ChipId(0x146).Latch(32),
    Part("PIC16F1829").Variant(28).FlashK(8).Eep(256).ChipId(0x13F).Latch(32),
    Part("PIC16LF1829").Variant(29).FlashK(8).Eep(256).ChipId(0x147).Latch(32),
};

// "PIC16(L)F183xx"
constinit const Entry kPIC16LF183xx[8] = {
    Part("PIC16(L)F18313").Variant(64).FlashK(2).Eep(256).ChipId(0x3066),
    Part("PIC16(L)F18323").Variant(65).FlashK(2).Eep(256).ChipId(0x3067),
    Part("PIC16(L)F18324").Variant(66).FlashK(4).Eep(256).ChipId(0x303A),
    Part("PIC16(L)F18325").Variant(67).FlashK(8).Eep(256).ChipId(0x303E),
    Part("PIC16(L)F18326").Variant(68).FlashK(16).Eep(256).ChipId(0x30A4),
    Part("PIC16(L)F18344").Variant(69).FlashK(4).Eep(256).ChipId(0x303B),
    Part("PIC16(L)F18345").Variant(70).FlashK(8).Eep(256).ChipId(0x303F),
    Part("PIC16(L)F18346").Variant(71).FlashK(16).Eep(256).ChipId(0x30A5),
};

// "PIC16F5xx/7x"
constinit const Entry kPIC16F5xx7x[15] = {
    Part("PIC16F505").Variant(18).FlashK(1).Family(0x18).CalWord(4),
    Part("PIC16F506").Variant(19).FlashK(1).Family(0x18).CalWord(4),
    kSep,
    Part("PIC16F716").Variant(32).FlashK(2).ChipId(0x08A).Fam80(1),
    Part("PIC16F72").Variant(0).FlashK(2).ChipId(0x005).Fam80(1),
    Part("PIC16F73").Variant(1).FlashK(4).ChipId(0x030).Fam80(1),
    Part("PIC16F74").Variant(2).FlashK(4).ChipId(0x031).Fam80(1),
    Part("PIC16F76").Variant(3).FlashK(8).ChipId(0x032).Fam80(1),
    Part("PIC16F77").Variant(4).FlashK(8).ChipId(0x033).Fam80(1),
    kSep,
    Part("PIC16F57").Variant(16).FlashK(2).Family(0x38).Latch(4).CalWord(0).Fam80(1),
    Part("PIC16F59").Variant(17).FlashK(2).Family(0x38).Latch(4).CalWord(0).Fam80(1),
    kSep,
    Part("PIC16F527").Variant(16).FlashK(1).Eep(64).Family(0x16).CalWord(4),
    Part("PIC16F526").Variant(0).FlashK(1).Eep(64).Family(0x16).CalWord(4),
};

// "PIC16F6xxx"
constinit const Entry kPIC16F6xxx[12] = {
    Part("PIC16F630").Variant(17).FlashK(1).Eep(128).ChipId(0x086).Family(0x00).Latch(1).CalWord(1),
    Part("PIC16F631").Variant(17).FlashK(1).Eep(128).ChipId(0x0A1),
    Part("PIC16F636").Variant(1).FlashK(2).Eep(256).ChipId(0x085),
    Part("PIC16F639").Variant(2).FlashK(2).Eep(256).ChipId(0x085),
    Part("PIC16F676").Variant(19).FlashK(1).Eep(128).ChipId(0x087).Family(0x00).Latch(1).CalWord(1),
    Part("PIC16F677").Variant(18).FlashK(2).Eep(256).ChipId(0x0A2),
    Part("PIC16F684").Variant(19).FlashK(2).Eep(256).ChipId(0x084),
    Part("PIC16F685").Variant(20).FlashK(4).Eep(256).ChipId(0x025),
    Part("PIC16F687").Variant(21).FlashK(2).Eep(256).ChipId(0x099),
    Part("PIC16F688").Variant(22).FlashK(4).Eep(256).ChipId(0x08C),
    Part("PIC16F689").Variant(23).FlashK(4).Eep(256).ChipId(0x09A),
    Part("PIC16F690").Variant(24).FlashK(4).Eep(256).ChipId(0x0A0),
};

// "PIC16(L)F610/616"
constinit const Entry kPIC16LF610616[4] = {
    Part("PIC16F610").Variant(4).FlashK(1).ChipId(0x113),
    Part("PIC16HV610").Variant(5).FlashK(1).ChipId(0x115),
    Part("PIC16F616").Variant(17).FlashK(2).ChipId(0x092),
    Part("PIC16HV616").Variant(18).FlashK(2).ChipId(0x093).Latch(4),
};

// "PIC16F7x7/785"
constinit const Entry kPIC16F7x7785[8] = {
    Part("PIC16F737").Variant(0).FlashK(4).ChipId(0x05D).Fam81(1),
    Part("PIC16F747").Variant(1).FlashK(4).ChipId(0x05F).Fam81(1),
    Part("PIC16F767").Variant(2).FlashK(8).ChipId(0x075).Fam81(1),
    Part("PIC16F777").Variant(3).FlashK(8).ChipId(0x06F).Fam81(1),
    kSep,
    Part("PIC16F785").Variant(192).FlashK(2).Eep(256).ChipId(0x090).Family(0x40),
    Part("PIC16HV785").Variant(192).FlashK(2).Eep(256).ChipId(0x091).Family(0x40),
    Part("PIC16F785-ICD").Variant(192).FlashK(2).Eep(256).ChipId(0x090).Family(0x40),
};

// "PIC16(L)F72xx"
constinit const Entry kPIC16LF72xx[20] = {
    Part("PIC16F720").Variant(64).FlashK(2).ChipId(0x005).Fam81(2),
    Part("PIC16F721").Variant(65).FlashK(4).ChipId(0x005).Fam81(2),
    Part("PIC16LF720").Variant(66).FlashK(2).ChipId(0x005).Fam81(2),
    Part("PIC16LF721").Variant(67).FlashK(4).ChipId(0x005).Fam81(2),
    kSep,
    Part("PIC16F722").Variant(0).FlashK(2).ChipId(0x0C4).Fam81(0),
    Part("PIC16F722A").Variant(1).FlashK(2).ChipId(0x0D9).Fam81(0),
    Part("PIC16F723").Variant(2).FlashK(4).ChipId(0x0C3).Fam81(0),
    Part("PIC16F723A").Variant(3).FlashK(4).ChipId(0x0D8).Fam81(0),
    Part("PIC16F724").Variant(4).FlashK(4).ChipId(0x0C2).Fam81(0),
    Part("PIC16F726").Variant(5).FlashK(8).ChipId(0x0C1).Fam81(0),
    Part("PIC16F727").Variant(6).FlashK(8).ChipId(0x0C0).Fam81(0),
    kSep,
    Part("PIC16LF722").Variant(7).FlashK(2).ChipId(0x0CC).Fam81(0),
    Part("PIC16LF722A").Variant(8).FlashK(2).ChipId(0x0DB).Fam81(0),
    Part("PIC16LF723").Variant(9).FlashK(4).ChipId(0x0CB).Fam81(0),
    Part("PIC16LF723A").Variant(10).FlashK(4).ChipId(0x0DA).Fam81(0),
    Part("PIC16LF724").Variant(11).FlashK(4).ChipId(0x0CA).Fam81(0),
    Part("PIC16LF726").Variant(12).FlashK(8).ChipId(0x0C9).Fam81(0),
    Part("PIC16LF727").Variant(13).FlashK(8).ChipId(0x0C8).Fam81(0),
};

// "PIC16F87xA"
constinit const Entry kPIC16F87xA[4] = {
    Part("PIC16F873A").Variant(0).FlashK(4).Eep(128).ChipId(0x0E4),
    Part("PIC16F874A").Variant(1).FlashK(4).Eep(128).ChipId(0x0E4),
    Part("PIC16F876A").Variant(2).FlashK(8).Eep(256).ChipId(0x0E4),
    Part("PIC16F877A").Variant(3).FlashK(8).Eep(256).ChipId(0x0E4),
};

// "PIC16F87x"
constinit const Entry kPIC16F87x[7] = {
    Part("PIC16F870").Variant(0).FlashK(2).Eep(64).ChipId(0x068),
    Part("PIC16F871").Variant(1).FlashK(2).Eep(64).ChipId(0x069),
    Part("PIC16F872").Variant(2).FlashK(2).Eep(64).ChipId(0x047),
    Part("PIC16F873").Variant(3).FlashK(4).Eep(128).ChipId(0x04B),
    Part("PIC16F874").Variant(4).FlashK(4).Eep(128).ChipId(0x049),
    Part("PIC16F876").Variant(5).FlashK(8).Eep(256).ChipId(0x04F),
    Part("PIC16F877").Variant(6).FlashK(8).Eep(256).ChipId(0x04D),
};

// "PIC16F8xxx"
constinit const Entry kPIC16F8xxx[11] = {
    Part("PIC16F882").Variant(0).FlashK(2).Eep(128).ChipId(0x100),
    Part("PIC16F883").Variant(1).FlashK(4).Eep(256).ChipId(0x101),
    Part("PIC16F884").Variant(2).FlashK(4).Eep(256).ChipId(0x102),
    Part("PIC16F886").Variant(3).FlashK(8).Eep(256).ChipId(0x103),
    Part("PIC16F887").Variant(4).FlashK(8).Eep(256).ChipId(0x104),
    kSep,
    Part("PIC16F87").Variant(16).FlashK(4).Eep(256).ChipId(0x072),
    Part("PIC16F88").Variant(17).FlashK(4).Eep(256).ChipId(0x076),
    kSep,
    Part("PIC16F818").Variant(32).FlashK(1).Eep(128).ChipId(0x04C),
    Part("PIC16F819").Variant(33).FlashK(2).Eep(256).ChipId(0x04E),
};

// "PIC16F9xxx"
constinit const Entry kPIC16F9xxx[5] = {
    Part("PIC16F913").Variant(0).FlashK(4).Eep(256).ChipId(0x13E),
    Part("PIC16F914").Variant(1).FlashK(4).Eep(256).ChipId(0x13C),
    Part("PIC16F916").Variant(2).FlashK(8).Eep(256).ChipId(0x13A),
    Part("PIC16F917").Variant(3).FlashK(8).Eep(256).ChipId(0x138),
    Part("PIC16F946").Variant(4).FlashK(8).Eep(256).ChipId(0x146),
};

// "MCPxxxx"
constinit const Entry kMCPxxxx[13] = {
    Part("MCP19118").Variant(16).FlashK(4).ChipId(0x174),
    Part("MCP19119").Variant(17).FlashK(4),
    kSep,
    Part("MCP19122").Variant(0).FlashK(4).ChipId(0x3010),
    Part("MCP19123").Variant(1).FlashK(4),
    Part("MCP19124").Variant(2).FlashK(8),
    Part("MCP19125").Variant(3).FlashK(4).ChipId(0x177),
    kSep,
    Part("MCP19214").Variant(4).FlashK(8).Latch(8),
    Part("MCP19215").Variant(5).FlashK(8).Latch(8),
    kSep,
    Part("MCP19132").Variant(32).FlashK(8).Eep(256).ChipId(0x177),
    Part("MCP19133").Variant(33).FlashK(8).Eep(256).ChipId(0x177),
};

// clang-format on

}  // namespace kalmen::catalog
