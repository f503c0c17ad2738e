// FTDI port listing through a fake sysfs tree.
#include "platform/SerialPortScan.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kalmen {
namespace {

namespace fs = std::filesystem;

TEST(SysfsPortScanner, FtdiPortsInNameOrderAndTestOpen) {
    const fs::path root = fs::temp_directory_path() / ("kalmen_sysfs_" + std::to_string(getpid()));
    fs::remove_all(root);
    const auto tty = [&](const std::string& name, const char* driver) {
        fs::create_directories(root / "sys/class/tty" / name);
        if (!driver) return;
        fs::create_directories(root / "sys/class/tty" / name / "device");
        fs::create_symlink(std::string("../../../../bus/usb-serial/drivers/") + driver,
                           root / "sys/class/tty" / name / "device/driver");
    };
    tty("ttyUSB10", "ftdi_sio");
    tty("ttyUSB2", "ftdi_sio");
    tty("ttyUSB0", "ftdi_sio");
    tty("ttyS0", "serial8250");
    tty("ttyACM0", "cdc_acm");
    tty("tty0", nullptr);
    tty("ttyUSB3", "pl2303");
    fs::create_directories(root / "dev");
    for (const char* n : {"ttyUSB0", "ttyUSB10", "ttyS0"})
        std::ofstream(root / "dev" / n) << "";

    SysfsPortScanner scan((root / "sys").string(), (root / "dev").string());
    const std::string dev = (root / "dev").string() + "/";
    EXPECT_EQ(scan.FtdiPorts(),
              (std::vector<std::string>{dev + "ttyUSB0", dev + "ttyUSB2", dev + "ttyUSB10"}));
    EXPECT_TRUE(scan.TestOpen(dev + "ttyUSB0"));
    EXPECT_FALSE(scan.TestOpen(dev + "ttyUSB2"));  // no device node
    EXPECT_TRUE(SysfsPortScanner((root / "none").string()).FtdiPorts().empty());
    fs::remove_all(root);
}

TEST(PortNameLess, DigitRunsCountAsNumbers) {
    const std::vector<std::string> sorted = {"ttyS1",   "ttyUSB0",  "ttyUSB1",
                                             "ttyUSB2", "ttyUSB10", "ttyUSB11"};
    for (size_t i = 0; i < sorted.size(); ++i)
        for (size_t j = 0; j < sorted.size(); ++j)
            EXPECT_EQ(PortNameLess(sorted[i], sorted[j]), i < j) << sorted[i] << " " << sorted[j];
    EXPECT_TRUE(PortNameLess("ttyUSB01", "ttyUSB1") != PortNameLess("ttyUSB1", "ttyUSB01"));
}

}  // namespace
}  // namespace kalmen
