// Main window logic of the upgrade utility.
#include "fwupgrade/MainFwUpPic.h"

#include "fwupgrade/CommFwUpPic.h"
#include "fwupgrade/KalmenPIC_FmWrV3_250617.h"
#include "platform/Format.h"

namespace kalmen::fwup {

namespace {

struct CodeText {
    uint8_t code;
    const char* text;
};

constexpr CodeText kResultTexts[] = {
    {0, "操作成功！"},
    {3, "串口同通讯错误！"},
    {5, "不能打开或使用串口！"},
    {7, "初始化串口错误！"},
    {9, "清串口缓冲错误串口！"},
    {11, "读取串口状态出错！"},
    {13, "串口接收错误！"},
    {15, "串口接收超时！"},
    {35, "数据包校验和不正确！"},
    {37, "数据包长度与其指示不一致！"},
    {39, "数据包格式不对！"},
    {41, "命令错误或不认识！"},
    {43, "数据包的数据与其长度值不一致！"},
    {64, "擦除芯片失败！"},
    {67, "芯片不为空"},
    {69, "命令执行超时"},
    {71, "命令不正确或不认识"},
    {73, "编程过程出错，数据无法写入！"},
    {75, "编程时内部校验不对！"},
    {77, "总数据校验和不一致！"},
    {79, "写Security Byte出错！"},
    {96, "Flash损坏或出错!"},
};

constexpr char kDashLine[] = " *-----------------------------------------------*";
constexpr uint32_t kTimer1Interval = 20;
constexpr int kLastTag = 16;

}  // namespace

std::string ResultText(uint8_t code) {
    for (const auto& e : kResultTexts)
        if (e.code == code) return e.text;
    return "操作失败！";
}

FirmWareUG::FirmWareUG(FwUgState& s, IMainView& view, IMessageBox& box,
                       std::unique_ptr<ITimer> timer1)
    : s_(s), view_(view), box_(box), timer1_(std::move(timer1)) {
    timer1_->OnTimer = [this] { Timer1Timer(); };
}

void FirmWareUG::FormShow() {
    s_.DeviceReady = 0;
    CloseLink(s_);
    s_.SelectedDevice.clear();
    // The carried release's values, before the banner shows them.
    s_.FwStartAddr = 0x2000;
    s_.FwEndAddr = 0x67FF;
    s_.ExpectedSum1 = FwExpectedSum1;
    s_.ExpectedSum2 = FwExpectedSum2;

    const uint8_t code = ListAndOpenDevice(s_, devices_);
    view_.SetDeviceList(devices_);
    if (code == kResOk) {
        tag_ = 0;
        timer1_->Start(kTimer1Interval);
    }
    view_.AddMemoLine(kDashLine);
    view_.AddMemoLine(" *   Kalmen200PIC Firmware Upgrade, 2025-06-19   *");
    view_.AddMemoLine(" *    Modify PICMZxx Chip Support Compatible     *");
    view_.AddMemoLine(" *                                               *");
    view_.AddMemoLine(
        Format(" *        Firmware CheckSum 1 = 0x%0.4x           *", s_.ExpectedSum1));
    view_.AddMemoLine(
        Format(" *        Firmware CheckSum 2 = 0x%0.4x           *", s_.ExpectedSum2));
    view_.AddMemoLine(kDashLine);
    view_.AddMemoLine("");
    view_.SetCaption("Kalmen200Pic Firmware Upgrade Wizard - New RV55");
}

void FirmWareUG::Timer1Timer() {
    if (tag_ % 2 == 0) {
        SendIdentQuery(s_);
    } else if (ReadIdentReply(s_) == kResOk && s_.PacketLen >= 4 && s_.PacketBuf[0] == 0xA3 &&
               s_.PacketBuf[1] == 0xA5 && s_.PacketBuf[2] == 0x35) {
        if (s_.PacketBuf[3] == 0) {
            tag_ = 20;
        } else {
            const Identity kind = MatchIdentity(s_);
            s_.DeviceName = IdentityText(s_, kind);
            timer1_->Stop();
            if (kind != Identity::None) {
                view_.SetDevLabel(s_.DeviceName);
                view_.SetOperationsEnabled(true);
                s_.DeviceReady = 1;
            } else {
                view_.SetDevLabel(kMismatchText);
            }
        }
    }
    if (++tag_ > kLastTag) {
        view_.AddMemoLine(kNotFoundText);
        timer1_->Stop();
        s_.DeviceReady = 0;
    }
}

void FirmWareUG::Connect(const std::string& chosen) {
    s_.SelectedDevice = chosen;
    // Until the unit has named itself again nothing may be sent to it but the identity query.
    timer1_->Stop();
    s_.DeviceReady = 0;
    view_.SetOperationsEnabled(false);
    if (OpenLink(s_, s_.SelectedDevice) != kResOk) {
        view_.AddMemoLine(kPortErrorText);
        return;
    }
    tag_ = 0;
    timer1_->Start(kTimer1Interval);
}

void FirmWareUG::SelectDevice(const std::string& item) {
    s_.SelectedDevice = item;
}

void FirmWareUG::Fresh() {
    view_.SetOperationsEnabled(false);
    s_.DeviceReady = 0;
    ListAndOpenDevice(s_, devices_);
    view_.SetDeviceList(devices_);
}

void FirmWareUG::Upgrade() {
    RunOperation(kOpProgram);
}
void FirmWareUG::Verify() {
    RunOperation(kOpVerify);
}

void FirmWareUG::RunOperation(uint8_t kind) {
    if (s_.DeviceReady == 1) {
        s_.OpResult = kResNoResult;
        s_.OpKind = kind;
        view_.RunProgress();
    } else {
        s_.OpResult = kResSetup;
    }
    ShowResult(s_.OpResult);
}

void FirmWareUG::FormClose() {
    timer1_->Stop();
    CloseLink(s_);
}

void FirmWareUG::ShowResult(uint8_t code) {
    const std::string text = ResultText(code);
    if (code == kResOk) {
        view_.Beep();
        box_.MessageDlg(text, MsgType::Information, MsgButtons::Ok);
    } else {
        box_.MessageDlg(text, MsgType::Error, MsgButtons::Ok);
    }
    view_.AddMemoLine(text);
}

}  // namespace kalmen::fwup
