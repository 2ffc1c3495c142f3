// The policies of an instant-link share, read afresh at each share.
#pragma once

namespace vlmx {

/// Reads "bCloudConnectInstantLink"; a value that cannot be read keeps the last answer (at first
/// true).
bool ReadInstantLinkAllowed();

/// Reads "bToggleOrvelReview"; a value that cannot be read keeps the last answer (at first false).
bool ReadReviewToggle();

}  // namespace vlmx
