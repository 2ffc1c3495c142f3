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

void AppendTableKids(pdf::Element element) {
  for (int32_t i = 0; i < KidCountOf(element); ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (kid.IsElement() && TypeOf(kid.element) == GetTableAtom()) g_SectionTables.push_back(kid.element);
  }
}

/// Empties the table list on every way out of the step.
struct TableListReset {
  ~TableListReset() { g_SectionTables.clear(); }
};

}  // namespace

void CollectTableElements(pdf::Document document) {
  g_SectionTables.clear();
  TryHostStep("CollectTableElements", [&] {
    pdf::Element root;
    if (!CallHost(pdf::StructRead::Root, document, &root) || root.IsNone()) return;
    const int32_t count = CallHost(pdf::StructRead::RootKidCount, root);
    for (int32_t i = 0; i < count; ++i) {
      pdf::Element kid;
      CallHost(pdf::StructRead::RootKidAt, root, i, &kid);
      if (!kid.IsNone()) AppendTableKids(kid);
    }
  });
}

void RunTableStyleStep(CConversionContext& context) {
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
