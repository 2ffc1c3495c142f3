// PendColorHFT: colour profiles.
#include "platform/pdf/pend_color.h"

#include "platform/pdf/table_builder.h"
#include "standins/pdflib/colour/colour_profiles.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/library_tables.h"

namespace standins::pdflib {

void BindPendColor(pdf::TableBuilder& tables) {
  tables.Bind(pdf::PendColorHFT::NewProfile, Guard([](const char* bytes, int64_t count) {
                if (count < 0 || (bytes == nullptr && count > 0))
                  Raise(ErrorCode::kBadArgument, "colour profile");
                const uint32_t profile =
                    KeepProfile(std::string(bytes ? bytes : "", static_cast<size_t>(count)));
                return profile == 0 ? pdf::ColorProfile()
                                    : pdf::ColorProfile(MakeHandle(0, HandleSpace::kColorProfile, profile));
              }));
  tables.Bind(pdf::PendColorHFT::ReleaseProfile, Guard([](pdf::ColorProfile profile) {
                const HandleParts parts = SplitHandle(profile.Value());
                if (!profile.IsNone() && parts.space == HandleSpace::kColorProfile)
                  ReleaseProfile(parts.index);
              }));
}

}  // namespace standins::pdflib
