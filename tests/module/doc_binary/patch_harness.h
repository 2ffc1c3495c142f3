// Running the patcher on a file, with the colour tables the copy check passes.
#pragma once

#include <filesystem>
#include <string>

#include "module/capture/doc_binary_patcher.h"
#include "module/capture/doc_patch_options.h"
#include "module/capture/packed_color.h"
#include "platform/win/paths.h"

namespace doc_test {

/// The first and the last colour of stories 0 to 7: main text, footnotes, headers, macro text,
/// comments, endnotes, text boxes, header text boxes.
inline constexpr uint32_t kStoryColours[8] = {vlmx::PackColor(3, 0, 0),     vlmx::PackColor(43, 183, 0),
                                              vlmx::PackColor(143, 243, 0), vlmx::PackColor(0, 0, 0),
                                              vlmx::PackColor(0, 0, 0),     vlmx::PackColor(223, 211, 0),
                                              vlmx::PackColor(123, 151, 0), vlmx::PackColor(0, 0, 0)};
inline constexpr uint32_t kStoryLimits[8] = {vlmx::PackColor(119, 151, 0), vlmx::PackColor(219, 211, 0),
                                             vlmx::PackColor(147, 243, 0), vlmx::PackColor(4, 0, 0),
                                             vlmx::PackColor(0, 0, 0),     vlmx::PackColor(139, 243, 0),
                                             vlmx::PackColor(39, 183, 0),  vlmx::PackColor(0, 0, 0)};

inline vlmx::DocPatchOptions StandardOptions() {
  vlmx::DocPatchOptions options;
  options.colours = kStoryColours;
  options.limits = kStoryLimits;
  return options;
}

/// Patches a file; the empty text on success, else the patcher's message.
inline std::string Patch(const std::filesystem::path& file, vlmx::CDocBinaryPatcher& patcher,
                         const vlmx::DocPatchOptions& options = StandardOptions()) {
  try {
    patcher.Run(win::FromNativePath(file.string()), options);
  } catch (const vlmx::DocPatchError& error) {
    return error.what();
  }
  return {};
}

}  // namespace doc_test
