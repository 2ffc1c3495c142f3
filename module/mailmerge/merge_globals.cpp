/*
 * Defines the single instances of the state that the merge steps share.
 */
#include "module/mailmerge/merge_globals.h"

namespace vlmx {

std::vector<int32_t> g_vRecordPageLengths;
com::Ptr<com::IDispatch> g_spMailMergeStatusDlg;

}  // namespace vlmx
