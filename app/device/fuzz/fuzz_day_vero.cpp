// The VERO day-record decoder (normal, TQ, ZN) and its dump, on any input.
#include "FuzzSupport.h"

namespace {
const char* const kKinds[] = {DXKIND_VERO_NORMAL, DXKIND_VERO_TQ, DXKIND_VERO_ZN};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string kind = FuzzPickKind(size > 0 ? data[0] : 0, kKinds, 3);
  FlashDataRecord record;
  FuzzExpectCode(FlashData_ConvertByteArray2Struct_Vero(ByteSpan(data, size), kind, record), size, 496);
  for (auto v : record.LevelVero) FuzzExpect(v <= 15);
  FuzzExpect(record.Distance <= 16665 && record.StepCount <= 1666665);
  if (FuzzDumpThisOne(data, size)) FuzzExpect(!DX_DumpFlashData(record, kind).empty());
  return 0;
}
