// The About box.
#include "app/forms/AboutDIVo4In1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/EditionTexts.h"

namespace kalmen {

namespace {

QLabel* Line(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

TAboutForm::TAboutForm(Edition edition, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));

    auto* layout = new QVBoxLayout(this);
    QLabel* product = Line(this, "ProductName", QStringLiteral("Kalmen200PIC"));
    QFont big = product->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    product->setFont(big);
    layout->addWidget(product);
    layout->addWidget(
        Line(this, "Comments", QStringLiteral("Kalmen200PIC_X4 Flash MCU Programmer")));
    layout->addWidget(Line(this, "Version",
                           QStringLiteral("Version %1").arg(QString::fromLatin1(kProgramVersion))));
    layout->addWidget(
        Line(this, "EditionLabel", QString::fromUtf8(EditionText(TextId::AboutEdition, edition))));
    layout->addWidget(
        Line(this, "Editions", QString::fromUtf8(EditionText(TextId::AboutBothEditions, edition))));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

}  // namespace kalmen
