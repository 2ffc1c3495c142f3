#include "module/sharing/share_context.h"

#include <mutex>
#include <unordered_set>

namespace vlmx {

namespace {

// The contexts handed to the bridge and not yet taken back.
struct OutstandingContexts {
  std::mutex lock;
  std::unordered_set<void*> handedOut;
};

OutstandingContexts& Outstanding() {
  static OutstandingContexts outstanding;
  return outstanding;
}

}  // namespace

void* NewShareContext(const std::shared_ptr<CShareRequest>& request) {
  auto context = std::make_unique<ShareContext>(ShareContext{request});
  OutstandingContexts& outstanding = Outstanding();
  const std::lock_guard guard(outstanding.lock);
  outstanding.handedOut.insert(context.get());
  return context.release();
}

std::unique_ptr<ShareContext> AdoptShareContext(void* context) {
  OutstandingContexts& outstanding = Outstanding();
  const std::lock_guard guard(outstanding.lock);
  if (outstanding.handedOut.erase(context) == 0) return nullptr;
  return std::unique_ptr<ShareContext>(static_cast<ShareContext*>(context));
}

}  // namespace vlmx
