// The hexadecimal grid model.
#include "app/forms/MainDIVoV2Grid.h"

namespace kalmen {

THexGridModel::THexGridModel(QObject* parent) : QAbstractTableModel(parent) {
    for (int c = 0; c < kColumns; ++c)
        header_ << QString();
}

void THexGridModel::SetHeader(const QStringList& header) {
    header_ = header;
    while (header_.size() < kColumns)
        header_ << QString();
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

void THexGridModel::SetRows(int rows, CellText cell) {
    beginResetModel();
    rows_ = rows > 0 ? rows : 0;
    cell_ = std::move(cell);
    endResetModel();
}

void THexGridModel::RowsChanged(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    if (first > last) return;
    emit dataChanged(index(first, 0), index(last, kColumns - 1), {Qt::DisplayRole});
}

QString THexGridModel::Cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= kColumns || !cell_) return {};
    return cell_(row, column);
}

int THexGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int THexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant THexGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Cell(index.row(), index.column());
}

QVariant THexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumns)
        return {};
    return header_[section];
}

}  // namespace kalmen
