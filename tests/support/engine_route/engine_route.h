// The engine route in the test process, as the command line drives it: the stand-ins and the
// module installed for an object's lifetime, and the conversion options the command line gives.
#pragma once

#include <cstdint>
#include <string>

#include "platform/addin/conversion_options.h"
#include "platform/com/ptr.h"

namespace test_support {

/// What a conversion asks for beyond the command line's defaults.
struct EngineRouteOptions {
  bool dynamicView = true;
  bool noteLinks = true;
  bool tags = true;
  /// 1-6 for PDF/A 1a, 1b, 2a, 2b, 3a, 3b; 0 none.
  int32_t pdfaLevel = 0;
};

/// The options with which the command line converts `source` into `pdf` (Linux paths): silent,
/// to the caller's own output path.
com::Ptr<addin::IConversionOptions> EngineRouteConversionOptions(const std::string& source,
                                                                 const std::string& pdf,
                                                                 const EngineRouteOptions& options);

/// The add-in, the PDF library, the engine and Word installed and the module loaded while the
/// object lives; the module is shut down and unloaded with it.
class InstalledModule {
 public:
  InstalledModule();
  ~InstalledModule();
  InstalledModule(const InstalledModule&) = delete;
  InstalledModule& operator=(const InstalledModule&) = delete;
};

/// The stand-ins with the PDF printer installed and the module loaded, with the add-in's settings
/// at their defaults and no cancel pending: where a print-route request starts from.
void InstallForPrintRoute();

/// Ends what `InstallForPrintRoute` began: the request's context and the module's objects let go,
/// the settings back at their defaults and the module shut down and unloaded.
void UninstallAfterPrintRoute();

}  // namespace test_support
