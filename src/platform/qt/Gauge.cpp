// The gauge widget.
#include "platform/qt/Gauge.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace kalmen {

TGauge::TGauge(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(14);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Nothing is repainted for a value the gauge already shows.
void TGauge::SetProgress(int value) {
    const int v = std::clamp(value, 0, maxValue_);
    if (v == progress_) return;
    progress_ = v;
    update();
}

void TGauge::SetMaxValue(int value) {
    const int max = std::max(value, 1);
    if (max == maxValue_) return;
    maxValue_ = max;
    progress_ = std::min(progress_, maxValue_);
    update();
}

void TGauge::SetForeColor(uint32_t bgr) {
    if ((bgr & 0xFFFFFF) == foreColor_) return;
    foreColor_ = bgr & 0xFFFFFF;
    update();
}

QColor TGauge::BarColor() const {
    return QColor(foreColor_ & 0xFF, (foreColor_ >> 8) & 0xFF, (foreColor_ >> 16) & 0xFF);
}

int TGauge::PercentDone() const {
    return static_cast<int>(int64_t{progress_} * 100 / maxValue_);
}

void TGauge::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(event);
}

void TGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), isEnabled() ? Qt::white : palette().color(QPalette::Window));
    const QColor fore = BarColor();
    const int width = static_cast<int>(int64_t{frame.width()} * progress_ / maxValue_);
    p.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), fore);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(frame);
    // The percentage reads in black on the empty part and in white on the bar.
    const QString text = QStringLiteral("%1%").arg(PercentDone());
    p.setPen(isEnabled() ? Qt::black : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(rect(), Qt::AlignCenter, text);
    p.setClipRect(QRect(frame.left(), frame.top(), width, frame.height()));
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text);
}

}  // namespace kalmen
