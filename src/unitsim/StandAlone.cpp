// Stand-alone programming: the unit programs its chip from the stored download on its own and
// reports each phase in progress packets.
#include <algorithm>

#include "unitsim/SimUnit.h"
#include "unitsim/WireDefs.h"

namespace kalmen::unitsim {

namespace {

// The serial number goes where the host would put it: into EEP data (round within the EEPROM)
// for parts whose data EEPROM the download carries; else PIC24 and up into the next flash bytes
// a chip stores (PIC24/dsPIC pass over the phantom fourth byte of each instruction word) and
// below that into the low bytes of consecutive words.
void InsertSerial(const DownloadSettings& s, std::vector<uint8_t>& main,
                  std::vector<uint8_t>& eep) {
    if (s.snMode != 15 && s.snMode != 31) return;
    const int n = (s.snSize >= 1 && s.snSize <= 4) ? s.snSize : 4;
    const bool bigEndian = (s.params.chipOptions2 & 0x04) != 0;
    for (int i = 0; i < n; ++i) {
        const int shift = 8 * (bigEndian ? n - 1 - i : i);
        const auto b = static_cast<uint8_t>(s.snValue >> shift);
        size_t at;
        std::vector<uint8_t>* mem = &main;
        const uint8_t fam = s.params.family;
        const uint32_t eepSpan = s.params.eepDataCount ? s.params.eepDataCount : 256;
        if (s.snMode == 31 && (fam < 0xA0 || (fam < 0xE0 && s.params.eepDataCount != 0))) {
            at = (s.snAddr + static_cast<uint32_t>(i)) % eepSpan;
            mem = &eep;
        } else if (fam >= 0xA0 && fam < 0xF0) {
            const uint32_t from = (s.snAddr & 3) == 3 ? s.snAddr + 1 : s.snAddr;
            const uint32_t stored = (from >> 2) * 3 + (from & 3) + static_cast<uint32_t>(i);
            at = ((stored / 3) * 4 + stored % 3) & 0xFFFFF;
        } else if (fam >= 0xA0) {
            at = (s.snAddr + static_cast<uint32_t>(i)) & 0xFFFFF;
        } else {
            at = (s.snAddr + 2 * static_cast<uint32_t>(i)) & 0xFFFFF;
        }
        if (at < mem->size()) (*mem)[at] = b;
    }
}

bool SameExceptCalibration(const ChipModel& chip, const std::vector<uint8_t>& want) {
    const auto& have = chip.Main();
    for (size_t i = 0; i < have.size() && i < want.size(); ++i) {
        if (chip.HasCalibration() && i >= chip.CalibrationOffset()) break;
        if (have[i] != want[i]) return false;
    }
    return true;
}

}  // namespace

bool SimUnit::StartStandAlone(uint32_t runs) {
    if (!download_.valid || runs == 0 || hungUp_) return false;
    runsLeft_ += runs;
    if (run_.step == Step::Idle) NextStep(Step::Start, 0);
    Pump();
    return true;
}

void SimUnit::NextStep(Step step, uint64_t afterUs) {
    run_.step = step;
    Push(now_ + afterUs, EvKind::RunStep, {}, runGen_);
}

void SimUnit::BeginRun() {
    const DownloadSettings& s = download_.settings;
    const ChipParams& p = s.params;
    run_.params = p;
    run_.result = status::Ack;
    lastParams_ = p;
    if (chip_.Configure(p)) RecordChip();
    run_.main.assign(chip_.Main().size(), kErased);
    download_.Get(0, run_.main);
    run_.boot.assign(chip_.Boot().size(), kErased);
    download_.Get(p.MainBytes(), run_.boot);
    run_.aux.assign(p.eepDataCount != 0 ? chip_.Aux().size() : 0, kErased);
    download_.Get(kAuxBase, run_.aux);
    const uint32_t eepCount =
        p.HasAux() ? 0
                   : std::min<uint32_t>(p.eepDataCount, static_cast<uint32_t>(kSettingsEepBytes));
    run_.eep.assign(download_.eep.begin(), download_.eep.begin() + eepCount);
    InsertSerial(s, run_.main, run_.eep);
    run_.blocks.clear();
    for (uint32_t o = 0; o < run_.main.size(); o += kBlockSize)
        run_.blocks.emplace_back(Mem::Main, o);
    for (uint32_t o = 0; o < run_.boot.size(); o += kBlockSize)
        run_.blocks.emplace_back(Mem::Boot, o);
    for (uint32_t o = 0; o < run_.aux.size(); o += kBlockSize)
        run_.blocks.emplace_back(Mem::Aux, o);
    run_.nextBlock = 0;
}

void SimUnit::RunStep() {
    const bool paced = config_.pace.enabled;
    const uint64_t blockUs = paced ? uint64_t{config_.pace.blockMs} * 1000 : 1000;
    const uint64_t stepUs = paced ? 5000 : 1000;
    const DownloadSettings& s = download_.settings;
    auto progressMax = [&]() { return static_cast<uint16_t>(run_.blocks.size() * 4); };
    switch (run_.step) {
        case Step::Idle:
            return;
        case Step::Start: {
            BeginRun();
            SendProgress(phase::Start, 0, 0, 0);
            const bool limited =
                s.countLimitOn == 15 && s.countLimit >= 0 && runsOk_ >= s.countLimit;
            const MatchValue* forced = nullptr;
            for (const MatchValue& mv : config_.faults.status)
                if (mv.match.command == cmd::Progress && !forced) forced = &mv;
            if (forced) {
                run_.result = static_cast<uint8_t>(forced->value);
                NextStep(Step::Done, stepUs);
            } else if (limited) {
                run_.result = status::CountLimit;
                NextStep(Step::Done, stepUs);
            } else {
                NextStep((s.opOptions & 0x01) ? Step::Blank : Step::Erase, stepUs);
            }
            return;
        }
        case Step::Blank:
            SendProgress(phase::BlankCheck, 0, 0, 0);
            if (!chip_.AllBlank()) {
                run_.result = status::NotBlank;
                NextStep(Step::Done, stepUs);
            } else {
                NextStep(Step::Erase, stepUs);
            }
            return;
        case Step::Erase:
            SendProgress(phase::Erase, 0, 0, 0);
            chip_.Erase();
            NextStep(Step::ProgramStart, blockUs);
            return;
        case Step::ProgramStart:
            SendProgress(phase::Program, 0, 0, progressMax());
            NextStep(run_.blocks.empty() ? Step::Eep : Step::ProgramBlock, stepUs);
            return;
        case Step::ProgramBlock: {
            const auto [mem, off] = run_.blocks[run_.nextBlock++];
            const std::vector<uint8_t>& from = mem == Mem::Main   ? run_.main
                                               : mem == Mem::Boot ? run_.boot
                                                                  : run_.aux;
            const auto data =
                std::span(from).subspan(off, std::min<size_t>(kBlockSize, from.size() - off));
            if (mem == Mem::Main)
                chip_.WriteMain(off, data);
            else
                ChipModel::Write(mem == Mem::Boot ? chip_.Boot() : chip_.Aux(), off, data);
            SendProgress(phase::Program, 0, static_cast<uint16_t>(run_.nextBlock * 4),
                         progressMax());
            NextStep(run_.nextBlock < run_.blocks.size() ? Step::ProgramBlock : Step::Eep, blockUs);
            return;
        }
        case Step::Eep:
            if (!run_.eep.empty()) {
                SendProgress(phase::Eep, 0, 0, 0);
                ChipModel::Write(chip_.Eep(), 0, run_.eep);
                chip_.NoteEepCount(static_cast<uint32_t>(run_.eep.size()));
            }
            NextStep(Step::Verify, stepUs);
            return;
        case Step::Verify: {
            SendProgress(phase::Verify, 0, 0, 0);
            const bool same =
                SameExceptCalibration(chip_, run_.main) &&
                std::equal(run_.boot.begin(), run_.boot.end(), chip_.Boot().begin()) &&
                std::equal(run_.aux.begin(), run_.aux.end(), chip_.Aux().begin());
            if (!same) {
                run_.result = status::VerifyError;
                NextStep(Step::Done, stepUs);
            } else {
                NextStep(run_.eep.empty() ? Step::Config : Step::VerifyEep, stepUs);
            }
            return;
        }
        case Step::VerifyEep:
            SendProgress(phase::VerifyEep, 0, 0, 0);
            if (!std::equal(run_.eep.begin(), run_.eep.end(), chip_.Eep().begin())) {
                run_.result = status::VerifyError;
                NextStep(Step::Done, stepUs);
            } else {
                NextStep(Step::Config, stepUs);
            }
            return;
        case Step::Config:
            if (!run_.params.CfgInFlash()) {
                SendProgress(phase::Config, 0, 0, 0);
                ApplyConfig(run_.params, s.idBytes, s.cfgArea);
            }
            NextStep(Step::Done, stepUs);
            return;
        case Step::Done:
            FinishRun();
            return;
    }
}

void SimUnit::FinishRun() {
    const bool ok = run_.result == status::Ack;
    SendProgress(ok ? phase::DoneOk : phase::DoneFail, run_.result, 0, 0);
    DownloadSettings& s = download_.settings;
    if (ok) {
        ++runsOk_;
        if (s.snMode == 15 || s.snMode == 31) s.snValue += s.snStep;
    } else {
        ++runsNg_;
    }
    RecordChip();
    RecordRuns();
    run_ = Run{};
    if (runsLeft_ > 0) --runsLeft_;
    if (runsLeft_ > 0) {
        // The operator takes the chip out and puts the next one in.
        const uint64_t gapUs = config_.pace.enabled
                                   ? (uint64_t{s.params.chipOffTime} + s.params.chipInTime) * 30000
                                   : 1000;
        NextStep(Step::Start, gapUs);
    }
}

}  // namespace kalmen::unitsim
