// Catalogue part entries of the PIC24 and dsPIC series menus.
#include "core/ChipCatalogTables.h"

namespace kalmen::catalog {

// One entry per line.
// clang-format off

// "PIC24FJxxDAxxx"
constinit const Entry kPIC24FJxxDAxxx[8] = {
    Part("PIC24FJ128DA106").Variant(0).FlashK(86).ChipId(0x4109),
    Part("PIC24FJ128DA110").Variant(1).FlashK(86).ChipId(0x410B),
    Part("PIC24FJ128DA206").Variant(2).FlashK(86).ChipId(0x4108),
    Part("PIC24FJ128DA210").Variant(3).FlashK(86).ChipId(0x410A),
    Part("PIC24FJ256DA106").Variant(4).FlashK(171).ChipId(0x410D),
    Part("PIC24FJ256DA110").Variant(5).FlashK(171).ChipId(0x410F),
    Part("PIC24FJ256DA206").Variant(6).FlashK(171).ChipId(0x410C),
    Part("PIC24FJ256DA210").Variant(7).FlashK(171).ChipId(0x410E),
};

// "PIC24Fxx(FVxx)KAxx"
constinit const Entry kPIC24FxxFVxxKAxx[18] = {
    Part("PIC24F08KA101").Variant(0).FlashK(5).Flash256(2).Eep(512).ChipId(0xD08),
    Part("PIC24F08KA102").Variant(1).FlashK(5).Flash256(2).Eep(512).ChipId(0xD0A),
    Part("PIC24F16KA101").Variant(2).FlashK(11).Eep(512).ChipId(0xD01),
    Part("PIC24F16KA102").Variant(3).FlashK(11).Eep(512).ChipId(0xD03),
    kSep,
    Part("PIC24F16KA301").Variant(4).FlashK(11).Eep(512).ChipId(0x4508),
    Part("PIC24F16KA302").Variant(5).FlashK(11).Eep(512).ChipId(0x4502),
    Part("PIC24F16KA304").Variant(6).FlashK(11).Eep(512).ChipId(0x4506),
    Part("PIC24F32KA301").Variant(7).FlashK(22).Eep(512).ChipId(0x4518),
    Part("PIC24F32KA302").Variant(8).FlashK(22).Eep(512).ChipId(0x4512),
    Part("PIC24F32KA304").Variant(9).FlashK(22).Eep(512).ChipId(0x4516),
    kSep,
    Part("PIC24FV16KA301").Variant(4).FlashK(11).Eep(512).ChipId(0x4509),
    Part("PIC24FV16KA302").Variant(17).FlashK(11).Eep(512).ChipId(0x4503),
    Part("PIC24FV16KA304").Variant(18).FlashK(11).Eep(512).ChipId(0x4507),
    Part("PIC24FV32KA301").Variant(19).FlashK(22).Eep(512).ChipId(0x4519),
    Part("PIC24FV32KA302").Variant(20).FlashK(22).Eep(512).ChipId(0x4513),
    Part("PIC24FV32KA304").Variant(21).FlashK(22).Eep(512).ChipId(0x4517),
};

// "PIC24FJxxGA0xxx"
constinit const Entry kPIC24FJxxGA0xxx[18] = {
    Part("PIC24FJ16GA002").Variant(0).FlashK(11).ChipId(0x444),
    Part("PIC24FJ16GA004").Variant(1).FlashK(11).ChipId(0x44C),
    Part("PIC24FJ32GA002").Variant(2).FlashK(22).ChipId(0x445),
    Part("PIC24FJ32GA004").Variant(3).FlashK(22).ChipId(0x44D),
    Part("PIC24FJ48GA002").Variant(4).FlashK(33).ChipId(0x446),
    Part("PIC24FJ48GA004").Variant(5).FlashK(33).ChipId(0x44E),
    Part("PIC24FJ64GA002").Variant(6).FlashK(43).ChipId(0x447),
    Part("PIC24FJ64GA004").Variant(7).FlashK(43).ChipId(0x44F),
    kSep,
    Part("PIC24FJ64GA006").Variant(32).FlashK(43).ChipId(0x405),
    Part("PIC24FJ64GA008").Variant(33).FlashK(43).ChipId(0x408),
    Part("PIC24FJ64GA010").Variant(34).FlashK(43).ChipId(0x40B),
    Part("PIC24FJ96GA006").Variant(35).FlashK(64).ChipId(0x406),
    Part("PIC24FJ96GA008").Variant(36).FlashK(64).ChipId(0x409),
    Part("PIC24FJ96GA010").Variant(37).FlashK(64).ChipId(0x40C),
    Part("PIC24FJ128GA006").Variant(38).FlashK(86).ChipId(0x407),
    Part("PIC24FJ128GA008").Variant(39).FlashK(86).ChipId(0x40A),
    Part("PIC24FJ128GA010").Variant(40).FlashK(86).ChipId(0x40D),
};

// "PIC24FJxxGx1xx"
constinit const Entry kPIC24FJxxGx1xx[25] = {
    Part("PIC24FJ64GA106").Variant(0).FlashK(43).ChipId(0x1000),
    Part("PIC24FJ64GA108").Variant(1).FlashK(43).ChipId(0x1002),
    Part("PIC24FJ64GA110").Variant(2).FlashK(43).ChipId(0x1006),
    Part("PIC24FJ128GA106").Variant(3).FlashK(86).ChipId(0x1008),
    Part("PIC24FJ128GA108").Variant(4).FlashK(86).ChipId(0x100A),
    Part("PIC24FJ128GA110").Variant(5).FlashK(86).ChipId(0x100E),
    Part("PIC24FJ192GA106").Variant(6).FlashK(131).ChipId(0x1010),
    Part("PIC24FJ192GA108").Variant(7).FlashK(131).ChipId(0x1012),
    Part("PIC24FJ192GA110").Variant(8).FlashK(131).ChipId(0x1016),
    Part("PIC24FJ256GA106").Variant(9).FlashK(171).ChipId(0x1018),
    Part("PIC24FJ256GA108").Variant(10).FlashK(171).ChipId(0x101A),
    Part("PIC24FJ256GA110").Variant(11).FlashK(171).ChipId(0x101E),
    kSep,
    Part("PIC24FJ64GB106").Variant(32).FlashK(43).ChipId(0x1001),
    Part("PIC24FJ64GB108").Variant(33).FlashK(43).ChipId(0x1003),
    Part("PIC24FJ64GB110").Variant(34).FlashK(43).ChipId(0x1007),
    Part("PIC24FJ128GB106").Variant(35).FlashK(86).ChipId(0x1009),
    Part("PIC24FJ128GB108").Variant(36).FlashK(86).ChipId(0x100B),
    Part("PIC24FJ128GB110").Variant(37).FlashK(86).ChipId(0x100F),
    Part("PIC24FJ192GB106").Variant(38).FlashK(131).ChipId(0x1011),
    Part("PIC24FJ192GB108").Variant(39).FlashK(131).ChipId(0x1013),
    Part("PIC24FJ192GB110").Variant(40).FlashK(131).ChipId(0x1017),
    Part("PIC24FJ256GB106").Variant(41).FlashK(171).ChipId(0x1019),
    Part("PIC24FJ256GB108").Variant(42).FlashK(171).ChipId(0x101B),
    Part("PIC24FJ256GB110").Variant(43).FlashK(171).ChipId(0x101F),
};

// "PIC24FJxxGx2xx"
constinit const Entry kPIC24FJxxGx2xx[13] = {
    Part("PIC24FJ64GA202").Variant(0).FlashK(43).ChipId(0x4C50),
    Part("PIC24FJ64GA204").Variant(0).FlashK(43).ChipId(0x4C51),
    Part("PIC24FJ64GB202").Variant(0).FlashK(43).ChipId(0x4C58),
    Part("PIC24FJ64GB204").Variant(0).FlashK(43).ChipId(0x4C59),
    Part("PIC24FJ128GA202").Variant(0).FlashK(86).ChipId(0x4C52),
    Part("PIC24FJ128GA204").Variant(0).FlashK(86).ChipId(0x4C53),
    Part("PIC24FJ128GB202").Variant(0).FlashK(86).ChipId(0x4C5A),
    Part("PIC24FJ128GB204").Variant(0).FlashK(86).ChipId(0x4C5B),
    kSep,
    Part("PIC24FJ128GB206").Variant(35).FlashK(86).ChipId(0x4100).Family(0xA5),
    Part("PIC24FJ128GB210").Variant(17).FlashK(86).ChipId(0x4102).Family(0xA5),
    Part("PIC24FJ256GB206").Variant(18).FlashK(171).ChipId(0x4104).Family(0xA5),
    Part("PIC24FJ256GB210").Variant(19).FlashK(171).ChipId(0x4106).Family(0xA5),
};

// "PIC24FJxxGx3xx"
constinit const Entry kPIC24FJxxGx3xx[6] = {
    Part("PIC24FJ64GA306").Variant(32).FlashK(43).ChipId(0x46C0),
    Part("PIC24FJ64GA308").Variant(33).FlashK(43).ChipId(0x46C4),
    Part("PIC24FJ64GA310").Variant(34).FlashK(43).ChipId(0x46C8),
    Part("PIC24FJ128GA306").Variant(35).FlashK(86).ChipId(0x46C2),
    Part("PIC24FJ128GA308").Variant(36).FlashK(86).ChipId(0x46C6),
    Part("PIC24FJ128GA310").Variant(37).FlashK(86).ChipId(0x46CA),
};

// "PIC24FJxxGx6xx"
constinit const Entry kPIC24FJxxGx6xx[17] = {
    Part("PIC24FJ128GA606").Index(0),
    Part("PIC24FJ128GB606").Index(1),
    Part("PIC24FJ256GA606").Index(2),
    Part("PIC24FJ256GB606").Index(3),
    Part("PIC24FJ512GA606").Index(4),
    Part("PIC24FJ512GB606").Index(5),
    Part("PIC24FJ1024GA606").Index(6),
    Part("PIC24FJ1024GB606").Index(7),
    kSep,
    Part("PIC24FJ128GA610").Index(9),
    Part("PIC24FJ128GB610").Index(10),
    Part("PIC24FJ256GA610").Index(11),
    Part("PIC24FJ256GB610").Index(12),
    Part("PIC24FJ512GA610").Index(13),
    Part("PIC24FJ512GB610").Index(14),
    Part("PIC24FJ1024GA610").Index(15),
    Part("PIC24FJ1024GB610").Index(16),
};

// "PIC24FJxxGx7xx"
constinit const Entry kPIC24FJxxGx7xx[9] = {
    Part("PIC24FJ64GA702").Variant(128).FlashK(44).ChipId(0x7506),
    Part("PIC24FJ64GA704").Variant(129).FlashK(44).ChipId(0x7505),
    Part("PIC24FJ64GA705").Variant(130).FlashK(44).ChipId(0x7507),
    Part("PIC24FJ128GA702").Variant(131).FlashK(88).ChipId(0x750A),
    Part("PIC24FJ128GA704").Variant(132).FlashK(88).ChipId(0x7509),
    Part("PIC24FJ128GA705").Variant(133).FlashK(88).ChipId(0x750B),
    Part("PIC24FJ256GA702").Variant(134).FlashK(172).ChipId(0x750E),
    Part("PIC24FJ256GA704").Variant(135).FlashK(172).ChipId(0x750D),
    Part("PIC24FJ256GA705").Variant(136).FlashK(172).ChipId(0x750F),
};

// "PIC24FJxxGCxxx"
constinit const Entry kPIC24FJxxGCxxx[6] = {
    Part("PIC24FJ64GC006").Variant(48).FlashK(43).ChipId(0x4888),
    Part("PIC24FJ64GC008").Variant(49).FlashK(43).ChipId(0x488A),
    Part("PIC24FJ64GC010").Variant(50).FlashK(43).ChipId(0x4884),
    Part("PIC24FJ128GC006").Variant(51).FlashK(86).ChipId(0x4889),
    Part("PIC24FJ128GC008").Variant(52).FlashK(86).ChipId(0x488B),
    Part("PIC24FJ128GC010").Variant(53).FlashK(86).ChipId(0x4885),
};

// "PIC24FJxxMCxxx"
constinit const Entry kPIC24FJxxMCxxx[5] = {
    Part("PIC24FJ16MC101").Variant(0).FlashK(11).ChipId(0x206),
    Part("PIC24FJ16MC102").Variant(0).FlashK(11).ChipId(0x207),
    Part("PIC24FJ32MC101").Variant(0).FlashK(22).ChipId(0xA0C),
    Part("PIC24FJ32MC102").Variant(0).FlashK(22).ChipId(0xA0D),
    Part("PIC24FJ32MC104").Variant(0).FlashK(22).ChipId(0xA0F),
};

// "PIC24FJGPxx/GUxx"
constinit const Entry kPIC24FJGPxxGUxx[13] = {
    Part("PIC24FJ32GP202").Variant(16).FlashK(22).ChipId(0x9A00),
    Part("PIC24FJ32GU202").Variant(17).FlashK(22).ChipId(0x9A01),
    Part("PIC24FJ32GP203").Variant(18).FlashK(22).ChipId(0x9A04),
    Part("PIC24FJ32GU203").Variant(19).FlashK(22).ChipId(0x9A05),
    Part("PIC24FJ32GP205").Variant(20).FlashK(22).ChipId(0x9A08),
    Part("PIC24FJ32GU205").Variant(21).FlashK(22).ChipId(0x9A09),
    kSep,
    Part("PIC24FJ64GP202").Variant(16).FlashK(44).ChipId(0x9A10),
    Part("PIC24FJ64GU202").Variant(17).FlashK(44).ChipId(0x9A11),
    Part("PIC24FJ64GP203").Variant(18).FlashK(44).ChipId(0x9A14),
    Part("PIC24FJ64GU203").Variant(19).FlashK(44).ChipId(0x9A15),
    Part("PIC24FJ64GP205").Variant(20).FlashK(44).ChipId(0x9A18),
    Part("PIC24FJ64GU205").Variant(21).FlashK(44).ChipId(0x9A19),
};

// "PIC24HJxxx"
constinit const Entry kPIC24HJxxx[28] = {
    Part("PIC24HJ12GP201").Variant(128).FlashK(8).ChipId(0x80A).Cfg33F(0b0001),
    Part("PIC24HJ12GP202").Variant(129).FlashK(8).ChipId(0x80B).Cfg33F(0b0001),
    Part("PIC24HJ16GP304").Variant(0).FlashK(11).ChipId(0xF17).Cfg33F(0b0001),
    Part("PIC24HJ32GP202").Variant(1).FlashK(22).ChipId(0xF1D).Cfg33F(0b0001),
    Part("PIC24HJ32GP204").Variant(2).FlashK(22).ChipId(0xF1F).Cfg33F(0b0001),
    Part("PIC24HJ32GP302").Variant(3).FlashK(22).ChipId(0x645).Cfg33F(0b0001),
    Part("PIC24HJ32GP304").Variant(4).FlashK(22).ChipId(0x647).Cfg33F(0b0001),
    Part("PIC24HJ64GP202").Variant(5).FlashK(43).ChipId(0x655).Cfg33F(0b0101),
    Part("PIC24HJ64GP204").Variant(6).FlashK(43).ChipId(0x657).Cfg33F(0b0101),
    Part("PIC24HJ64GP206").Variant(7).FlashK(43).ChipId(0x041).Cfg33F(0b0100),
    Part("PIC24HJ64GP210").Variant(8).FlashK(43).ChipId(0x047).Cfg33F(0b0100),
    Part("PIC24HJ64GP502").Variant(9).FlashK(43).ChipId(0x675).Cfg33F(0b0101),
    Part("PIC24HJ64GP504").Variant(10).FlashK(43).ChipId(0x677).Cfg33F(0b0101),
    Part("PIC24HJ64GP506").Variant(11).FlashK(43).ChipId(0x049).Cfg33F(0b0100),
    Part("PIC24HJ64GP510").Variant(12).FlashK(43).ChipId(0x04B).Cfg33F(0b0100),
    Part("PIC24HJ128GP202").Variant(130).FlashK(86).ChipId(0x665).Cfg33F(0b0101),
    Part("PIC24HJ128GP204").Variant(131).FlashK(86).ChipId(0x667).Cfg33F(0b0101),
    Part("PIC24HJ128GP206").Variant(16).FlashK(86).ChipId(0x05D).Cfg33F(0b0100),
    Part("PIC24HJ128GP210").Variant(17).FlashK(86).ChipId(0x05F).Cfg33F(0b0100),
    Part("PIC24HJ128GP306").Variant(18).FlashK(86).ChipId(0x065).Cfg33F(0b0100),
    Part("PIC24HJ128GP310").Variant(19).FlashK(86).ChipId(0x067).Cfg33F(0b0100),
    Part("PIC24HJ128GP502").Variant(137).FlashK(86).ChipId(0x67D).Cfg33F(0b0101),
    Part("PIC24HJ128GP504").Variant(136).FlashK(86).ChipId(0x67F).Cfg33F(0b0101),
    Part("PIC24HJ128GP506").Variant(22).FlashK(86).ChipId(0x061).Cfg33F(0b0100),
    Part("PIC24HJ128GP510").Variant(23).FlashK(86).ChipId(0x063).Cfg33F(0b0100),
    Part("PIC24HJ256GP206").Variant(32).FlashK(171).ChipId(0x071).Cfg33F(0b0100),
    Part("PIC24HJ256GP210").Variant(33).FlashK(171).ChipId(0x073).Cfg33F(0b0100),
    Part("PIC24HJ256GP610").Variant(34).FlashK(171).ChipId(0x07B).Cfg33F(0b0100),
};

// "PIC24EPxxxGPxxx"
constinit const Entry kPIC24EPxxxGPxxx[16] = {
    Part("PIC24EP32GP202").Variant(0).FlashK(22).ChipId(0x1C19),
    Part("PIC24EP64GP202").Variant(0).FlashK(44).ChipId(0x1D39),
    Part("PIC24EP128GP202").Variant(0).FlashK(86).ChipId(0x1E59),
    Part("PIC24EP256GP202").Variant(0).FlashK(172).ChipId(0x1F79),
    Part("PIC24EP512GP202").Variant(0).FlashK(342).ChipId(0x1799),
    Part("PIC24EP32GP203").Variant(0).FlashK(22).ChipId(0x1C1A),
    Part("PIC24EP64GP203").Variant(0).FlashK(44).ChipId(0x1D3A),
    Part("PIC24EP32GP204").Variant(0).FlashK(22).ChipId(0x1C18),
    Part("PIC24EP64GP204").Variant(0).FlashK(44).ChipId(0x1D38),
    Part("PIC24EP128GP204").Variant(0).FlashK(86).ChipId(0x1E58),
    Part("PIC24EP256GP204").Variant(0).FlashK(172).ChipId(0x1F78),
    Part("PIC24EP512GP204").Variant(0).FlashK(342).ChipId(0x1798),
    Part("PIC24EP64GP206").Variant(0).FlashK(44).ChipId(0x1D3B),
    Part("PIC24EP128GP206").Variant(0).FlashK(86).ChipId(0x1E5B),
    Part("PIC24EP256GP206").Variant(0).FlashK(172).ChipId(0x1F7B),
    Part("PIC24EP512GP206").Variant(0).FlashK(342).ChipId(0x179B),
};

// "PIC24EPxxxGUxxx"
constinit const Entry kPIC24EPxxxGUxxx[5] = {
    Part("PIC24EP256GU810").Variant(0).FlashK(171).Eep(32768).ChipId(0x1826),
    Part("PIC24EP256GU814").Variant(0).FlashK(171).Eep(32768).ChipId(0x1827),
    Part("PIC24EP512GU806").Variant(0).FlashK(342).Eep(32768).ChipId(0x183D),
    Part("PIC24EP512GU810").Variant(0).FlashK(342).Eep(32768).ChipId(0x1836),
    Part("PIC24EP512GU814").Variant(0).FlashK(342).Eep(32768).ChipId(0x1837),
};

// "PIC24EPxxxMCxxx"
constinit const Entry kPIC24EPxxxMCxxx[16] = {
    Part("PIC24EP32MC202").Variant(0).FlashK(22).ChipId(0x1C11),
    Part("PIC24EP64MC202").Variant(0).FlashK(44).ChipId(0x1D31),
    Part("PIC24EP128MC202").Variant(0).FlashK(86).ChipId(0x1E51),
    Part("PIC24EP256MC202").Variant(0).FlashK(172).ChipId(0x1F71),
    Part("PIC24EP512MC202").Variant(0).FlashK(342).ChipId(0x1791),
    Part("PIC24EP32MC203").Variant(0).FlashK(22).ChipId(0x1C12),
    Part("PIC24EP64MC203").Variant(0).FlashK(44).ChipId(0x1D32),
    Part("PIC24EP32MC204").Variant(0).FlashK(22).ChipId(0x1C10),
    Part("PIC24EP64MC204").Variant(0).FlashK(44).ChipId(0x1D30),
    Part("PIC24EP128MC204").Variant(0).FlashK(86).ChipId(0x1E50),
    Part("PIC24EP256MC204").Variant(0).FlashK(172).ChipId(0x1F70),
    Part("PIC24EP512MC204").Variant(0).FlashK(342).ChipId(0x1790),
    Part("PIC24EP64MC206").Variant(0).FlashK(44).ChipId(0x1D33),
    Part("PIC24EP128MC206").Variant(0).FlashK(86).ChipId(0x1E53),
    Part("PIC24EP256MC206").Variant(0).FlashK(172).ChipId(0x1F73),
    Part("PIC24EP512MC206").Variant(0).FlashK(342).ChipId(0x1793),
};

// "dsPIC30Fxxx"
constinit const Entry kdsPIC30Fxxx[29] = {
    Part("dsPIC30F1010").Variant(0).FlashK(4).ChipId(0x404).Cfg30(28),
    Part("dsPIC30F2020").Variant(0).FlashK(8).ChipId(0x400).Cfg30(28),
    Part("dsPIC30F2023").Variant(0).FlashK(8).ChipId(0x403).Cfg30(28),
    Part("dsPIC30F2010").Variant(0).FlashK(8).ChipId(0x040).Cfg30(28),
    Part("dsPIC30F2011").Variant(1).FlashK(8).ChipId(0x240).Cfg30(128),
    Part("dsPIC30F2012").Variant(2).FlashK(8).ChipId(0x241).Cfg30(128),
    Part("dsPIC30F3010").Variant(3).FlashK(16).Eep(1024).ChipId(0x1C0).Cfg30(12),
    Part("dsPIC30F3011").Variant(4).FlashK(16).Eep(1024).ChipId(0x1C1).Cfg30(12),
    Part("dsPIC30F3012").Variant(5).FlashK(16).Eep(1024).ChipId(0x0C1).Cfg30(12),
    Part("dsPIC30F3013").Variant(6).FlashK(16).Eep(1024).ChipId(0x0C3).Cfg30(12),
    Part("dsPIC30F3014").Variant(7).FlashK(16).Eep(1024).ChipId(0x160).Cfg30(12),
    Part("dsPIC30F4011").Variant(8).FlashK(32).Eep(1024).ChipId(0x101).Cfg30(28),
    Part("dsPIC30F4012").Variant(9).FlashK(32).Eep(1024).ChipId(0x100).Cfg30(28),
    Part("dsPIC30F4013").Variant(10).FlashK(32).Eep(1024).ChipId(0x141).Cfg30(12),
    Part("dsPIC30F5011").Variant(11).FlashK(44).Eep(1024).ChipId(0x080).Cfg30(19),
    Part("dsPIC30F5013").Variant(12).FlashK(44).Eep(1024).ChipId(0x081).Cfg30(19),
    Part("dsPIC30F5015").Variant(13).FlashK(44).Eep(1024).ChipId(0x200).Cfg30(12),
    Part("dsPIC30F5016").Variant(14).FlashK(44).Eep(1024).ChipId(0x201).Cfg30(12),
    Part("dsPIC30F6010").Variant(15).FlashK(96).Eep(4096).ChipId(0x188).Cfg30(28),
    Part("dsPIC30F6011").Variant(16).FlashK(88).Eep(2048).ChipId(0x192).Cfg30(28),
    Part("dsPIC30F6012").Variant(17).FlashK(96).Eep(4096).ChipId(0x193).Cfg30(28),
    Part("dsPIC30F6013").Variant(18).FlashK(88).Eep(2048).ChipId(0x197).Cfg30(28),
    Part("dsPIC30F6014").Variant(19).FlashK(96).Eep(4096).ChipId(0x198).Cfg30(28),
    Part("dsPIC30F6015").Variant(20).FlashK(96).Eep(4096).ChipId(0x280).Cfg30(11),
    Part("dsPIC30F6010A").Variant(21).FlashK(96).Eep(4096).ChipId(0x281).Cfg30(11),
    Part("dsPIC30F6011A").Variant(22).FlashK(88).Eep(2048).ChipId(0x2C0).Cfg30(11),
    Part("dsPIC30F6012A").Variant(23).FlashK(96).Eep(4096).ChipId(0x2C2).Cfg30(11),
    Part("dsPIC30F6013A").Variant(24).FlashK(88).Eep(2048).ChipId(0x2C1).Cfg30(11),
    Part("dsPIC30F6014A").Variant(25).FlashK(96).Eep(4096).ChipId(0x2C3).Cfg30(11),
};

// "dsPIC33FJ0x/1x/3x"
constinit const Entry kdsPIC33FJ0x1x3x[21] = {
    Part("dsPIC33FJ06GS101").Variant(0).FlashK(4).ChipId(0xC00).Cfg33F(0b0001),
    Part("dsPIC33FJ06GS102").Variant(0).FlashK(4).ChipId(0xC01).Cfg33F(0b0001),
    Part("dsPIC33FJ06GS202").Variant(0).FlashK(4).ChipId(0xC02).Cfg33F(0b0001),
    Part("dsPIC33FJ12GP201").Variant(48).FlashK(8).ChipId(0x802).Cfg33F(0b0001),
    Part("dsPIC33FJ12GP202").Variant(49).FlashK(8).ChipId(0x803).Cfg33F(0b0001),
    Part("dsPIC33FJ12MC201").Variant(50).FlashK(8).ChipId(0x800).Cfg33F(0b0001),
    Part("dsPIC33FJ12MC202").Variant(51).FlashK(8).ChipId(0x801).Cfg33F(0b0001),
    Part("dsPIC33FJ16GS402").Variant(16).FlashK(11).ChipId(0xC04).Cfg33F(0b0001),
    Part("dsPIC33FJ16GS404").Variant(17).FlashK(11).ChipId(0xC06).Cfg33F(0b0001),
    Part("dsPIC33FJ16GS502").Variant(18).FlashK(11).ChipId(0xC03).Cfg33F(0b0001),
    Part("dsPIC33FJ16GS504").Variant(19).FlashK(11).ChipId(0xC05).Cfg33F(0b0001),
    Part("dsPIC33FJ16GP304").Variant(20).FlashK(11).ChipId(0xF07).Cfg33F(0b0001),
    Part("dsPIC33FJ16MC304").Variant(21).FlashK(11).ChipId(0xF03).Cfg33F(0b0001),
    Part("dsPIC33FJ32GP202").Variant(32).FlashK(22).ChipId(0xF0D).Cfg33F(0b0001),
    Part("dsPIC33FJ32GP204").Variant(33).FlashK(22).ChipId(0xF0F).Cfg33F(0b0001),
    Part("dsPIC33FJ32GP302").Variant(34).FlashK(22).ChipId(0x605).Cfg33F(0b0001),
    Part("dsPIC33FJ32GP304").Variant(35).FlashK(22).ChipId(0x607).Cfg33F(0b0001),
    Part("dsPIC33FJ32MC202").Variant(36).FlashK(22).ChipId(0xF09).Cfg33F(0b0001),
    Part("dsPIC33FJ32MC204").Variant(37).FlashK(22).ChipId(0xF0B).Cfg33F(0b0001),
    Part("dsPIC33FJ32MC302").Variant(0).FlashK(22).ChipId(0x601).Cfg33F(0b0001),
    Part("dsPIC33FJ32MC304").Variant(38).FlashK(22).ChipId(0x603).Cfg33F(0b0001),
};

// "dsPIC33FJ64xx"
constinit const Entry kdsPIC33FJ64xx[19] = {
    Part("dsPIC33FJ64GP202").Variant(128).FlashK(43).ChipId(0x615).Cfg33F(0b0101),
    Part("dsPIC33FJ64GP204").Variant(129).FlashK(43).ChipId(0x617).Cfg33F(0b0101),
    Part("dsPIC33FJ64GP206").Variant(0).FlashK(43).ChipId(0x0C1).Cfg33F(0b0100),
    Part("dsPIC33FJ64GP306").Variant(1).FlashK(43).ChipId(0x0CD).Cfg33F(0b0100),
    Part("dsPIC33FJ64GP310").Variant(2).FlashK(43).ChipId(0x0CF).Cfg33F(0b0100),
    Part("dsPIC33FJ64GP706").Variant(3).FlashK(43).ChipId(0x0D5).Cfg33F(0b0100),
    Part("dsPIC33FJ64GP708").Variant(4).FlashK(43).ChipId(0x0D6).Cfg33F(0b0100),
    Part("dsPIC33FJ64GP710").Variant(5).FlashK(43).ChipId(0x0D7).Cfg33F(0b0100),
    Part("dsPIC33FJ64GP802").Variant(135).FlashK(43).ChipId(0x61D).Cfg33F(0b0101),
    Part("dsPIC33FJ64GP804").Variant(136).FlashK(43).ChipId(0x61F).Cfg33F(0b0101),
    Part("dsPIC33FJ64MC202").Variant(130).FlashK(43).ChipId(0x611).Cfg33F(0b0101),
    Part("dsPIC33FJ64MC204").Variant(131).FlashK(43).ChipId(0x613).Cfg33F(0b0101),
    Part("dsPIC33FJ64MC506").Variant(16).FlashK(43).ChipId(0x089).Cfg33F(0b0100),
    Part("dsPIC33FJ64MC508").Variant(17).FlashK(43).ChipId(0x08A).Cfg33F(0b0100),
    Part("dsPIC33FJ64MC510").Variant(18).FlashK(43).ChipId(0x08B).Cfg33F(0b0100),
    Part("dsPIC33FJ64MC706").Variant(19).FlashK(43).ChipId(0x091).Cfg33F(0b0100),
    Part("dsPIC33FJ64MC710").Variant(20).FlashK(43).ChipId(0x097).Cfg33F(0b0100),
    Part("dsPIC33FJ64MC802").Variant(132).FlashK(43).ChipId(0x619).Cfg33F(0b0101),
    Part("dsPIC33FJ64MC804").Variant(133).FlashK(43).ChipId(0x61B).Cfg33F(0b0101),
};

// "dsPIC33FJ128xx"
constinit const Entry kdsPIC33FJ128xx[19] = {
    Part("dsPIC33FJ128GP202").Variant(128).FlashK(86).ChipId(0x625).Cfg33F(0b0101),
    Part("dsPIC33FJ128GP204").Variant(129).FlashK(86).ChipId(0x627).Cfg33F(0b0101),
    Part("dsPIC33FJ128GP206").Variant(130).FlashK(86).ChipId(0x0D9).Cfg33F(0b0100),
    Part("dsPIC33FJ128GP306").Variant(131).FlashK(86).ChipId(0x0E5).Cfg33F(0b0100),
    Part("dsPIC33FJ128GP310").Variant(132).FlashK(86).ChipId(0x0E7).Cfg33F(0b0100),
    Part("dsPIC33FJ128GP706").Variant(133).FlashK(86).ChipId(0x0ED).Cfg33F(0b0100),
    Part("dsPIC33FJ128GP708").Variant(134).FlashK(86).ChipId(0x0EE).Cfg33F(0b0100),
    Part("dsPIC33FJ128GP710").Variant(135).FlashK(86).ChipId(0x0EF).Cfg33F(0b0100),
    Part("dsPIC33FJ128GP802").Variant(136).FlashK(86).ChipId(0x62D).Cfg33F(0b0101),
    Part("dsPIC33FJ128GP804").Variant(137).FlashK(86).ChipId(0x62F).Cfg33F(0b0101),
    Part("dsPIC33FJ128MC202").Variant(132).FlashK(86).ChipId(0x621).Cfg33F(0b0101),
    Part("dsPIC33FJ128MC204").Variant(133).FlashK(86).ChipId(0x623).Cfg33F(0b0101),
    Part("dsPIC33FJ128MC506").Variant(6).FlashK(86).ChipId(0x0A1).Cfg33F(0b0100),
    Part("dsPIC33FJ128MC510").Variant(7).FlashK(86).ChipId(0x0A3).Cfg33F(0b0100),
    Part("dsPIC33FJ128MC706").Variant(8).FlashK(86).ChipId(0x0A9).Cfg33F(0b0100),
    Part("dsPIC33FJ128MC708").Variant(9).FlashK(86).ChipId(0x0AE).Cfg33F(0b0100),
    Part("dsPIC33FJ128MC710").Variant(10).FlashK(86).ChipId(0x0AF).Cfg33F(0b0100),
    Part("dsPIC33FJ128MC802").Variant(134).FlashK(86).ChipId(0x629).Cfg33F(0b0101),
    Part("dsPIC33FJ128MC804").Variant(135).FlashK(86).ChipId(0x62B).Cfg33F(0b0101),
};

// "dsPIC33FJ256xx"
constinit const Entry kdsPIC33FJ256xx[5] = {
    Part("dsPIC33FJ256GP506").Variant(0).FlashK(171).ChipId(0x0F5).Cfg33F(0b0100),
    Part("dsPIC33FJ256GP510").Variant(1).FlashK(171).ChipId(0x0F7).Cfg33F(0b0100),
    Part("dsPIC33FJ256GP710").Variant(2).FlashK(171).ChipId(0x0FF).Cfg33F(0b0100),
    Part("dsPIC33FJ256MC510").Variant(3).FlashK(171).ChipId(0x0B7).Cfg33F(0b0100),
    Part("dsPIC33FJ256MC710").Variant(4).FlashK(171).ChipId(0x0BF).Cfg33F(0b0100),
};

// "dsPIC33EPxxxGMxxx"
// The 128 KB parts end at 0x15600 and the 256 KB parts at 0x2AC00, below the GP and MC parts of
// those sizes: their configuration row is the compiler's.
constinit const Entry kdsPIC33EPxxxGMxxx[18] = {
    Part("dsPIC33EP128GM304").Variant(0).FlashK(85).Flash256(2).ChipId(0x1B40),
    Part("dsPIC33EP128GM604").Variant(0).FlashK(85).Flash256(2).ChipId(0x1B48),
    Part("dsPIC33EP128GM306").Variant(0).FlashK(85).Flash256(2).ChipId(0x1B43),
    Part("dsPIC33EP128GM706").Variant(0).FlashK(85).Flash256(2).ChipId(0x1B4B),
    Part("dsPIC33EP128GM310").Variant(0).FlashK(85).Flash256(2).ChipId(0x1B47),
    Part("dsPIC33EP128GM710").Variant(0).FlashK(85).Flash256(2).ChipId(0x1B4F),
    Part("dsPIC33EP256GM304").Variant(0).FlashK(171).ChipId(0x1B80),
    Part("dsPIC33EP256GM604").Variant(0).FlashK(171).ChipId(0x1B88),
    Part("dsPIC33EP256GM306").Variant(0).FlashK(171).ChipId(0x1B83),
    Part("dsPIC33EP256GM706").Variant(0).FlashK(171).ChipId(0x1B8B),
    Part("dsPIC33EP256GM310").Variant(0).FlashK(171).ChipId(0x1B87),
    Part("dsPIC33EP256GM710").Variant(0).FlashK(171).ChipId(0x1B8F),
    Part("dsPIC33EP512GM304").Variant(0).FlashK(342).ChipId(0x1BC0),
    Part("dsPIC33EP512GM604").Variant(0).FlashK(342).ChipId(0x1BC8),
    Part("dsPIC33EP512GM306").Variant(0).FlashK(342).ChipId(0x1BC3),
    Part("dsPIC33EP512GM706").Variant(0).FlashK(342).ChipId(0x1BCB),
    Part("dsPIC33EP512GM310").Variant(0).FlashK(342).ChipId(0x1BC7),
    Part("dsPIC33EP512GM710").Variant(0).FlashK(342).ChipId(0x1BCF),
};

// "dsPIC33EPxxxGPxxx"
constinit const Entry kdsPIC33EPxxxGPxxx[16] = {
    Part("dsPIC33EP32GP502").Variant(0).FlashK(22).ChipId(0x1C0D),
    Part("dsPIC33EP64GP502").Variant(0).FlashK(44).ChipId(0x1D2D),
    Part("dsPIC33EP128GP502").Variant(0).FlashK(86).ChipId(0x1E4D),
    Part("dsPIC33EP256GP502").Variant(0).FlashK(172).ChipId(0x1F6D),
    Part("dsPIC33EP512GP502").Variant(0).FlashK(342).ChipId(0x178D),
    Part("dsPIC33EP32GP503").Variant(0).FlashK(22).ChipId(0x1C0E),
    Part("dsPIC33EP64GP503").Variant(0).FlashK(44).ChipId(0x1D2E),
    Part("dsPIC33EP32GP504").Variant(0).FlashK(22).ChipId(0x1C0C),
    Part("dsPIC33EP64GP504").Variant(0).FlashK(44).ChipId(0x1D2C),
    Part("dsPIC33EP128GP504").Variant(0).FlashK(86).ChipId(0x1E4C),
    Part("dsPIC33EP256GP504").Variant(0).FlashK(172).ChipId(0x1F6C),
    Part("dsPIC33EP512GP504").Variant(0).FlashK(342).ChipId(0x178C),
    Part("dsPIC33EP32GP506").Variant(0).FlashK(22).ChipId(0xD08),
    Part("dsPIC33EP128GP506").Variant(0).FlashK(86).ChipId(0x1E4F),
    Part("dsPIC33EP256GP506").Variant(0).FlashK(172).ChipId(0x1F6F),
    Part("dsPIC33EP512GP506").Variant(0).FlashK(342).ChipId(0x178F),
};

// "dsPIC33EPxxxGSxxx"
constinit const Entry kdsPIC33EPxxxGSxxx[28] = {
    Part("dsPIC33EP16GS202").Variant(0).FlashK(11).ChipId(0x6D01),
    Part("dsPIC33EP32GS202").Variant(0).FlashK(22).ChipId(0x6D11),
    Part("dsPIC33EP16GS502").Variant(32).FlashK(11).ChipId(0x4E01),
    Part("dsPIC33EP32GS502").Variant(33).FlashK(22).ChipId(0x4E11),
    Part("dsPIC33EP64GS502").Variant(34).FlashK(44).ChipId(0x4E21),
    Part("dsPIC33EP16GS504").Variant(35).FlashK(11).ChipId(0x4E02),
    Part("dsPIC33EP32GS504").Variant(36).FlashK(22).ChipId(0x4E12),
    Part("dsPIC33EP64GS504").Variant(37).FlashK(44).ChipId(0x4E22),
    Part("dsPIC33EP16GS505").Variant(38).FlashK(11).ChipId(0x4E02),
    Part("dsPIC33EP32GS505").Variant(39).FlashK(22).ChipId(0x4E12),
    Part("dsPIC33EP64GS505").Variant(40).FlashK(44).ChipId(0x4E22),
    Part("dsPIC33EP16GS506").Variant(41).FlashK(11).ChipId(0x4E03),
    Part("dsPIC33EP32GS506").Variant(42).FlashK(22).ChipId(0x4E13),
    Part("dsPIC33EP64GS506").Variant(43).FlashK(44).ChipId(0x4E23),
    Part("dsPIC33EP64GS708").Variant(128).FlashK(44).ChipId(0x4E23),
    Part("dsPIC33EP64GS804").Variant(129).FlashK(44).ChipId(0x4E23),
    Part("dsPIC33EP64GS805").Variant(130).FlashK(44).ChipId(0x4E23),
    Part("dsPIC33EP64GS806").Variant(131).FlashK(44).ChipId(0x4E23),
    Part("dsPIC33EP64GS808").Variant(132).FlashK(44).ChipId(0x4E23),
    Part("dsPIC33EP128GS702").Variant(160).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS704").Variant(161).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS705").Variant(162).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS706").Variant(163).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS708").Variant(164).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS804").Variant(165).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS805").Variant(166).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS806").Variant(167).FlashK(86).ChipId(0x4E23),
    Part("dsPIC33EP128GS808").Variant(168).FlashK(86).ChipId(0x4E23),
};

// "dsPIC33EPxxxMCxxx"
constinit const Entry kdsPIC33EPxxxMCxxx[32] = {
    Part("dsPIC33EP32MC202").Variant(0).FlashK(22).ChipId(0x1C01),
    Part("dsPIC33EP64MC202").Variant(0).FlashK(44).ChipId(0x1D21),
    Part("dsPIC33EP128MC202").Variant(0).FlashK(86).ChipId(0x1E41),
    Part("dsPIC33EP256MC202").Variant(0).FlashK(172).ChipId(0x1F61),
    Part("dsPIC33EP512MC202").Variant(0).FlashK(342).ChipId(0x1781),
    Part("dsPIC33EP32MC203").Variant(0).FlashK(22).ChipId(0x1C02),
    Part("dsPIC33EP64MC203").Variant(0).FlashK(44).ChipId(0x1D22),
    Part("dsPIC33EP32MC204").Variant(0).FlashK(22).ChipId(0x1C00),
    Part("dsPIC33EP64MC204").Variant(0).FlashK(44).ChipId(0x1D20),
    Part("dsPIC33EP128MC204").Variant(0).FlashK(86).ChipId(0x1E40),
    Part("dsPIC33EP256MC204").Variant(0).FlashK(172).ChipId(0x1F60),
    Part("dsPIC33EP512MC204").Variant(0).FlashK(342).ChipId(0x1780),
    Part("dsPIC33EP64MC206").Variant(0).FlashK(44).ChipId(0x1D23),
    Part("dsPIC33EP128MC206").Variant(0).FlashK(86).ChipId(0x1E43),
    Part("dsPIC33EP256MC206").Variant(0).FlashK(172).ChipId(0x1F63),
    Part("dsPIC33EP512MC206").Variant(0).FlashK(342).ChipId(0x1783),
    Part("dsPIC33EP32MC502").Variant(0).FlashK(22).ChipId(0x1C05),
    Part("dsPIC33EP64MC502").Variant(0).FlashK(44).ChipId(0x1D25),
    Part("dsPIC33EP128MC502").Variant(0).FlashK(86).ChipId(0x1E45),
    Part("dsPIC33EP256MC502").Variant(0).FlashK(172).ChipId(0x1F65),
    Part("dsPIC33EP512MC502").Variant(0).FlashK(342).ChipId(0x1785),
    Part("dsPIC33EP32MC503").Variant(0).FlashK(22).ChipId(0x1C06),
    Part("dsPIC33EP64MC503").Variant(0).FlashK(44).ChipId(0x1D26),
    Part("dsPIC33EP32MC504").Variant(0).FlashK(22).ChipId(0x1C04),
    Part("dsPIC33EP64MC504").Variant(0).FlashK(44).ChipId(0x1D24),
    Part("dsPIC33EP128MC504").Variant(0).FlashK(86).ChipId(0x1E44),
    Part("dsPIC33EP256MC504").Variant(0).FlashK(172).ChipId(0x1F64),
    Part("dsPIC33EP512MC504").Variant(0).FlashK(342).ChipId(0x1784),
    Part("dsPIC33EP64MC506").Variant(0).FlashK(44).ChipId(0x1D27),
    Part("dsPIC33EP128MC506").Variant(0).FlashK(86).ChipId(0x1E47),
    Part("dsPIC33EP256MC506").Variant(0).FlashK(172).ChipId(0x1F67),
    Part("dsPIC33EP512MC506").Variant(0).FlashK(342).ChipId(0x1787),
};

// "dsPIC33EPxxxMx8xx/GP8xx"
constinit const Entry kdsPIC33EPxxxMx8xxGP8xx[7] = {
    Part("dsPIC33EP256MU806").Variant(0).FlashK(171).Eep(32768).ChipId(0x1861),
    Part("dsPIC33EP256MU810").Variant(0).FlashK(171).Eep(32768).ChipId(0x1862),
    Part("dsPIC33EP256MU814").Variant(0).FlashK(171).Eep(32768).ChipId(0x1863),
    Part("dsPIC33EP512MU810").Variant(0).FlashK(342).Eep(32768).ChipId(0x1872),
    Part("dsPIC33EP512MU814").Variant(0).FlashK(342).Eep(32768).ChipId(0x1873),
    Part("dsPIC33EP512MC806").Variant(0).FlashK(342).ChipId(0x1879),
    Part("dsPIC33EP512GP806").Variant(0).FlashK(342).Eep(32768).ChipId(0x187D),
};

// "dsPIC33EVxxxx"
constinit const Entry kdsPIC33EVxxxx[8] = {
    Part("dsPIC33EV32GM0xx").Variant(0).FlashK(22).ChipId(0x5D01),
    Part("dsPIC33EV32GM1xx").Variant(1).FlashK(22).ChipId(0x5D09),
    Part("dsPIC33EV64GM0xx").Variant(2).FlashK(43).ChipId(0x5D11),
    Part("dsPIC33EV64GM1xx").Variant(3).FlashK(43).ChipId(0x5D19),
    Part("dsPIC33EV128GM0xx").Variant(4).FlashK(86).ChipId(0x5D21),
    Part("dsPIC33EV128GM1xx").Variant(5).FlashK(86).ChipId(0x5D29),
    Part("dsPIC33EV256GM0xx").Variant(6).FlashK(171).ChipId(0x5D31),
    Part("dsPIC33EV256GM1xx").Variant(7).FlashK(171).ChipId(0x5D39),
};

// clang-format on

}  // namespace kalmen::catalog
