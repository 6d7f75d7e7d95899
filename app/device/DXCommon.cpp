#include "device/DXCommon.h"
#include "seams/StateReset.h"

namespace {

// Module state of the running program: one device, one download at a time,
// all on the program's one thread.
struct DxState {
  std::int32_t hUSB = 0;
  FlashManageRecord manage;
  FlashDataRecord data;
  FlashDataRecord dataStart;
  std::string kind;
  std::string lang;
  Flag recvFinish = kFalse;
};

DxState& State() {
  static DxState s;
  return s;
}

}  // namespace

// Used by the reads (DXCommonRecv.cpp) to keep the handle.
void DX_StoreHandle(std::int32_t handle) { State().hUSB = handle; }
std::int32_t DX_GetHandle() { return State().hUSB; }

void DX_SetKind(const std::string& kind) { State().kind = kind; }
std::string DX_GetKind() { return State().kind; }
void DX_SetLang(const std::string& lang) { State().lang = lang; }
std::string DX_GetLang() { return State().lang; }
void DX_SetFlashManage(const FlashManageRecord& record) { State().manage = record; }
FlashManageRecord DX_GetFlashManage() { return State().manage; }
void DX_SetFlashData(const FlashDataRecord& record) { State().data = record; }
FlashDataRecord DX_GetFlashData() { return State().data; }
void DX_SetFlashDataStart(const FlashDataRecord& record) { State().dataStart = record; }
FlashDataRecord DX_GetFlashDataStart() { return State().dataStart; }
void DX_SetRecvFinish(Flag finished) { State().recvFinish = finished; }
Flag DX_GetRecvFinish() { return State().recvFinish; }

void DX_ResetStateForTests() { State() = DxState{}; }

namespace {
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset(DX_ResetStateForTests);

// Day slots of a kind in the four-block form (the METs logic), else in the
// two-block form; none for a kind that is none of the five.
bool DayFormOf(const std::string& kind, dxlayout::DayForm& form) {
  if (kind == DXKIND_VERO_METS) {
    form = dxlayout::DayForm::FourBlock;
    return true;
  }
  form = dxlayout::DayForm::TwoBlock;
  return kind == DXKIND_KR || kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_TQ || kind == DXKIND_VERO_ZN;
}

dxlayout::Family FamilyOf(const std::string& kind) {
  if (kind == DXKIND_VERO_NORMAL || kind == DXKIND_VERO_METS) return dxlayout::Family::Vero;
  if (kind == DXKIND_VERO_TQ) return dxlayout::Family::Tq;
  if (kind == DXKIND_VERO_ZN) return dxlayout::Family::Zn;
  return dxlayout::Family::Kr;
}

}  // namespace

std::int32_t DX_RingSizeFor(const std::string& kind, const std::string& lang) {
  dxlayout::DayForm form;
  DayFormOf(kind, form);
  return dxlayout::RingSlots(FamilyOf(kind), lang != DXLANG_JPN, form);
}

std::int32_t DX_GetRingSize() { return DX_RingSizeFor(State().kind, State().lang); }

std::int16_t DX_WrapPageCount(std::int16_t n) { return WrapPageCount(n, DX_GetRingSize()); }

bool DX_SlotLocation(const std::string& kind, std::int32_t page, std::int32_t& firstBlock, std::int32_t& length) {
  dxlayout::DayForm form;
  if (!DayFormOf(kind, form)) return false;
  firstBlock = dxlayout::SlotFirstBlock(page, form);
  length = static_cast<std::int32_t>(dxlayout::SlotBytes(form));
  return true;
}
