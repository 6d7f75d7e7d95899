#pragma once
// Diagnostic renderings of the decoded device records for the trace log.
// The labels are fixed texts of the device's maker, whatever the program's
// language. Kind-dependent lines follow the model `kind` the record was
// decoded for; the one-argument forms use the stored kind (DX_GetKind).
#include <string>

#include "device/FlashData.h"
#include "device/FlashManage.h"

std::string DX_DumpFlashManage(const FlashManageRecord& record, const std::string& kind);
std::string DX_DumpFlashData(const FlashDataRecord& record, const std::string& kind);
std::string DX_DumpFlashManage(const FlashManageRecord& record);
std::string DX_DumpFlashData(const FlashDataRecord& record);
