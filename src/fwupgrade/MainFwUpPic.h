// The main window's logic: listing and opening units, identity polling, the Connect, Fresh,
// Upgrade, Verify and Exit commands, and the result texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fwupgrade/DefinFwUgPic.h"
#include "fwupgrade/FTDI2xxFwUpPic.h"
#include "fwupgrade/FwTimer.h"
#include "platform/Dialogs.h"

namespace kalmen::fwup {

class IMainView {
  public:
    virtual ~IMainView() = default;
    virtual void SetCaption(const std::string& text) = 0;
    virtual void AddMemoLine(const std::string& text) = 0;
    virtual void SetDevLabel(const std::string& text) = 0;
    // Upgrade and Verify buttons.
    virtual void SetOperationsEnabled(bool enabled) = 0;
    virtual void SetDeviceList(const DeviceList& list) = 0;
    // Shows the progress dialog modally; returns when it has closed.
    virtual void RunProgress() = 0;
    virtual void Beep() = 0;
};

inline constexpr char kMismatchText[] = "设备不匹配，请检查并确认";
inline constexpr char kNotFoundText[] = "未发现设备!，请检查连接！";
inline constexpr char kPortErrorText[] = "串口错误/COM Port Error!";

// Text shown for a result code.
std::string ResultText(uint8_t code);

class FirmWareUG {
  public:
    FirmWareUG(FwUgState& s, IMainView& view, IMessageBox& box, std::unique_ptr<ITimer> timer1);

    void FormShow();
    void Timer1Timer();
    // `chosen`: the selected item, or the combo box's text when none is selected.
    void Connect(const std::string& chosen);
    void SelectDevice(const std::string& item);
    void Fresh();
    void Upgrade();
    void Verify();
    // Exit and every other way of closing the window.
    void FormClose();
    void ShowResult(uint8_t code);

    bool PollingActive() const { return timer1_->Active(); }

  private:
    void RunOperation(uint8_t kind);

    FwUgState& s_;
    IMainView& view_;
    IMessageBox& box_;
    std::unique_ptr<ITimer> timer1_;
    DeviceList devices_;
    int tag_ = 0;
};

}  // namespace kalmen::fwup
