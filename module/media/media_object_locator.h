// Finding a media record's Word object again after printing, for records the engine never
// reported.
#pragma once

#include <cstdint>

namespace vlmx {

struct MediaAnnotParams;

/// Places a record from Word's layout: its page and its box in points.
class IMediaObjectLocator {
 public:
  /// True when the record's Word object was found: the record is then placed and `pageIndex`
  /// holds its 0-based page in the produced PDF; false leaves both as they were.
  virtual bool PlaceMediaObjectFromWord(MediaAnnotParams& record, int32_t& pageIndex) = 0;

 protected:
  ~IMediaObjectLocator() = default;
};

}  // namespace vlmx
