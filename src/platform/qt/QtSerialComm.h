// The serial port of a programmer unit over QSerialPort: 1,000,000 baud, 8 data bits, no parity,
// 2 stop bits, no flow control, opened exclusively; events arrive on the GUI thread.
#pragma once

#include <memory>

#include "platform/TComm.h"

class QSerialPort;

namespace kalmen {

class QtSerialComm final : public TComm {
  public:
    static constexpr int kBaudRate = 1000000;
    // The most bytes one receive event carries.
    static constexpr size_t kMaxChunk = 2048;

    QtSerialComm();
    ~QtSerialComm() override;
    QtSerialComm(const QtSerialComm&) = delete;
    QtSerialComm& operator=(const QtSerialComm&) = delete;

    void OpenPort() override;
    void ClosePort() override;
    // Queues a copy; the port writes it when the event loop runs.
    bool WritePortData(const uint8_t* data, size_t len) override;
    intptr_t PortHandle() const override;

  private:
    void OnReadyRead();
    void OnError(int error);

    std::unique_ptr<QSerialPort> port_;
    bool configuring_ = false;
};

}  // namespace kalmen
