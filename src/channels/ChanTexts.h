// The sequencer's texts that are the same in both editions, and the status table, which names
// the key of each status code's text in the edition table.
#pragma once

#include <cstdint>

#include "platform/EditionTexts.h"

namespace kalmen::chantext {

struct StatusRow {
    uint8_t code;
    TextId text;
};

// Status codes of the programmer (and of the link checks) with their texts; any other code is
// StatusOther.
constexpr StatusRow kStatusTable[] = {
    {4, TextId::StatusNotErased},          {16, TextId::StatusWriteProtected},
    {19, TextId::StatusReadProtected},     {35, TextId::StatusPacketError},
    {37, TextId::StatusUnknownCommand},    {42, TextId::StatusPacketDataError},
    {44, TextId::StatusFlashError},        {49, TextId::StatusVerifyError},
    {52, TextId::StatusChecksumError},     {54, TextId::StatusChipUnmatched},
    {56, TextId::StatusMakerUnmatched},    {64, TextId::StatusCommandTimeOut},
    {69, TextId::StatusCommandError},      {71, TextId::StatusWriteSnError},
    {79, TextId::StatusOptionByteError},   {81, TextId::StatusFlashOutOfChip},
    {85, TextId::StatusAddressOutOfChip},  {96, TextId::StatusInterfaceError},
    {121, TextId::StatusCalibrationFault}, {224, TextId::StatusCommError},
    {230, TextId::StatusReceiveTimeOut},
};

// English in both editions.
constexpr const char* ReadConfigSuccess = "Read Config Byte Scuuess!";
constexpr const char* Dashes = "---------------------------------------------";
constexpr const char* Dots = "...........................................";
constexpr const char* ProgramBlank = "Program Memory is Blank!";
constexpr const char* ProgramNotBlank = "Program Memory is not Blank!";
constexpr const char* DataBlank = "Data Memory is Blank!";
constexpr const char* DataNotBlank = "Data Memory is not Blank!";
constexpr const char* ConfigBlank = "Config Data is Blank!";
constexpr const char* ConfigNotBlank = "Config Data is not Blank!";
constexpr const char* Mismatch = "Address = 0x%0.6x, Buffer = 0x%0.2x,Chip = 0x%0.2x";
constexpr const char* BatchDataError = "Download Data Error!";

}  // namespace kalmen::chantext
