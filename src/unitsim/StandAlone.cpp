// Stand-alone programming: the unit programs its chip from the stored download on its own and
// reports each phase in progress packets.
#include <algorithm>

#include "unitsim/SimUnit.h"
#include "unitsim/WireDefs.h"

namespace kalmen::unitsim {

namespace {

// The serial number goes where the host would put it: into EEP data (round within the EEPROM)
// where the family takes it there, else into the next flash bytes a chip stores, as its family
// lays them out.
void InsertSerial(const DownloadSettings& s, std::vector<uint8_t>& main,
                  std::vector<uint8_t>& eep) {
    if (s.snMode != 15 && s.snMode != 31) return;
    const int n = (s.snSize >= 1 && s.snSize <= 4) ? s.snSize : 4;
    const bool bigEndian = (s.params.chipOptions2 & 0x04) != 0;
    const FamilyLayout& family = s.params.Layout();
    const bool toEep =
        s.snMode == 31 && (family.serialEep == SerialEep::Always ||
                           (family.serialEep == SerialEep::WhenEep && s.params.eepDataCount != 0));
    const uint32_t eepSpan = s.params.eepDataCount ? s.params.eepDataCount : 256;
    for (int i = 0; i < n; ++i) {
        const int shift = 8 * (bigEndian ? n - 1 - i : i);
        const auto b = static_cast<uint8_t>(s.snValue >> shift);
        const auto ui = static_cast<uint32_t>(i);
        if (toEep) {
            if (const size_t at = (s.snAddr + ui) % eepSpan; at < eep.size()) eep[at] = b;
            continue;
        }
        size_t at = 0;
        switch (family.serialFlash) {
            case SerialFlash::WordLowBytes:
                at = (s.snAddr + 2 * ui) & 0xFFFFF;
                break;
            case SerialFlash::SkipPhantom: {
                const uint32_t from = (s.snAddr & 3) == 3 ? s.snAddr + 1 : s.snAddr;
                const uint32_t stored = (from >> 2) * 3 + (from & 3) + ui;
                at = ((stored / 3) * 4 + stored % 3) & 0xFFFFF;
                break;
            }
            case SerialFlash::Bytes:
                at = (s.snAddr + ui) & 0xFFFFF;
                break;
        }
        if (at < main.size()) main[at] = b;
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

uint64_t SimUnit::RunStepUs() const {
    return config_.pace.enabled ? 5000 : 1000;
}

uint64_t SimUnit::RunBlockUs() const {
    return config_.pace.enabled ? uint64_t{config_.pace.blockMs} * 1000 : 1000;
}

void SimUnit::FailRun(uint8_t result) {
    run_.result = result;
    NextStep(Step::Done, RunStepUs());
}

// On to `next` when `ok`, else to the end of the run with `failure`.
void SimUnit::GoOnIf(bool ok, uint8_t failure, Step next) {
    if (ok)
        NextStep(next, RunStepUs());
    else
        FailRun(failure);
}

void SimUnit::RunStep() {
    switch (run_.step) {
        case Step::Idle:
            return;
        case Step::Start:
            StartRun();
            return;
        case Step::Blank:
            SendProgress(phase::BlankCheck, 0, 0, 0);
            GoOnIf(chip_.AllBlank(), status::NotBlank, Step::Erase);
            return;
        case Step::Erase:
            SendProgress(phase::Erase, 0, 0, 0);
            chip_.Erase();
            NextStep(Step::ProgramStart, RunBlockUs());
            return;
        case Step::ProgramStart:
            SendProgress(phase::Program, 0, 0, ProgressMax());
            NextStep(run_.blocks.empty() ? Step::Eep : Step::ProgramBlock, RunStepUs());
            return;
        case Step::ProgramBlock:
            ProgramNextBlock();
            return;
        case Step::Eep:
            if (!run_.eep.empty()) {
                SendProgress(phase::Eep, 0, 0, 0);
                ChipModel::Write(chip_.Eep(), 0, run_.eep);
                chip_.NoteEepCount(static_cast<uint32_t>(run_.eep.size()));
            }
            NextStep(Step::Verify, RunStepUs());
            return;
        case Step::Verify:
            SendProgress(phase::Verify, 0, 0, 0);
            GoOnIf(FlashMatchesRun(), status::VerifyError,
                   run_.eep.empty() ? Step::Config : Step::VerifyEep);
            return;
        case Step::VerifyEep:
            SendProgress(phase::VerifyEep, 0, 0, 0);
            GoOnIf(std::equal(run_.eep.begin(), run_.eep.end(), chip_.Eep().begin()),
                   status::VerifyError, Step::Config);
            return;
        case Step::Config:
            if (!run_.params.CfgInFlash()) {
                SendProgress(phase::Config, 0, 0, 0);
                const DownloadSettings& s = download_.settings;
                ApplyConfig(run_.params, s.idBytes, s.cfgArea);
            }
            NextStep(Step::Done, RunStepUs());
            return;
        case Step::Done:
            FinishRun();
            return;
    }
}

// A run starts unless a status switch on progress packets or the programming-count limit ends
// it at once; then a blank check when the download asks for one, or the erase.
void SimUnit::StartRun() {
    BeginRun();
    SendProgress(phase::Start, 0, 0, 0);
    const DownloadSettings& s = download_.settings;
    const auto& st = config_.faults.status;
    const auto forced = std::find_if(st.begin(), st.end(), [](const MatchValue& mv) {
        return mv.match.command == cmd::Progress;
    });
    if (forced != st.end()) {
        FailRun(static_cast<uint8_t>(forced->value));
    } else if (s.countLimitOn == 15 && s.countLimit >= 0 && runsOk_ >= s.countLimit) {
        FailRun(status::CountLimit);
    } else {
        NextStep((s.opOptions & 0x01) ? Step::Blank : Step::Erase, RunStepUs());
    }
}

void SimUnit::ProgramNextBlock() {
    const auto [mem, off] = run_.blocks[run_.nextBlock++];
    const std::vector<uint8_t>& from = mem == Mem::Main   ? run_.main
                                       : mem == Mem::Boot ? run_.boot
                                                          : run_.aux;
    const auto data = std::span(from).subspan(off, std::min<size_t>(kBlockSize, from.size() - off));
    if (mem == Mem::Main)
        chip_.WriteMain(off, data);
    else
        ChipModel::Write(mem == Mem::Boot ? chip_.Boot() : chip_.Aux(), off, data);
    SendProgress(phase::Program, 0, static_cast<uint16_t>(run_.nextBlock * 4), ProgressMax());
    NextStep(run_.nextBlock < run_.blocks.size() ? Step::ProgramBlock : Step::Eep, RunBlockUs());
}

uint16_t SimUnit::ProgressMax() const {
    return static_cast<uint16_t>(run_.blocks.size() * 4);
}

bool SimUnit::FlashMatchesRun() const {
    return SameExceptCalibration(chip_, run_.main) &&
           std::equal(run_.boot.begin(), run_.boot.end(), chip_.Boot().begin()) &&
           std::equal(run_.aux.begin(), run_.aux.end(), chip_.Aux().begin());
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
