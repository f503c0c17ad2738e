// The sequencer's texts. Texts that differ between the editions stand side by side; a text the
// same in both holds it twice.
#pragma once

#include <cstdint>

#include "platform/Edition.h"

namespace kalmen::chantext {

struct StatusRow {
    uint8_t code;
    EdText text;
};

// Status codes of the programmer (and of the link checks) with their texts.
constexpr StatusRow kStatusTable[] = {
    {4, {"Chip not erased!", "芯片未擦除！"}},
    {16, {"Chip write protected!", "芯片已被写保护"}},
    {19, {"Chip read protected!", "芯片已被读保护"}},
    {35, {"Packet error!", "数据包校验错误！"}},
    {37, {"Unknow Command!", "不认识的命令！"}},
    {42, {"Packet Data error", "数据包错误！"}},
    {44, {"Flash Memory Error!", "Flash Memory错误！"}},
    {49, {"Data verify error!", "数据校验错误！"}},
    {52, {"Check sum error!", "芯片校验和不正确！"}},
    {54, {"Chip unmatched!", "芯片类型不正确！"}},
    {56, {"Manufacturer unmatched!", "芯片厂家型号不正确！"}},
    {64, {"Command Time Out!", "命令执行超时"}},
    {69, {"Command error!", "命令执行错误"}},
    {71, {"Write S/N Error!", "写序列号数据错误"}},
    {79, {"Write Option Byte Error!", "写Config Word出错！"}},
    {81, {"Flash Out of chip space!", "Flash的大小与芯片不匹配"}},
    {85, {"Address out of chip!", "地址空间超出芯片范围！"}},
    {96, {"Initialize interface error!", "编程接口错误或未芯片连接！"}},
    {121, {"Chip Calibrate Data Fault!", "芯片校验数据异常!"}},
    {224, {"Communication error!", "串口同通讯错误！"}},
    {230, {"Receive Time Out!", "串口接收超时！"}},
};
// Any other code, formatted with the code in decimal and in hexadecimal.
constexpr EdText StatusOther{"Operation Failed,Error Code: 0%d/0x%0.2x",
                             "操作失败！错误代码: 0%d/0x%0.2x"};

// Step texts.
constexpr EdText FoundDevice1{"Found Device 1: %s!", "找到设备：%s!"};
constexpr EdText FoundDevice{"Found Device: %s!", "找到设备：%s!"};
constexpr EdText DownloadSuccess{"Data Download Success!", "数据下载成功！"};
constexpr EdText ErasedStartProgram{"Chip Erased, Start Programming...",
                                    "芯片擦除成功,开始芯片编程..."};
constexpr EdText EraseSuccess{"Erase Chip Success!", "擦除芯片操作成功！"};
constexpr EdText MainOkStartBoot{"Main Flash Program success, Start to Program Boot Flash......",
                                 "Main Flash编程完成,开始写Boot Flash数据......"};
constexpr EdText MainOkStartAux{"Main Flash Program Success,Start to program Auxiliary Flash......",
                                "Main Flash编程完成,开始写Auxiliary Flash数据......"};
constexpr EdText MainOkStartEep{"Main Flash Program success, Start to Program EEP Data......",
                                "Main Flash编程完成,开始写EEP数据......"};
constexpr EdText MainOkStartVerify{"Main Flash Program success,start to verify Data......",
                                   "Main Flash编程完成,开始数据校验......"};
constexpr EdText MainProgramSuccess{"Main Flash Program Success!", "Main Flash编程完成!"};
constexpr EdText EepOkStartVerify{"EEP Data Program success,start to verify Data......",
                                  "EEP Data编程完成,开始数据校验......"};
constexpr EdText EepProgramSuccess{"EEP Data Program Success!", "EEP Data编程完成!"};
constexpr EdText AuxOkStartVerify{"Auxiliary Flash Program success,start to verify Data......",
                                  "Auxiliary Flash编程完成,开始数据校验......"};
constexpr EdText AuxProgramSuccess{"Auxiliary Flash Program Success!", "Auxiliary Flash编程完成!"};
constexpr EdText ConfigSuccess{"Configuration Data Programming Success!",
                               "Configuration Data 编程成功!"};
constexpr EdText ChipProgramSuccess{"Chip Programming Success!", "芯片编程成功!"};
constexpr EdText MainVerifiedStartAux{
    "Main Flash Verify success, start to verify Auxiliary Flash......",
    "Main Flash数据校验成功,开始校验Auxiliary Flash......"};
constexpr EdText MainVerifiedStartEep{"Main Flash Verify success, start to verify EEP Data......",
                                      "Main Flash数据校验成功,开始校验EEP Data......"};
constexpr EdText MainVerifiedWriteConfig{"Main Flash Verify success, write configuration......",
                                         "Main Flash数据校验成功,写配置数据......"};
constexpr EdText MainVerifySuccess{"Main Flash Verify Success!", "Main Flash数据校验成功!"};
constexpr EdText MainVerifyFailed{"Main Flash Verify Failed!!", "Main Flash数据校验错误!"};
constexpr EdText EepVerifiedWriteConfig{"EEP Data Verify success, write Configuration Data......",
                                        "EEP Data数据校验成功,开始写Configuration Data......"};
constexpr EdText EepVerifySuccess{"EEP Data Verify Success!", "EEP Data数据校验成功!"};
constexpr EdText EepVerifyFailed{"EEP Data Verify Failed!", "EEP Data数据校验失败!"};
constexpr EdText AuxVerifiedWriteConfig{
    "Auxiliary Flash Verify success, write Configuration Data......",
    "Auxiliary Flash数据校验成功,开始写Configuration Data......"};
constexpr EdText AuxVerifySuccess{"Auxiliary Flash Verify Success!",
                                  "Auxiliary Flash数据校验成功!"};
constexpr EdText AuxVerifyFailed{"Auxiliary Flash Verify Failed!", "Auxiliary Flash数据校验失败!"};
constexpr EdText ChipBlank{"Chip is Blank!", "芯片为空!"};
constexpr EdText ChipNotBlank{"Chip is not Blank!", "芯片不为空!"};
constexpr EdText ReadMainSuccess{"Read Main Flash Memory Success!",
                                 "读取芯片Main Flash Memory成功！"};
constexpr EdText ReadEepSuccess{"Read EEP Data Success!", "读取芯片EEP Data成功！"};
constexpr EdText ReadAuxSuccess{"Read Chip Auxially Flash Memory Success!",
                                "读取芯片Auxially Flash Memory成功！"};
constexpr EdText ReadBootSuccess{"Read Chip Boot Flash Memory Success!",
                                 "读取芯片Boot Flash Memory成功！"};
constexpr EdText DownloadBoot{"Download Boot Flash Data......", "Download Boot Flash Data......"};
constexpr EdText DownloadAux{"Download Auxiliary Flash Data......",
                             "Download Auxiliary Flash Data......"};

// The same in both editions.
constexpr const char* ReadConfigSuccess = "Read Config Byte Scuuess!";
constexpr const char* Dashes = "---------------------------------------------";
constexpr const char* Dots = "...........................................";
constexpr const char* ProgramBlank = "Program Memory is Blank!";
constexpr const char* ProgramNotBlank = "Program Memory is not Blank!";
constexpr const char* DataBlank = "Data Memory is Blank!";
constexpr const char* DataNotBlank = "Data Memory is not Blank!";
constexpr const char* ConfigBlank = "Config Data is Blank!";
constexpr const char* ConfigNotBlank = "Config Data is not Blank!";
constexpr const char* Mismatch = "Address = 0x%0.6x, Buffer = 0x%0.2x,Chip = 0x%0.2x";
constexpr const char* BatchDataError = "Download Data Error!";
// The time-out line: added as it stands in the English edition, with the time in the Chinese.
constexpr const char* TimeOutEn = "> Device %d : Operation Time Out!";
constexpr const char* TimeOutCn = "Device %d : 操作超时！";

}  // namespace kalmen::chantext
