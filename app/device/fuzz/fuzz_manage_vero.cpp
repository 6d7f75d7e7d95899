// The model detection, the VERO management-area decoder and its dump.
#include "FuzzSupport.h"

namespace {
const char* const kKinds[] = {DXKIND_VERO_NORMAL, DXKIND_VERO_METS, DXKIND_VERO_TQ, DXKIND_VERO_ZN};

DxVersionSettings ShippedSettings() {
  DxVersionSettings s;
  s.kr = "12820";
  s.veroJpn = "14613";
  s.veroEng = "26169";
  s.zn200 = "zn200";
  s.zn014 = "zn014";
  s.validVersionNumber = "128";
  return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteSpan bytes(data, size);
  const DxKindDetection d = FlashManage_DetectDXKind(bytes, ShippedSettings());
  FuzzExpect(d.code == 0 || d.code == kDxUnsupportedDevice || d.code == kDxErrSubscriptOutOfRange);
  FuzzExpect(d.code != 0 || (!d.kind.empty() && !d.lang.empty()));
  if (d.code == 0) FuzzExpect(DX_RingSizeFor(d.kind, d.lang) >= 100);

  const std::string kind = FuzzPickKind(size > 5 ? data[5] : 0, kKinds, 4);
  FlashManageRecord record;
  const std::int32_t code = FlashManage_ConvertByteArray2Struct_Vero(bytes, kind, record);
  // TQ and ZN read up to the daily weight flag at 969 (the time after it is
  // an invalid time when cut short); the others up to byte 968.
  FuzzExpectCode(code, size, kind == DXKIND_VERO_TQ || kind == DXKIND_VERO_ZN ? 970 : 969);
  if (FuzzDumpThisOne(data, size)) FuzzExpect(!DX_DumpFlashManage(record, kind).empty());
  return 0;
}
