// Finding the serial ports of FTDI USB bridges (the programmer units) on this machine: every
// tty in sysfs whose device is bound to the ftdi_sio driver, and a test-open of its device node.
#pragma once

#include <string>
#include <vector>

namespace kalmen {

class IPortScanner {
  public:
    virtual ~IPortScanner() = default;
    // Device paths of the FTDI ports, in name order.
    virtual std::vector<std::string> FtdiPorts() = 0;
    // True when the port can be opened for reading and writing right now (not held elsewhere).
    virtual bool TestOpen(const std::string& path) = 0;
};

class SysfsPortScanner final : public IPortScanner {
  public:
    // Roots are injectable so tests can scan a fake tree.
    explicit SysfsPortScanner(std::string sysfsRoot = "/sys", std::string devDir = "/dev");
    std::vector<std::string> FtdiPorts() override;
    bool TestOpen(const std::string& path) override;

  private:
    std::string sysfsRoot_;
    std::string devDir_;
};

// Name order that counts digit runs as numbers, so ttyUSB2 comes before ttyUSB10.
bool PortNameLess(const std::string& a, const std::string& b);

}  // namespace kalmen
