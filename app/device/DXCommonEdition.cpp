// Whether a recognised device's language is the one the program is set up for.
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/TextTrim.h"
#include "device/DXCommon.h"

Flag DX_IsEditionMismatch(const std::string& kind, const FlashManageRecord& record) {
  try {
    const bool japanese = GetLanguage() == "0";
    if (kind == DXKIND_KR) {
      const std::int32_t valid = DataConvert_TextToLong(Ini_GetValidVersionNumber());
      const bool english = record.VersionNo >= valid;
      return ToFlag(japanese ? english : !english);
    }
    if (kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_METS) {
      const std::string edition = japanese ? Ini_GetDXVEROJpnNumber() : Ini_GetDXVEROEngNumber();
      return ToFlag(TrimBlanks(record.VersionText) != edition);
    }
    if (kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ) return ToFlag(!japanese);
    return kTrue;
  } catch (...) {
    return kTrue;  // a check that fails counts as a mismatch
  }
}
