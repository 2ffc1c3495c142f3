#include "module/logging/process_cache.h"

namespace vlmx {

namespace {
std::atomic<uint64_t> g_generation{1};
}  // namespace

uint64_t ProcessCacheGeneration() { return g_generation.load(std::memory_order_acquire); }

void ForgetProcessCaches() { g_generation.fetch_add(1, std::memory_order_acq_rel); }

}  // namespace vlmx
