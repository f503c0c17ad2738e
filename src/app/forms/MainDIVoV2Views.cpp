// The window's view for the file, image and project routines bound to it, the hexadecimal grids
// over their models, and the file commands of the menus, tool buttons and grid popups.
#include <QHeaderView>
#include <QTableView>

#include "app/HdlImageRT.h"
#include "app/HdlPrjRdWtRT.h"
#include "app/KlxParsFilePIC.h"
#include "app/forms/MainDIVoV2.h"
#include "app/forms/MainDIVoV2Grid.h"

namespace kalmen {

void TPicProgrammer::BindAppView() {
    appView_ =
        std::make_unique<MainAppView>(s_, controls_, *infoMemo_, *svc_.clock, viewCtl_, panel_);
    appView_->reportBatchError = [this](const std::string& text) {
        if (ReportBatchErrorHook) ReportBatchErrorHook(text);
    };
    ctx_ = std::make_unique<AppCtx>(AppCtx{s_, *appView_, *svc_.msg, *svc_.files, *svc_.rnd});

    ConnectAppCommand("SpdBtnOpen", &FileOpenBtnClick);
    ConnectAppCommand("LoadFile1", &FileOpenBtnClick);
    ConnectAppCommand("SpdBtnSave", &FileSaveBtnClick);
    ConnectAppCommand("SaveFile1", &FileSaveBtnClick);
    ConnectAppCommand("LoadEEPData1", &LoadEEPData1Click);
    ConnectAppCommand("LoadEEPDatafromFile1", &LoadEEPData1Click);
    ConnectAppCommand("SaveEEDatatoFile1", &SaveEEDatatoFile1Click);
    ConnectAppCommand("SaveEEPDatatoFile1", &SaveEEDatatoFile1Click);
    ConnectAppCommand("LoadBootFlashFromFile1", &LoadBootFlashFromFile1Click);
    ConnectAppCommand("LoadBootFlashfromFile1", &LoadBootFlashFromFile1Click);
    ConnectAppCommand("SaveBootFlashtoFile1", &SaveBootFlashtoFile1Click);
    ConnectAppCommand("SaveBootFlashtoFile2", &SaveBootFlashtoFile1Click);
    ConnectAppCommand("OpenTobrelPrj1", &OpenTobrelPrj1Click);
    ConnectAppCommand("SaveTobrelPrj1", &SaveTobrelPrj1Click);
}

void TPicProgrammer::ConnectAppCommand(const char* name, void (*command)(AppCtx&)) {
    BindControl(name, [this, command] { command(*ctx_); });
}

void TPicProgrammer::Publish() {
    controls_.Publish();
    SyncGrids();
}

// A grid whose rows were rebuilt is reloaded; one whose bytes changed in place is redrawn.
void TPicProgrammer::SyncGrids() {
    const std::array<const HexGrid*, 3> grids{&viewCtl_.HexViewer, &viewCtl_.EEPDataView,
                                              &viewCtl_.BTFlashView};
    for (size_t i = 0; i < grids.size(); ++i) {
        const HexGrid* g = grids[i];
        if (g->Revision() == gridRevision_[i]) continue;
        gridRevision_[i] = g->Revision();
        THexGridModel* model = gridModels_[i];
        const int rows = g->RowCount() - 1;
        if (rows == model->Rows())
            model->RowsChanged(0, rows - 1);
        else
            model->SetRows(rows, [g](int row, int col) {
                return QString::fromStdString(g->Cell(row + 1, col));
            });
        if (rows > 0) AttachGrid(i);
        gridViews_[i]->horizontalHeader()->setVisible(g->headerFixed);
    }
}

}  // namespace kalmen
