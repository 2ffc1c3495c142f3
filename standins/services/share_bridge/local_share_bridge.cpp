#include "standins/services/share_bridge/local_share_bridge.h"

#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/services/share_bridge/share_service.h"

namespace standins::services {

namespace {

constexpr int32_t kFailed = 13;

// Upload statuses after which a share goes on to its parcel.
bool UploadGoesOn(int32_t status) { return status == 0 || status == 12 || status == 14; }
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool StaysInFileLink(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::filesystem::path NativePathOf(const std::u16string& windowsPath) {
  const std::optional<std::string> native = win::ToNativePath(windowsPath);
  return native ? std::filesystem::path(*native) : std::filesystem::path();
}

// A name in the folder that no earlier share used: "name.pdf", "name (2).pdf", ...
std::filesystem::path FreeNameIn(const std::filesystem::path& folder, const std::filesystem::path& name) {
  std::filesystem::path candidate = folder / name;
  for (int32_t n = 2; std::filesystem::exists(candidate); ++n)
    candidate = folder / (name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string());
  return candidate;
}

}  // namespace

std::string FileLinkOf(const std::filesystem::path& path) {
  std::string link = "file://";
  for (unsigned char c : std::filesystem::absolute(path).lexically_normal().string()) {
    if (StaysInFileLink(c)) {
      link += static_cast<char>(c);
    } else {
      link += '%';
      link += kHexDigits[c >> 4];
      link += kHexDigits[c & 0x0F];
    }
  }
  return link;
}

LocalShareBridge::LocalShareBridge(ShareServiceOptions options) : options_(std::move(options)) {}

LocalShareBridge::~LocalShareBridge() {
  std::vector<std::thread> answers;
  {
    const std::lock_guard guard(lock_);
    answers.swap(answers_);
  }
  for (std::thread& answer : answers) answer.join();
}

template <typename Work>
void LocalShareBridge::Answer(Work work) {
  const std::chrono::milliseconds delay = options_.delay;
  std::thread answer([delay, work = std::move(work)]() mutable {
    std::this_thread::sleep_for(delay);
    work();
  });
  if (options_.answerBeforeReturning) return answer.join();
  const std::lock_guard guard(lock_);
  answers_.push_back(std::move(answer));
}

std::filesystem::path LocalShareBridge::CopyIntoFolder(const std::u16string& pdfPath) {
  const std::filesystem::path source = NativePathOf(pdfPath);
  std::error_code error;
  std::filesystem::create_directories(options_.folder, error);
  const std::lock_guard guard(lock_);
  const std::filesystem::path copy = FreeNameIn(options_.folder, source.filename());
  if (source.empty() || !std::filesystem::copy_file(source, copy, error)) return {};
  return copy;
}

std::u16string LocalShareBridge::LinkOf(const std::filesystem::path& copy) {
  const std::string link = FileLinkOf(copy);
  RecordSharedFile(SharedFile{copy, link});
  return win::Utf8ToUtf16(link);
}

int32_t LocalShareBridge::RequestShareLink(std::u16string& target, const std::u16string& pdfPath,
                                           std::u16string& resultText, uint16_t withCallback,
                                           cloud::ShareCallback callback, void* context, uint8_t reserved,
                                           uint8_t review, std::string& narrowOut) {
  (void)reserved;
  (void)review;
  (void)narrowOut;
  target = win::FromNativePath(options_.folder.string());
  if (withCallback == 0 || callback == nullptr) {
    const std::filesystem::path copy = CopyIntoFolder(pdfPath);
    if (copy.empty()) return kFailed;
    resultText = LinkOf(copy);
    return 0;
  }
  if (options_.shareCallResult != 0) return options_.shareCallResult;
  const std::u16string folderText = target;
  NoteShareOpened();
  Answer([this, pdfPath, folderText, callback, context] {
    const std::filesystem::path copy = CopyIntoFolder(pdfPath);
    const int32_t status = copy.empty() ? kFailed : options_.linkStatus;
    const std::u16string link = copy.empty() ? std::u16string() : LinkOf(copy);
    const std::u16string copyText = copy.empty() ? std::u16string() : win::FromNativePath(copy.string());
    callback(status, folderText, link, copyText, context);
    if (status != 0) NoteShareClosed();
  });
  return 0;
}

int32_t LocalShareBridge::UploadFiles(const cloud::UploadDescription& description,
                                      cloud::UploadCallback callback, cloud::UploadCallback progress,
                                      void* context) {
  (void)progress;
  if (callback == nullptr || description.files.empty()) return kFailed;
  const std::u16string file = description.files.front();
  const auto target = description.targets.find(file);
  const std::u16string targetText = target != description.targets.end() ? target->second : std::u16string();
  Answer([this, file, targetText, callback, context] {
    const int32_t status = std::filesystem::exists(NativePathOf(file)) ? options_.uploadStatus : kFailed;
    callback(status, targetText, file, context, file);
    if (!UploadGoesOn(status)) NoteShareClosed();
  });
  return 0;
}

int32_t LocalShareBridge::RequestParcel(const std::u16string& uploaded, const std::u16string& target,
                                        std::u16string& out, uint16_t withCallback,
                                        cloud::ShareCallback callback, void* context, uint8_t reserved,
                                        uint8_t review, std::string& narrowOut, std::u16string& parcelText,
                                        int32_t shareKind) {
  (void)uploaded;
  (void)reserved;
  (void)review;
  (void)narrowOut;
  (void)shareKind;
  if (withCallback == 0 || callback == nullptr) return kFailed;
  out = parcelText;
  const std::u16string parcel = parcelText;
  Answer([this, target, parcel, callback, context] {
    const int32_t status = options_.parcelStatus;
    callback(status, target, status == 0 ? parcel : std::u16string(), parcel, context);
    NoteShareClosed();
  });
  return 0;
}

}  // namespace standins::services
