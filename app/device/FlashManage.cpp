// Decoders of the management area (KR and VERO layouts) and the model
// detection from its version text, version byte and logic flag. The fields
// come from the shared management layout.
#include "device/FlashManage.h"

#include "DeviceRecords.h"
#include "records/DxKinds.h"

namespace {

namespace at = dxlayout::manage;

// Widens the byte to the record's integer type.
std::int32_t Byte(ByteSpan bytes, std::size_t i) { return DataConvert_ByteAt(bytes, i); }

// Everything the two layouts share, from the version byte to the flags.
void DecodeCommon(ByteSpan bytes, const dxlayout::ManageFields& f, FlashManageRecord& r) {
  r.VersionNo = f.versionNo;
  r.ErrorCode = f.errorCode;
  r.CPUNo = DataConvert_ByteArray2String(f.cpuNo, 0, f.cpuNo.size());
  r.DeviceID = static_cast<std::int32_t>(f.deviceId);
  // Dates and times are converted from the raw bytes at their own offsets, not taken from f, which
  // is why both are passed in. If a conversion throws, the fields after it keep their former
  // values.
  r.bcDate = DataConvert_BCD2Date(bytes, at::kDate);
  r.bcTime = DataConvert_BCD2Time(bytes, at::kTime);
  // The order must match f.person. The loop is bounded by the size of f.person and not by this
  // table, so an entry added there needs a pointer here.
  std::int32_t* const persons[] = {&r.Gender, &r.Age, &r.Height, &r.Weight};
  for (std::size_t k = 0; k < f.person.size(); ++k) *persons[k] = f.person[k];
  r.TargetActivityCal = f.targetActivityCal;
  r.GroupNo = f.groupNo;
  // The same pairing by position: f.settings[0] goes to KeyLock, f.settings[1] to
  // FixedDisplayItem, and so on. A swapped pair would still compile and store the values in the
  // wrong fields.
  std::int32_t* const settings[] = {&r.KeyLock,         &r.FixedDisplayItem,          &r.MemorySetting,
                                    &r.MemoryDays,      &r.StandbySetting,            &r.ConsciousIntensitySetting,
                                    &r.ConsciousDurationSetting, &r.IntensityThreshold};
  for (std::size_t k = 0; k < f.settings.size(); ++k) *settings[k] = f.settings[k];
  r.PageStart = f.pageStart;
  r.PageEnd = f.pageEnd;
  r.PageNow = f.pageNow;
  r.bcCurrentDate = DataConvert_BCD2ShortDate(bytes, at::kCurrentDate);
  r.bcCurrentTime = DataConvert_BCD2Time(bytes, at::kCurrentTime);
  r.BatteryLow = f.batteryLow;
  r.bcMeasureStart = DataConvert_BCD2DateTime(bytes, at::kMeasureStart);
  r.UnitFlag = f.unitFlag;
  r.WeightPound = f.weightPound;
  r.RecordedFlags = f.slotFlags;
}

// Shared by the detection and the VERO decoder, so the record's VersionText is the same text that
// was compared with the settings.
std::string ModelCodeText(ByteSpan bytes) {
  return DataConvert_ByteArray2String(bytes, at::kModelCode, at::kModelCodeLength);
}

}  // namespace

std::int32_t FlashManage_ConvertByteArray2Struct(ByteSpan bytes, FlashManageRecord& record) {
  return DataConvert_Trap([&] {
    const dxlayout::ManageFields f = dxlayout::ReadManage(bytes);
    // The KR record always carries the KR version text, whatever the device holds.
    record.VersionText = dxlayout::kKrModelCode;
    // Only the common fields follow, so the VERO settings in the record stay as they were.
    DecodeCommon(bytes, f, record);
  });
}

std::int32_t FlashManage_ConvertByteArray2Struct_Vero(ByteSpan bytes, const std::string& kind,
                                                      FlashManageRecord& record) {
  return DataConvert_Trap([&] {
    // Both layouts are read before the first assignment, so a failure in either leaves the record
    // untouched.
    const dxlayout::ManageFields f = dxlayout::ReadManage(bytes);
    const dxlayout::VeroManageFields v = dxlayout::ReadVeroManage(bytes);
    record.VersionText = ModelCodeText(bytes);
    DecodeCommon(bytes, f, record);
    // This value comes from the common layout, but only the VERO decoder copies it.
    record.WeightDecimal = f.weightDecimal;
    record.IntensityLower = v.intensityLower;
    record.IntensityUpper = v.intensityUpper;
    record.TargetTime = v.targetTime;
    record.Pace = v.pace;
    record.TargetStep = v.targetStep;
    record.DisplayItem = v.displayItem;
    record.LogicSelect = v.logicSelect;
    record.TargetSelect = v.targetSelect;
    if (kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ) {
      // The daily weight fields are taken straight from the bytes, not from f or v.
      record.DailyWeightSelect = Byte(bytes, at::kDailyWeightSelect);
      record.bcDailyWeightTime = DataConvert_BCD2Time(bytes, at::kDailyWeightTime);
    }
  });
}

namespace {

// An empty setting names no device: the version text is never empty.
bool Names(const std::string& setting, const std::string& text) { return !setting.empty() && setting == text; }
}  // namespace

// Works in two passes inside one trap: first the kind, then the language. The lambda fills out by
// reference, so what was settled before a throw is kept. If two settings hold the same text, the
// first match in the order of the tests wins.
DxKindDetection FlashManage_DetectDXKind(ByteSpan bytes, const DxVersionSettings& s) {
  DxKindDetection out;
  out.code = DataConvert_Trap([&] {
    const std::string text = ModelCodeText(bytes);
    if (Names(s.kr, text)) {
      out.kind = DXKIND_KR;
    } else if (Names(s.veroEng, text) || Names(s.veroJpn, text)) {
      const std::uint8_t logic = DataConvert_ByteAt(bytes, at::kLogicSelect);
      // Only 0 (normal) and 1 (METs) are accepted. A 2 ends with the unsupported device code and
      // with kind and language still empty.
      if (logic > 1) {
        out.traceText = "DXLogicSelectionFlagVersion ERROR";
        throw DxRuntimeError(kDxUnsupportedDevice, out.traceText);
      }
      out.kind = logic == 0 ? DXKIND_VERO_NORMAL : DXKIND_VERO_METS;
    } else if (Names(s.zn200, text)) {
      out.kind = DXKIND_VERO_TQ;
    } else if (Names(s.zn014, text)) {
      out.kind = DXKIND_VERO_ZN;
    } else {
      out.traceText = "DXSoftVersion ERROR,Not KR or VERO";
      throw DxRuntimeError(kDxUnsupportedDevice, out.traceText);
    }
    // The kind is settled from here on, even when the language fails.
    if (Names(s.kr, text)) {
      const std::int32_t valid = DataConvert_TextToLong(s.validVersionNumber);
      // With a setting of 20, version byte 20 gives English and 19 gives Japanese.
      out.lang = DataConvert_ByteAt(bytes, at::kVersionNo) >= valid ? DXLANG_ENG : DXLANG_JPN;
    } else if (Names(s.veroJpn, text)) {
      // Japanese is tested before English, so it wins if both VERO settings hold the same text.
      out.lang = DXLANG_JPN;
    } else if (Names(s.veroEng, text)) {
      out.lang = DXLANG_ENG;
    } else {
      out.lang = DXLANG_JPN;  // TQ and ZN exist in Japanese only
    }
  });
  // A nonzero code can come with a settled kind and an empty language, so success is judged by the
  // code and not by the kind.
  return out;
}
