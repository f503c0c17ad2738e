// A progress gauge as the channels drive it: progress against a maximum, drawn in a fore colour
// given as a Windows colour value (0x00BBGGRR); a disabled gauge (its unit not connected) greys
// its ground and text but keeps the bar's colour, so a run that failed still shows red.
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

namespace kalmen {

class TGauge : public QWidget {
    Q_OBJECT

  public:
    static constexpr uint32_t kBlue = 0xFF0000;
    static constexpr uint32_t kRed = 0x0000FF;

    explicit TGauge(QWidget* parent = nullptr);

    int Progress() const { return progress_; }
    // Kept within 0 .. MaxValue, as the gauge shows it.
    void SetProgress(int value);
    int MaxValue() const { return maxValue_; }
    // A maximum below 1 is taken as 1, so the bar never divides by zero.
    void SetMaxValue(int value);
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t bgr);
    int PercentDone() const;
    // The colour the bar is painted in.
    QColor BarColor() const;

    QSize sizeHint() const override { return {200, 18}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int progress_ = 0;
    int maxValue_ = 100;
    uint32_t foreColor_ = kBlue;
};

}  // namespace kalmen
