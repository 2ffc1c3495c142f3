/*
 * Holds the settings in one process-wide map from dispatch id to variant, with the page range and
 * the bookmark choice beside it. Defaults decides which ids exist and what type each has; reads
 * hand out copies, and writes convert to the type already stored. The accessors reach the map
 * through Loaded, which fills in the defaults first, while ResetSettings replaces everything.
 */
#include "standins/addin/settings_store.h"

#include <map>
#include <mutex>

#include "platform/addin/settings.h"
#include "platform/com/value_conversion.h"

namespace standins::addin {

namespace {

namespace s = ::addin::settings;

// Settings that only the caller's options set, by id, all off by default.
constexpr com::DISPID kOtherFlags[] = {43, 48, 49, 52, 53, 54,  55,  56,  57, 61,
                                       64, 74, 75, 82, 89, 132, 136, 141, 144};
// Permissions: printing and changes are allowed until security says otherwise.
constexpr com::DISPID kPermissions[] = {28, 29, 30, 31, 32, 33, 34, 35};
constexpr com::DISPID kPermissionTexts[] = {39, 40, 83};
constexpr com::DISPID kPermissionFlags[] = {37, 38, 59};
constexpr int32_t kNewestCompatibility = 7;
// 16 bytes of 8 bits make the 128 of the name.
constexpr int32_t kKeyBytes128 = 16;

// Index 2 has no constant and gets the answer 0 in IndexedBookmarkOption.
constexpr int32_t kHeadingsIndex = 0;
constexpr int32_t kStylesIndex = 1;
constexpr int32_t kWordBookmarksIndex = 3;

// The page range and bookmark choice are not in the map, so ReadSetting and WriteSetting do not
// reach them by id.
struct Store {
  std::mutex mutex;
  std::map<com::DISPID, com::Variant> values;
  com::Variant pageRange;
  BookmarkChoice bookmarks;
};

Store& TheStore() {
  static Store store;
  return store;
}

// T is deduced from both the setting and the value, so the two must agree exactly: a text setting
// needs a std::u16string, not a literal. That type becomes the variant's type, which later writes
// convert to.
template <typename T>
void Set(std::map<com::DISPID, com::Variant>& values, ::addin::Setting<T> setting, const T& value) {
  values[setting.id] = com::ToVariant(value);
}

void SetFlags(std::map<com::DISPID, com::Variant>& values,
              std::initializer_list<::addin::Setting<bool>> settings, bool value) {
  for (auto setting : settings) Set(values, setting, value);
}

// An id left out here does not exist for ReadSetting or WriteSetting, so a new setting needs an
// entry even when its default is false, 0 or empty. Assignments overwrite, so for an id that is
// set twice the later step decides; keep the order when moving blocks.
std::map<com::DISPID, com::Variant> Defaults() {
  std::map<com::DISPID, com::Variant> values;
  SetFlags(values,
           {s::Tagging, s::DynamicPdf, s::BookmarkOptionA, s::BookmarkOptionB, s::BookmarkOptionC,
            s::FootnoteLinks, s::Bookmarks, s::DocumentProperties, s::ProgressFlag},
           true);
  SetFlags(values, {s::AskFileName,  s::ShareFlow,      s::OpenAfterConversion,
                    s::Comments,     s::Setting0x0b,    s::Security0x1c,
                    s::Security0x1d, s::Security0x1e,   s::Security0x1f,
                    s::Security0x20, s::Security0x21,   s::Security0x22,
                    s::Security0x23, s::OpenPasswordOn, s::PermissionsPasswordOn,
                    s::Setting0x2b,  s::AutoSave,       s::SaveLinearized,
                    s::AttachSource, s::Security0x3b,   s::Setting0x49,
                    s::DialogRecord, s::Silent,         s::DetailedTagging,
                    s::Setting0x8d,  s::Setting0x8e,    s::UsageEvents,
                    s::PdfUA},
           false);
  for (::addin::Setting<int32_t> setting :
       {s::LinkView, s::LinkBorderWidth, s::LinkBorderStyle, s::LinkHighlight, s::LinkColor, s::SaveMode,
        s::Setting0x54, s::Conformance, s::MarkingMode}) {
    Set(values, setting, int32_t{0});
  }
  // A new add-in has not yet been given the document's styles.
  Set(values, s::StyleListCurrent, false);
  Set(values, s::EngineRoute, int32_t{1});
  Set(values, s::Compatibility, kNewestCompatibility);
  Set(values, s::Security0x24, kKeyBytes128);
  for (::addin::Setting<std::u16string> setting :
       {s::PrinterCheckText, s::OpenPassword, s::PermissionsPassword, s::OutputPath, s::PrinterName,
        s::PrinterPort}) {
    Set(values, setting, std::u16string());
  }
  for (com::DISPID id : kOtherFlags) values[id] = com::Variant(false);
  // Stays after the lists of false flags, so that an id also named there still ends up true.
  for (com::DISPID id : kPermissions) values[id] = com::Variant(true);
  for (com::DISPID id : kPermissionFlags) values[id] = com::Variant(false);
  for (com::DISPID id : kPermissionTexts) values[id] = com::Variant(std::u16string_view());
  return values;
}

Store& Loaded() {
  Store& store = TheStore();
  // An empty map means that the defaults have not been filled in yet. Defaults is never empty, so
  // later calls leave written values alone.
  if (store.values.empty()) store.values = Defaults();
  return store;
}

}  // namespace

std::optional<com::Variant> ReadSetting(com::DISPID id) {
  Store& store = Loaded();
  std::lock_guard lock(store.mutex);
  const auto found = store.values.find(id);
  if (found == store.values.end()) return std::nullopt;
  return found->second;
}

bool WriteSetting(com::DISPID id, const com::VARIANT& value) {
  Store& store = Loaded();
  std::lock_guard lock(store.mutex);
  const auto found = store.values.find(id);
  if (found == store.values.end()) return false;
  try {
    // The conversion runs before the assignment, so when it throws the old value stays. The stored
    // type never changes through a write.
    found->second = com::CoercedTo(value, found->second.Type());
  } catch (const com::Error&) {
    return false;
  }
  return true;
}

int32_t IndexedBookmarkOption(int32_t index) {
  Store& store = Loaded();
  std::lock_guard lock(store.mutex);
  const BookmarkChoice& choice = store.bookmarks;
  switch (index) {
    case kHeadingsIndex:
      return choice.headings ? 1 : 0;
    case kStylesIndex:
      return choice.styles ? 1 : 0;
    case kWordBookmarksIndex:
      return choice.wordBookmarks ? 1 : 0;
    default:
      return 0;
  }
}

void SetBookmarkChoice(const BookmarkChoice& choice) {
  Store& store = Loaded();
  std::lock_guard lock(store.mutex);
  store.bookmarks = choice;
}

com::Variant PageRange() {
  Store& store = Loaded();
  std::lock_guard lock(store.mutex);
  return store.pageRange;
}

void SetPageRange(const com::VARIANT& range) {
  Store& store = Loaded();
  std::lock_guard lock(store.mutex);
  com::Variant copy;
  // Follows a by-reference variant to its contents, so the store keeps its own copy rather than a
  // pointer into the caller's memory.
  com::VariantCopyInd(&copy, &range);
  store.pageRange = std::move(copy);
}

void ResetSettings() {
  // Loaded is not needed here, as the whole map is replaced anyway.
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.values = Defaults();
  store.pageRange.Clear();
  store.bookmarks = BookmarkChoice();
}

}  // namespace standins::addin
