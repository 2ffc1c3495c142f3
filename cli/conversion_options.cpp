/*
 * Translates a convert request into the add-in's options object, one option position at a time.
 * Fixed values for a silent run come first, then the user's choices; sharing, security and page
 * range are set only when the request has them. A failed HRESULT throws, so a caller never
 * receives a half-filled object.
 */
#include "cli/conversion_options.h"

#include <filesystem>

#include "cli/security_options_object.h"
#include "cli/share_option.h"
#include "platform/com/object.h"
#include "platform/com/safearray.h"
#include "platform/com/value_conversion.h"
#include "platform/win/paths.h"
#include "platform/win/text.h"
#include "standins/addin/conversion_options.h"

namespace cli {

namespace o = addin::options;

namespace {

constexpr int32_t kCallerOutputAction = 0;

// The value is converted to the option's own type T before it becomes a variant, so the variant
// type follows the option's declaration and not the argument passed.
template <typename T, typename V>
void Put(addin::IConversionOptions& options, addin::Option<T> option, const V& value) {
  com::ThrowIfFailed(options.PutOption(option.position, com::ToVariant(T(value))),
                     "setting a conversion option");
}

// A relative path is resolved against the current directory, and "." and ".." are folded by text
// alone, so the output need not exist yet.
std::u16string WindowsPath(const std::string& path) {
  return win::FromNativePath(std::filesystem::absolute(path).lexically_normal().string());
}

// Zero-based page numbers, as the add-in keeps a page range.
com::Variant PageRangeValue(const PageRange& pages) {
  // Pages 2-3 become {1, 2}: both ends shift by one and both stay inclusive.
  return com::ToVariant(std::vector<int32_t>{pages.first - 1, pages.last - 1});
}

void PutConformance(addin::IConversionOptions& options, const ConvertRequest& request) {
  // PDF/A and PDF/UA files may not be PDF 2.0, which a dynamic view needs; detailed tags instead.
  const bool dynamicView = request.dynamicView && request.pdfaLevel == 0 && !request.pdfua;
  Put(options, o::ConformanceLevel, request.pdfaLevel);
  Put(options, o::PdfUA, request.pdfua);
  Put(options, o::DynamicPdf, dynamicView);
  // Always the opposite of the dynamic view, so exactly one of the two is on.
  Put(options, o::DetailedTagging, !dynamicView);
}

}  // namespace

com::Ptr<addin::IConversionOptions> BuildConversionOptions(const ConvertRequest& request) {
  com::Ptr<addin::IConversionOptions> options(com::Make<standins::addin::ConversionOptions>().Get());
  Put(*options, o::Action, kCallerOutputAction);
  Put(*options, o::OutputPath, WindowsPath(request.output));
  Put(*options, o::DocumentName, win::Utf8ToUtf16(std::filesystem::path(request.source).filename().string()));
  Put(*options, o::Silent, true);
  Put(*options, o::DialogRecord, false);
  Put(*options, o::CallerFlag85, true);
  Put(*options, o::Tagging, request.tags);
  Put(*options, o::Comments, request.comments);
  Put(*options, o::AttachSource, request.attachSource);
  PutConformance(*options, request);
  if (request.share) PutShareOptions(*options);
  // Security and page range bypass Put because their variants are built here, one from an object
  // pointer and one from an array.
  if (request.security.Any()) {
    const com::Ptr<addin::ISecurityOptions> security = BuildSecurityOptions(request.security);
    com::ThrowIfFailed(
        options->PutOption(o::Security.position, com::Variant(static_cast<com::IUnknown*>(security.Get()))),
        "the security options");
  }
  if (request.pages) {
    com::ThrowIfFailed(options->PutOption(o::PageRange.position, PageRangeValue(*request.pages)),
                       "the page range");
  }
  return options;
}

}  // namespace cli
