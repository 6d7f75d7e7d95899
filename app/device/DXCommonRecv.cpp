// The device connection and the two reads of a download, over Tavo_usb.
// The program's one thread waits for each transfer: it polls the library's
// status every 100 ms and then pauses 500 ms, all through the clock seam.
#include <array>
#include <fstream>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/TraceLog.h"
#include "device/DXCommon.h"
#include "device/DXDump.h"
#include "device/TavoUsbBinding.h"
#include "fs/NativePath.h"
#include "fs/PrivateFile.h"
#include "seams/Clock.h"

void DX_StoreHandle(std::int32_t handle);  // DXCommon.cpp

namespace {

using ReadBuffer = std::array<std::uint8_t, kDxReadBufferSize>;

constexpr char kNotKrOrVero[] = "DXSoftVersion ERROR,Not KR or VERO";
constexpr std::int32_t kPollMs = 100;
constexpr std::int32_t kSettleMs = 500;

// Run-time error numbers of failures outside the decoders.
constexpr std::int32_t kErrFileNotFound = 53;       // the library is missing
constexpr std::int32_t kErrEntryPointMissing = 453; // an export is missing
constexpr std::int32_t kErrFileAccess = 75;         // raw file cannot be written

std::string InParentheses(std::int32_t code) { return "(" + std::to_string(code) + ")"; }

std::int32_t BindingErrorNumber(const tavo_usb::TavoUsbBindingError& e) {
  return e.missing() == platform::BindError::Missing::Library ? kErrFileNotFound : kErrEntryPointMissing;
}

// One read transfer: start, background read into the buffer, poll, close.
// Failures of the transfer code itself give their run-time error number.
std::int32_t Transfer(const char* proc, std::uint16_t firstBlock, ReadBuffer& buffer, std::uint16_t length) {
  const std::int32_t h = DX_GetHandle();
  try {
    const std::int32_t status = [&]() -> std::int32_t {
      if (tavo_usb::Tavo_BRead(h, nullptr, -1, firstBlock, buffer.data(), length) == 0) {
        WriteTraceLog("2", proc, "Tavo_BRead Error");
        return kDxTransferNotStarted;
      }
      std::int32_t s = tavo_usb::Tavo_GetStatus(h);
      while (s == tavo_usb::kStatusRunning) {
        platform::SleepMs(kPollMs);
        s = tavo_usb::Tavo_GetStatus(h);
      }
      platform::SleepMs(kSettleMs);
      return s;
    }();
    if (status == kDxTransferNotStarted) return status;
    if (status == tavo_usb::kStatusSucceeded) {
      tavo_usb::Tavo_Finish(h);
      return 0;
    }
    WriteTraceLog("2", proc, "Tavo_GetStatus=" + std::to_string(status));
    tavo_usb::Tavo_Stop(h);
    return status;
  } catch (const tavo_usb::TavoUsbBindingError& e) {
    return BindingErrorNumber(e);
  }
}

// The checks before a transfer: a handle, and a started transfer.
std::int32_t StartTransfer(const char* proc) {
  if (DX_GetHandle() == 0) {
    WriteTraceLog("2", proc, "hUSB=0");
    return kDxTransferNotStarted;
  }
  if (tavo_usb::Tavo_Start(DX_GetHandle()) == 0) {
    WriteTraceLog("2", proc, "Tavo_Start Error");
    return kDxTransferNotStarted;
  }
  return 0;
}

std::int32_t RecvManage(ReadBuffer& buffer) {
  try {
    if (const std::int32_t code = StartTransfer("RecvManage"); code != 0) return code;
  } catch (const tavo_usb::TavoUsbBindingError& e) {
    return BindingErrorNumber(e);
  }
  return Transfer("RecvManage", 0, buffer, kDxReadBufferSize);
}

std::int32_t RecvData(std::int16_t page, ReadBuffer& buffer) {
  if (page <= 0) {
    // Nothing to read: the caller goes on with a buffer of zeros.
    WriteTraceLog("2", "RecvData", "too less block [" + std::to_string(page) + "]");
    return 0;
  }
  std::int32_t firstBlock = 0, length = 0;
  try {
    if (const std::int32_t code = StartTransfer("RecvData"); code != 0) return code;
  } catch (const tavo_usb::TavoUsbBindingError& e) {
    return BindingErrorNumber(e);
  }
  if (!DX_SlotLocation(DX_GetKind(), page, firstBlock, length)) {
    WriteTraceLog("2", "RecvData", kNotKrOrVero);
    return kDxUnsupportedDevice;
  }
  return Transfer("RecvData", static_cast<std::uint16_t>(firstBlock), buffer, static_cast<std::uint16_t>(length));
}

// The raw download file: the management area from the file's start, then
// every day read's whole buffer appended. A fresh download's file starts
// empty, so an older file of the same name leaves nothing behind.
void SaveRaw(const std::string& path, const ReadBuffer& buffer, bool append) {
  if (path.empty() || Ini_IsSaveRawData() != kTrue) return;
  // A wearer's raw data: readable by the owner alone from its first byte.
  platform::EnsurePrivateFile(platform::NativePath(path));
  std::ofstream f(platform::NativePath(path), std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  f.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
  if (!f) throw DxRuntimeError(kErrFileAccess, "Path/File access error: " + path);
}

// The decoded record, and with DX_DUNP 2 every byte of the buffer, to the
// trace log at level "0".
template <typename Record>
void Dump(const char* proc, const Record& record, const ReadBuffer& buffer,
          std::string (*render)(const Record&)) {
  const std::int32_t level = std::atoi(GetIniInt(GetConfigPath(), "DX_TEST", "DX_DUNP").c_str());
  if (level != 1 && level != 2) return;
  WriteTraceLog("0", proc, "\r\n" + render(record));
  if (level != 2) return;
  for (std::size_t i = 0; i < buffer.size(); ++i)
    WriteTraceLog("0", proc, std::to_string(i) + "(" + std::to_string(buffer[i]) + ")");
}

}  // namespace

std::int32_t DX_OpenUSB() {
  tavo_usb::Tavo_CloseAll();
  platform::SleepMs(100);
  const std::int32_t handle = tavo_usb::Tavo_Open();
  DX_StoreHandle(handle);
  return handle;
}

Flag DX_CloseUSB() { return tavo_usb::Tavo_Close(DX_GetHandle()) != 0 ? kTrue : kFalse; }

std::int32_t DX_RecvManage(const std::string& rawFilePath) {
  constexpr char kProc[] = "DX_RecvManage";
  ReadBuffer buffer{};
  if (const std::int32_t code = RecvManage(buffer); code != 0) {
    WriteTraceLog("2", kProc, "RecvManage ERROR" + InParentheses(code));
    return code;
  }
  SaveRaw(rawFilePath, buffer, false);
  if (const std::int32_t code = FlashManage_SetDXKind(buffer); code != 0) {
    WriteTraceLog("2", kProc, "FlashManage_SetDXKind ERROR" + InParentheses(code));
    return code;
  }
  const std::string kind = DX_GetKind();
  FlashManageRecord record;
  std::int32_t code = 0;
  if (kind == DXKIND_KR) {
    if ((code = FlashManage_ConvertByteArray2Struct(buffer, record)) != 0)
      WriteTraceLog("2", kProc, "FlashManage_ConvertByteArray2Struct ERROR" + InParentheses(code));
  } else if (kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ || kind == DXKIND_VERO_METS ||
             kind == DXKIND_VERO_NORMAL) {
    if ((code = FlashManage_ConvertByteArray2Struct_Vero(buffer, record)) != 0)
      WriteTraceLog("2", kProc, "FlashManage_ConvertByteArray2Struct_Vero ERROR" + InParentheses(code));
  } else {
    WriteTraceLog("2", kProc, kNotKrOrVero);
    return kDxUnsupportedDevice;
  }
  if (code != 0) return code;
  DX_SetFlashManage(record);
  Dump("FLASHMANAGE", record, buffer, &DX_DumpFlashManage);
  return 0;
}

std::int32_t DX_RecvData(std::int16_t page, const std::string& rawFilePath) {
  constexpr char kProc[] = "DX_RecvData";
  try {
    ReadBuffer buffer{};
    if (const std::int32_t code = RecvData(page, buffer); code != 0) {
      WriteTraceLog("2", kProc, "RecvData ERROR" + InParentheses(code));
      return code;
    }
    SaveRaw(rawFilePath, buffer, true);
    const std::string kind = DX_GetKind();
    FlashDataRecord record;
    std::int32_t code = 0;
    const char* decoder = nullptr;
    if (kind == DXKIND_KR) {
      decoder = "FlashData_ConvertByteArray2Struct";
      code = FlashData_ConvertByteArray2Struct(buffer, record);
    } else if (kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ) {
      decoder = "FlashData_ConvertByteArray2Struct_Vero";
      code = FlashData_ConvertByteArray2Struct_Vero(buffer, record);
    } else if (kind == DXKIND_VERO_METS) {
      decoder = "FlashData_ConvertByteArray2Struct_METS";
      code = FlashData_ConvertByteArray2Struct_METS(buffer, record);
    } else {
      WriteTraceLog("2", kProc, kNotKrOrVero);
      return kDxUnsupportedDevice;
    }
    if (code != 0) {
      WriteTraceLog("2", kProc, std::string(decoder) + " ERROR" + InParentheses(code));
      return code;
    }
    DX_SetFlashData(record);
    Dump("FLASHDATA", record, buffer, &DX_DumpFlashData);
    return 0;
  } catch (...) {
    WriteTraceLog("2", kProc, "DX_RecvData Error");
    return kDxRecvDataTrap;
  }
}
