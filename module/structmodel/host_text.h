// Host text objects owned by the module for the length of one call.
#pragma once

#include <string>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

/// A host text object (BaseExtra), destroyed when it goes. Making one calls the host, so it
/// belongs inside the caller's host frame.
class ScopedHostText {
 public:
  /// A text object of UTF-16 text (BaseExtra 4).
  static ScopedHostText FromWide(std::u16string_view text);
  /// A text object of UTF-8 text (BaseExtra 10).
  static ScopedHostText FromUtf8(std::string_view text);
  /// Takes a text object the host handed out; none is allowed.
  explicit ScopedHostText(pdf::HostText text) noexcept : text_(text) {}
  ~ScopedHostText();
  ScopedHostText(ScopedHostText&& other) noexcept : text_(other.text_) { other.text_ = pdf::HostText(); }
  ScopedHostText(const ScopedHostText&) = delete;
  ScopedHostText& operator=(const ScopedHostText&) = delete;
  ScopedHostText& operator=(ScopedHostText&&) = delete;

  pdf::HostText Get() const noexcept { return text_; }

 private:
  pdf::HostText text_;
};

/// A host path of the default file system, released when it goes.
class ScopedHostPath {
 public:
  /// The host form of a Windows path (MakeHostFilePath); none when the host refuses it.
  explicit ScopedHostPath(const std::u16string& path);
  ~ScopedHostPath();
  ScopedHostPath(const ScopedHostPath&) = delete;
  ScopedHostPath& operator=(const ScopedHostPath&) = delete;

  pdf::HostPath Get() const noexcept { return path_; }

 private:
  pdf::HostPath path_;
};

}  // namespace vlmx
