// About box of the upgrade utility.
#include "fwupgrade/forms/AboutFwUpPic.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalmen::fwup {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(QStringLiteral("Kalmen200PIC Firmware Upgrade"));
    product->setObjectName("ProductName");
    auto* maker = new QLabel(QStringLiteral("Kalmen"));
    maker->setObjectName("Copyright");
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName("OKButton");
    layout->addWidget(product);
    layout->addWidget(maker);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace kalmen::fwup
