// Object-file readers (Intel HEX, Motorola S-records, raw binary) by family branch, with the PIC18
// and PIC24 address maps, the Load command that picks the reader by extension and family, and
// the loads of the EEP and boot images from a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/AppFileIO.h"
#include "app/AppView.h"
#include "app/ObjImageMap.h"

namespace kalmen {

// One reader per family branch and format.
enum class ObjReader {
    Hex18,      // PIC18 without the extended map
    Hex24,      // PIC24/dsPIC
    HexRel,     // PIC10/12/16, and EEP or boot data, relative to a base
    Hex18Ext,   // PIC18 with the extended map
    Hex32,      // PIC32
    S19,        // PIC10/12/16, and EEP or boot data, relative to a base
    S19_32,     // PIC32
    S19_18Ext,  // PIC18 with the extended map
    S19_18,     // PIC18 without the extended map, by the map of its HEX files
    S19_24,     // PIC24/dsPIC, by the map of their HEX files
};

// What an object file holds: by its extension (".HEX", ".S19", ".BIN"), else by its first line.
enum class ObjFormat { Hex, SRec, Bin };
ObjFormat ObjectFormat(const std::string& upperExt, const FileBytes& data);

// A binary file from offset 0 of `target` (the main, EEP or boot image); what lies beyond the
// chip's memory there, or beyond what a binary load takes, is tallied as outside.
ReadTally ReadBinFile(State& s, const FileBytes& data, ImageBuf& target);
// The data of an EEP or boot-flash file into `target` by its format: binary from offset 0, HEX
// and S-records at their addresses.
ReadTally ReadImageFile(State& s, IMessageBox& box, ObjFormat format, const FileBytes& data,
                        ImageBuf& target);
// After a load: one warning box and one memo line each for a file without end record, for data
// that reach no memory of the chip, for data the units are never sent, and for user IDs the chip
// gets otherwise than filed.
void WarnAfterLoad(AppCtx& c, const ReadTally& t);
// Counts the PIC10/12/16 user-ID words of the loaded image that the chip would get otherwise.
void NoteIdWordsCut(const State& s, ReadTally& t);

// High character value x 16 + low character value; letters count from 10, nothing is validated.
uint8_t HexPairToByte(char hi, char lo);
// Fills rows 0 to `lastRow` (16 bytes each) with `value`.
void FillRows16(ImageBuf& buf, uint32_t lastRow, uint8_t value);

// Walks a whole file's text (WalkRecords) through the reader's address map and returns what it
// found; the state's results stay. `target` and `base` serve the relative readers; the others
// place data by the family map.
ReadTally ReadObjectText(State& s, IMessageBox& box, ObjReader kind, std::string_view text,
                         ImageBuf* target = nullptr, uint32_t base = 0);

// The readers of the Load command: each takes the file's text, leaves its results in the state
// and returns what it found.
ReadTally LoadHexFile18(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadHexFile24(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadHexFileRel(State& s, IMessageBox& box, std::string_view text, uint32_t base);
ReadTally LoadHexFile18Ext(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadS19File(State& s, IMessageBox& box, std::string_view text, uint32_t base);
ReadTally LoadS19File18(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadS19File24(State& s, IMessageBox& box, std::string_view text);
ReadTally LoadS19File18Ext(State& s, IMessageBox& box, std::string_view text);

// The bytes of a file a load reads (ReadFileBytes): a file refused unread gets its memo line, and
// its EFileRefused goes on to the error box.
FileBytes ReadLoadFile(AppCtx& c, const std::string& path);

// The Load command (button `SpdBtnOpen`, menu "&Load File"), refused while any device runs
// (RefusedWhileBusy).
void FileOpenBtnClick(AppCtx& c);
// The Load command after the file was chosen: reads the file first (a failure raises EFileError
// and leaves everything as it was), then erases the images, runs the reader and refreshes. A
// read the operator aborts is a failed load: images, values, status bar and memo stay as they
// were. A file without end record, or with data that reaches no memory of the chip, loads what
// fits and is reported after the load (a warning box and a memo line each).
void LoadObjectPath(AppCtx& c, const std::string& path);
// The readers by format and family, over the file's bytes; the extended PIC18 map in the Alt
// one.
ReadTally LoadObjectFile(AppCtx& c, ObjFormat format, const FileBytes& data);
ReadTally LoadObjectFileAlt(AppCtx& c, ObjFormat format, const FileBytes& data);

// The EEP and boot image loads (menu "Load EEP Data from File", "Load Boot Flash From File"),
// refused while any device runs (RefusedWhileBusy).
void LoadEEPData1Click(AppCtx& c);
void LoadBootFlashFromFile1Click(AppCtx& c);
// The same after the file was chosen; a file that is no regular file of at most kMaxLoadFileBytes
// is refused unread (ReadLoadFile).
void LoadEEPDataPath(AppCtx& c, const std::string& path);
void LoadBootFlashPath(AppCtx& c, const std::string& path);

}  // namespace kalmen
