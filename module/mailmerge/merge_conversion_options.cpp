/*
 * Fills the caller's options object for merge conversions: SetMailMergeConversionOptions writes
 * the values that stay the same, and SetMergeOutputPath writes the path that differs from one
 * conversion to the next.
 */
#include "module/mailmerge/merge_conversion_options.h"

#include "module/workflow/conversion_options.h"

namespace vlmx {

namespace o = addin::options;

namespace {

/// The settings file that a merge converts with.
constexpr char16_t kStandardSettings[] = u"Standard";

}  // namespace

void SetMailMergeConversionOptions(addin::IConversionOptions& options) {
  WriteOption(options, o::Action, kMailMergeAction);
  // The settings name travels in the option called PrinterCheckText.
  WriteOption(options, o::PrinterCheckText, kStandardSettings);
  WriteOption(options, o::OpenAfterConversion, false);
  WriteOption(options, o::AskFileName, false);
  WriteOption(options, o::ProgressFlag, false);
  WriteOption(options, o::Silent, false);
  WriteOption(options, o::Tagging, false);
  // The one flag in this list that is switched on.
  WriteOption(options, o::BookmarkOptionB, true);
  WriteOption(options, o::Bookmarks, false);
  WriteOption(options, o::DetailedTagging, false);
  WriteOption(options, o::BookmarkOptionsAC, false);
  WriteOption(options, o::FootnoteLinks, false);
  WriteOption(options, o::AttachSource, false);
  WriteOption(options, o::ReviewFlow, false);
}

// Touches nothing but the path, so the fixed values above need not be written again for each
// conversion.
void SetMergeOutputPath(addin::IConversionOptions& options, const std::u16string& path) {
  WriteOption(options, o::OutputPath, path);
}

}  // namespace vlmx
