// Stand-in host library, siblings and broker for the loader tests, registered in the module table
// for the fixture's lifetime. They record each entry called, in order.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/pdf/host_library.h"
#include "platform/pdf/table_builder.h"

namespace fake {

/// What the fake libraries do and what they saw.
struct Libraries {
  /// The entries called, in order ("MOXInitialize", "KDXLInitFriends", ...).
  std::vector<std::string> calls;
  /// Init entries that fail.
  std::set<std::string> failingEntries;
  /// Tables that the core table's slot 10 does not hand out.
  std::set<std::string> missingTables;
  /// Broker procedures that the lookup does not know.
  std::set<std::string> missingProcedures;
  /// The result of KDXLInitFriends.
  int32_t initFriendsResult = 0;
  /// Whether another component runs the broker already.
  bool brokerRunning = false;
  /// Whether the broker keeps an unregister counter.
  bool hasUnregisterCounter = true;
  int32_t unregisterCounter = 0;
  /// The purge callbacks registered with the cache (its one procedure adds or removes).
  std::vector<std::pair<pdf::broker::PurgeCallback, void*>> purgeCallbacks;
  /// How many lookups each interface had.
  std::vector<std::string> lookups;
  /// Copies of the paths of the record KDXLInitFriends received.
  uint64_t recordSize = 0;
  int32_t recordEntries = 0;
  std::u16string cmapFolder, unicodeFolder, fontList, commonFontList, systemFontList;

  pdf::TableBuilder tables;

  /// Registers the eight libraries (and VLMXWord.dll, loaded) in the module table.
  Libraries();
  /// Removes them again.
  ~Libraries();
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;

  static Libraries& Current();

  /// The broker's lookup.
  static pdf::broker::Procedure Lookup(const char* interfaceName, const char* method, const char* procedure);
};

/// The file names of the host library and its siblings.
std::vector<std::u16string> LibraryFiles();

}  // namespace fake
