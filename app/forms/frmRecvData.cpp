/*
 * Runs the day download inside a modal dialog and reports whether it was stored to its end. The
 * constructor only lays out controls and starts the animation; RunStep does the transfer, keeps
 * the outcome in result_ and closes the dialog. ShowRecvDataDialog owns the dialog on its stack,
 * so it can still read that outcome after the modal run returns.
 */
#include "forms/frmRecvData.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

#include "forms/FormLook.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "device/DXCommon.h"
#include "device/RecvBookkeeping.h"
#include "widgets/ModalDialogs.h"

frmRecvData::frmRecvData(RecvContext context, RecvDeviceReading device, std::string receiveUserId, QWidget* parent)
    : RecvDialogBase("frmRecvData", "RECEIVING", parent),
      context_(std::move(context)),
      device_(std::move(device)),
      receiveUserId_(std::move(receiveUserId)) {
  setFixedSize(Twips(5400), Twips(3600));
  webDownloadAnime = new QLabel(this);
  webDownloadAnime->setObjectName("webDownloadAnime");
  webDownloadAnime->setGeometry(Twips(240), Twips(150), Twips(4920), Twips(1200));
  webDownloadAnime->setAlignment(Qt::AlignCenter);
  webDownloadAnime->setProperty("controlKind", "Image");
  lblTransferStatus->setGeometry(Twips(240), Twips(1440), Twips(4920), Twips(720));
  progressTransfer->setGeometry(Twips(240), Twips(2220), Twips(4920), Twips(300));
  btnDataReceiveCancel->setGeometry(Twips(2040), Twips(2760), Twips(1320), Twips(405));
  SetFormFormat(this);
  ShowStatus(Text("DATA_RECEIVING"));
  ShowPicture();
}

void frmRecvData::ShowPicture() {
  // The animated picture plays in a label; the window's own back colour
  // shows around it, as the browser page was styled to do.
  const std::string path = Text("GIF_RECEIVING");
  // An empty path or a missing file only costs the animation: movie_ stays null and the download
  // goes on, which is why RunStep tests it before stopping.
  if (path.empty() || IsFileExist(path) == kFalse) {
    WriteTraceLog("1", "IsPictureFileExist", "image file not found: " + path);
    return;
  }
  movie_ = new QMovie(QString::fromStdString(path), QByteArray(), this);
  webDownloadAnime->setMovie(movie_);
  movie_->start();
}

void frmRecvData::RunStep() {
  // The shared finish flag is lowered before the transfer and raised only after the receive user
  // has become current, so an unfinished download leaves it down and the current user unchanged
  // here.
  DX_SetRecvFinish(kFalse);
  result_ = ExecRecvData(*this, context_, device_, receiveUserId_);
  if (result_.Finished()) {
    SetCurrentUser(receiveUserId_, "");
    DX_SetRecvFinish(kTrue);
  }
  if (movie_) movie_->stop();
  done(result_.exit == RecvExit::Success ? Accepted : Rejected);
}

void frmRecvData::ClosedBeforeStep() { DeleteAllReceiveData(context_); }

bool ShowRecvDataDialog(const RecvContext& context, const RecvDeviceReading& device,
                        const std::string& receiveUserId) {
  // Set before the dialog is built, so the shared receive user already matches the one passed in.
  SetReceiveUserID(receiveUserId);
  frmRecvData data(context, device, receiveUserId);
  platform::RunModal(data);
  return data.Result().Finished();
}
