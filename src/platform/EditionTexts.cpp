// The table of edition texts.
#include "platform/EditionTexts.h"

namespace kalmen {

namespace {

// A text the same in both editions.
constexpr EditionRow Same(TextId id, const char* text) {
    return {id, text, text};
}

// A memo line the Chinese edition writes with the time.
constexpr EditionRow TimedCn(TextId id, const char* en, const char* cn) {
    return {id, en, cn, true};
}

constexpr EditionRow kTable[] = {
    // The programmer's status codes (the channels' status table names each code's key), and
    // any other code, with the code in decimal and in hexadecimal.
    {TextId::StatusNotErased, "Chip not erased!", "芯片未擦除！"},
    {TextId::StatusWriteProtected, "Chip write protected!", "芯片已被写保护"},
    {TextId::StatusReadProtected, "Chip read protected!", "芯片已被读保护"},
    {TextId::StatusPacketError, "Packet error!", "数据包校验错误！"},
    {TextId::StatusUnknownCommand, "Unknow Command!", "不认识的命令！"},
    {TextId::StatusPacketDataError, "Packet Data error", "数据包错误！"},
    {TextId::StatusFlashError, "Flash Memory Error!", "Flash Memory错误！"},
    {TextId::StatusVerifyError, "Data verify error!", "数据校验错误！"},
    {TextId::StatusChecksumError, "Check sum error!", "芯片校验和不正确！"},
    {TextId::StatusChipUnmatched, "Chip unmatched!", "芯片类型不正确！"},
    {TextId::StatusMakerUnmatched, "Manufacturer unmatched!", "芯片厂家型号不正确！"},
    {TextId::StatusCommandTimeOut, "Command Time Out!", "命令执行超时"},
    {TextId::StatusCommandError, "Command error!", "命令执行错误"},
    {TextId::StatusWriteSnError, "Write S/N Error!", "写序列号数据错误"},
    {TextId::StatusOptionByteError, "Write Option Byte Error!", "写Config Word出错！"},
    {TextId::StatusFlashOutOfChip, "Flash Out of chip space!", "Flash的大小与芯片不匹配"},
    {TextId::StatusAddressOutOfChip, "Address out of chip!", "地址空间超出芯片范围！"},
    {TextId::StatusInterfaceError, "Initialize interface error!", "编程接口错误或未芯片连接！"},
    {TextId::StatusCalibrationFault, "Chip Calibrate Data Fault!", "芯片校验数据异常!"},
    {TextId::StatusCommError, "Communication error!", "串口同通讯错误！"},
    {TextId::StatusReceiveTimeOut, "Receive Time Out!", "串口接收超时！"},
    {TextId::StatusOther, "Operation Failed,Error Code: 0%d/0x%0.2x",
     "操作失败！错误代码: 0%d/0x%0.2x"},

    // The sequencer's step texts.
    {TextId::FoundDevice1, "Found Device 1: %s!", "找到设备：%s!"},
    {TextId::FoundDevice, "Found Device: %s!", "找到设备：%s!"},
    {TextId::DownloadSuccess, "Data Download Success!", "数据下载成功！"},
    {TextId::ErasedStartProgram, "Chip Erased, Start Programming...",
     "芯片擦除成功,开始芯片编程..."},
    {TextId::EraseSuccess, "Erase Chip Success!", "擦除芯片操作成功！"},
    {TextId::MainOkStartBoot, "Main Flash Program success, Start to Program Boot Flash......",
     "Main Flash编程完成,开始写Boot Flash数据......"},
    {TextId::MainOkStartAux, "Main Flash Program Success,Start to program Auxiliary Flash......",
     "Main Flash编程完成,开始写Auxiliary Flash数据......"},
    {TextId::MainOkStartEep, "Main Flash Program success, Start to Program EEP Data......",
     "Main Flash编程完成,开始写EEP数据......"},
    {TextId::BootOkStartEep, "Boot Flash Program success, Start to Program EEP Data......",
     "Boot Flash编程完成,开始写EEP数据......"},
    {TextId::MainOkStartVerify, "Main Flash Program success,start to verify Data......",
     "Main Flash编程完成,开始数据校验......"},
    {TextId::MainProgramSuccess, "Main Flash Program Success!", "Main Flash编程完成!"},
    {TextId::EepOkStartVerify, "EEP Data Program success,start to verify Data......",
     "EEP Data编程完成,开始数据校验......"},
    {TextId::EepProgramSuccess, "EEP Data Program Success!", "EEP Data编程完成!"},
    {TextId::AuxOkStartVerify, "Auxiliary Flash Program success,start to verify Data......",
     "Auxiliary Flash编程完成,开始数据校验......"},
    {TextId::AuxProgramSuccess, "Auxiliary Flash Program Success!", "Auxiliary Flash编程完成!"},
    {TextId::ConfigSuccess, "Configuration Data Programming Success!",
     "Configuration Data 编程成功!"},
    {TextId::ChipProgramSuccess, "Chip Programming Success!", "芯片编程成功!"},
    {TextId::MainVerifiedStartAux,
     "Main Flash Verify success, start to verify Auxiliary Flash......",
     "Main Flash数据校验成功,开始校验Auxiliary Flash......"},
    {TextId::MainVerifiedStartEep, "Main Flash Verify success, start to verify EEP Data......",
     "Main Flash数据校验成功,开始校验EEP Data......"},
    {TextId::MainVerifiedWriteConfig, "Main Flash Verify success, write configuration......",
     "Main Flash数据校验成功,写配置数据......"},
    {TextId::MainVerifySuccess, "Main Flash Verify Success!", "Main Flash数据校验成功!"},
    {TextId::MainVerifyFailed, "Main Flash Verify Failed!!", "Main Flash数据校验错误!"},
    {TextId::EepVerifiedWriteConfig, "EEP Data Verify success, write Configuration Data......",
     "EEP Data数据校验成功,开始写Configuration Data......"},
    {TextId::EepVerifySuccess, "EEP Data Verify Success!", "EEP Data数据校验成功!"},
    {TextId::EepVerifyFailed, "EEP Data Verify Failed!", "EEP Data数据校验失败!"},
    {TextId::AuxVerifiedWriteConfig,
     "Auxiliary Flash Verify success, write Configuration Data......",
     "Auxiliary Flash数据校验成功,开始写Configuration Data......"},
    {TextId::AuxVerifySuccess, "Auxiliary Flash Verify Success!", "Auxiliary Flash数据校验成功!"},
    {TextId::AuxVerifyFailed, "Auxiliary Flash Verify Failed!", "Auxiliary Flash数据校验失败!"},
    {TextId::ChipBlank, "Chip is Blank!", "芯片为空!"},
    {TextId::ChipNotBlank, "Chip is not Blank!", "芯片不为空!"},
    {TextId::ReadMainSuccess, "Read Main Flash Memory Success!", "读取芯片Main Flash Memory成功！"},
    {TextId::ReadEepSuccess, "Read EEP Data Success!", "读取芯片EEP Data成功！"},
    {TextId::ReadAuxSuccess, "Read Chip Auxially Flash Memory Success!",
     "读取芯片Auxially Flash Memory成功！"},
    {TextId::ReadBootSuccess, "Read Chip Boot Flash Memory Success!",
     "读取芯片Boot Flash Memory成功！"},
    Same(TextId::DownloadBoot, "Download Boot Flash Data......"),
    Same(TextId::DownloadAux, "Download Auxiliary Flash Data......"),
    TimedCn(TextId::TimeOut, "> Device %d : Operation Time Out!", "Device %d : 操作超时！"),

    // The main window's memo lines and boxes.
    Same(TextId::Greeting, "...Hello Kalmen200PIC User!------"),
    TimedCn(TextId::FindDevice, "> Find Device %d : %s............",
            " 查找设备%d : %s............"),
    {TextId::ConnectDevice, "Please Connect Device......", "请连接设备......"},
    {TextId::AllDevicesLost,
     "All programmer units are disconnected! Connect them and press \"Find and Connect\".",
     "所有编程器均已断开连接！请连接编程器后按“查找并连接设备”。"},
    {TextId::NoPortFound,
     "No programmer port found: list the ports in %s (section [Connection], one DEVn= line each) "
     "or attach the units, then press \"Find and Connect\".",
     "未找到编程器端口：请在 %s 中列出端口（[Connection] 段，每个端口一行 "
     "DEVn=），或连接编程器，然后按“查找并连接设备”。"},
    {TextId::CommandRefusedBusy,
     "%s is refused while a run goes on (busy: %s). Try it again once every run has ended.",
     "“%s”被拒绝：设备正在运行（%s）。请在所有运行结束后再试。"},
    {TextId::CmdChipChoice, "Chip selection (MCU)", "芯片型号选择(MCU)"},
    {TextId::PortOpenFailed, "Device %d : %s; the search goes on with the next port.",
     "Device %d : %s，继续查找下一个端口。"},
    {TextId::LogWriteFailed,
     "The log file cannot be written: %s. The program keeps the lines and tries again; free the "
     "disk or mend the folder.",
     "无法写入Log文件：%s。程序保留记录并继续重试；请释放磁盘空间或修复文件夹。"},
    {TextId::LogWriteResumed, "The log file is written again: %s", "Log文件已恢复写入：%s"},
    {TextId::SelectChip, "Please Select Chip Tye!", "请选择并确认芯片型号！"},
    {TextId::LoadData, "Please load object data!", "请加载目标文件！"},
    {TextId::PleaseConnect, "> Please connect device!", "> 请连接好设备！"},
    Same(TextId::PleaseConnectReadConfig, "> 请连接好设备！"),
    {TextId::ReadAux, "Device 1 : Read Chip Auxiliary Data......",
     "Device 1 : 读取芯片Auxiliary Data......"},
    {TextId::ReadEep, "Device 1 : Read Chip EEP Data......", "Device 1 : 读取芯片EEP Data......"},
    {TextId::ReadMain, " Devioce 1 : Read Chip Main Flash......",
     " Devioce 1 : 读取芯片Main Flash......"},
    {TextId::ReadBoot, " Devioce 1 : Read Chip Boot Flash......",
     " Devioce 1 : 读取芯片Boot Flash......"},
    TimedCn(TextId::ReadConfig, "> Device %d : Read Chip Configuration......",
            "Device %d : 读取芯片配置数据......"),

    // The start lines of the operations, with the device number.
    Same(TextId::StartDownload, "Device %d : 下载Main Flash数据......"),
    Same(TextId::StartAuto, "Device %d : 启动自动编程,擦除芯片......"),
    Same(TextId::StartBlank, "Device %d : 开始芯片查空......"),
    Same(TextId::StartErase, "Device %d : 开始芯片擦除......"),
    Same(TextId::StartProgram, "Device %d : 开始芯片编程......"),
    Same(TextId::StartVerify, "Device %d : 开始数据校验......"),
    Same(TextId::StartWriteConfig, "Device %d : 写配置数据......"),
    Same(TextId::StartWriteAux, "Device %d : 写芯片Auxiliary Data......"),
    Same(TextId::StartWriteEep, "Device %d : 写芯片EEP Data......"),

    // The main window's captions that the English edition sets at its first show (their
    // controls are named beside the window's texts); the Chinese text is the form's own.
    {TextId::CaptionSpdBtnExit, "E&xit", "退出(&X)"},
    {TextId::CaptionSpdBtnOpen, "&Load", "加载(&L)"},
    {TextId::CaptionSpdBtnSave, "&Save", "保存(&S)"},
    {TextId::CaptionSpdBtnDownLoad, "&Download", "下载(&D)"},
    {TextId::CaptionAutoSpdBtn, "&Auto", "自动(&A)"},
    {TextId::CaptionSpdBtnBlankChk, "&Blank", "查空(&B)"},
    {TextId::CaptionSpdBtnErase, "&Erase", "擦除(&E)"},
    {TextId::CaptionSpdBtnProg, "&Prog", "编程(&P)"},
    {TextId::CaptionSpdBtnVerify, "&Verify", "校验(&V)"},
    {TextId::CaptionSpdBtnWrtCfgByte, "&Config", "配置(&C)"},
    {TextId::CaptionMCUNameEdit, "Please Select Chip Type...", "请选择芯片型号..."},
    {TextId::CaptionOpenTobrelPrj1, "Open Tobrel Project", "打开Tobrel工程文件"},
    {TextId::CaptionSaveTobrelPrj1, "Save as Tobrel Project", "保存为Tobrel工程文件"},
    {TextId::CaptionLabel2, "OK Shut Time(ms):  ", "OK关断时间(ms)：  "},
    {TextId::CaptionLabel5, "MCU Type:  ", "芯片型号：  "},
    {TextId::CaptionLabel9, "Select Device: ", "选择设备："},
    {TextId::CaptionLabelTimIn, "Chip In Time(ms): ", "芯片放入时间(ms)："},
    {TextId::CaptionLabelTimOut, "Chip Off Time(ms): ", "芯片取出时间(ms)："},
    {TextId::CaptionLabel1, "Power Up Time(ms):  ", "上电时间(ms)：  "},
    {TextId::CaptionEnWrtEep, "Write EEP Data", "写EEP Data数据"},
    {TextId::CaptionChkBoxAuto, "Auto-Chip Detection", "自动芯片检测"},
    {TextId::CaptionChkBoxVPPS, ";VPP Pin Has CAP", "VPP脚有大电容"},
    {TextId::CaptionCheckBoxCtrl, "Enable Number Control :", "限制烧写总数："},
    {TextId::CaptionChkBoxVolPrg, "Low Voltage Programming Mode ", "低电压编程模式"},
    {TextId::CaptionGroupBox2, "Chip Set", "芯片设置"},
    {TextId::CaptionRadioGrpPIF, "Interface", "编程接口"},
    {TextId::CaptionRadioGpVolt, "Voltage", "电压"},
    {TextId::CaptionGroupBoxCfg, "Programming Setting", "编程设置"},
    {TextId::CaptionGroupBoxCom, "Communication", "通讯设置"},
    {TextId::CaptionBitBtnFindDev, "Find and Connect", "查找并连接设备"},
    {TextId::CaptionComboBoxCOM, "Please Select COM......", "请选择串口......"},
    {TextId::CaptionBtnSetFixSn, "Set Fixed Data", "数据填充(Fill Data)"},
    {TextId::CaptionCheckBoxSN, "Enable S/N Function", "启用序列号功能"},
    {TextId::CaptionChkBoxSNDP, "S/N Decimal Display", "序列号十进制显示"},
    {TextId::CaptionChkBoxEndian, "S/N Big Endian", "序列号大端存储模式"},
    {TextId::CaptionLabelSNC, "Initial S/N:  ", "起始序列号：  "},
    {TextId::CaptionLabelSnGain, "Gain of S/N:  ", "序列号增量：  "},
    {TextId::CaptionLabelSNAddr, "S/N Address:", "序列号地址："},
    {TextId::CaptionStatusBarX0, "File ChekSum:", "文件校验和："},
    {TextId::CaptionStatusBarX1, "Chip ChekSum:", "芯片校验和："},

    // Serial numbers and fixed data.
    {TextId::GangStepTooLarge, "S/N step %d is too large for %d devices counting in turn!",
     "序列号增量%d对%d台设备轮流计数过大！"},
    {TextId::SnStepOutOfRange,
     "Gain of S/N \"%s\" must be a number from 1 to 65535 (0x0001-0xFFFF)!",
     "序列号增量\"%s\"必须是1到65535（0x0001-0xFFFF）之间的数！"},
    {TextId::SnValueOutOfRange,
     "Initial S/N \"%s\" must be a number from 0 to 4294967295 (0x00000000-0xFFFFFFFF)!",
     "起始序列号\"%s\"必须是0到4294967295（0x00000000-0xFFFFFFFF）之间的数！"},
    {TextId::SnWhat, "S/N", "序列号"},
    {TextId::FixedDataWhat, "Fixed data", "填充数据"},
    {TextId::NoChipMemory, "%s at 0x%0.6x-0x%0.6x: the chip has no %s!",
     "%s地址0x%0.6x-0x%0.6x：芯片没有%s！"},
    {TextId::OutsideChipMemory, "%s at 0x%0.6x-0x%0.6x lies outside the chip's %s 0x%0.6x-0x%0.6x!",
     "%s地址0x%0.6x-0x%0.6x超出芯片%s范围0x%0.6x-0x%0.6x！"},
    {TextId::OnChipOwnWords,
     "%s at 0x%0.6x-0x%0.6x lies on the chip's %s 0x%0.6x-0x%0.6x, outside its %s for data "
     "0x%0.6x-0x%0.6x!",
     "%s地址0x%0.6x-0x%0.6x落在芯片的%s 0x%0.6x-0x%0.6x上，超出数据可用的%s范围0x%0.6x-0x%0.6x！"},
    {TextId::CfgWordsWhat, "configuration words", "配置字"},
    {TextId::CalWordWhat, "calibration word", "校准字"},
    {TextId::BadFixedData, "'%s' is not a hexadecimal byte!", "'%s'不是十六进制字节！"},
    Same(TextId::SnMainChecksum, "主 Flash CheckSum  = 0x%0.8x"),
    Same(TextId::SnChipChecksum, "芯片校验和：0x%0.8x"),

    // The fixed-data dialog.
    {TextId::FixedDataLabel, "Data Content:  ", "数据内容：   "},
    {TextId::FixedDataAddrLabel, "Data Starting Address:", "数据存储首地址：   "},
    {TextId::FixedDataScope, " Data Address Scope ", " 数据存储地址区域  "},
    {TextId::FixedDataBigEndian, "Save data in big Endian", "数据保存为大端模式"},
    {TextId::FixedDataMainArea, "Main Flash Area", "主数据地址区"},
    {TextId::FixedDataEepArea, "EEP Flash Area", "EEP数据地址区"},
    {TextId::FixedDataNone, "Please input valid Data!", "请输入有效的数据!"},

    // The About box.
    {TextId::AboutEdition, "English edition", "中文版"},
    {TextId::AboutBothEditions, "Built in two editions: English and Chinese.",
     "本软件有中文版和英文版。"},

    // Object files, images and their checksums.
    {TextId::SelectChipLoadFirst, "Please select Chip and Load Data first!",
     "请选择芯片型号在加载数据文件！"},
    {TextId::NoEndRecord,
     "The file has no end record and may be cut short: %u data bytes read, address "
     "0x%0.8x-0x%0.8x.",
     "文件没有结束记录，可能不完整：读取%u个数据字节，地址0x%0.8x-0x%0.8x。"},
    {TextId::DataOutsideChip,
     "%u data bytes at file address 0x%0.8x-0x%0.8x lie outside the chip's memory and were not "
     "loaded!",
     "%u个数据字节（文件地址0x%0.8x-0x%0.8x）超出芯片的存储器，没有加载！"},
    {TextId::DataNotSent,
     "%u data bytes at file address 0x%0.8x-0x%0.8x are ID bytes the programmer cannot pass on "
     "to the chip and were not loaded!",
     "%u个数据字节（文件地址0x%0.8x-0x%0.8x）是编程器无法写入芯片的ID字节，未被加载！"},
    {TextId::EepBeyondDownload,
     "EEP data at 0x%0.4x-0x%0.4x is not part of the download: the units program only its first "
     "%u bytes on their own!",
     "EEP数据0x%0.4x-0x%0.4x不在下载数据中：编程器脱机只编程其前%u个字节！"},
    {TextId::IdBitsCut,
     "%u user-ID words at file address 0x%0.8x-0x%0.8x hold bits the chip does not keep: 0x%0.4x "
     "is programmed as 0x%0.4x!",
     "%u个用户ID字（文件地址0x%0.8x-0x%0.8x）含有芯片不保存的位：0x%0.4x将写为0x%0.4x！"},
    {TextId::CfgFromChip,
     "The configuration words to be written now come from the chip of Device %d, as the boxes "
     "show them.",
     "待写入的配置字现在取自设备%d的芯片，与配置框显示的相同。"},
    {TextId::CfgReadErased,
     "The chip of Device %d returned only erased configuration words: they are what will be "
     "written now!",
     "设备%d的芯片只读到已擦除的配置字：现在将写入的就是它们！"},
    {TextId::FlashStartAddr, "Flash Start Address = 0x%0.4x.", "目标Flash首地址 = 0x%0.4x."},
    {TextId::FlashEndAddr, "Flash End Address   = 0x%0.4x.", "目标Flash尾地址 = 0x%0.4x."},
    {TextId::FileStartAddr, "File Start Address = 0x%0.4x.", "目标文件首地址 = 0x%0.4x."},
    {TextId::FileEndAddr, "File End Address   = 0x%0.4x.", "目标文件尾地址 = 0x%0.4x."},
    {TextId::FileChecksumStatus, "File CheckSum: 0x%0.4x", "文件校验和: 0x%0.4x"},
    {TextId::ChipChecksumStatus, "Chip CheckSum: 0x%0.4x", "芯片校验和: 0x%0.4x"},
    {TextId::MainAccChecksum, "Main Flash ACC CheckSum = 0x%0.4x",
     "主 Flash ACC CheckSum = 0x%0.4x"},
    {TextId::MainCrcChecksum, "Main Flash CRC CheckSum = 0x%0.4x",
     "主 Flash CRC CheckSum = 0x%0.4x"},
    {TextId::WriteAuxCaption, "Write Auxiliary Flash", "写Auxiliary Flash数据"},
    {TextId::WriteEepCaption, "Write EEP Data", "写EEP Data数据"},

    // Files the operator names that are refused unread, and what they are.
    {TextId::FileNotRegular, "\"%s\" is %s, not a regular file, and was not read!",
     "“%s”是%s，不是普通文件，未读取！"},
    {TextId::FileKindFifo, "a FIFO (named pipe)", "命名管道(FIFO)"},
    {TextId::FileKindDevice, "a device", "设备文件"},
    {TextId::FileKindFolder, "a folder", "文件夹"},
    {TextId::FileKindSocket, "a socket", "套接字文件"},
    {TextId::FileKindSpecial, "a special file", "特殊文件"},
    {TextId::FileTooLarge,
     "\"%s\" holds %d bytes, more than the %d bytes this file may hold, and was not read!",
     "“%s”有%d字节，超过该文件允许的%d字节，未读取！"},
};

constexpr bool InKeyOrder() {
    for (size_t i = 0; i < std::size(kTable); ++i)
        if (static_cast<size_t>(kTable[i].id) != i) return false;
    return true;
}
static_assert(InKeyOrder(), "every key has its row, in key order");

}  // namespace

std::span<const EditionRow> EditionTable() {
    return kTable;
}

const char* EditionText(TextId id, Edition e) {
    const EditionRow& row = kTable[static_cast<size_t>(id)];
    return e == Edition::Chinese ? row.cn : row.en;
}

EditionLine EditionMemoLine(TextId id, Edition e) {
    const EditionRow& row = kTable[static_cast<size_t>(id)];
    return e == Edition::Chinese ? EditionLine{row.cn, row.cnTimed} : EditionLine{row.en, false};
}

}  // namespace kalmen
