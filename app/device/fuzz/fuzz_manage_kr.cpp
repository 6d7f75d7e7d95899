// The KR management-area decoder and its dump, on any input.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FlashManageRecord record;
  // The last byte the KR layout reads is the flag of slot 900 (byte 959).
  FuzzExpectCode(FlashManage_ConvertByteArray2Struct(ByteSpan(data, size), record), size, 960);
  FuzzExpect(record.VersionText.empty() || record.VersionText == "12820");
  if (FuzzDumpThisOne(data, size)) FuzzExpect(!DX_DumpFlashManage(record, DXKIND_KR).empty());
  return 0;
}
