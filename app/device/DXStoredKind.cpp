// The decoders and renderings for the stored model kind: entries that read
// DX_GetKind and call the forms that take the kind.
#include "device/DXCommon.h"
#include "device/DXDump.h"

std::int32_t FlashManage_ConvertByteArray2Struct_Vero(ByteSpan bytes, FlashManageRecord& record) {
  return FlashManage_ConvertByteArray2Struct_Vero(bytes, DX_GetKind(), record);
}

std::int32_t FlashData_ConvertByteArray2Struct_Vero(ByteSpan bytes, FlashDataRecord& record) {
  return FlashData_ConvertByteArray2Struct_Vero(bytes, DX_GetKind(), record);
}

std::string DX_DumpFlashManage(const FlashManageRecord& record) { return DX_DumpFlashManage(record, DX_GetKind()); }

std::string DX_DumpFlashData(const FlashDataRecord& record) { return DX_DumpFlashData(record, DX_GetKind()); }
