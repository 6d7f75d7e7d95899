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

constexpr std::int32_t kErrFileAccess = 75;  // raw file cannot be written (thrown)

std::string InParentheses(std::int32_t code) { return "(" + std::to_string(code) + ")"; }
std::string InParentheses(DxRecvStatus status) { return InParentheses(DxStatusCode(status)); }

DxRecvStatus BindingErrorStatus(const tavo_usb::TavoUsbBindingError& e) {
  return e.missing() == platform::BindError::Missing::Library ? DxRecvStatus::LibraryMissing
                                                              : DxRecvStatus::ExportMissing;
}

// One read transfer: start, background read into the buffer, poll, close.
// Failures of the transfer code itself give their run-time error number.
DxRecvStatus Transfer(const char* proc, std::int32_t h, std::uint16_t firstBlock, ReadBuffer& buffer,
                      std::uint16_t length) {
  try {
    if (tavo_usb::Tavo_BRead(h, nullptr, -1, firstBlock, buffer.data(), length) == 0) {
      WriteTraceLog("2", proc, "Tavo_BRead Error");
      return DxRecvStatus::TransferNotStarted;
    }
    using tavo_usb::TavoStatus;
    TavoStatus status = tavo_usb::Tavo_GetStatus(h);
    while (status == TavoStatus::Running) {
      platform::SleepMs(kPollMs);
      status = tavo_usb::Tavo_GetStatus(h);
    }
    platform::SleepMs(kSettleMs);
    if (status == TavoStatus::Succeeded) {
      tavo_usb::Tavo_Finish(h);
      return DxRecvStatus::Ok;
    }
    // The library's status number is the read's status as it stands.
    const std::int32_t number = static_cast<std::int32_t>(status);
    WriteTraceLog("2", proc, "Tavo_GetStatus=" + std::to_string(number));
    tavo_usb::Tavo_Stop(h);
    return DxStatusOf(number);
  } catch (const tavo_usb::TavoUsbBindingError& e) {
    return BindingErrorStatus(e);
  }
}

// The checks before a transfer: a handle, and a started transfer.
DxRecvStatus StartTransfer(const char* proc, std::int32_t handle) {
  try {
    if (handle == 0) {
      WriteTraceLog("2", proc, "hUSB=0");
      return DxRecvStatus::TransferNotStarted;
    }
    if (tavo_usb::Tavo_Start(handle) == 0) {
      WriteTraceLog("2", proc, "Tavo_Start Error");
      return DxRecvStatus::TransferNotStarted;
    }
    return DxRecvStatus::Ok;
  } catch (const tavo_usb::TavoUsbBindingError& e) {
    return BindingErrorStatus(e);
  }
}

DxRecvStatus RecvManage(std::int32_t handle, ReadBuffer& buffer) {
  if (const DxRecvStatus status = StartTransfer("RecvManage", handle); status != DxRecvStatus::Ok) return status;
  return Transfer("RecvManage", handle, 0, buffer, kDxReadBufferSize);
}

DxRecvStatus RecvData(std::int32_t handle, const std::string& kind, std::int16_t page, ReadBuffer& buffer) {
  if (page <= 0) {
    // Nothing to read: the caller goes on with a buffer of zeros.
    WriteTraceLog("2", "RecvData", "too less block [" + std::to_string(page) + "]");
    return DxRecvStatus::Ok;
  }
  if (const DxRecvStatus status = StartTransfer("RecvData", handle); status != DxRecvStatus::Ok) return status;
  std::int32_t firstBlock = 0, length = 0;
  if (!DX_SlotLocation(kind, page, firstBlock, length)) {
    WriteTraceLog("2", "RecvData", kNotKrOrVero);
    return DxRecvStatus::UnsupportedDevice;
  }
  return Transfer("RecvData", handle, static_cast<std::uint16_t>(firstBlock), buffer,
                  static_cast<std::uint16_t>(length));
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
void Dump(const char* proc, const Record& record, const std::string& kind, const ReadBuffer& buffer,
          std::string (*render)(const Record&, const std::string&)) {
  const std::int32_t level = std::atoi(GetIniInt(GetConfigPath(), "DX_TEST", "DX_DUNP").c_str());
  if (level != 1 && level != 2) return;
  WriteTraceLog("0", proc, "\r\n" + render(record, kind));
  if (level != 2) return;
  for (std::size_t i = 0; i < buffer.size(); ++i)
    WriteTraceLog("0", proc, std::to_string(i) + "(" + std::to_string(buffer[i]) + ")");
}

// The decoder of the management area for a detected kind.
DxRecvStatus DecodeManage(const std::string& kind, const ReadBuffer& buffer, FlashManageRecord& record) {
  constexpr char kProc[] = "DX_RecvManage";
  std::int32_t code = 0;
  if (kind == DXKIND_KR) {
    if ((code = FlashManage_ConvertByteArray2Struct(buffer, record)) != 0)
      WriteTraceLog("2", kProc, "FlashManage_ConvertByteArray2Struct ERROR" + InParentheses(code));
  } else if (kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ || kind == DXKIND_VERO_METS ||
             kind == DXKIND_VERO_NORMAL) {
    if ((code = FlashManage_ConvertByteArray2Struct_Vero(buffer, kind, record)) != 0)
      WriteTraceLog("2", kProc, "FlashManage_ConvertByteArray2Struct_Vero ERROR" + InParentheses(code));
  } else {
    WriteTraceLog("2", kProc, kNotKrOrVero);
    return DxRecvStatus::UnsupportedDevice;
  }
  return DxStatusOf(code);
}

// The decoder of a day slot for a kind.
DxRecvStatus DecodeDay(const std::string& kind, const ReadBuffer& buffer, FlashDataRecord& record) {
  constexpr char kProc[] = "DX_RecvData";
  std::int32_t code = 0;
  const char* decoder = nullptr;
  if (kind == DXKIND_KR) {
    decoder = "FlashData_ConvertByteArray2Struct";
    code = FlashData_ConvertByteArray2Struct(buffer, record);
  } else if (kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ) {
    decoder = "FlashData_ConvertByteArray2Struct_Vero";
    code = FlashData_ConvertByteArray2Struct_Vero(buffer, kind, record);
  } else if (kind == DXKIND_VERO_METS) {
    decoder = "FlashData_ConvertByteArray2Struct_METS";
    code = FlashData_ConvertByteArray2Struct_METS(buffer, record);
  } else {
    WriteTraceLog("2", kProc, kNotKrOrVero);
    return DxRecvStatus::UnsupportedDevice;
  }
  if (code != 0) WriteTraceLog("2", kProc, std::string(decoder) + " ERROR" + InParentheses(code));
  return DxStatusOf(code);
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

DxManageRead DX_ReadManage(std::int32_t handle, const std::string& rawFilePath) {
  constexpr char kProc[] = "DX_RecvManage";
  DxManageRead read;
  ReadBuffer buffer{};
  if ((read.status = RecvManage(handle, buffer)) != DxRecvStatus::Ok) {
    WriteTraceLog("2", kProc, "RecvManage ERROR" + InParentheses(read.status));
    return read;
  }
  SaveRaw(rawFilePath, buffer, false);
  const DxKindDetection detected = FlashManage_DetectConfiguredDXKind(buffer);
  read.kind = detected.kind;
  read.lang = detected.lang;
  if (detected.code != 0) {
    read.status = DxStatusOf(detected.code);
    WriteTraceLog("2", kProc, "FlashManage_SetDXKind ERROR" + InParentheses(read.status));
    return read;
  }
  if ((read.status = DecodeManage(read.kind, buffer, read.record)) != DxRecvStatus::Ok) return read;
  Dump("FLASHMANAGE", read.record, read.kind, buffer, &DX_DumpFlashManage);
  return read;
}

DxDayRead DX_ReadDay(std::int32_t handle, const std::string& kind, std::int16_t page, const std::string& rawFilePath) {
  constexpr char kProc[] = "DX_RecvData";
  DxDayRead read;
  try {
    ReadBuffer buffer{};
    if ((read.status = RecvData(handle, kind, page, buffer)) != DxRecvStatus::Ok) {
      WriteTraceLog("2", kProc, "RecvData ERROR" + InParentheses(read.status));
      return read;
    }
    SaveRaw(rawFilePath, buffer, true);
    if ((read.status = DecodeDay(kind, buffer, read.day)) != DxRecvStatus::Ok) return read;
    Dump("FLASHDATA", read.day, kind, buffer, &DX_DumpFlashData);
  } catch (...) {
    WriteTraceLog("2", kProc, "DX_RecvData Error");
    read.status = DxRecvStatus::RecvDataTrap;
  }
  return read;
}

std::int32_t DX_RecvManage(const std::string& rawFilePath) {
  const DxManageRead read = DX_ReadManage(DX_GetHandle(), rawFilePath);
  // The detection's outcome stays even when the decoding fails after it.
  if (!read.kind.empty()) DX_SetKind(read.kind);
  if (!read.lang.empty()) DX_SetLang(read.lang);
  if (read.status == DxRecvStatus::Ok) DX_SetFlashManage(read.record);
  return DxStatusCode(read.status);
}

std::int32_t DX_RecvData(std::int16_t page, const std::string& rawFilePath) {
  const DxDayRead read = DX_ReadDay(DX_GetHandle(), DX_GetKind(), page, rawFilePath);
  if (read.status == DxRecvStatus::Ok) DX_SetFlashData(read.day);
  return DxStatusCode(read.status);
}
