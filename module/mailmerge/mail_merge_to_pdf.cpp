#include "module/mailmerge/mail_merge_to_pdf.h"

#include "module/include/errors/swallow.h"
#include "module/logging/module_logger.h"
#include "module/mailmerge/merge_globals.h"
#include "module/mailmerge/merge_run.h"

namespace vlmx {

namespace {

constexpr int32_t kFailed = -1;

com::Ptr<addin::IConversionOptions> ConversionOptionsOf(com::IUnknown* options) {
  com::Ptr<addin::IConversionOptions> face =
      com::Ptr<com::IUnknown>(options).TryAs<addin::IConversionOptions>();
  if (!face) throw com::Error(com::E_NOINTERFACE, "the options are no conversion options");
  return face;
}

int32_t PrepareRun(MergeRun& run, com::IUnknown* options) {
  run.options = ConversionOptionsOf(options);
  return PrepareMerge(run);
}

/// From the status dialog on, every exit goes through the clean-up.
int32_t RunWithStatusDialog(MergeRun& run) {
  run.result = SwallowOr(ErrorKinds::Any, "VellumixMailMergeToPDF", kFailed, [&] {
    OpenMergeStatusDialog(run);
    return RunMergeBatches(run);
  });
  CleanUpMerge(run);
  return run.result;
}

}  // namespace

int32_t MailMergeToPdf(com::IDispatch* application, com::IUnknown* options) {
  MergeRun run;
  run.applicationObject = application;
  const int32_t prepared =
      SwallowOr(ErrorKinds::Any, "VellumixMailMergeToPDF", kFailed, [&] { return PrepareRun(run, options); });
  const int32_t result = prepared == 0 ? RunWithStatusDialog(run) : prepared;
  ReleaseModuleLogger();
  return result;
}

}  // namespace vlmx
