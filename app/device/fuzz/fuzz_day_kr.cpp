// The KR day-record decoder and its dump, on any input.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FlashDataRecord record;
  FuzzExpectCode(FlashData_ConvertByteArray2Struct(ByteSpan(data, size), record), size, 496);
  for (auto v : record.LevelKR) FuzzExpect(v <= 15);
  if (FuzzDumpThisOne(data, size)) FuzzExpect(!DX_DumpFlashData(record, DXKIND_KR).empty());
  return 0;
}
