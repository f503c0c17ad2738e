// The table model behind the hexadecimal grids: 18 columns (address, 16 bytes, text), rows
// supplied on demand, so a 2 MB image never becomes a widget or a string per cell up front.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace kalmen {

class THexGridModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int kColumns = 18;
    // The text of cell (row, column) of the rows below the header.
    using CellText = std::function<QString(int row, int column)>;

    explicit THexGridModel(QObject* parent = nullptr);

    // The header texts of the 18 columns.
    void SetHeader(const QStringList& header);
    // A new set of rows (the grid is cut to its header when `rows` is 0).
    void SetRows(int rows, CellText cell);
    // Rows [first, last] changed in place.
    void RowsChanged(int first, int last);
    int Rows() const { return rows_; }
    QString Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QStringList header_;
    int rows_ = 0;
    CellText cell_;
};

}  // namespace kalmen
