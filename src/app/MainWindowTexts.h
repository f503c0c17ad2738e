// Texts of the main window in both editions, side by side.
#pragma once

#include <array>

#include "platform/Edition.h"

namespace kalmen::mainwin {

// The captions the English edition sets over the form's own texts when the window is first
// shown; `cn` is the form's own text, which the Chinese edition keeps. A row with a panel index
// names a panel of the status bar.
struct EditionCaption {
    const char* name;
    int panel;
    EdText text;
};

inline constexpr std::array<EditionCaption, 40> kEditionCaptions{{
    {"SpdBtnExit", -1, {"E&xit", "退出(&X)"}},
    {"SpdBtnOpen", -1, {"&Load", "加载(&L)"}},
    {"SpdBtnSave", -1, {"&Save", "保存(&S)"}},
    {"SpdBtnDownLoad", -1, {"&Download", "下载(&D)"}},
    {"AutoSpdBtn", -1, {"&Auto", "自动(&A)"}},
    {"SpdBtnBlankChk", -1, {"&Blank", "查空(&B)"}},
    {"SpdBtnErase", -1, {"&Erase", "擦除(&E)"}},
    {"SpdBtnProg", -1, {"&Prog", "编程(&P)"}},
    {"SpdBtnVerify", -1, {"&Verify", "校验(&V)"}},
    {"SpdBtnWrtCfgByte", -1, {"&Config", "配置(&C)"}},
    {"MCUNameEdit", -1, {"Please Select Chip Type...", "请选择芯片型号..."}},
    {"OpenTobrelPrj1", -1, {"Open Tobrel Project", "打开Tobrel工程文件"}},
    {"SaveTobrelPrj1", -1, {"Save as Tobrel Project", "保存为Tobrel工程文件"}},
    {"Label2", -1, {"OK Shut Time(ms):  ", "OK关断时间(ms)：  "}},
    {"Label5", -1, {"MCU Type:  ", "芯片型号：  "}},
    {"Label9", -1, {"Select Device: ", "选择设备："}},
    {"LabelTimIn", -1, {"Chip In Time(ms): ", "芯片放入时间(ms)："}},
    {"LabelTimOut", -1, {"Chip Off Time(ms): ", "芯片取出时间(ms)："}},
    {"Label1", -1, {"Power Up Time(ms):  ", "上电时间(ms)：  "}},
    {"EnWrtEep", -1, {"Write EEP Data", "写EEP Data数据"}},
    {"ChkBoxAuto", -1, {"Auto-Chip Detection", "自动芯片检测"}},
    {"ChkBoxVPPS", -1, {";VPP Pin Has CAP", "VPP脚有大电容"}},
    {"CheckBoxCtrl", -1, {"Enable Number Control :", "限制烧写总数："}},
    {"ChkBoxVolPrg", -1, {"Low Voltage Programming Mode ", "低电压编程模式"}},
    {"GroupBox2", -1, {"Chip Set", "芯片设置"}},
    {"RadioGrpPIF", -1, {"Interface", "编程接口"}},
    {"RadioGpVolt", -1, {"Voltage", "电压"}},
    {"GroupBoxCfg", -1, {"Programming Setting", "编程设置"}},
    {"GroupBoxCom", -1, {"Communication", "通讯设置"}},
    {"BitBtnFindDev", -1, {"Find and Connect", "查找并连接设备"}},
    {"ComboBoxCOM", -1, {"Please Select COM......", "请选择串口......"}},
    {"BtnSetFixSn", -1, {"Set Fixed Data", "数据填充(Fill Data)"}},
    {"CheckBoxSN", -1, {"Enable S/N Function", "启用序列号功能"}},
    {"ChkBoxSNDP", -1, {"S/N Decimal Display", "序列号十进制显示"}},
    {"ChkBoxEndian", -1, {"S/N Big Endian", "序列号大端存储模式"}},
    {"LabelSNC", -1, {"Initial S/N:  ", "起始序列号：  "}},
    {"LabelSnGain", -1, {"Gain of S/N:  ", "序列号增量：  "}},
    {"LabelSNAddr", -1, {"S/N Address:", "序列号地址："}},
    {"StatusBarX", 0, {"File ChekSum:", "文件校验和："}},
    {"StatusBarX", 1, {"Chip ChekSum:", "芯片校验和："}},
}};

// Memo and box texts of the window's own commands.
inline constexpr EdText kGreeting{"...Hello Kalmen200PIC User!------",
                                  "...Hello Kalmen200PIC User!------"};
// English: added as it stands; Chinese: through AddInfoLine.
inline constexpr EdText kFindDevice{"> Find Device %d : %s............",
                                    " 查找设备%d : %s............"};
inline constexpr EdText kConnectDevice{"Please Connect Device......", "请连接设备......"};
inline constexpr const char* kNoDevicePanel = "Device = ??????";
// When the last connected unit went away.
inline constexpr EdText kAllDevicesLost{
    "All programmer units are disconnected! Connect them and press \"Find and Connect\".",
    "所有编程器均已断开连接！请连接编程器后按“查找并连接设备”。"};
// When no port was found; %s the port-list file with its folder.
inline constexpr EdText kNoPortFound{
    "No programmer port found: list the ports in %s (section [Connection], one DEVn= line "
    "each) or attach the units, then press \"Find and Connect\".",
    "未找到编程器端口：请在 %s 中列出端口（[Connection] 段，每个端口一行 DEVn=），"
    "或连接编程器，然后按“查找并连接设备”。"};
// English: added as it stands; Chinese: through AddInfoLine.
inline constexpr EdText kTimeOut{"> Device %d : Operation Time Out!", "Device %d : 操作超时！"};
inline constexpr EdText kSelectChip{"Please Select Chip Tye!", "请选择并确认芯片型号！"};
inline constexpr EdText kLoadData{"Please load object data!", "请加载目标文件！"};
inline constexpr EdText kPleaseConnect{"> Please connect device!", "> 请连接好设备！"};
inline constexpr const char* kPleaseConnectCn = "> 请连接好设备！";
inline constexpr EdText kReadAux{"Device 1 : Read Chip Auxiliary Data......",
                                 "Device 1 : 读取芯片Auxiliary Data......"};
inline constexpr EdText kReadEep{"Device 1 : Read Chip EEP Data......",
                                 "Device 1 : 读取芯片EEP Data......"};
inline constexpr EdText kReadMain{" Devioce 1 : Read Chip Main Flash......",
                                  " Devioce 1 : 读取芯片Main Flash......"};
inline constexpr EdText kReadBoot{" Devioce 1 : Read Chip Boot Flash......",
                                  " Devioce 1 : 读取芯片Boot Flash......"};
// English: added as it stands; Chinese: through AddInfoLine.
inline constexpr EdText kReadConfig{"> Device %d : Read Chip Configuration......",
                                    "Device %d : 读取芯片配置数据......"};

// Start lines of the operations, the same in both editions.
inline constexpr const char* kStartDownload = "Device %d : 下载Main Flash数据......";
inline constexpr const char* kStartAuto = "Device %d : 启动自动编程,擦除芯片......";
inline constexpr const char* kStartBlank = "Device %d : 开始芯片查空......";
inline constexpr const char* kStartErase = "Device %d : 开始芯片擦除......";
inline constexpr const char* kStartProgram = "Device %d : 开始芯片编程......";
inline constexpr const char* kStartVerify = "Device %d : 开始数据校验......";
inline constexpr const char* kStartWriteConfig = "Device %d : 写配置数据......";
inline constexpr const char* kStartWriteAux = "Device %d : 写芯片Auxiliary Data......";
inline constexpr const char* kStartWriteEep = "Device %d : 写芯片EEP Data......";

// Added to the start line of a run that writes serial numbers: the device's number (as the S/N
// box shows it) and, for a download, the unit's step.
inline constexpr const char* kDeviceSn = " SN = %s";
inline constexpr const char* kDeviceSnStep = ", Step = %d";

inline constexpr const char* kDashLine = "---------------------------------------------";

}  // namespace kalmen::mainwin
