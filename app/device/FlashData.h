#pragma once
// One day slot of the device: the 496-byte record (KR, VERO normal, TQ, ZN)
// and the 992-byte record (VERO with METs logic), and their decoders.
#include <array>
#include <cstdint>
#include <string>

#include "records/FlashDataRecord.h"

// Each decoder takes the slot's bytes from its byte 0 and gives 0 or a
// run-time error's number (the record may then be partly filled).
std::int32_t FlashData_ConvertByteArray2Struct(ByteSpan bytes, FlashDataRecord& record);  // KR
// VERO, TQ, ZN: the daily weight fields are read for the `kind` TQ and ZN only.
std::int32_t FlashData_ConvertByteArray2Struct_Vero(ByteSpan bytes, const std::string& kind, FlashDataRecord& record);
std::int32_t FlashData_ConvertByteArray2Struct_METS(ByteSpan bytes, FlashDataRecord& record);  // VERO METs
// The VERO decoder for the stored model kind (DX_GetKind).
std::int32_t FlashData_ConvertByteArray2Struct_Vero(ByteSpan bytes, FlashDataRecord& record);
