#include "module/sharing/share_entry_point.h"

#include <array>

namespace vlmx {

namespace {

struct EntryPointRow {
  std::u16string_view trigger;
  ShareEntryPoint entryPoint;
  std::u16string_view prefix;
};

constexpr std::array<EntryPointRow, 7> kEntryPoints{{
    {u"Share_Via_Outlook_Home_Tab_Click", ShareEntryPoint::HomeOutlook, u"Home_Outlook:"},
    {u"Share_Home_Tab_Click", ShareEntryPoint::HomePendrix, u"Home_Pendrix:"},
    {u"Share_Via_Outlook_Pendrix_Tab_Click", ShareEntryPoint::PendOutlook, u"Pend_Outlook:"},
    {u"Share_Pendrix_Tab_Click", ShareEntryPoint::PendPendrix, u"Pend_Pendrix:"},
    {u"Share_Fast_File_Tab_Click", ShareEntryPoint::FilePendrix, u"File_Pendrix:"},
    {u"Share_Via_Outlook_File_Tab_Click", ShareEntryPoint::FileShareOutlook, u"FileShare_Outlook:"},
    {u"Share_File_Tab_Click", ShareEntryPoint::FileSharePendrix, u"FileShare_Pendrix:"},
}};

}  // namespace

ShareEntryPoint EntryPointOfTrigger(std::u16string_view trigger) {
  for (const EntryPointRow& row : kEntryPoints)
    if (row.trigger == trigger) return row.entryPoint;
  return ShareEntryPoint::None;
}

std::u16string_view EventPrefixOf(ShareEntryPoint entryPoint) {
  for (const EntryPointRow& row : kEntryPoints)
    if (row.entryPoint == entryPoint) return row.prefix;
  return {};
}

}  // namespace vlmx
