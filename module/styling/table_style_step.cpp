/*
 * Runs the table styling of one conversion as a single pass. After checking the pass switch, the
 * dynamic-view state and the feature flag, it has one provider export the active document to HTML
 * and then apply that HTML to the collected tables. The export must succeed before anything is
 * read back. The global table list is emptied on each way out.
 */
#include "module/styling/table_style_step.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/request_globals.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/table_style_provider.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

bool TableStylesEnabled() {
  static CachedFeatureFlag flag{flags::isTableStyleProviderEnabled};
  return flag.Enabled();
}

/// Empties the table list on every way out of the step.
struct TableListReset {
  ~TableListReset() { g_SectionTables.clear(); }
};

}  // namespace

void RunTableStyleStep(CConversionContext& context) {
  // Must be declared before the first return, so that its destructor also clears the list when the
  // step is skipped.
  const TableListReset reset;
  if (context.settings.structurePassSwitch != 1 || !IsDynamicPDFCreationActive(context) ||
      !TableStylesEnabled())
    return;
  CTableStyleProvider provider(com::Dispatch(g_spActiveDocument),
                               pdf::DynamicView(reinterpret_cast<uint64_t>(context.engineOutput)));
  const std::u16string path = provider.GetTablesHtmlPath();
  if (com::FAILED(provider.SaveTablesAsHTML(path))) return;
  const std::vector<pdf::Element> tables = g_SectionTables;
  provider.ApplyTableStylesFromHtml(tables);
}

}  // namespace vlmx
