// Scope guards for what the media annotations take from the host and must give back.
#pragma once

#include <utility>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Releases a page-content object (an image, a form or a content) when it ends, unless it was
/// handed on with Take. A host error while releasing is swallowed and reported.
class ContentObjectHold {
 public:
  ContentObjectHold() = default;
  explicit ContentObjectHold(pdf::ContentObject object) : object_(object) {}
  ~ContentObjectHold();
  ContentObjectHold(ContentObjectHold&& other) noexcept : object_(other.Take()) {}
  /// Releases the object held and takes the other's.
  ContentObjectHold& operator=(ContentObjectHold&& other) noexcept;

  pdf::ContentObject Get() const { return object_; }
  /// Gives the object up to the caller, who releases it.
  pdf::ContentObject Take() { return std::exchange(object_, pdf::ContentObject()); }

 private:
  pdf::ContentObject object_;
};

/// Closes a host read stream when it ends.
class ReadStreamHold {
 public:
  explicit ReadStreamHold(pdf::HostStream stream) : stream_(stream) {}
  ~ReadStreamHold();
  ReadStreamHold(const ReadStreamHold&) = delete;
  ReadStreamHold& operator=(const ReadStreamHold&) = delete;

  pdf::HostStream Get() const { return stream_; }

 private:
  pdf::HostStream stream_;
};

/// Closes a file opened through the host's file layer when it ends.
class HostFileHold {
 public:
  explicit HostFileHold(pdf::HostFile file) : file_(file) {}
  ~HostFileHold();
  HostFileHold(const HostFileHold&) = delete;
  HostFileHold& operator=(const HostFileHold&) = delete;

 private:
  pdf::HostFile file_;
};

/// Releases a host path when it ends.
class HostPathHold {
 public:
  explicit HostPathHold(pdf::HostPath path) : path_(path) {}
  ~HostPathHold();
  HostPathHold(const HostPathHold&) = delete;
  HostPathHold& operator=(const HostPathHold&) = delete;

  pdf::HostPath Get() const { return path_; }

 private:
  pdf::HostPath path_;
};

}  // namespace vlmx
