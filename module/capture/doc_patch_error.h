// The failures of the binary document patcher: a text message that the copy check tells apart.
#pragma once

#include <stdexcept>

namespace vlmx {

/// A failure of `CDocBinaryPatcher`; what() is one of the messages below.
class DocPatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The messages, as the copy check compares them.
namespace doc_patch_message {
inline constexpr char kFileOpen[] = "File Open Error";
inline constexpr char kStreamOpen[] = "Stream Open Error";
inline constexpr char kStream[] = "Stream Error";
inline constexpr char kWord95[] = "Word95";
inline constexpr char kPasswordProtected[] = "PassWord Protected File - Corrupt Stream";
inline constexpr char kStreamRead[] = "Stream Read Error";
inline constexpr char kStreamSeek[] = "Stream Seek Error";
inline constexpr char kStreamWrite[] = "Stream Write Error";
inline constexpr char kStreamCommit[] = "Stream Commit Error";
inline constexpr char kCorruptList[] = "Corrupt List Structure";
inline constexpr char kTextboxParse[] = "Textbox Parse Error";
inline constexpr char kNotHandled[] = "Not Handled";
}  // namespace doc_patch_message

/// Throws a DocPatchError with one of the messages.
[[noreturn]] inline void FailDocPatch(const char* message) { throw DocPatchError(message); }

}  // namespace vlmx
