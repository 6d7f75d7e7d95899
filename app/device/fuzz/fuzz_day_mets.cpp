// The METs day-record decoder and its dump, on any input.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FlashDataRecord record;
  // The last value lies at byte 983; bytes 984 to 991 are not read.
  FuzzExpectCode(FlashData_ConvertByteArray2Struct_METS(ByteSpan(data, size), record), size, 984);
  if (FuzzDumpThisOne(data, size)) FuzzExpect(!DX_DumpFlashData(record, DXKIND_VERO_METS).empty());
  return 0;
}
