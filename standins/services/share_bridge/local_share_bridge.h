// The cloud service, made local: a share copies the PDF into a folder on this machine and answers
// with the copy's "file:" link, always from a thread of its own, as the service would.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/cloud/server_bridge.h"
#include "standins/services/share_bridge/contract_bridge.h"

namespace standins::services {

/// How the local service behaves; the statuses let a test play a failing service.
struct ShareServiceOptions {
  std::filesystem::path folder;  ///< Where the shared copies go; made when missing.
  bool blocked = false;          ///< The answer of IsShareBlocked.
  uint8_t mailVariant = 1;       ///< The answer of GetMailVariant.
  int32_t shareCallResult = 0;   ///< Not 0: the share-link call is rejected with this result.
  int32_t linkStatus = 0;        ///< The status of the share-link completion.
  int32_t uploadStatus = 0;
  int32_t parcelStatus = 0;
  /// How long each answer waits before it is given (a late service).
  std::chrono::milliseconds delay{0};
  /// The call waits for its completion to have run before it returns (an early service).
  bool answerBeforeReturning = false;
};

/// One PDF that the service holds.
struct SharedFile {
  std::filesystem::path copy;
  std::string link;
};

/// "file://" and the path, with every byte that may not stand in a URI path percent-encoded.
std::string FileLinkOf(const std::filesystem::path& path);

/// The bridge over the local folder. Its destructor waits for every answer still under way.
class LocalShareBridge : public ContractBridge {
 public:
  explicit LocalShareBridge(ShareServiceOptions options);
  ~LocalShareBridge() override;

  int32_t RequestShareLink(std::u16string& target, const std::u16string& pdfPath, std::u16string& resultText,
                           uint16_t withCallback, cloud::ShareCallback callback, void* context,
                           uint8_t reserved, uint8_t review, std::string& narrowOut) override;
  int32_t UploadFiles(const cloud::UploadDescription& description, cloud::UploadCallback callback,
                      cloud::UploadCallback progress, void* context) override;
  int32_t RequestParcel(const std::u16string& uploaded, const std::u16string& target, std::u16string& out,
                        uint16_t withCallback, cloud::ShareCallback callback, void* context, uint8_t reserved,
                        uint8_t review, std::string& narrowOut, std::u16string& parcelText,
                        int32_t shareKind) override;
  int16_t IsShareBlocked() override { return options_.blocked ? 1 : 0; }
  uint8_t GetMailVariant() override { return options_.mailVariant; }

 private:
  template <typename Work>
  void Answer(Work work);
  std::filesystem::path CopyIntoFolder(const std::u16string& pdfPath);
  std::u16string LinkOf(const std::filesystem::path& copy);

  ShareServiceOptions options_;
  std::mutex lock_;
  std::vector<std::thread> answers_;
};

}  // namespace standins::services
