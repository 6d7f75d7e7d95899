// Writing a 1280 x 1024 chart picture as a bitmap file: our writer (32-bit
// rows from the bottom up) against Qt's own bitmap writer on the same image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "BitmapFile.h"

namespace {

QImage ChartLikePicture() {
  QImage image(1280, 1024, QImage::Format_RGB32);
  image.fill(qRgb(248, 250, 252));
  for (int y = 200; y < 1000; ++y)
    for (int x = 100; x < 1200; x += 3) image.setPixel(x, y, qRgb(110, 160, 220));
  return image;
}

std::string BenchFile(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".bmp")).string();
}

}  // namespace

static void BM_BitmapFile_Ours_1280x1024(benchmark::State& state) {
  const QImage image = ChartLikePicture();
  const std::string path = BenchFile("vt_bitmap_ours_");
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(WriteBitmapFile(path, image, &error));
  std::filesystem::remove(path);
}
BENCHMARK(BM_BitmapFile_Ours_1280x1024)->Unit(benchmark::kMillisecond);

static void BM_BitmapFile_QImageSave_1280x1024(benchmark::State& state) {
  const QImage image = ChartLikePicture();
  const std::string path = BenchFile("vt_bitmap_qt_");
  for (auto _ : state) benchmark::DoNotOptimize(image.save(QString::fromStdString(path), "BMP"));
  std::filesystem::remove(path);
}
BENCHMARK(BM_BitmapFile_QImageSave_1280x1024)->Unit(benchmark::kMillisecond);
