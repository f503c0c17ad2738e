// The chip catalogue dialog and its three-level menu, built from the catalogue tables the first
// time it is needed.
#include "core/forms/ChipSelForm.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <string_view>

#include "core/ChipCatalog.h"

namespace kalmen {

namespace {

// A menu item is named after its caption without the characters a name cannot hold, followed by
// the first free number ("PIC16(L)F18855" -> "PIC16LF188551").
class ItemNamer {
  public:
    QString operator()(const char* caption) {
        QString base;
        for (const QChar c : QString::fromLatin1(caption))
            if (c.isLetterOrNumber() || c == QLatin1Char('_')) base += c;
        return base + QString::number(++used_[base]);
    }

  private:
    QHash<QString, int> used_;
};

}  // namespace

TChipSelForm::TChipSelForm(State& s, QWidget* parent)
    : QDialog(parent), s_(s), label1_(new QLabel(this)), popupMenuPIC_(new QMenu(this)) {
    setObjectName(QStringLiteral("ChipSelForm"));
    setWindowTitle(QStringLiteral("Chip Select"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(171, 70);

    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setText(QStringLiteral("Please click to select the chip!"));
    label1_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(label1_, 0, Qt::AlignLeft | Qt::AlignTop);

    popupMenuPIC_->setObjectName(QStringLiteral("PopupMenuPIC"));
}

QMenu* TChipSelForm::PopupMenuPIC() {
    if (!menuBuilt_) BuildMenu();
    return popupMenuPIC_;
}

void TChipSelForm::BuildMenu() {
    menuBuilt_ = true;
    ItemNamer name;
    const auto series = catalog::SeriesTable();
    size_t entryIndex = 0;  // entries are added in catalogue order

    // One action per part entry; its data is the entry's catalogue index.
    const auto addPart = [&](QMenu* menu, const catalog::Entry& e) {
        QAction* item = menu->addAction(QString::fromLatin1(e.name));
        item->setObjectName(name(e.name));
        const size_t index = entryIndex++;
        item->setData(QVariant::fromValue<qulonglong>(index));
        connect(item, &QAction::triggered, this, [this, index] { MenuItemClick(index); });
    };

    const auto addSeries = [&](QMenu* parent, size_t row) {
        const catalog::Series& ser = series[row];
        QMenu* menu = parent->addMenu(QString::fromLatin1(ser.caption));
        menu->setObjectName(name(ser.caption));
        menu->menuAction()->setObjectName(menu->objectName());
        for (const catalog::Entry& e : ser.items) {
            if (e.name)
                addPart(menu, e);
            else
                menu->addSeparator();
        }
        if (ser.rule == catalog::Rule::Pic18F6xJ)
            connect(menu, &QMenu::aboutToShow, this, [this] { PIC18F6xJxx1Click(s_); });
        if (ser.rule == catalog::Rule::Pic18F8xJ)
            connect(menu, &QMenu::aboutToShow, this, [this] { PIC18F8xJxx1Click(s_); });
        return menu;
    };

    for (const catalog::TopItem& top : catalog::TopMenu()) {
        const bool pic32 = top.caption && std::string_view(top.caption).starts_with("PIC32");
        switch (top.kind) {
            case catalog::TopKind::Separator:
                popupMenuPIC_->addSeparator();
                break;
            case catalog::TopKind::Part:
                addPart(popupMenuPIC_, series[top.firstSeries].items[0]);
                break;
            case catalog::TopKind::Series: {
                QMenu* menu = addSeries(popupMenuPIC_, top.firstSeries);
                if (pic32) pic32Menus_.push_back(menu->menuAction());
                break;
            }
            case catalog::TopKind::Group: {
                QMenu* group = popupMenuPIC_->addMenu(QString::fromLatin1(top.caption));
                group->setObjectName(name(top.caption));
                group->menuAction()->setObjectName(group->objectName());
                for (size_t row = top.firstSeries; row < size_t{top.firstSeries} + top.seriesCount;
                     ++row)
                    addSeries(group, row);
                if (pic32) pic32Menus_.push_back(group->menuAction());
                break;
            }
        }
    }
}

void TChipSelForm::SetPopupPos(int x, int y) {
    popupX_ = x;
    popupY_ = y;
}

void TChipSelForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TChipSelForm::FormShow() {
    PopupMenuPIC();
    for (QAction* menu : pic32Menus_)
        menu->setVisible(true);
    move(popupX_ + 5, popupY_ + 10);
    chosen_ = false;
    // Kept so that closing without a choice leaves the previous chip as it was.
    shown_ = SaveChipDescriptor(s_);
    ClearForCatalog(s_);
    PopupMenuPIC()->popup(QPoint(popupX_, popupY_));
}

void TChipSelForm::FormClick() {
    move(popupX_ + 5, popupY_ + 10);
    popupMenuPIC_->popup(QPoint(popupX_, popupY_));
}

void TChipSelForm::MenuItemClick(size_t entryIndex) {
    SelectCatalogEntry(s_, entryIndex);
    chosen_ = true;
    shown_.reset();
    accept();
}

void TChipSelForm::reject() {
    if (shown_ && !chosen_) RestoreChipDescriptor(s_, *shown_);
    shown_.reset();
    QDialog::reject();
}

void TChipSelForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FormClick();
    QDialog::mouseReleaseEvent(event);
}

bool TChipSelForm::eventFilter(QObject* watched, QEvent* event) {
    const bool mouseUp =
        event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick;
    if (watched == label1_ && mouseUp &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        FormClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kalmen
