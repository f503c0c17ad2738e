// The command-line batch download bound to the main window: its timers and the channels' error
// report reach the batch logic through the window's hooks.
#pragma once

#include <memory>
#include <string>

#include "app/BatchDownload.h"

namespace kalmen {

class TPicProgrammer;

class TBatchBinding final : public IBatchWindow {
  public:
    // `box` is the box the window shows its messages in.
    TBatchBinding(TPicProgrammer& w, IMessageBox& box);
    ~TBatchBinding() override;
    TBatchBinding(const TBatchBinding&) = delete;
    TBatchBinding& operator=(const TBatchBinding&) = delete;

    void AddInfoLine(const std::string& text) override;
    IMessageBox& MessageBox() override { return box_; }
    int LoadProject(const std::string& path) override;
    void StartDownload(int device) override;
    void StopBatchTimer() override;
    void CloseMainWindow() override;

  private:
    TPicProgrammer& w_;
    IMessageBox& box_;
    BatchDownload batch_;
};

}  // namespace kalmen
