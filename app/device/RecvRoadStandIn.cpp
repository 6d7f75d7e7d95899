/*
 * Ends a download that stops at an unsettled user: the RecvNext value and the program's language
 * pick one message, an information box shows it, and CancelReceive then gives the download up.
 */
#include "device/RecvRoadStandIn.h"

#include "core/QVCommon.h"
#include "device/RecvBookkeeping.h"
#include "seams/MessageBoxes.h"

std::string RecvRoadMessage(RecvNext next) {
  const bool japanese = GetLanguage() == "0";
  switch (next) {
    case RecvNext::NewCPU:
    case RecvNext::NewCPUSelectUser:
      return japanese ? "この活動量計はまだ利用者に登録されていません。データは受信されませんでした。"
                      : "This activity monitor is not registered to a user yet. No data was received.";
    case RecvNext::AlertUser:
      return japanese ? "この活動量計は別の利用者に登録されています。データは受信されませんでした。"
                      : "This activity monitor is registered to another user. No data was received.";
    case RecvNext::AlertReset:
      return japanese ? "この活動量計の記録は利用者の保存済みのデータに続いていません。データは受信されませんでした。"
                      : "The records on this activity monitor do not continue the user's stored data. "
                        "No data was received.";
    // The other values, RecvData and None among them, have no message and yield an empty text, so
    // EndRecvRoadWithoutDialog is meant for the four roads above.
    default:
      return {};
  }
}

void EndRecvRoadWithoutDialog(RecvNext next) {
  platform::BoxRequest box;
  box.text = RecvRoadMessage(next);
  box.icon = platform::BoxIcon::Information;
  platform::GetMessageBoxes().Show(box);
  CancelReceive(kFalse);
}
