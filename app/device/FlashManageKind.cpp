// Model detection: which kind of device and which device language the
// management area belongs to, by the version settings of config.cnf.
#include "core/QVIniAccess.h"
#include "core/UtilCommon.h"
#include "device/DXCommon.h"
#include "device/FlashManage.h"

namespace {
constexpr std::size_t kVersionTextOffset = 0;
constexpr std::size_t kVersionTextLength = 5;
constexpr std::size_t kVersionNoOffset = 5;
constexpr std::size_t kLogicSelectOffset = 967;

// An empty setting names no device: the version text is never empty.
bool Names(const std::string& setting, const std::string& text) { return !setting.empty() && setting == text; }
}  // namespace

DxVersionSettings FlashManage_ReadVersionSettings() {
  DxVersionSettings s;
  s.kr = Ini_GetDXKRNumber();
  s.veroJpn = Ini_GetDXVEROJpnNumber();
  s.veroEng = Ini_GetDXVEROEngNumber();
  s.zn200 = Ini_GetDXVEROZN200Number();
  s.zn014 = Ini_GetDXVEROZN014Number();
  s.validVersionNumber = Ini_GetValidVersionNumber();
  return s;
}

DxKindDetection FlashManage_DetectDXKind(ByteSpan bytes, const DxVersionSettings& s) {
  DxKindDetection out;
  out.code = DataConvert_Trap([&] {
    const std::string text = DataConvert_ByteArray2String(bytes, kVersionTextOffset, kVersionTextLength);
    if (Names(s.kr, text)) {
      out.kind = DXKIND_KR;
    } else if (Names(s.veroEng, text) || Names(s.veroJpn, text)) {
      const std::uint8_t logic = DataConvert_ByteAt(bytes, kLogicSelectOffset);
      if (logic > 1) {
        out.traceText = "DXLogicSelectionFlagVersion ERROR";
        throw DxRuntimeError(kDxUnsupportedDevice, out.traceText);
      }
      out.kind = logic == 0 ? DXKIND_VERO_NORMAL : DXKIND_VERO_METS;
    } else if (Names(s.zn200, text)) {
      out.kind = DXKIND_VERO_TQ;
    } else if (Names(s.zn014, text)) {
      out.kind = DXKIND_VERO_ZN;
    } else {
      out.traceText = "DXSoftVersion ERROR,Not KR or VERO";
      throw DxRuntimeError(kDxUnsupportedDevice, out.traceText);
    }
    // The kind is settled from here on, even when the language fails.
    if (Names(s.kr, text)) {
      const std::int32_t valid = DataConvert_TextToLong(s.validVersionNumber);
      out.lang = DataConvert_ByteAt(bytes, kVersionNoOffset) >= valid ? DXLANG_ENG : DXLANG_JPN;
    } else if (Names(s.veroJpn, text)) {
      out.lang = DXLANG_JPN;
    } else if (Names(s.veroEng, text)) {
      out.lang = DXLANG_ENG;
    } else {
      out.lang = DXLANG_JPN;  // TQ and ZN exist in the Japanese edition only
    }
  });
  return out;
}

std::int32_t FlashManage_SetDXKind(ByteSpan bytes) {
  const DxKindDetection d = FlashManage_DetectDXKind(bytes, FlashManage_ReadVersionSettings());
  if (!d.kind.empty()) DX_SetKind(d.kind);
  if (!d.lang.empty()) DX_SetLang(d.lang);
  if (d.code == kDxUnsupportedDevice) WriteTraceLog("2", "FlashManage_SetDXKind", d.traceText);
  return d.code;
}
