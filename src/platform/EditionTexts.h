// Every text that the two editions write differently, and every message the English edition
// keeps in Chinese, under one key with both editions' texts side by side. Each executable picks
// its edition in main, and code asks for a text by its key.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Edition.h"

namespace kalmen {

enum class TextId : uint16_t {
    // The programmer's status codes (the channels' status table names each code's key), and
    // any other code, with the code in decimal and in hexadecimal.
    StatusNotErased,
    StatusWriteProtected,
    StatusReadProtected,
    StatusPacketError,
    StatusUnknownCommand,
    StatusPacketDataError,
    StatusFlashError,
    StatusVerifyError,
    StatusChecksumError,
    StatusChipUnmatched,
    StatusMakerUnmatched,
    StatusCommandTimeOut,
    StatusCommandError,
    StatusWriteSnError,
    StatusOptionByteError,
    StatusFlashOutOfChip,
    StatusAddressOutOfChip,
    StatusInterfaceError,
    StatusCalibrationFault,
    StatusCommError,
    StatusReceiveTimeOut,
    StatusOther,

    // The sequencer's step texts.
    FoundDevice1,
    FoundDevice,
    DownloadSuccess,
    ErasedStartProgram,
    EraseSuccess,
    MainOkStartBoot,
    MainOkStartAux,
    MainOkStartEep,
    BootOkStartEep,
    MainOkStartVerify,
    MainProgramSuccess,
    EepOkStartVerify,
    EepProgramSuccess,
    AuxOkStartVerify,
    AuxProgramSuccess,
    ConfigSuccess,
    ChipProgramSuccess,
    MainVerifiedStartAux,
    MainVerifiedStartEep,
    MainVerifiedWriteConfig,
    MainVerifySuccess,
    MainVerifyFailed,
    EepVerifiedWriteConfig,
    EepVerifySuccess,
    EepVerifyFailed,
    AuxVerifiedWriteConfig,
    AuxVerifySuccess,
    AuxVerifyFailed,
    ChipBlank,
    ChipNotBlank,
    ReadMainSuccess,
    ReadEepSuccess,
    ReadAuxSuccess,
    ReadBootSuccess,
    DownloadBoot,
    DownloadAux,
    TimeOut,

    // The main window's memo lines and boxes.
    Greeting,
    FindDevice,
    ConnectDevice,
    AllDevicesLost,
    NoPortFound,
    CommandRefusedBusy,
    CmdChipChoice,
    PortOpenFailed,
    LogWriteFailed,
    LogWriteResumed,
    SelectChip,
    LoadData,
    PleaseConnect,
    PleaseConnectReadConfig,
    ReadAux,
    ReadEep,
    ReadMain,
    ReadBoot,
    ReadConfig,

    // The start lines of the operations, with the device number.
    StartDownload,
    StartAuto,
    StartBlank,
    StartErase,
    StartProgram,
    StartVerify,
    StartWriteConfig,
    StartWriteAux,
    StartWriteEep,

    // The main window's captions that the English edition sets at its first show (their
    // controls are named beside the window's texts); the Chinese text is the form's own.
    CaptionSpdBtnExit,
    CaptionSpdBtnOpen,
    CaptionSpdBtnSave,
    CaptionSpdBtnDownLoad,
    CaptionAutoSpdBtn,
    CaptionSpdBtnBlankChk,
    CaptionSpdBtnErase,
    CaptionSpdBtnProg,
    CaptionSpdBtnVerify,
    CaptionSpdBtnWrtCfgByte,
    CaptionMCUNameEdit,
    CaptionOpenTobrelPrj1,
    CaptionSaveTobrelPrj1,
    CaptionLabel2,
    CaptionLabel5,
    CaptionLabel9,
    CaptionLabelTimIn,
    CaptionLabelTimOut,
    CaptionLabel1,
    CaptionEnWrtEep,
    CaptionChkBoxAuto,
    CaptionChkBoxVPPS,
    CaptionCheckBoxCtrl,
    CaptionChkBoxVolPrg,
    CaptionGroupBox2,
    CaptionRadioGrpPIF,
    CaptionRadioGpVolt,
    CaptionGroupBoxCfg,
    CaptionGroupBoxCom,
    CaptionBitBtnFindDev,
    CaptionComboBoxCOM,
    CaptionBtnSetFixSn,
    CaptionCheckBoxSN,
    CaptionChkBoxSNDP,
    CaptionChkBoxEndian,
    CaptionLabelSNC,
    CaptionLabelSnGain,
    CaptionLabelSNAddr,
    CaptionStatusBarX0,
    CaptionStatusBarX1,

    // Serial numbers and fixed data.
    GangStepTooLarge,
    SnStepOutOfRange,
    SnValueOutOfRange,
    SnWhat,
    FixedDataWhat,
    NoChipMemory,
    OutsideChipMemory,
    OnChipOwnWords,
    CfgWordsWhat,
    CalWordWhat,
    BadFixedData,
    SnMainChecksum,
    SnChipChecksum,

    // The fixed-data dialog.
    FixedDataLabel,
    FixedDataAddrLabel,
    FixedDataScope,
    FixedDataBigEndian,
    FixedDataMainArea,
    FixedDataEepArea,
    FixedDataNone,

    // The About box.
    AboutEdition,
    AboutBothEditions,

    // Object files, images and their checksums.
    SelectChipLoadFirst,
    NoEndRecord,
    DataOutsideChip,
    DataNotSent,
    EepBeyondDownload,
    IdBitsCut,
    CfgFromChip,
    CfgReadErased,
    FlashStartAddr,
    FlashEndAddr,
    FileStartAddr,
    FileEndAddr,
    FileChecksumStatus,
    ChipChecksumStatus,
    MainAccChecksum,
    MainCrcChecksum,
    WriteAuxCaption,
    WriteEepCaption,

    // Files the operator names that are refused unread, and what they are.
    FileNotRegular,
    FileKindFifo,
    FileKindDevice,
    FileKindFolder,
    FileKindSocket,
    FileKindSpecial,
    FileTooLarge,
};

struct EditionRow {
    TextId id;
    const char* en;
    const char* cn;
    // A memo line that the English edition adds as it stands and the Chinese edition writes with
    // the time of day.
    bool cnTimed = false;
};

// The whole table, in key order.
std::span<const EditionRow> EditionTable();

// The text of `id` in edition `e`.
const char* EditionText(TextId id, Edition e);

// A memo line in edition `e`: its text, and whether it is written with the time of day.
struct EditionLine {
    const char* text;
    bool timed;
};
EditionLine EditionMemoLine(TextId id, Edition e);

}  // namespace kalmen
