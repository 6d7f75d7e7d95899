#pragma once
// Exports of the USB transfer library Tavo_usb (C linkage, bound by name).
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(TAVO_USB_BUILD)
#define TAVO_API __attribute__((visibility("default")))
#else
#define TAVO_API
#endif

// Completion callback: takes the transfer's result (1 success, 0 failure);
// its answer is ignored. Called once, by the first status query after the end.
typedef int32_t (*TavoCompletion)(int32_t result);

// Transfer status of Tavo_GetStatus / Tavo_AreaStatus.
#define TAVO_STATUS_BAD_HANDLE (-1)
#define TAVO_STATUS_RUNNING 10
#define TAVO_STATUS_CANCELLED (-20)
#define TAVO_STATUS_SUCCEEDED 0
#define TAVO_STATUS_FAILED (-2)

TAVO_API int32_t Tavo_Open(void);
TAVO_API int32_t Tavo_Close(int32_t handle);
TAVO_API int32_t Tavo_CloseAll(void);
TAVO_API int32_t Tavo_Start(int32_t handle);
TAVO_API int32_t Tavo_Finish(int32_t handle);
TAVO_API int32_t Tavo_Stop(int32_t handle);
// A non-zero asyncFlag (or a callback) runs the transfer in the background:
// the answer then says whether it started. Otherwise the call waits and
// answers 1 for success, 0 for failure. The buffer holds at least `length`
// bytes, and only those are touched: none for a length of 0, which still
// moves one block (a write's block is filled with zeros past `length`).
// A write's bytes are taken when it starts. A read's bytes reach the buffer
// all at once, from the first of the caller's own calls on the handle that
// finds the read ended: the synchronous read itself, an asynchronous start
// whose read ended within its wait, a status query, or a close. Until then
// the buffer is left alone but must stay valid. A read whose end no call
// saw before the handle's next transfer starts is never handed over.
TAVO_API int32_t Tavo_BRead(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                            uint8_t* buffer, uint16_t length);
TAVO_API int32_t Tavo_BWrite(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                             uint8_t* buffer, uint16_t length);
// buffer holds blockCount * 248 bytes.
TAVO_API int32_t Tavo_AreaRead(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                               uint8_t* buffer, uint16_t blockCount, int32_t ringMode, uint16_t ringRestartBlock,
                               uint16_t wrapPoint);
TAVO_API void Tavo_AreaCancel(int32_t handle);
TAVO_API int32_t Tavo_GetStatus(int32_t handle, int32_t* storedValue, int32_t* retryLimit);
TAVO_API int32_t Tavo_SetStatus(int32_t handle, int32_t storedValue, uint16_t retryLimit);
TAVO_API int32_t Tavo_AreaStatus(int32_t handle, int32_t* storedValue, int32_t* retryLimit, uint16_t* blockCount,
                                 uint16_t* blocksDone);
// Writes "4.20" and its terminator (5 bytes); answers 420.
TAVO_API int32_t Tavo_DLLVersion(char* version);
TAVO_API int32_t Tavo_SaveCSV(const char* path, int32_t unused);

#ifdef __cplusplus
}
#endif
