/*
 * Writes log messages into a file of fixed-size slots that is reused in a circle. Both writeLog
 * forms go to WriteEntry, which puts the time in front and cuts the text into pieces; WriteRecord
 * opens the file anew for each piece. The number of the last slot lives only in the file's first
 * line.
 */
#include "GraphLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "fs/NativePath.h"

namespace {

constexpr int kRecordBytes = 120;
constexpr unsigned long kMaxRecords = 100000;

int WriteRecord(const std::string& path, const std::string& piece) {
  const std::string native = platform::NativePath(path);
  unsigned long counter = 0;
  std::FILE* f = std::fopen(native.c_str(), "r+b");
  if (f) {
    char head[9] = {};
    const std::size_t got = std::fread(head, 1, 8, f);
    if (std::ferror(f)) {
      std::fclose(f);
      return 0;
    }
    // A counter that is short or holds no digits reads 0, so writing starts again at record 1.
    counter = got == 8 ? std::strtoul(head, nullptr, 10) : 0;
  } else {
    f = std::fopen(native.c_str(), "w+b");
    if (!f) return 1;
  }
  ++counter;
  if (counter > kMaxRecords) counter = 1;
  char head[16];
  std::snprintf(head, sizeof head, "%08lu\r\n", counter);
  // C requires a seek between reading and writing the same stream.
  std::fseek(f, 0, SEEK_SET);
  std::fwrite(head, 1, 10, f);

  std::string block(kRecordBytes, '\0');
  block.replace(0, piece.size(), piece);
  block += "\r\n";
  block += std::string(119, '=');
  block += '\0';
  block += "\r\n";
  // The counter line takes 10 bytes and a record 122 with its CR LF, so record 1 starts at 10 and
  // record 2 at 132. The block spans two slots: its marker half is overwritten by the next record.
  std::fseek(f, static_cast<long>(122 * counter - 112), SEEK_SET);
  std::fwrite(block.data(), 1, block.size(), f);
  std::fclose(f);
  return 0;
}

int WriteEntry(const std::string& path, const char* format, va_list args) {
  char message[4000];
  std::vsnprintf(message, sizeof message, format, args);
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  const std::string entry = std::string("[") + stamp + "]  " + message;
  // The stamp takes 23 characters, so a message of 300 fills three records with 120, 120 and 83.
  for (std::size_t pos = 0; pos < entry.size(); pos += kRecordBytes) {
    const int rc = WriteRecord(path, entry.substr(pos, kRecordBytes));
    if (rc == 1) return 1;
  }
  return 0;
}

}  // namespace

int writeLog(const char* path, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int rc = WriteEntry(path ? path : "", format, args);
  va_end(args);
  return rc;
}

int writeLog(const std::string& path, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int rc = WriteEntry(path, format, args);
  va_end(args);
  return rc;
}

int writeLogCode(const char* path, int code) { return writeLog(path, "CODE = [%d]", code); }
