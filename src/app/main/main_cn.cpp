// Kalmen200PIC_CN, Chinese edition.
#include "app/forms/MainDIVoV2Program.h"

int main(int argc, char** argv) {
    return kalmen::RunKalmenProgram(argc, argv, kalmen::Edition::Chinese);
}
