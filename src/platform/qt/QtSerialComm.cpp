// QSerialPort backend of the serial-port component.
#include "platform/qt/QtSerialComm.h"

#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <filesystem>
#include <system_error>

#include <QByteArray>
#include <QSerialPort>
#include <QString>

namespace kalmen {

namespace {

// Without low-latency mode the FTDI bridge holds each reply up to its latency timer (16 ms). A
// pty refuses it, which is harmless.
void SetLowLatency(int fd) {
    serial_struct ss{};
    if (::ioctl(fd, TIOCGSERIAL, &ss) != 0) return;
    ss.flags |= ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &ss);
}

// A line whose far end went away (a unit unplugged, a pty whose master closed) reads as empty,
// and QSerialPort then names the error after whatever errno was left over, often not as
// ResourceError; the descriptor itself tells for sure.
bool LineHungUp(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP) != 0;
}

}  // namespace

QtSerialComm::QtSerialComm() : port_(std::make_unique<QSerialPort>()) {
    QObject::connect(port_.get(), &QSerialPort::readyRead, port_.get(), [this] { OnReadyRead(); });
    QObject::connect(port_.get(), &QSerialPort::errorOccurred, port_.get(),
                     [this](QSerialPort::SerialPortError e) { OnError(static_cast<int>(e)); });
}

QtSerialComm::~QtSerialComm() {
    // No event may reach the owner while it is being torn down.
    QObject::disconnect(port_.get(), nullptr, nullptr, nullptr);
    ClosePort();
}

void QtSerialComm::OpenPort() {
    if (port_->isOpen()) return;
    configuring_ = true;
    // QSerialPort locks the device by its name and marks it exclusive, so a second opener is
    // refused; the resolved path makes every alias of a port (a by-id link, a simulator link)
    // take the same lock.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(CommName, ec);
    port_->setPortName(QString::fromStdString(ec ? CommName : real.string()));
    const bool ok = port_->open(QIODevice::ReadWrite) && port_->setBaudRate(kBaudRate) &&
                    port_->setDataBits(QSerialPort::Data8) &&
                    port_->setParity(QSerialPort::NoParity) &&
                    port_->setStopBits(QSerialPort::TwoStop) &&
                    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        const std::string why = port_->errorString().toStdString();
        port_->close();
        port_->clearError();
        configuring_ = false;
        throw ECommsError("Cannot open port " + CommName + ": " + why);
    }
    // The units want DTR and RTS off; a pty has no modem lines and refuses, which is harmless.
    port_->setDataTerminalReady(false);
    port_->setRequestToSend(false);
    SetLowLatency(static_cast<int>(port_->handle()));
    port_->clearError();
    configuring_ = false;
}

void QtSerialComm::ClosePort() {
    if (!port_->isOpen()) return;
    port_->close();
    port_->clearError();
}

bool QtSerialComm::WritePortData(const uint8_t* data, size_t len) {
    if (!port_->isOpen() || len == 0) return false;
    const qint64 n = port_->write(reinterpret_cast<const char*>(data), static_cast<qint64>(len));
    return n == static_cast<qint64>(len);
}

intptr_t QtSerialComm::PortHandle() const {
    return port_->isOpen() ? static_cast<intptr_t>(port_->handle()) : 0;
}

void QtSerialComm::OnReadyRead() {
    const QByteArray bytes = port_->readAll();
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto total = static_cast<size_t>(bytes.size());
    for (size_t off = 0; off < total && port_->isOpen(); off += kMaxChunk) {
        const size_t n = total - off < kMaxChunk ? total - off : kMaxChunk;
        if (OnReceiveData) OnReceiveData(p + off, n);
    }
}

void QtSerialComm::OnError(int error) {
    if (configuring_) return;
    switch (static_cast<QSerialPort::SerialPortError>(error)) {
        case QSerialPort::NoError:
        case QSerialPort::UnsupportedOperationError:  // modem-line calls on a pty
        case QSerialPort::TimeoutError:
            return;
        case QSerialPort::ResourceError:  // the device went away (unit unplugged)
        case QSerialPort::DeviceNotFoundError:
        case QSerialPort::WriteError:
            port_->clearError();
            if (OnRequestHangup) OnRequestHangup();
            return;
        default:
            port_->clearError();
            if (LineHungUp(static_cast<int>(port_->handle()))) {
                if (OnRequestHangup) OnRequestHangup();
            } else if (OnReceiveError) {
                OnReceiveError(static_cast<uint32_t>(error));
            }
            return;
    }
}

}  // namespace kalmen
