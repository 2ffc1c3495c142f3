/*
 * Saves a document encrypted in two passes: SaveDocument writes a plain file into a private
 * folder, then qpdf reads it and writes the encrypted copy beside the target. The rename comes
 * last, so the target changes only once the copy is complete. The two guard classes clean up on
 * success and on exceptions alike, and the document takes the new path only at the end.
 */
#include "standins/pdflib/security/encrypted_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "standins/pdflib/documents/checked_output_file.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/document_save.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/security/standard_encryption.h"

namespace standins::pdflib {
namespace {

namespace fs = std::filesystem;

/// A saved PDF is an ordinary file, readable by others once it is encrypted.
constexpr fs::perms kSavedFilePermissions =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

/// A folder that only this user can enter, removed with what it holds.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::string pattern = (fs::temp_directory_path() / "PndSec.XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable array with its
    // own terminating zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) Raise(ErrorCode::kWriteFailed, "save: no private folder");
    path_ = name.data();
  }
  ~PrivateFolder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of a destructor.
    fs::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  fs::path File(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

/// A file beside the target, removed unless it was renamed over the target.
class SiblingFile {
 public:
  explicit SiblingFile(const std::string& target) {
    // Sharing the target's folder keeps both names on one file system, which rename needs to
    // replace the target in a single step.
    std::string pattern = target + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) Raise(ErrorCode::kWriteFailed, "save: cannot create a file beside " + target);
    close(descriptor);
    path_ = name.data();
  }
  ~SiblingFile() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  SiblingFile(const SiblingFile&) = delete;
  SiblingFile& operator=(const SiblingFile&) = delete;

  const std::string& Path() const { return path_; }

  void RenameTo(const std::string& target) {
    std::error_code ignored;
    // mkstemp creates the file for its owner alone, so the mode is widened before the file takes
    // the target's name. A failure here does not stop the save.
    fs::permissions(path_, kSavedFilePermissions, ignored);
    if (std::rename(path_.c_str(), target.c_str()) != 0)
      Raise(ErrorCode::kWriteFailed, "save: rename to " + target);
    // An empty path tells the destructor that there is nothing left to remove.
    path_.clear();
  }

 private:
  std::string path_;
};

void WriteEncryptedCopy(const std::string& plain, const std::string& encrypted, bool linearize,
                        const pdf::StandardSecurityRecord& record) {
  try {
    QPDF source;
    source.setSuppressWarnings(true);
    source.processFile(plain.c_str());
    CheckedOutputFile file(encrypted);
    QPDFWriter writer(source);
    // The last argument, false, leaves closing the stream to CheckedOutputFile instead of qpdf.
    writer.setOutputFile(encrypted.c_str(), file.Get(), false);
    writer.setObjectStreamMode(qpdf_o_preserve);
    if (linearize) writer.setLinearization(true);
    ApplyStandardEncryption(writer, record);
    writer.write();
    file.Finish();
  } catch (const std::exception& failure) {
    Raise(ErrorCode::kWriteFailed, std::string("encrypted save: ") + failure.what());
  }
}

}  // namespace

void SaveEncrypted(Document& document, const std::string& path, const SaveOptions& options,
                   const pdf::StandardSecurityRecord& record) {
  PrivateFolder folder;
  const std::string plain = folder.File("plain.pdf").string();
  SaveOptions plainOptions = options;
  // Linearization is left to the second pass, which rewrites the file and would undo it.
  // Encryption is dropped so that qpdf can read the plain file without a password.
  plainOptions.linearize = false;
  plainOptions.encryption.reset();
  const std::string previousPath = document.Path();
  SaveDocument(document, plain, plainOptions);
  document.SetPath(previousPath);  // the plain file goes away with its folder
  SiblingFile encrypted(path);
  WriteEncryptedCopy(plain, encrypted.Path(), options.linearize, record);
  encrypted.RenameTo(path);
  document.SetPath(path);
}

}  // namespace standins::pdflib
