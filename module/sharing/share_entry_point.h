// The place in the user interface from which a share started, and the prefix it gives to the
// names of the share's usage events.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlmx {

/// The entry points of a share; None sends no events.
enum class ShareEntryPoint : int32_t {
  None = 0,
  HomeOutlook = 1,
  HomePendrix = 2,
  PendOutlook = 3,
  PendPendrix = 4,
  FilePendrix = 5,
  FileShareOutlook = 6,
  FileSharePendrix = 7,
};

/// The entry point of a trigger (the name of the control that started the share); the
/// comparison is exact and case-sensitive, and an unknown or empty trigger gives None.
ShareEntryPoint EntryPointOfTrigger(std::u16string_view trigger);

/// The prefix of the event names of an entry point; empty for None.
std::u16string_view EventPrefixOf(ShareEntryPoint entryPoint);

}  // namespace vlmx
