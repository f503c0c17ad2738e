// What the end-to-end tests share: running the real executables as child processes with their
// output in a file, and reading the files they leave.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/Process.h"

namespace kalmen::e2e {

namespace fs = std::filesystem;
using kit::Clock;
using kit::kPatience;
using kit::Process;
using kit::WaitForFile;

inline std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace kalmen::e2e
