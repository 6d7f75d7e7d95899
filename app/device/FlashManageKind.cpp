// Model detection with the version settings of config.cnf: settles the
// stored model kind and device language.
#include "core/QVIniAccess.h"
#include "core/TraceLog.h"
#include "device/DXCommon.h"
#include "device/FlashManage.h"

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

// Detects without storing, so a caller can look at the result first. The trace carries the name
// FlashManage_SetDXKind whichever function asked.
DxKindDetection FlashManage_DetectConfiguredDXKind(ByteSpan bytes) {
  const DxKindDetection d = FlashManage_DetectDXKind(bytes, FlashManage_ReadVersionSettings());
  if (d.code == kDxUnsupportedDevice) WriteTraceLog("2", "FlashManage_SetDXKind", d.traceText);
  return d;
}

// An empty kind or language was not settled by the detection, and the value stored earlier then
// stays. The code is returned either way, so check it before relying on the stored kind.
std::int32_t FlashManage_SetDXKind(ByteSpan bytes) {
  const DxKindDetection d = FlashManage_DetectConfiguredDXKind(bytes);
  if (!d.kind.empty()) DX_SetKind(d.kind);
  if (!d.lang.empty()) DX_SetLang(d.lang);
  return d.code;
}
