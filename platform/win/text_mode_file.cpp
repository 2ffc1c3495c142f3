/*
 * Wraps a C stream in a second one that translates line ends. The outer stream, made with
 * fopencookie, calls the functions below, which work on the inner stream opened on the real file.
 * The small state object links the two and lives until the outer stream is closed. Binary modes
 * skip all this and get the plain stream.
 */
#include "platform/win/text_mode_file.h"

#include <cerrno>
#include <cstring>

namespace win {

namespace {

/// The file under a text-mode stream, and a CR read at the end of the last chunk.
struct TextModeFile {
  FILE* file;
  bool pendingCarriageReturn = false;
};

ssize_t WriteTranslated(void* cookie, const char* data, size_t size) {
  auto* state = static_cast<TextModeFile*>(cookie);
  for (size_t at = 0; at < size; ++at) {
    if (data[at] == '\n' && std::fputc('\r', state->file) == EOF) return -1;
    if (std::fputc(data[at], state->file) == EOF) return -1;
  }
  return static_cast<ssize_t>(size);
}

ssize_t ReadTranslated(void* cookie, char* buffer, size_t size) {
  auto* state = static_cast<TextModeFile*>(cookie);
  size_t filled = 0;
  while (filled < size) {
    int c = state->pendingCarriageReturn ? '\r' : std::fgetc(state->file);
    state->pendingCarriageReturn = false;
    if (c == EOF) break;
    if (c == '\r') {
      // Looks one character ahead in the inner stream, not in the buffer, so a CR LF that
      // straddles two chunks is still joined. A CR before anything else is kept: "a\r\nb\rc" reads
      // as "a\nb\rc".
      const int next = std::fgetc(state->file);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, state->file);
      }
    }
    buffer[filled++] = static_cast<char>(c);
  }
  return std::ferror(state->file) ? -1 : static_cast<ssize_t>(filled);
}

int SeekUnderlying(void* cookie, off64_t* offset, int whence) {
  auto* state = static_cast<TextModeFile*>(cookie);
  state->pendingCarriageReturn = false;
  if (fseeko64(state->file, *offset, whence) != 0) return -1;
  *offset = ftello64(state->file);
  return 0;
}

// Runs when the outer stream is closed. Returning the inner result lets a failed final flush reach
// the caller's fclose.
int CloseUnderlying(void* cookie) {
  auto* state = static_cast<TextModeFile*>(cookie);
  const int result = std::fclose(state->file);
  delete state;
  return result;
}

// Leaves the part of the mode that both streams share: "w+t" becomes "w+".
std::string WithoutTextFlags(const std::string& mode) {
  std::string plain;
  for (char c : mode) {
    if (c != 't' && c != 'b') plain += c;
  }
  return plain;
}

}  // namespace

FILE* OpenWithLineEnds(const std::string& nativePath, const std::string& mode) {
  const std::string plain = WithoutTextFlags(mode);
  FILE* file = std::fopen(nativePath.c_str(), plain.c_str());
  if (file == nullptr || mode.find('b') != std::string::npos) return file;
  // Owned by the outer stream once that exists; CloseUnderlying frees it.
  auto* state = new TextModeFile{file};
  const cookie_io_functions_t functions{ReadTranslated, WriteTranslated, SeekUnderlying, CloseUnderlying};
  FILE* stream = fopencookie(state, plain.c_str(), functions);
  if (stream == nullptr) {
    // Closing the file may change errno, so the reason for the failure is kept across the cleanup.
    const int error = errno;
    std::fclose(file);
    delete state;
    errno = error;
  }
  return stream;
}

}  // namespace win
