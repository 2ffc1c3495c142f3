// GIF pictures and EMF and WMF metafiles are drawn, as the rendered page shows, where they used to
// leave an empty frame.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "picture_files.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// Each picture shows a red left half and a blue right half. It stands inline at the top left
/// margin (72 points), three inches wide and one high, so its middle row lies at 108 points.
constexpr int64_t kWidthEmu = 3 * 914400, kHeightEmu = 914400;
constexpr int kMiddleRow = 72 + 36;

TEST(EnginePictureFormats, GifAndMetafilePicturesAreDrawn) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* format;
    std::string bytes;
  } cases[] = {{"gif", TwoHalvesGif()}, {"emf", TwoHalvesEmf()}, {"wmf", TwoHalvesWmf()}};
  for (const auto& picture : cases) {
    SCOPED_TRACE(picture.format);
    const build::PictureFile file{picture.bytes, picture.format, kWidthEmu, kHeightEmu};
    const std::string docx = build::DocxBuilder().Paragraph(build::PictureOf(file, "Two halves")).Bytes();
    const std::string path = ConvertTaggedToFile(docx, std::string("two-halves.") + picture.format + ".pdf");
    EXPECT_EQ(ColoursAcross(path, kMiddleRow), "wrbw");
  }
}

/// The metafile with the 32-bit field at `at` set to `value`.
std::string Patched(std::string bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

TEST(EnginePictureFormats, AMetafileWithDamagedRecordsIsLeftAsAFrame) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  constexpr size_t kEmfHeaderSizeAt = 4, kEmfFirstRecordSizeAt = 108 + 4, kEmfEndRecordSize = 20;
  constexpr size_t kEmfDescriptionOffsetAt = 64;
  // After the 22-byte placeable header: the largest record's size, and the first record's.
  constexpr size_t kWmfLargestRecordAt = 22 + 12, kWmfFirstRecordSizeAt = 22 + 18;
  const std::string emf = TwoHalvesEmf(), wmf = TwoHalvesWmf();
  const struct {
    const char* damage;
    const char* format;
    std::string bytes;
  } cases[] = {
      {"a record size that is no multiple of four", "emf", Patched(emf, kEmfFirstRecordSizeAt, 22)},
      {"a record that runs past the end", "emf", Patched(emf, emf.size() - kEmfEndRecordSize + 4, 2000)},
      {"a header that runs past the end", "emf", Patched(emf, kEmfHeaderSizeAt, 100000)},
      {"a record size below a record's header", "emf", Patched(emf, kEmfFirstRecordSizeAt, 4)},
      {"a description past the header", "emf", Patched(emf, kEmfDescriptionOffsetAt, 256)},
      {"no end-of-file record", "emf", emf.substr(0, emf.size() - kEmfEndRecordSize)},
      {"a largest record beyond the file", "wmf", Patched(wmf, kWmfLargestRecordAt, 0x40000000)},
      {"a record larger than the largest", "wmf", Patched(wmf, kWmfFirstRecordSizeAt, 9)},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.damage);
    const build::PictureFile file{damaged.bytes, damaged.format, kWidthEmu, kHeightEmu};
    const std::string docx = build::DocxBuilder().Paragraph(build::PictureOf(file, "Two halves")).Bytes();
    const std::string path = ConvertTaggedToFile(docx, std::string("damaged.") + damaged.format + ".pdf");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(ColoursAcross(path, kMiddleRow).find_first_of("rb"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine_test
