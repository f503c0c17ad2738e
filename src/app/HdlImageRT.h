// Memory images on screen and on disk: byte sums and check words, the checksum lines, the
// masking of bits a chip does not implement, the hexadecimal views, the merge of edited
// configuration words into the flash image, and the image save commands (the loads read files
// as the object-file readers do, and live with them).
#pragma once

#include <cstdint>
#include <string>

#include "app/AppView.h"

namespace kalmen {

// Sum and check word of bytes first..last; 0 when a bound lies above 0xFFFFFF, when the range is
// empty or when it leaves the buffer.
uint32_t ByteSum32(const ImageBuf& buf, uint32_t first, uint32_t last);
uint16_t ImageCrc16(const ImageBuf& buf, uint32_t first, uint32_t last);

// Clears the bits of image rows start / 16 .. end / 16 that the family's words do not have.
void MaskPhantomBits(State& s, uint32_t start, uint32_t end);

void ShowImageChecksums(State& s, IAppView& v, uint32_t start, uint32_t end);
void ShowEEPChecksums(State& s, IAppView& v);
void ShowBootFlashChecksums(State& s, IAppView& v);
void ShowPIC18Checksum(State& s, IAppView& v);

// Main view over chip addresses start..end.
void UpdateHexView(State& s, IAppView& v, uint32_t start, uint32_t end);
// Copies again the two image rows from `address` (an image byte address) into the main view.
void UpdateHexViewRows(State& s, IAppView& v, uint32_t address);

void ShowEEPView(State& s, IAppView& v);
void ShowDataView32(State& s, IAppView& v);
void ShowEEPDataViewAt(State& s, IAppView& v);
void ShowEEPDataView(State& s, IAppView& v);
void ShowAuxFlashView(State& s, IAppView& v);
void ShowBootFlashView(State& s, IAppView& v);

// Writes the configuration words into the flash image through the family's writer and shows the
// new main-flash sums. Callers test bit 6 of `ChipOptions` and `CfgUpdated` first.
void ApplyConfigToImage(State& s, IAppView& v);

// Creates or replaces the file with bytes first..last of `buf` (an empty file when last < first).
void SaveBinFile(const std::string& path, const ImageBuf& buf, int64_t first, int64_t last);

// The image save commands.
void FileSaveBtnClick(AppCtx& c);
void SaveEEDatatoFile1Click(AppCtx& c);
void SaveBootFlashtoFile1Click(AppCtx& c);
// The last main-image byte that the main-image save writes.
int64_t MainImageSaveLast(const State& s);

}  // namespace kalmen
