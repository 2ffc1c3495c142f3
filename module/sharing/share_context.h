// The context that travels through one bridge call to its completion: a counted hold on the
// share, owned by the call until the completion adopts it.
#pragma once

#include <memory>

#include "module/sharing/share_request.h"

namespace vlmx {

/// One hold on a share, handed to the bridge as the context of one call.
struct ShareContext {
  std::shared_ptr<CShareRequest> request;
};

/// A new hold, as the context of a call that will complete once.
void* NewShareContext(const std::shared_ptr<CShareRequest>& request);

/// Takes a hold back, from a completion or after the bridge rejected the call. A context that
/// was not handed out, or was taken back already, gives null, so a completion that the library
/// calls twice or with a stray context changes nothing.
std::unique_ptr<ShareContext> AdoptShareContext(void* context);

}  // namespace vlmx
