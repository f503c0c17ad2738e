// The script driver of the main window.
#include "app/forms/MainDIVoV2Driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "app/forms/MainDIVoV2.h"
#include "channels/ChanTexts.h"
#include "platform/EditionTexts.h"
#include "platform/qt/Gauge.h"
#include "platform/qt/QtFormControls.h"

namespace kalmen {

namespace {

std::string ColourName(const QColor& c) {
    if (c == QColor(255, 0, 0)) return "red";
    if (c == QColor(0, 0, 255)) return "blue";
    return "grey";
}

// The open modal dialog first, then the shown windows, then the hidden ones: dialogs share
// control names (several have a BitBtnOK), and the one the operator sees is meant.
QObject* FindAnywhere(const QString& name) {
    auto in = [&](QWidget* top) -> QObject* {
        if (!top) return nullptr;
        if (top->objectName() == name) return top;
        return top->findChild<QObject*>(name);
    };
    if (QObject* o = in(QApplication::activeModalWidget())) return o;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const bool shown : {true, false})
        for (QWidget* top : tops)
            if (top->isVisible() == shown)
                if (QObject* o = in(top)) return o;
    return nullptr;
}

constexpr int kStepMs = 20;

long long SteadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The input the `ready` watch posts: it waits in the queue as an operator's click would.
QEvent::Type ProbeType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The text of a "wait N TEXT" line, or nothing for another command.
std::optional<std::string> WaitText(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    size_t count = 0;
    in >> cmd;
    if (cmd != "wait" || !(in >> count)) return std::nullopt;
    std::string text;
    std::getline(in >> std::ws, text);
    return text;
}

// What the line of a device's failed operation says in the edition, after "Device N : " and
// before the first value put in: the statuses, the verify failures, a chip not blank, the
// time-out.
std::vector<std::string> FailureTexts(Edition ed) {
    std::vector<TextId> ids = {TextId::StatusOther,     TextId::MainVerifyFailed,
                               TextId::EepVerifyFailed, TextId::AuxVerifyFailed,
                               TextId::ChipNotBlank,    TextId::TimeOut};
    for (const chantext::StatusRow& row : chantext::kStatusTable)
        ids.push_back(row.text);
    std::vector<std::string> texts;
    for (const TextId id : ids) {
        std::string t = EditionText(id, ed);
        if (const size_t at = t.find("%d : "); at != std::string::npos) t.erase(0, at + 5);
        if (const size_t at = t.find('%'); at != std::string::npos) t.erase(at);
        if (!t.empty()) texts.push_back(std::move(t));
    }
    return texts;
}

// The device a memo line speaks of ("Device N"), 0 when none.
int DeviceOfLine(const std::string& line) {
    const std::string_view key = "Device ";
    const size_t at = line.find(key);
    if (at == std::string::npos || at + key.size() >= line.size()) return 0;
    const char d = line[at + key.size()];
    return d >= '1' && d <= '0' + kDeviceCount ? d - '0' : 0;
}

// Hidden by the program: the control or a panel around it, not a tab page merely not in front.
bool HiddenInWindow(const QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return true;
    return false;
}

}  // namespace

TWindowDriver::TWindowDriver(TPicProgrammer& main, ScriptedMessageBox& msg,
                             ScriptedFileDialog& files, std::vector<std::string> script,
                             std::chrono::seconds patience, std::chrono::milliseconds idleLimit)
    : main_(main),
      msg_(msg),
      files_(files),
      script_(std::move(script)),
      patience_(patience),
      idleLimit_(idleLimit),
      lastActivity_(std::chrono::steady_clock::now()),
      failureTexts_(FailureTexts(main_.S().AppEdition)) {
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    // The memo holds only its latest lines: every line is counted as it is written.
    bool ready = false;
    for (const std::string& line : script_) {
        if (const auto text = WaitText(line)) counts_[*text] = 0;
        if (line == "ready") ready = true;
    }
    watch_ = std::make_unique<TStartupWatch>(
        main_, [this] { return main_.StartedUp(); }, ready);
    for (const std::string& line : main_.InfoMemo().Lines())
        CountLine(line);
    for (int n = 1; n <= kDeviceCount; ++n)
        red_[static_cast<size_t>(n - 1)] = main_.Gauge(n).ForeColor() == TGauge::kRed;
    connect(&main_.InfoMemo(), &TInfoMemo::LineAdded, this,
            [this](const std::string& line) { OnMemoLine(line); });
    connect(&main_.InfoMemo(), &TInfoMemo::Cleared, this, [this] {
        for (auto& c : counts_)
            c.second = 0;
    });
}

void TWindowDriver::CountLine(const std::string& line) {
    for (auto& [text, count] : counts_)
        if (line.find(text) != std::string::npos) ++count;
}

void TWindowDriver::OnMemoLine(const std::string& line) {
    lastActivity_ = std::chrono::steady_clock::now();
    CountLine(line);
    if (failed_ || failure_ || next_ >= script_.size()) return;
    const bool failure =
        std::any_of(failureTexts_.begin(), failureTexts_.end(),
                    [&](const std::string& t) { return line.find(t) != std::string::npos; });
    if (!failure) return;
    if (Expects(line)) {
        if (const int n = DeviceOfLine(line)) expectedFailure_[static_cast<size_t>(n - 1)] = true;
        return;
    }
    // The line comes from deep inside the program: the run ends from the next step, at once
    // even in a pause.
    failure_ = "the run failed: " + line;
    QMetaObject::invokeMethod(
        this, [this] { Step(); }, Qt::QueuedConnection);
}

bool TWindowDriver::Expects(const std::string& line) const {
    if (const int n = DeviceOfLine(line); n != 0 && ExpectsRed(n)) return true;
    for (size_t i = next_; i < script_.size(); ++i)
        if (const auto text = WaitText(script_[i]); text && line.find(*text) != std::string::npos)
            return true;
    return false;
}

bool TWindowDriver::ExpectsRed(int n) const {
    const std::string red = "gauge " + std::to_string(n) + " red";
    for (size_t i = next_; i < script_.size(); ++i)
        if (script_[i].rfind(red, 0) == 0) return true;
    return false;
}

void TWindowDriver::WatchGauges() {
    for (int n = 1; n <= kDeviceCount; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        const bool red = main_.Gauge(n).ForeColor() == TGauge::kRed;
        if (red && !red_[i] && !expectedFailure_[i] && !ExpectsRed(n) && !failure_)
            failure_ = "the run failed: gauge " + std::to_string(n) + " turned red";
        if (!red) expectedFailure_[i] = false;
        red_[i] = red;
    }
}

bool TWindowDriver::NothingGoingOn() const {
    const State& s = main_.S();
    return main_.StartedUp() && std::none_of(s.Dev.begin(), s.Dev.end(),
                                             [](const DeviceRecord& d) { return d.ChanBusy != 0; });
}

TStartupWatch::TStartupWatch(QWidget& window, std::function<bool()> startedUp, bool probe)
    : window_(window), startedUp_(std::move(startedUp)), probe_(probe) {
    window_.installEventFilter(this);
}

bool TStartupWatch::eventFilter(QObject* watched, QEvent* event) {
    // The window's own paint comes first; its controls paint after it, within the same event.
    if (watched == &window_ && event->type() == QEvent::Paint && !paintSeen_) {
        paintSeen_ = true;
        QTimer::singleShot(0, this, [this] {
            paintedUs_ = SteadyUs();
            if (probe_) PostProbe();
        });
    }
    return false;
}

void TStartupWatch::PostProbe() {
    probePostedUs_ = SteadyUs();
    QCoreApplication::postEvent(this, new QEvent(ProbeType()));
}

bool TStartupWatch::event(QEvent* event) {
    if (event->type() != ProbeType()) return QObject::event(event);
    const long long now = SteadyUs();
    stallUs_ = std::max(stallUs_, now - probePostedUs_);
    if (!startedUp_ || startedUp_())
        readyUs_ = now;
    else
        PostProbe();
    return true;
}

void TWindowDriver::Start() {
    timer_.start();
}

std::vector<std::string> TWindowDriver::ReadScript(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

TWindowDriver::Ran TWindowDriver::NotYet(const std::string& what) {
    const auto now = std::chrono::steady_clock::now();
    if (!waiting_) {
        waiting_ = true;
        waitingSince_ = now;
    } else if (now - waitingSince_ > patience_) {
        Fail("timed out waiting for " + what);
    } else if (now - std::max(waitingSince_, lastActivity_) > idleLimit_) {
        Fail("waiting for " + what + ", which nothing going on can bring");
    }
    return Ran::NotYet;
}

void TWindowDriver::Fail(const std::string& why) {
    failed_ = true;
    reason_ = why;
    timer_.stop();
    std::fprintf(stderr, "driver: %s\n", why.c_str());
    for (const std::string& l : main_.InfoMemo().Lines())
        std::fprintf(stderr, "memo: %s\n", l.c_str());
    QApplication::exit(kFailed);
}

void TWindowDriver::Step() {
    // While a command runs a modal loop this timer fires inside it; only one step at a time.
    if (stepping_ || failed_) return;
    stepping_ = true;
    for (; boxesReported_ < msg_.shown.size(); ++boxesReported_) {
        std::fprintf(stderr, "box: %s\n", msg_.shown[boxesReported_].text.c_str());
        lastActivity_ = std::chrono::steady_clock::now();
    }
    if (!NothingGoingOn()) lastActivity_ = std::chrono::steady_clock::now();
    if (next_ < script_.size()) WatchGauges();
    if (failure_) {
        Fail(*failure_);
        stepping_ = false;
        return;
    }
    while (next_ < script_.size() && !failed_) {
        const Ran ran = Run(script_[next_]);
        if (ran == Ran::NotYet) break;
        ++next_;
        waiting_ = false;
        if (ran == Ran::Pressed) break;
    }
    if (next_ >= script_.size()) {
        timer_.stop();
    } else if (const long ms = PauseLeftMs(); ms > 0) {
        // A pause is slept through in one go: the driver must not wake the program it measures.
        timer_.start(static_cast<int>(ms));
    } else if (timer_.interval() != kStepMs) {
        timer_.start(kStepMs);
    }
    stepping_ = false;
}

long TWindowDriver::PauseLeftMs() const {
    const std::string& line = script_[next_];
    if (!waiting_ || line.rfind("pause ", 0) != 0) return 0;
    const auto want = std::chrono::milliseconds(std::strtol(line.c_str() + 6, nullptr, 10));
    const auto gone = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - waitingSince_);
    return std::max<long>(1, static_cast<long>((want - gone).count()));
}

bool TWindowDriver::SetControl(const std::string& cmd, const std::string& name,
                               const std::string& value) {
    QObject* o = FindAnywhere(QString::fromStdString(name));
    if (cmd == "edit") {
        auto* e = qobject_cast<QLineEdit*>(o);
        if (e) e->setText(QString::fromStdString(value));
        return e != nullptr;
    }
    const int n = static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
    if (cmd == "spin") {
        auto* sp = qobject_cast<QSpinBox*>(o);
        if (!sp || n < sp->minimum() || n > sp->maximum()) return false;
        sp->setValue(n);
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(o)) {
        if (n < 0 || n >= c->count()) return false;
        c->setCurrentIndex(n);
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(o)) {
        const auto radios = g->findChildren<QRadioButton*>();
        if (n < 0 || n >= radios.size()) return false;
        radios[n]->setChecked(true);
        return true;
    }
    return false;
}

const std::map<std::string, TWindowDriver::Handler, std::less<>>& TWindowDriver::Commands() {
    static const std::map<std::string, Handler, std::less<>> kCommands = {
        {"trigger", &TWindowDriver::Trigger}, {"pick", &TWindowDriver::Change},
        {"spin", &TWindowDriver::Change},     {"edit", &TWindowDriver::Change},
        {"file", &TWindowDriver::File},       {"answer", &TWindowDriver::Answer},
        {"wait", &TWindowDriver::Wait},       {"painted", &TWindowDriver::Painted},
        {"ready", &TWindowDriver::Ready},     {"gauge", &TWindowDriver::GaugeShows},
        {"mark", &TWindowDriver::Mark},       {"show", &TWindowDriver::Show},
        {"hide", &TWindowDriver::Hide},       {"pause", &TWindowDriver::Pause},
        {"close", &TWindowDriver::Close},     {"end", &TWindowDriver::End},
    };
    return kCommands;
}

TWindowDriver::Ran TWindowDriver::Run(const std::string& text) {
    std::istringstream in(text);
    Line line;
    line.text = text;
    in >> line.cmd;
    std::getline(in >> std::ws, line.rest);
    const auto it = Commands().find(line.cmd);
    if (it == Commands().end()) {
        Fail("unknown command: " + text);
        return Ran::Next;
    }
    return (this->*it->second)(line);
}

TWindowDriver::Ran TWindowDriver::Trigger(const Line& line) {
    const QString name = QString::fromStdString(line.rest);
    QObject* o = name.isEmpty() ? nullptr : FindAnywhere(name);
    if (!qobject_cast<QAction*>(o) && !qobject_cast<QAbstractButton*>(o)) {
        Fail("no button or menu item " + line.rest);
        return Ran::NotYet;
    }
    // Pressed from a posted event, not from this timer's own event: a command that opens a
    // modal loop lets this timer fire inside it, so the next steps run in that loop.
    QPointer<QObject> target(o);
    QMetaObject::invokeMethod(
        this,
        [target] {
            if (auto* act = qobject_cast<QAction*>(target.data()))
                act->trigger();
            else if (auto* button = qobject_cast<QAbstractButton*>(target.data()))
                button->click();
        },
        Qt::QueuedConnection);
    return Ran::Pressed;
}

TWindowDriver::Ran TWindowDriver::Change(const Line& line) {
    // Control changes go through the widgets' own signals, so their handlers run as for a user.
    std::istringstream a(line.rest);
    std::string name;
    a >> name;
    std::string value;
    std::getline(a >> std::ws, value);
    if (!SetControl(line.cmd, name, value)) Fail("cannot " + line.text);
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::File(const Line& line) {
    files_.answers.emplace_back(line.rest);
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::Answer(const Line& line) {
    static const std::map<std::string, MsgResult, std::less<>> kButtons = {
        {"Ok", MsgResult::Ok},        {"Cancel", MsgResult::Cancel}, {"Yes", MsgResult::Yes},
        {"No", MsgResult::No},        {"Abort", MsgResult::Abort},   {"Retry", MsgResult::Retry},
        {"Ignore", MsgResult::Ignore}};
    const auto it = kButtons.find(line.rest);
    if (it == kButtons.end())
        Fail("unknown button " + line.rest);
    else
        msg_.answers.push_back(it->second);
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::Wait(const Line& line) {
    std::istringstream w(line.rest);
    size_t count = 0;
    w >> count;
    std::string text;
    std::getline(w >> std::ws, text);
    if (counts_[text] >= count) return Ran::Next;
    return NotYet(std::to_string(count) + " x \"" + text + "\"");
}

TWindowDriver::Ran TWindowDriver::Painted(const Line&) {
    if (watch_->PaintedUs() == 0) return NotYet("the first paint");
    std::fprintf(stderr, "painted: %lld\n", watch_->PaintedUs());
    std::fflush(stderr);
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::Ready(const Line&) {
    if (watch_->ReadyUs() == 0) return NotYet("the window ready");
    std::fprintf(stderr, "ready: %lld\nstall: %lld\n", watch_->ReadyUs(), watch_->StallUs());
    std::fflush(stderr);
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::GaugeShows(const Line& line) {
    std::istringstream g(line.rest);
    int n = 0;
    g >> n;
    std::string want;
    std::getline(g >> std::ws, want);
    if (n < 1 || n > 4) {
        Fail("no gauge " + line.rest);
        return Ran::Next;
    }
    const TGauge& gauge = main_.Gauge(n);
    const std::string shown =
        ColourName(gauge.BarColor()) + " " + std::to_string(gauge.PercentDone()) + "%";
    if (shown == want) return Ran::Next;
    return NotYet("gauge " + std::to_string(n) + " \"" + want + "\", showing \"" + shown + "\"");
}

TWindowDriver::Ran TWindowDriver::Mark(const Line& line) {
    std::fprintf(stderr, "mark: %s\n", line.rest.c_str());
    std::fflush(stderr);
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::Show(const Line& line) {
    auto* control = qobject_cast<QWidget*>(
        line.rest.empty() ? nullptr : FindAnywhere(QString::fromStdString(line.rest)));
    if (!control) {
        Fail("no control " + line.rest);
        return Ran::NotYet;
    }
    // The window's own reading of its controls, so a box reads as the program itself reads it.
    const std::string text = QtFormControls(control->window()).Text(line.rest);
    std::fprintf(stderr, "show: %s = %s%s\n", line.rest.c_str(), text.c_str(),
                 HiddenInWindow(control) ? " (hidden)" : "");
    std::fflush(stderr);
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::Hide(const Line&) {
    main_.hide();
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::Pause(const Line& line) {
    const long ms = std::strtol(line.rest.c_str(), nullptr, 10);
    const auto now = std::chrono::steady_clock::now();
    if (!waiting_) {
        waiting_ = true;
        waitingSince_ = now;
    }
    return now - waitingSince_ >= std::chrono::milliseconds(ms) ? Ran::Next : Ran::NotYet;
}

TWindowDriver::Ran TWindowDriver::Close(const Line&) {
    // Closing ends the program only for a window that is shown.
    if (main_.isHidden()) main_.show();
    main_.close();
    return Ran::Next;
}

TWindowDriver::Ran TWindowDriver::End(const Line&) {
    return NotYet("the program to end by itself");
}

}  // namespace kalmen
