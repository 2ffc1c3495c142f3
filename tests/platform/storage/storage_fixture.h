// A scratch folder for compound files, and small helpers to write and read streams.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/com/ptr.h"
#include "platform/com/storage/structured_storage.h"
#include "platform/win/paths.h"

namespace storage_test {

// Gives each storage test its own folder on disk and the means to fill and read compound files
// there. Tests pass Windows paths to the storage functions and native paths to the file helpers,
// both made from one short name. WriteStream and ReadStream go through the storage interfaces,
// while FileBytes and WriteFileBytes see the raw file, so a test can compare or damage what was
// really written. The mode constants all ask for exclusive access, so a stream must be released
// before it can be opened again.
inline constexpr com::STGM kCreateMode = com::STGM_CREATE | com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE;
inline constexpr com::STGM kOpenWrite = com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE;
inline constexpr com::STGM kOpenRead = com::STGM_READ | com::STGM_SHARE_EXCLUSIVE;

using Bytes = std::vector<uint8_t>;

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test programs that run at the same time apart, and the counter does so
    // for the tests within one process.
    folder_ = std::filesystem::temp_directory_path() /
              ("vlmx-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Native(const std::string& name) const { return folder_ / name; }
  std::u16string Windows(const std::string& name) const { return win::FromNativePath(Native(name).string()); }

  std::filesystem::path folder_;
};

// A file that cannot be opened gives empty bytes, not an error.
inline Bytes FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// ASSERT leaves only this helper; the calling test is marked as failed but carries on.
inline void WriteStream(com::IStorage& storage, const char16_t* name, const Bytes& bytes) {
  com::Ptr<com::IStream> stream;
  ASSERT_EQ(storage.CreateStream(name, kCreateMode, 0, 0, stream.Out()), com::S_OK);
  uint32_t written = 0;
  ASSERT_EQ(stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written), com::S_OK);
  ASSERT_EQ(written, bytes.size());
}

/// The whole content of a stream, or nothing when it cannot be opened.
inline Bytes ReadStream(com::IStorage& storage, const char16_t* name) {
  com::Ptr<com::IStream> stream;
  // A stream held open elsewhere also ends here, so an empty result does not prove that the stream
  // is empty or missing.
  if (storage.OpenStream(name, nullptr, kOpenRead, 0, stream.Out()) != com::S_OK) return {};
  com::STATSTG stat;
  stream->Stat(&stat, com::STATFLAG_NONAME);
  Bytes bytes(stat.cbSize);
  uint32_t read = 0;
  stream->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read);
  // Cuts the buffer to what was really read, so that a short read does not show up as trailing
  // zeros.
  bytes.resize(read);
  return bytes;
}

inline Bytes Pattern(size_t size, uint8_t seed) {
  Bytes bytes(size);
  // Without the last term the pattern would repeat every 256 bytes, and swapped blocks could go
  // unnoticed. With seed 1, byte 0 is 1 and byte 256 is 2.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
  return bytes;
}

}  // namespace storage_test
