/*
 * Builds three strings of "s" that differ only in length.
 */
#include "module/tagging/marker_constants.h"

namespace vlmx {

const std::u16string g_bstrParaId128(128, u's');
const std::u16string g_bstrParaId64(64, u's');
const std::u16string g_bstrParaId256(256, u's');

}  // namespace vlmx
