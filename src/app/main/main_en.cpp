// Kalmen200PIC, English edition.
#include "app/forms/MainDIVoV2Program.h"

int main(int argc, char** argv) {
    return kalmen::RunKalmenProgram(argc, argv, kalmen::Edition::English);
}
